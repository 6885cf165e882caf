// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Takes on the environment of the servers a test needs. CTest starts them as
// fixtures (tests/servers/<name> start DIR), and names their env files in
// OMIKUJI_SERVER_ENV, separated by colons. Each line of such a file reads
// export VAR='value'.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace test_support {

inline bool loadServerEnvironment()
{
    const char* files = std::getenv("OMIKUJI_SERVER_ENV");
    if (files == nullptr || *files == '\0')
        return true;
    std::string_view rest = files;
    while (!rest.empty()) {
        const std::string file(rest.substr(0, rest.find(':')));
        rest.remove_prefix(std::min(rest.size(), file.size() + 1));
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "the server that writes %s is not running\n", file.c_str());
            return false;
        }
        constexpr std::string_view prefix = "export ";
        for (std::string line; std::getline(in, line);) {
            std::string_view entry = line;
            const auto equals = entry.find('=');
            if (!entry.starts_with(prefix) || equals == std::string_view::npos) {
                std::fprintf(stderr, "%s: not an export line: %s\n", file.c_str(), line.c_str());
                return false;
            }
            const std::string name(entry.substr(prefix.size(), equals - prefix.size()));
            std::string_view value = entry.substr(equals + 1);
            if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
                value = value.substr(1, value.size() - 2);
#ifdef _WIN32
            _putenv_s(name.c_str(), std::string(value).c_str());
#else
            setenv(name.c_str(), std::string(value).c_str(), 1);
#endif
        }
    }
    return true;
}

}  // namespace test_support
