// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/program_directory.h"

#include <filesystem>
#include <system_error>

namespace base {

std::string programDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error || !exe.is_absolute())
        return {};
    return exe.parent_path().string();
}

}  // namespace base
