// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/real_program.h"

#include <QString>
#include <gtest/gtest.h>

namespace test_support {

// A test of the real program on the test server: each test starts with the
// program's window shown. The test's target defines OMIKUJI_BINARY as the
// program's path.
class RealProgramTest : public testing::Test {
protected:
    RealProgram omikuji;
    QString window;

    void SetUp() override
    {
        ASSERT_TRUE(omikuji.start(OMIKUJI_BINARY)) << "the window did not appear";
        window = omikuji.windowId();
    }
};

}  // namespace test_support
