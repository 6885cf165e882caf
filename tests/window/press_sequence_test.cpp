// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"
#include "tests/support/main_window_test.h"

namespace {

const QString kNotice = "一日に何度も見ると「天誅！」ですよ。";
const QString kSlaughter = QString("殺").repeated(34);

// Every test starts with a name already typed and taken up. The poll's handler is called directly,
// so no test has to wait for a real timer.
class PressSequence : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        typeName("たろう");
        window->namePoll.Timer();
    }
};

// One name, twelve presses: what the window shows and plays after each.
TEST_F(PressSequence, EscalatesFromFortunesToTheEnd)
{
    // The row in each note is the slip number modulo 200: 123456789 leaves 189 and 999999999
    // leaves 199. Only the first three presses draw, so three draws are queued for all twelve.
    queueDraw(runtime.values, 3, 123'456'789);  // row 189
    queueDraw(runtime.values, 5, 999'999'999);  // row 199
    queueDraw(runtime.values, 8, 0);            // row 0

    const forms::Colour light = forms::kButtonFace, dark = forms::kButtonText, white = 0xFFFFFF;
    // Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red and 0x800000
    // a dark blue.
    const forms::Colour titleText = forms::kButtonText, navy = 0x800000, red = 0x0000FF;
    enum Sound { kNone, kDrawn, kStruck };
    // What must hold after each press. An empty message stands for the one read at press 1. The
    // twelfth press has no row, because it throws instead of returning.
    const struct Step {
        int press;
        QString button, number, title, message;
        forms::Colour window, pane, titleColour, messageColour;
        bool punished;
        Sound closed, played;
    } steps[] = {
        {1, "占う", "123456789", "凶", "", light, white, titleText, navy, false, kDrawn, kDrawn},
        {2, "占う", "999999999", "大吉", "冥王星に行くなら今日がお勧め。たとえ行けなくても宇宙遊泳ぐらいはできます。",
            light, white, titleText, navy, false, kDrawn, kDrawn},
        {3, "占う", "0", "大吉", "やりたい事を思い浮かべてください。なければ、即大凶。", light, white, titleText, navy,
            false, kDrawn, kDrawn},
        {4, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {5, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {6, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {7, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {8, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {9, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {10, "それでも占う", "？？？？？", "おしまい", kNotice, light, white, titleText, navy, false, kNone, kNone},
        {11, "さっさと占え！", "！！！！！", "おしまい", kSlaughter, dark, dark, titleText, red, true, kStruck,
            kStruck},
    };
    // Anything but kDrawn gives the strike sound, so kNone must be ruled out before the call, as
    // both uses below do.
    const auto path = [this](Sound s) { return s == kDrawn ? drawSound() : strikeSound(); };
    // Row 189 has a message of its own; take it from the first draw.
    QString firstMessage;

    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "press " << s.press);
        // Cleared before each press, so that the comparison at the end of the loop covers the
        // commands of this press alone.
        media.commands.clear();
        press();
        if (s.press == 1)
            firstMessage = window->fortuneMessage.Caption();
        EXPECT_EQ(window->drawButton.Caption(), s.button);
        EXPECT_EQ(window->slipNumber.Text(), s.number);
        EXPECT_EQ(window->fortuneTitle.Caption(), s.title);
        EXPECT_EQ(window->fortuneMessage.Caption(), s.message.isEmpty() ? firstMessage : s.message);
        EXPECT_EQ(window->BackColor, s.window);
        EXPECT_EQ(window->resultPane.BackColor, s.pane);
        EXPECT_EQ(window->fortuneTitle.ForeColor, s.titleColour);
        EXPECT_EQ(window->fortuneMessage.ForeColor, s.messageColour);
        EXPECT_EQ(window->punishmentText.Visible, s.punished);
        // The drop ends one twip below the text's place in the layout.
        EXPECT_EQ(window->punishmentText.Top, s.punished ? 361.0f : -1815.0f);
        EXPECT_TRUE(window->paneHeading.Visible);
        // Parked again after the slide: at minus its own width, its right edge touches the pane's
        // left edge.
        EXPECT_EQ(window->banner.Left, -window->banner.Width);
        // The order counts: a sound is closed before it is played. For presses 4 to 10 the list
        // stays empty, so any command at all fails the step.
        std::vector<std::string> expected;
        if (s.closed != kNone)
            expected.push_back(close(path(s.closed)));
        if (s.played != kNone)
            expected.push_back(play(path(s.played)));
        EXPECT_EQ(media.commands, expected);
    }
    EXPECT_FALSE(firstMessage.isEmpty());

    media.commands.clear();
    // The exception marks the program's end, so press() does not return here, but the window and
    // the recorded calls can still be examined.
    EXPECT_THROW(press(), ProgramEnded);
    EXPECT_EQ(window->drawButton.Caption(), "OH NO!!");
    EXPECT_EQ(runtime.boxes, QStringList{"神の怒りを買いました。急いで逃げます＞＞＞＞＞"});
    EXPECT_EQ(media.commands, (std::vector<std::string>{close(drawSound()), close(strikeSound())}));
    // Every queued value was used up by the three draws.
    EXPECT_TRUE(runtime.values.empty());
}

// The parameter is the number of presses made before the name is edited.
class EditedName : public PressSequence, public testing::WithParamInterface<int> { };

TEST_P(EditedName, DrawsAgainAfterAnyNumberOfPresses)
{
    const int pressesBefore = GetParam();
    pressUnderANewName(pressesBefore);
    typeName(QString("じろう%1").arg(pressesBefore));
    // Editing the name is enough to bring the first caption back, before any further press.
    EXPECT_EQ(window->drawButton.Caption(), "占う");

    draw(1'000'016, 2);  // row 16
    EXPECT_EQ(window->slipNumber.Text(), "1000016");
    EXPECT_EQ(window->fortuneTitle.Caption(), "吉");
    // After eleven presses the window and pane were dark and the punishment text was showing; one
    // draw under the new name must undo all of that.
    EXPECT_EQ(window->BackColor, forms::kButtonFace);
    EXPECT_EQ(window->resultPane.BackColor, 0xFFFFFFu);
    EXPECT_FALSE(window->punishmentText.Visible);
    EXPECT_TRUE(runtime.values.empty());

    // Two more draws and then the notice: the count started afresh.
    draw(1);
    // The third draw under this name, counting the one of slip 1000016. The press after it is the
    // fourth, which brings the notice and needs no queued value.
    draw(1);
    press();
    EXPECT_EQ(window->fortuneTitle.Caption(), "おしまい");
}

// Range leaves out its end, so the counts are 0 to 11. A twelfth press under one name would end
// the program.
INSTANTIATE_TEST_SUITE_P(PressSequence, EditedName, testing::Range(0, 12),
    [](const testing::TestParamInfo<int>& info) { return "After" + std::to_string(info.param) + "Presses"; });

}  // namespace
