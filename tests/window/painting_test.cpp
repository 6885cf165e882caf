// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/main_window_test.h"
#include "tests/support/text_contrast.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace {

// Tests compare pixels of grabbed widgets. grab() renders a widget into a pixmap, so the window
// need not be shown first.
class Painting : public MainWindowTest {
protected:
    QImage pane() { return window->resultPane.surface()->grab().toImage(); }
    QImage grabWindow() { return window->surface()->grab().toImage(); }

    static bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
    // Loose limits let antialiased text count as black, while isMagenta accepts only the exact
    // colour and so rejects a blended pixel.
    static bool isBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }
    static bool isMagenta(QRgb p) { return p == qRgb(255, 0, 255); }
};

TEST_F(Painting, UpperLabelDrawsOverTheLowerOneAndBothShowThrough)
{
    // The pane is grabbed three times, with the title alone, the punishment text alone and both
    // together; the first two tell which text covers a pixel in the third.
    window->fortuneTitle.Caption = "凶";
    // Moves the text down from its resting place above the pane so that it crosses the title.
    window->punishmentText.Top = 360;
    window->punishmentText.Visible = false;
    const QImage titleAlone = pane();
    window->fortuneTitle.Visible = false;
    window->punishmentText.Visible = true;
    const QImage punishmentAlone = pane();
    window->fortuneTitle.Visible = true;
    const QImage both = pane();

    int overlap = 0, titleShowing = 0;
    for (int y = 0; y < both.height(); ++y) {
        for (int x = 0; x < both.width(); ++x) {
            // Fully covered pixels only: antialiased edges blend either way.
            const bool title = titleAlone.pixel(x, y) == qRgb(0, 0, 0);
            const bool punishment = punishmentAlone.pixel(x, y) == qRgb(255, 0, 0);
            if (title && punishment) {
                ++overlap;
                // Where both texts cover a pixel fully, the punishment text is the upper one and
                // its red must win unblended.
                EXPECT_EQ(both.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
            } else if (title) {
                titleShowing += isBlack(both.pixel(x, y));
            }
        }
    }
    // Without these minimum counts the test would pass even if the texts never met or the title
    // were hidden.
    EXPECT_GT(overlap, 20) << "the two texts should cross in the shared rectangle";
    EXPECT_GT(titleShowing, 100) << "a transparent label must let the title show through";
}

TEST_F(Painting, OpaqueBannerHidesWhatLiesBelowIt)
{
    window->fortuneTitle.Caption = "大吉";
    window->banner.Left = 360;
    window->banner.Top = 360;
    const QImage img = pane();
    // Shrunk by a pixel on each side, since an edge pixel may be blended with what lies below.
    const QRect banner = window->banner.pixelRect().toAlignedRect().adjusted(1, 1, -1, -1);
    for (int y = banner.top(); y <= banner.bottom(); y += 3) {
        for (int x = banner.left(); x <= banner.right(); x += 3) {
            const QRgb p = img.pixel(x, y);
            // The banner's caption is drawn in its text colour; nothing black
            // from the title below may come through.
            ASSERT_TRUE(isMagenta(p) || qGreen(p) < 200) << x << "," << y;
        }
    }
}

TEST_F(Painting, LabelsOutsideThePaneAreClipped)
{
    // Fifty pixels of the banner inside the right edge, and above the top.
    window->banner.Left = window->resultPane.Width - 50 * forms::kTwipsPerPixel;
    window->banner.Top = -300;
    const QImage img = grabWindow();
    // The image is of the whole window, so the pane's geometry gives the offset to look at.
    // QRect::right() is the last column inside the pane, not the one after it.
    const QRect pane = window->resultPane.widget()->geometry();
    EXPECT_TRUE(isMagenta(img.pixel(pane.right(), pane.top() + 1)));
    // Fifty visible columns run from right - 49 to right; the added 1 steps off the banner's first
    // column.
    EXPECT_TRUE(isMagenta(img.pixel(pane.right() - 49 + 1, pane.top() + 1)));
    EXPECT_FALSE(isMagenta(img.pixel(pane.right() + 2, pane.top() + 1)));
    // The banner starts above the pane's top, so without clipping this pixel would be magenta.
    EXPECT_FALSE(isMagenta(img.pixel(pane.right() - 10, pane.top() - 2)));
}

TEST_F(Painting, FractionalPositionsBlendTheEdgePixel)
{
    window->banner.Top = 0;
    const qreal column = 100;
    for (const qreal fraction : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(fraction);
        // At fraction 0.25 the banner starts at 100.25 pixels and covers three quarters of column
        // 100, so about 255 * 0.25 = 64 of the white's green remains. Column 101 is covered whole.
        window->banner.Left = static_cast<float>((column + fraction) * forms::kTwipsPerPixel);
        const QImage img = pane();
        const QRgb edge = img.pixel(int(column), 5);
        // Magenta over white: only the green channel changes.
        EXPECT_NEAR(qGreen(edge), 255 * fraction, 40);
        EXPECT_TRUE(isMagenta(img.pixel(int(column) + 1, 5)));
    }
}

// The slip number is the result, in a box that stays disabled: its digits
// must read on the box's background at 4.5:1 or more.
TEST_F(Painting, SlipNumberReadsInItsDisabledBox)
{
    typeName("はなこ");
    window->namePoll.Timer();
    draw(888'888'888);
    ASSERT_EQ(window->slipNumber.Text(), "888888888");
    QWidget* box = window->slipNumber.widget();
    EXPECT_FALSE(box->isEnabled()) << "the box is never focused or edited";

    // Inside the frame.
    const TextReading reading = readText(grabWindow(), box->geometry().adjusted(3, 3, -3, -3));
    EXPECT_GE(reading.ratio, 4.5) << reading.describe();

    // A screen reader still reads the number.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Value), "888888888");
}

// A right-to-left toolkit (Qt's -reverse, a mirrored language) must not
// mirror the texts in their fixed places: 「←入力せよ」 stays so, and 第 beside
// the number box.
TEST_F(Painting, LaidOutLeftToRightWhateverTheToolkitIsTold)
{
    const auto shown = [this] {
        window = std::make_unique<MainWindow>(runtime, media);
        window->Load();
        typeName("はなこ");
        window->namePoll.Timer();
        draw(12);
        return grabWindow();
    };
    const QImage leftToRight = shown();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage told = shown();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(told, leftToRight);
}

TEST_F(Painting, BackgroundsFollowTheirColours)
{
    // Red is in the lowest byte and green in the next, the reverse of QRgb: 0x000000FF is expected
    // as qRgb(255, 0, 0).
    window->BackColor = 0x000000FF;
    window->resultPane.BackColor = 0x0000FF00;
    const QImage img = grabWindow();
    // The first point lies in the window beside the pane, the second inside the pane.
    EXPECT_EQ(img.pixel(467, 100), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 100), qRgb(0, 255, 0));
}

}  // namespace
