// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Test entry point for tests without a QApplication.
#include "tests/support/server_environment.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (!test_support::loadServerEnvironment())
        return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
