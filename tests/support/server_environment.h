// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Takes on the environment of the servers a test needs. CTest starts them as
// fixtures, one set in each display slot's folder under OMIKUJI_SERVERS_DIR
// (tests/servers/<name> start DIR), hands the test a slot, and names the
// servers in OMIKUJI_SERVERS, separated by colons. Each line of a server's
// env file reads export VAR='value'.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace test_support {

// The folder of the display slot ctest gave this test ("id:<slot>,slots:1"
// in CTEST_RESOURCE_GROUP_0_DISPLAYS), the first slot's outside ctest; empty
// for a test on no server.
inline std::string serverDirectory()
{
    const char* base = std::getenv("OMIKUJI_SERVERS_DIR");
    if (base == nullptr || *base == '\0')
        return {};
    std::string slot = "0";
    if (const char* given = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS")) {
        std::string_view resource = given;
        if (resource.starts_with("id:")) {
            resource.remove_prefix(3);
            slot = resource.substr(0, resource.find(','));
        }
    }
    return std::string(base) + "/" + slot;
}

inline bool loadServerEnvironment()
{
    const char* servers = std::getenv("OMIKUJI_SERVERS");
    if (servers == nullptr || *servers == '\0')
        return true;
    const std::string dir = serverDirectory();
    std::string_view rest = servers;
    while (!rest.empty()) {
        const std::string server(rest.substr(0, rest.find(':')));
        rest.remove_prefix(std::min(rest.size(), server.size() + 1));
        const std::string file = dir + "/" + server + ".env";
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
