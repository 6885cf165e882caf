// SPDX-FileCopyrightText: 2027 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/data_directory.h"

#include "omikuji/facts.h"

#include <vector>

namespace base {
namespace {

// A path taken apart lexically, as std::filesystem's lexically_normal() would
// leave it: no empty or "." names, and no ".." that a name before it cancels.
// This is done on the strings themselves so that the program maps none of
// the C++ library's file system code at start-up.
struct Names {
    bool absolute = false;
    std::vector<std::string_view> names;
};

Names normal(std::string_view text)
{
    Names path;
    path.absolute = text.starts_with('/');
    while (!text.empty()) {
        const std::size_t slash = text.find('/');
        const std::string_view name = text.substr(0, slash);
        text.remove_prefix(slash == std::string_view::npos ? text.size() : slash + 1);
        if (name.empty() || name == ".")
            continue;
        if (name == ".." && !path.names.empty() && path.names.back() != "..")
            path.names.pop_back();
        else if (name != ".." || !path.absolute || !path.names.empty())
            path.names.push_back(name);
    }
    return path;
}

std::string joined(const Names& path)
{
    std::string text = path.absolute ? "/" : "";
    for (const std::string_view name : path.names) {
        if (!text.empty() && !text.ends_with('/'))
            text += '/';
        text += name;
    }
    return text.empty() ? std::string(".") : text;
}

}  // namespace

std::string dataDirectory(
    std::string_view programDirectory, std::string_view installedProgramDir, std::string_view installedDataDir)
{
    if (programDirectory.empty())
        return {};
    const Names program = normal(programDirectory);
    const Names tail = normal(installedProgramDir);
    // An empty or "." folder installs the program and its data in one folder.
    if (tail.names.empty() || tail.absolute)
        return joined(program);

    // Compares whole names from the end, so that lib/games/omikuji does not
    // match a folder that merely ends in "omikuji".
    if (tail.names.size() > program.names.size())
        return joined(program);
    Names prefix = program;
    for (auto name = tail.names.rbegin(); name != tail.names.rend(); ++name) {
        if (prefix.names.back() != *name)
            return joined(program);
        prefix.names.pop_back();
    }
    std::string data = installedDataDir.starts_with('/') ? std::string() : joined(prefix) + '/';
    data += installedDataDir;
    return joined(normal(data));
}

std::string dataDirectory(std::string_view programDirectory)
{
    return dataDirectory(programDirectory, OMIKUJI_INSTALL_APPDIR, OMIKUJI_INSTALL_DATADIR);
}

}  // namespace base
