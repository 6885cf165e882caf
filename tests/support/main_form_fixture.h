#pragma once

#include "fortune/press.h"
#include "tests/support/recording_media.h"
#include "tests/support/test_runtime.h"
#include "window/main_form.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

// The window as the program builds it, started (Load has run) but not shown,
// with the press attached and every service replaced by a double.
class MainFormTest : public testing::Test {
protected:
    TestRuntime runtime;
    RecordingMedia media;
    std::unique_ptr<MainForm> form;

    void SetUp() override
    {
        form = std::make_unique<MainForm>(runtime, media);
        fortune::attach(*form);
        form->Load();
        media.commands.clear();
    }

    void typeName(const QString& name) { form->txtname.lineEdit()->setText(name); }
};
