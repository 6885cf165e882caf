// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "tests/support/draws.h"
#include "tests/support/recording_media.h"
#include "tests/support/test_runtime.h"
#include "window/main_window.h"
#include "window/press_stage.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

// The window as the program builds it, started (Load has run) but not shown,
// with every service replaced by a double.
class MainWindowTest : public testing::Test {
protected:
    TestRuntime runtime;
    RecordingMedia media;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        window = std::make_unique<MainWindow>(runtime, media);
        window->Load();
        media.commands.clear();
    }

    void typeName(const QString& name) { window->nameBox.lineEdit()->setText(name); }
    void press() { window->drawButton.Click(); }
    // A press that draws the given slip with the given banner tint.
    void draw(long slip, int tint = 0)
    {
        queueDraw(runtime.values, tint, slip);
        press();
    }
    // Edits the name, so the count starts afresh, then presses the given
    // number of times, drawing slip 1 where a press draws.
    void pressUnderANewName(int presses)
    {
        typeName(window->nameBox.Text() + "x");
        for (int n = 1; n <= presses; ++n)
            ::window::pressStage(n - 1) == ::window::PressStage::kDraw ? draw(1) : press();
    }

    std::string drawSound() const { return runtime.directory + "/" OMIKUJI_DRAW_SOUND; }
    std::string strikeSound() const { return runtime.directory + "/" OMIKUJI_STRIKE_SOUND; }
    static std::string close(const std::string& path) { return sound::command("close", path); }
    static std::string play(const std::string& path) { return sound::command("play", path); }
};
