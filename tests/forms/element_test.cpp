// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/runtime.h"
#include "forms/text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The elements are built after the Form base they refer to and before the constructor's body,
// which can therefore place and order them. The name given to each is what the focus test reads
// back as objectName.
class TestForm : public forms::Form {
public:
    explicit TestForm(forms::Runtime& runtime) : Form(runtime, QStringLiteral("testForm"))
    {
        // Rows start 600 apart and are 375 high, so none overlaps the next: 0 to 375, 600 to 975
        // and so on.
        place(0, 0, 3000, 3000);
        first.place(0, 0, 1500, 375);
        second.place(0, 600, 1500, 375);
        pane.place(0, 1200, 1500, 375);
        button.place(0, 1800, 1500, 375);
        setTabOrder({&first, &second, &pane, &button});
    }

    forms::TextBox first{*this, "first"};
    forms::TextBox second{*this, "second"};
    forms::PictureBox pane{*this, "pane"};
    forms::CommandButton button{*this, "button"};
};

TEST(WidgetElement, ShowsItsColoursInItsWidget)
{
    forms::Runtime runtime(QStringLiteral("t"));
    TestForm form(runtime);
    form.first.ForeColor = 0x000000FF;
    form.first.BackColor = 0x00FFFF00;
    form.button.ForeColor = 0x0000FF00;
    form.button.BackColor = 0x00800000;

    EXPECT_EQ(form.first.lineEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(form.first.lineEdit()->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(form.button.button()->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
    EXPECT_EQ(form.button.button()->palette().color(QPalette::Button), QColor(0, 0, 128));
}

TEST(Form, FocusGoesToTheFirstElementOfTheTabOrderThatCanTakeIt)
{
    // The pane is never a candidate, since the loop clears its TabStop in each case. With the
    // first disabled and the second skipped, focus therefore passes over three elements to the
    // button.
    const struct {
        const char* what;
        bool firstEnabled, secondStops;
        const char* focused;
    } cases[] = {
        {"all can", true, true, "first"},
        {"the first is disabled", false, true, "second"},
        {"the first is disabled and Tab skips the second", false, false, "button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Runtime runtime(QStringLiteral("t"));
        TestForm form(runtime);
        form.pane.TabStop = false;
        form.first.Enabled = c.firstEnabled;
        form.second.TabStop = c.secondStops;
        form.show();
        // Qt reports a focus widget only for an active window, and activation can arrive as an
        // event, so both calls come before the check.
        form.surface()->activateWindow();
        QCoreApplication::processEvents();
        // ASSERT ends the test here, as the next line dereferences the focus widget.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focused);
        EXPECT_EQ(form.pane.widget()->focusPolicy(), Qt::NoFocus) << "a pane that Tab skips takes no click focus";
    }
}

}  // namespace
