// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "app/terminal.h"
#include "omikuji/facts.h"

#include <windows.h>
// shellapi.h needs the declarations of windows.h.
#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size > 1 ? size - 1 : 0), '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring utf16(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

bool leadsSomewhere(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool write(HANDLE handle, const std::string& text)
{
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = utf16(text);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
    }
    DWORD written = 0;
    return WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr) != 0;
}

}  // namespace

// The ANSI argument vector cannot hold what lies outside the system's code
// page; the wide command line holds everything.
std::vector<std::string> programArguments(int argc, char* argv[])
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

// A window program gets no console of its own. The text goes where its
// standard handles lead (a file, a pipe, or a console it was given), else to
// the console of the program that started it, as a shell's; started from a
// shortcut or Explorer there is neither, and a message box says it.
void say(const std::string& text, Message kind)
{
    const DWORD which = kind == Message::kError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (leadsSomewhere(handle) && write(handle, text))
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_EXISTING, 0, nullptr);
        const bool written = leadsSomewhere(handle) && write(handle, text);
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (written)
            return;
    }
    const UINT icon = kind == Message::kError ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxW(nullptr, utf16(text).c_str(), L"" OMIKUJI_DISPLAY_NAME, MB_OK | icon | MB_SETFOREGROUND);
}
