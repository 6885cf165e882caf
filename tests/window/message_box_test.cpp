// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/command_parser.h"
#include "tests/support/main_window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// The real message box, with the rest of the runtime still under test control.
class RealBoxRuntime : public TestRuntime {
public:
    // The qualified call goes past TestRuntime straight to the base class's box, and cannot
    // dispatch back to this override.
    void messageBox(const QString& prompt, QWidget* parent) override { forms::Runtime::messageBox(prompt, parent); }
};

// Copied while the box is open, for checking after the press has thrown. The defaults differ from
// the expected values, so a Seen that was never filled fails the checks.
struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
};

class MessageBox : public testing::TestWithParam<const char*> { };

// However the user dismisses the box, the program goes on to its end.
TEST_P(MessageBox, FlightEndsTheProgramHoweverTheBoxIsDismissed)
{
    RealBoxRuntime runtime;
    RecordingMedia media;
    MainWindow window(runtime, media);
    window.show();
    window.nameBox.Text = "たろう";
    window.namePoll.Timer();
    // Eleven presses lead up to the box, which the twelfth opens; only the first three are given a
    // draw.
    for (int n = 1; n <= 11; ++n) {
        if (n <= 3)
            queueDraw(runtime.values, 0, 1);
        window.drawButton.Click();
    }

    const std::string how = GetParam();
    Seen seen;
    // Queued before the press, because Click() does not return while the box is open: the timer
    // fires in the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
        if (how == "escape") {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &esc);
        } else if (how == "close") {
            box->close();  // what the window manager's close button does
        } else {
            box->buttons().first()->click();
        }
    });
    // Leaves only the twelfth press's commands for the exact, ordered comparison below.
    media.commands.clear();
    EXPECT_THROW(window.drawButton.Click(), ProgramEnded);

    EXPECT_EQ(seen.title, "おみくじ");
    EXPECT_EQ(seen.text, "神の怒りを買いました。急いで逃げます＞＞＞＞＞");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(window.drawButton.Caption(), "OH NO!!");
    EXPECT_EQ(media.commands,
        (std::vector<std::string>{sound::command("close", runtime.directory + "/" OMIKUJI_DRAW_SOUND),
            sound::command("close", runtime.directory + "/" OMIKUJI_STRIKE_SOUND)}))
        << "both sounds are closed on the way out";
}

// "ok" matches neither comparison in the test, so it takes the last branch, which clicks the
// button.
INSTANTIATE_TEST_SUITE_P(Dismissed, MessageBox, testing::Values("ok", "escape", "close"));

}  // namespace
