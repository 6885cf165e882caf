// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Test entry point for tests that need a QApplication. It loads Qt's Japanese
// translation as the program does.
#include "forms/translation.h"
#include "tests/support/server_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char* argv[])
{
    // Listing the tests needs no display; the build may have none.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    if (!test_support::loadServerEnvironment())
        return 1;
#ifdef OMIKUJI_TEST_OFFSCREEN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Without a compositor a Wayland test runs offscreen, where it skips.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::installToolkitTranslation(app, "ja");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
