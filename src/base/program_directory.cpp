// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/program_directory.h"

#include <cstdlib>
#include <memory>

namespace base {

// With the C library's own calls rather than std::filesystem: the program
// asks this at start-up, and so maps none of the C++ library's file system
// code before its first frame.
std::string programDirectory()
{
    const std::unique_ptr<char, decltype(&std::free)> real(realpath("/proc/self/exe", nullptr), &std::free);
    if (real == nullptr || real.get()[0] != '/')
        return {};
    const std::string exe = real.get();
    const std::size_t slash = exe.rfind('/');
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string inDirectory(const std::string& directory, std::string_view file)
{
    std::string path = directory;
    if (!path.ends_with('/'))
        path += '/';
    path += file;
    return path;
}

}  // namespace base
