// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// A key held down presses the button once, as a click does, however long it
// is held and however the window system reports the repeats.
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// How a held key reaches the program: X11 sends a release and a press for
// each repeat, Windows a press alone; both mark them as repeated.
enum class Repeats { releaseAndPress, pressOnly };

void hold(QWidget* to, int key, Qt::KeyboardModifiers modifiers, Repeats style, int repeats)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, modifiers, text, repeated);
        QCoreApplication::sendEvent(to, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        if (style == Repeats::releaseAndPress)
            send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

using HeldKey = MainWindowTest;

TEST_F(HeldKey, PressesTheButtonOncePerHold)
{
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool onButton;
    } keys[] = {
        {"Return in the name box", Qt::Key_Return, Qt::NoModifier, false},
        {"keypad Enter in the name box", Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Return on the button", Qt::Key_Return, Qt::NoModifier, true},
        {"Space on the button", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (const auto& k : keys) {
        for (const Repeats style : {Repeats::releaseAndPress, Repeats::pressOnly}) {
            SCOPED_TRACE(testing::Message()
                << k.what << (style == Repeats::pressOnly ? ", repeats as presses" : ", repeats as pairs"));
            // A new name each time, so that every hold may draw.
            window = std::make_unique<MainWindow>(runtime, media);
            window->Load();
            typeName("はなこ");
            window->namePoll.Timer();
            media.commands.clear();
            runtime.values.clear();
            for (long slip : {21, 22, 23})
                queueDraw(runtime.values, 0, slip);
            QWidget* target = k.onButton ? window->drawButton.widget() : window->nameBox.lineEdit();

            // Held for about a second: some thirty repeats at the usual rate.
            hold(target, k.key, k.modifiers, style, 30);
            const auto draws = [&] { return std::ranges::count(media.commands, play(drawSound())); };
            EXPECT_EQ(draws(), 1);
            EXPECT_EQ(window->slipNumber.Text(), "21");

            hold(target, k.key, k.modifiers, style, 30);
            EXPECT_EQ(draws(), 2) << "a second hold is a second press";
            EXPECT_EQ(window->slipNumber.Text(), "22");
        }
    }
}

}  // namespace
