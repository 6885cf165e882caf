// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <climits>

namespace {

using StartUp = MainWindowTest;

// Both halves check where a movement ends, because the distance it covers is worked out from the
// layout positions. If a span were computed after the banner or the text had been parked, the end
// points would shift.
TEST_F(StartUp, DerivesTheSpansFromTheLayoutBeforeMovingAnything)
{
    // The banner fits its width to its caption, so its span follows the font:
    // a slide ends one twip past the pane's right edge.
    EXPECT_GT(window->banner.Width, 2000.0f);
    float bannerAfterSlide = 0;
    // The position is sampled as the strike sound's play command goes out, which is the moment
    // after the slide. If no strike were played, the sample would stay 0 and the comparison below
    // would fail.
    media.onSend = [&](const std::string& command) {
        if (command == play(strikeSound()))
            bannerAfterSlide = window->banner.Left;
    };
    typeName("a");
    draw(186);  // strikes after the slide
    // The banner starts at minus its width. With a width of 3000 the span is 6975 + 3000 + 1 =
    // 9976, so the banner ends at -3000 + 9976 = 6976, one twip past the edge at 6975.
    EXPECT_FLOAT_EQ(bannerAfterSlide, -window->banner.Width + float(forms::toInt32(6975.0 + window->banner.Width) + 1));

    // The drop covers the text's own top and height, read before it was
    // parked: it ends one twip below its place in the layout.
    pressUnderANewName(11);
    // The sum is -1815 + 2175 + 1 = 361, against a layout top of 360. The values are whole numbers
    // that a float holds exactly, so a plain equality is enough.
    EXPECT_EQ(window->punishmentText.Top, -1815.0f + (360 + 1815) + 1);
}

TEST_F(StartUp, ParksTheBannerAndThePunishmentOutOfView)
{
    // A left edge at minus the width puts the right edge at 0, just outside the pane. The text
    // below is parked the same way, with its top at minus its height of 1815.
    EXPECT_EQ(window->banner.Left, -window->banner.Width);
    EXPECT_EQ(window->punishmentText.Top, -1815.0f);
    EXPECT_FALSE(window->paneHeading.Visible);
}

TEST_F(StartUp, PromptsForTheNameInNavyAcrossThePane)
{
    EXPECT_EQ(window->fortuneMessage.Caption(), "まずは、名前を教えてください。");
    // The colour keeps red in the lowest byte and blue in the third, so navy is 0x00800000 and not
    // 0x00000080.
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x00800000u);
    EXPECT_EQ(window->fortuneMessage.Width, window->resultPane.Width);
    EXPECT_EQ(window->fortuneMessage.Left, 0.0f);
    // The message line ends exactly at the bottom of the pane.
    EXPECT_EQ(window->fortuneMessage.Top + window->fortuneMessage.Height, window->resultPane.Height);
    EXPECT_EQ(window->fortuneTitle.Caption(), "");
}

TEST_F(StartUp, SoundsAreClosedBesideTheProgram)
{
    // The assignment destroys the fixture's window once the new one is built. Clearing the log
    // after that leaves just the commands that Load sends.
    window = std::make_unique<MainWindow>(runtime, media);
    media.commands.clear();
    window->Load();
    // Comparing the whole list fixes the order, the draw's sound first, and rules out a further
    // command.
    EXPECT_EQ(media.commands,
        (std::vector<std::string>{
            close(runtime.directory + "/" OMIKUJI_DRAW_SOUND),
            close(runtime.directory + "/" OMIKUJI_STRIKE_SOUND),
        }));
}

TEST_F(StartUp, WindowHasItsCaptionAndFixedClientArea)
{
    EXPECT_EQ(window->surface()->windowTitle(),
        QString::fromUtf8("必殺！！ＤＯＳ／Ｖ投げっっ！！！") + QString(6, QChar(0x3000)) + "ぐはぁっ");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->surface()->minimumSize(), QSize(469, 287));
    EXPECT_EQ(window->surface()->maximumSize(), QSize(469, 287));
    const Qt::WindowFlags flags = window->surface()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(StartUp, WidgetsSitWhereTheLayoutPutsThem)
{
    // Each rectangle is x, y, width and height in pixels, at 15 twips to the pixel. The pane's
    // width of 465 is therefore the 6975 twips that the slide's span is built on.
    const struct {
        const forms::WidgetElement& element;
        QRect pixels;
    } cases[] = {
        {window->slipNumber, {112, 232, 105, 25}},
        {window->nameBox, {72, 8, 233, 33}},
        {window->drawButton, {256, 216, 209, 65}},
        {window->resultPane, {0, 48, 465, 161}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.name().toStdString());
        EXPECT_EQ(c.element.widget()->geometry(), c.pixels);
    }
    // The button becomes enabled when the name poll finds a name, so it has to start disabled.
    EXPECT_FALSE(window->drawButton.widget()->isEnabled());
    EXPECT_FALSE(window->slipNumber.widget()->isEnabled());
    EXPECT_EQ(window->slipNumber.lineEdit()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window->drawButton.button()->text(), "占う");
}

