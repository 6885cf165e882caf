// SPDX-FileCopyrightText: 2027 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/data_directory.h"
#include "omikuji/facts.h"

#include <filesystem>

namespace base {
namespace {

// The path as UTF-8 bytes, so that a folder outside Windows' ANSI code page
// survives; the program's strings are UTF-8.
std::filesystem::path fromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string toUtf8(const std::filesystem::path& path)
{
    const std::u8string bytes = path.generic_u8string();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::string dataDirectory(
    std::string_view programDirectory, std::string_view installedProgramDir, std::string_view installedDataDir)
{
    if (programDirectory.empty())
        return {};
    // A trailing separator names the same folder.
    const auto folder = [](std::string_view text) {
        std::filesystem::path path = fromUtf8(text).lexically_normal();
        return path.has_filename() ? path : path.parent_path();
    };
    const std::filesystem::path program = folder(programDirectory);
    const std::filesystem::path tail = folder(installedProgramDir);
    // "." installs the program and its data in one folder (Windows).
    if (tail.empty() || tail == "." || tail.is_absolute())
        return toUtf8(program);

    // Compares whole names from the end, so that lib/games/omikuji does not
    // match a folder that merely ends in "omikuji".
    std::filesystem::path prefix = program;
    for (auto name = tail.end(); name != tail.begin();) {
        --name;
        if (!prefix.has_relative_path() || prefix.filename() != *name)
            return toUtf8(program);
        prefix = prefix.parent_path();
    }
    return toUtf8((prefix / fromUtf8(installedDataDir)).lexically_normal());
}

std::string dataDirectory(std::string_view programDirectory)
{
    return dataDirectory(programDirectory, OMIKUJI_INSTALL_APPDIR, OMIKUJI_INSTALL_DATADIR);
}

}  // namespace base
