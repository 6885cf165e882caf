// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program on the test script's X server: the slip copied from the
// keyboard, read back from the X clipboard (with xclip, while the program
// runs and owns it) as a picture and as text.
#include "fortune/fortune_table.h"
#include "tests/support/display_probe.h"
#include "tests/support/real_program_test.h"
#include "tests/support/tool_run.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

QByteArray clipboard(const QString& target)
{
    QProcess xclip;
    xclip.start("xclip", {"-selection", "clipboard", "-o", "-t", target});
    if (!xclip.waitForFinished(5'000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

// Where two pictures of one size differ: how many pixels, within which rectangle.
std::string differing(const QImage& a, const QImage& b)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return std::to_string(count) + " pixels, within " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " "
        + std::to_string(box.width()) + "x" + std::to_string(box.height());
}

class CopySlip : public test_support::RealProgramTest {
protected:
    QSize size;

    void SetUp() override
    {
        RealProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        omikuji.activate();
        const QRegularExpressionMatch geometry
            = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(xdotool({"getwindowgeometry", window}));
        ASSERT_TRUE(geometry.hasMatch());
        size = QSize(geometry.captured(1).toInt(), geometry.captured(2).toInt());
    }

    static QString xdotool(const QStringList& args) { return runTool("xdotool", args); }

    static constexpr const char* kAboutBox = "^おみくじについて$";
};

TEST_F(CopySlip, ReadsBackAsTheWindowsPixelsAndTheSlipsText)
{
    // GIVEN nothing drawn yet: a right click in the middle of the window
    // opens the menu, whose first command that can be chosen is About.
    xdotool({"mousemove", "--window", window, QString::number(size.width() / 2), QString::number(size.height() / 2),
        "click", "3"});
    std::this_thread::sleep_for(300ms);
    xdotool({"key", "Down", "Return"});
    ASSERT_FALSE(omikuji.waitForWindowNamed(kAboutBox, 3s).isEmpty())
        << "copy was offered before a draw, or the menu did not open";
    EXPECT_TRUE(clipboard("UTF8_STRING").isEmpty());
    xdotool({"key", "Return"});
    ASSERT_TRUE(omikuji.windowNamedGoneWithin(kAboutBox, 3s));

    // WHEN a name is typed, the button pressed from the keyboard, and the
    // menu opened there at once: the keys wait for the press to end.
    omikuji.activate();
    omikuji.type("Hanako");
    xdotool({"key", "Tab", "space", "Menu", "Return"});

    // THEN the clipboard holds the slip as text...
    QString text;
    for (int i = 0; i < 100 && text.isEmpty(); ++i) {
        std::this_thread::sleep_for(100ms);
        text = QString::fromUtf8(clipboard("UTF8_STRING"));
    }
    const QRegularExpressionMatch slip = QRegularExpression("^おみくじ第(\\d+)号\u3000(.*)$").match(text);
    ASSERT_TRUE(slip.hasMatch()) << text.toStdString();
    const auto row = fortune::lookup(int(slip.captured(1).toLong() % 200));
    const QString expected = row ? QString::fromUtf8(row->title) + QChar(0x3000) + QString::fromUtf8(row->message)
                                 : QString("まずは、名前を教えてください。");
    EXPECT_EQ(slip.captured(2), expected);
    const QByteArray targets = clipboard("TARGETS");
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();

    // ...and as a picture of the window's client area, pixel for pixel what
    // the X server shows (once the closed menu's place is repainted).
    const QImage copied = QImage::fromData(clipboard("image/png"), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), size);
    // The button showed its focus frame, which widgets draw only after a focus
    // change from the keyboard, when the slip was copied. Qt 6.11 no longer
    // draws it after a menu chosen from the keyboard has closed, although the
    // button keeps the focus; moving the focus away and back with the keyboard
    // brings back the look the window had when it was copied (and changes
    // nothing on older Qt). Frames are drawn only in the active window, and
    // a loaded window manager may hand the activation back late after the
    // menu's grab, so the keys wait until the window has it again.
    omikuji.activate();
    xdotool({"key", "shift+Tab", "Tab"});
    DisplayProbe probe;
    ASSERT_TRUE(probe.connected());
    QImage shown;
    for (int i = 0; i < 20 && shown != copied; ++i) {
        std::this_thread::sleep_for(100ms);
        shown = probe.grab(window.toUInt(), QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_TRUE(shown == copied) << "the copied picture differs from what the window shows in "
                                 << differing(shown, copied) << "; the active window is "
                                 << xdotool({"getactivewindow"}).toStdString() << ", the program's "
                                 << window.toStdString();
    EXPECT_TRUE(omikuji.running());
}

}  // namespace
