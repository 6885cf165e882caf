/*
 * Presses the form's button again and again and checks what the window shows, which sound commands
 * were sent and how far the click count has come. Each test starts with a name typed and the timer
 * fired once. Draws are queued in runtime.values before the presses that use them, and the queue
 * must be empty at the end, so a press that takes too few is caught. The last press throws
 * ProgramEnded, which stands for the program closing; a new name typed before that starts the
 * count again.
 */
#include "tests/support/draws.h"
#include "tests/support/main_form_fixture.h"

namespace {

const QString kPrompt = "まずは、名前を教えてください。";
const QString kNotice = "一日に何度も見ると「天誅！」ですよ。";
const QString kSlaughter = QString("殺").repeated(34);

class PressSequence : public MainFormTest {
protected:
    // Also called directly by the second test, to begin each of its rounds from a fresh state.
    void SetUp() override
    {
        MainFormTest::SetUp();
        typeName("たろう");
        form->Timer1.Timer();
    }

    // Builds the expected command from the path the form holds at that moment, so the tests need
    // no file names. 1 picks the first sound, any other number the second.
    std::string close(int n) const { return sound::command("close", n == 1 ? form->st.wavpath1 : form->st.wavpath2); }
    std::string play(int n) const { return sound::command("play", n == 1 ? form->st.wavpath1 : form->st.wavpath2); }
};

// One name, twelve presses: what the window shows after each.
TEST_F(PressSequence, EscalatesFromFortunesToTheEnd)
{
    // The row is the remainder of the slip number by 200: 123456789 leaves 189 and 999999999
    // leaves 199.
    queueDraw(runtime.values, 3, 123'456'789);  // row 189
    queueDraw(runtime.values, 5, 999'999'999);  // row 199
    queueDraw(runtime.values, 8, 0);            // row 0

    // One line of the table is the whole expected window after one press. An empty message means
    // the text captured after press 1.
    const struct Step {
        std::int16_t clicks;
        QString button, number, title, message;
        forms::Colour window, pane, titleColour, messageColour;
        bool punished;
        std::vector<int> closes, plays;  // sounds touched, in close-then-play pairs
    } steps[] = {
        {1, "占う", "123456789", "凶", "", forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {1}, {1}},
        {2, "占う", "999999999", "大吉", "冥王星に行くなら今日がお勧め。たとえ行けなくても宇宙遊泳ぐらいはできます。",
         forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {1}, {1}},
        {3, "占う", "0", "大吉", "やりたい事を思い浮かべてください。なければ、即大凶。", forms::kButtonFace, 0xFFFFFF,
         forms::kButtonText, 0x800000, false, {1}, {1}},
        {4, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {5, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {6, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {7, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {8, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {9, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {10, "それでも占う", "？？？？？", "おしまい", kNotice, forms::kButtonFace, 0xFFFFFF, forms::kButtonText, 0x800000, false, {}, {}},
        {11, "さっさと占え！", "！！！！！", "おしまい", kSlaughter, forms::kButtonText, forms::kButtonText, forms::kButtonText,
         0x0000FF, true, {2}, {2}},
    };
    // Row 189 has a message of its own; take it from the first draw.
    QString firstMessage;

    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "press " << s.clicks);
        // Leaves only this press's commands to compare at the end of the step.
        media.commands.clear();
        form->uranau1.Click();
        if (s.clicks == 1)
            firstMessage = form->lest.Caption();
        EXPECT_EQ(form->st.clicks, s.clicks);
        EXPECT_EQ(form->uranau1.Caption(), s.button);
        EXPECT_EQ(form->Te.Text(), s.number);
        EXPECT_EQ(form->L1.Caption(), s.title);
        EXPECT_EQ(form->lest.Caption(), s.message.isEmpty() ? firstMessage : s.message);
        EXPECT_EQ(form->BackColor, s.window);
        EXPECT_EQ(form->kemado.BackColor, s.pane);
        EXPECT_EQ(form->L1.ForeColor, s.titleColour);
        EXPECT_EQ(form->lest.ForeColor, s.messageColour);
        EXPECT_EQ(form->Label2.Visible, s.punished);
        // A negative Top this large parks the label far above the visible area until it is needed.
        // Both values are exact as floats, so EXPECT_EQ is fine.
        EXPECT_EQ(form->Label2.Top, s.punished ? 361.0f : -1815.0f);
        EXPECT_TRUE(form->kekk.Visible);
        // With Left at minus its own width, the label's right edge lies at 0, just out of view on
        // the left.
        EXPECT_EQ(form->Labell.Left, -form->Labell.Width);
        std::vector<std::string> expected;
        // Each number stands for a close followed by a play of the same sound. With no numbers the
        // list stays empty, so a press that should be silent fails on any command.
        for (const int n : s.closes) {
            expected.push_back(close(n));
            expected.push_back(play(n));
        }
        EXPECT_EQ(media.commands, expected);
    }
    // Press 1 was compared with its own captured text, so this is what proves that it showed a
    // message at all.
    EXPECT_FALSE(firstMessage.isEmpty());
    EXPECT_EQ(form->st.stepno, form->st.dropspan + 1);

    media.commands.clear();
    // The twelfth press ends in an exception that EXPECT_THROW catches, so the form can still be
    // examined afterwards.
    EXPECT_THROW(form->uranau1.Click(), ProgramEnded);
    EXPECT_EQ(form->uranau1.Caption(), "OH NO!!");
    EXPECT_EQ(runtime.boxes, QStringList{"神の怒りを買いました。急いで逃げます＞＞＞＞＞"});
    // Both sounds are closed and nothing is played.
    EXPECT_EQ(media.commands, (std::vector<std::string>{close(1), close(2)}));
    EXPECT_EQ(form->st.clicks, 11) << "the tail does not run after the flight";
    EXPECT_TRUE(runtime.values.empty());
}

TEST_F(PressSequence, EditingTheNameAtAnyPointDrawsAgain)
{
    // Covers each stage a name can be edited at: 0 is before any press, and 11 is the last count
    // before the press that ends the program.
    for (int pressesBefore = 0; pressesBefore <= 11; ++pressesBefore) {
        SCOPED_TRACE(pressesBefore);
        SetUp();
        for (int i = 0; i < pressesBefore; ++i) {
            // Only presses made at a count of 0, 1 or 2 draw. A draw queued for a later press
            // would be left over and upset the redraw below.
            if (form->st.clicks <= 2)
                queueDraw(runtime.values, 1, 7);
            form->uranau1.Click();
        }
        // The round's number keeps the name different from the one SetUp typed, so the edit is a
        // real change.
        typeName(QString("じろう%1").arg(pressesBefore));
        EXPECT_EQ(form->st.clicks, 0);
        EXPECT_EQ(form->uranau1.Caption(), "占う");

        queueDraw(runtime.values, 2, 1'000'016);  // row 16
        form->uranau1.Click();
        EXPECT_EQ(form->Te.Text(), "1000016");
        EXPECT_EQ(form->L1.Caption(), "吉");
        EXPECT_EQ(form->st.clicks, 1);
        EXPECT_EQ(form->BackColor, forms::kButtonFace);
        EXPECT_EQ(form->kemado.BackColor, 0xFFFFFFu);
        EXPECT_FALSE(form->Label2.Visible);
        EXPECT_TRUE(runtime.values.empty());
    }
}

}  // namespace