TEST_F(StartUp, FontSizesKeepTheProportionsOfTheLayout)
{
    // 20 twips to the point and 15 to the pixel: a point is 4/3 of a pixel.
    const struct {
        // By that ratio 72 points make 96 pixels, 18 make 24 and 9.75 make 13.
        const forms::Element& element;
        int pixels;
    } cases[] = {
        {window->fortuneTitle, 96},
        {window->punishmentText, 96},
        {window->banner, 64},
        {window->paneHeading, 24},
        {window->fortuneMessage, 13},
        {window->slipNumber, 19},
        {window->nameBox, 21},
        {window->drawButton, 32},
        {window->nameCaption, 32},
        {window->slipPrefix, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.name().toStdString());
        // Qt returns -1 here for a font sized in points, so this also checks that the size was set
        // in pixels and does not depend on the screen's resolution.
        EXPECT_EQ(c.element.font().pixelSize(), c.pixels);
        EXPECT_EQ(c.element.font().weight(), QFont::Normal);
    }
}

TEST_F(StartUp, FocusStartsInTheNameAndTabsToTheButton)
{
    // A widget reports focus only in an active window, so the window is shown and activated, and
    // the pending events are handled, before the check.
    window->show();
    window->surface()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->nameBox.widget()->hasFocus());

    typeName("a");
    // The poll enables the button. Without it Tab would pass over the button as it does over the
    // disabled number box.
    window->namePoll.Timer();
    const auto tab = [](QWidget* from) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the focus can be checked right after
        // the call.
        QCoreApplication::sendEvent(from, &press);
    };
    tab(window->nameBox.widget());
    EXPECT_TRUE(window->drawButton.widget()->hasFocus()) << "the disabled number box and the pane are skipped";
    tab(window->drawButton.widget());
    EXPECT_TRUE(window->nameBox.widget()->hasFocus());
}

}  // namespace

namespace {

using Closing = MainWindowTest;

TEST_F(Closing, ClosesBothSoundsThenEndsAtAnyPoint)
{
    for (const int presses : {0, 2, 7, 11}) {
        SCOPED_TRACE(presses);
        // The framework has already run SetUp once. Running it again gives each count of presses
        // its own fresh start.
        SetUp();
        pressUnderANewName(presses);
        media.commands.clear();
        // In the tests the end of the program arrives as an exception, so control comes back here
        // and the log can still be read.
        EXPECT_THROW(window->Unload(), ProgramEnded);
        EXPECT_EQ(media.commands, (std::vector<std::string>{close(drawSound()), close(strikeSound())}));
    }
}

}  // namespace

namespace {

// A folder path too long to open files under: the sounds fail, one line says
// why, and a folder of ordinary length says nothing.
TEST(StartUpSoundPaths, AFolderTooLongForTheSoundsIsReportedOnce)
{
    // The second folder is a slash and PATH_MAX letters, which exceeds the limit before a file
    // name is even added.
    for (const std::size_t length : {std::size_t(40), std::size_t(PATH_MAX)}) {
        SCOPED_TRACE(length);
        TestRuntime runtime;
        runtime.directory = "/" + std::string(length, 'd');
        RecordingMedia media;
        // Capturing starts before the window is constructed, so a message from the constructor
        // would count as well as one from Load.
        testing::internal::CaptureStderr();
        MainWindow window(runtime, media);
        window.Load();
        const std::string said = testing::internal::GetCapturedStderr();
        // An exact match also catches a repeat, such as one line for each of the two sounds.
        EXPECT_EQ(said,
            length < PATH_MAX
                ? ""
                : "omikuji: the program's folder path is too long to open its sounds; playing silently\n");
    }
}

}  // namespace
