// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/program_directory.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace base {
namespace {

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring currentDirectory()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(size, L'\0');
    const DWORD length = size > 0 ? GetCurrentDirectoryW(size, path.data()) : 0;
    path.resize(length < size ? length : 0);
    return path;
}

}  // namespace

// The module's name in UTF-16, so that a folder outside the ANSI code page
// survives; the program's strings are UTF-8.
std::string programDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return utf8(currentDirectory());
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return utf8(slash == std::wstring::npos ? currentDirectory() : path.substr(0, slash));
}

// A narrow path string is the ANSI code page on Windows, so the join goes
// through UTF-8 explicitly, and with '/' as the separator.
std::string inDirectory(const std::string& directory, std::string_view file)
{
    const auto u8 = [](std::string_view text) {
        return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
    };
    const std::u8string joined = (u8(directory) / u8(file)).generic_u8string();
    return {joined.begin(), joined.end()};
}

}  // namespace base
