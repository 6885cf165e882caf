/*
 * Presses the draw button with scripted random values and checks the slip number, texts, colours
 * and sounds that result. A drawing press takes two values in order, the tint and then the slip,
 * which the tests queue through draw() or assign to runtime.values themselves. Texts and colours
 * are read from the form after the press, while an onSend callback samples the form in the middle
 * of one. Presses add up within a form, so tests that loop over cases run SetUp again for each.
 */
#include "fortune/fortune_table.h"
#include "tests/support/draws.h"
#include "tests/support/main_form_fixture.h"

#include <cmath>

namespace {

class Draw : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        typeName("はなこ");
        form->Timer1.Timer();
    }

    // The values are queued before the click because the press consumes them. The row is the slip
    // modulo 200, so a slip may be far larger than the table.
    void draw(long slip, int tintdraw = 0)
    {
        queueDraw(runtime.values, tintdraw, slip);
        form->uranau1.Click();
    }

    // Expected texts come from the table itself, so rewording a row does not break the tests that
    // use these. The row must be one that lookup finds, as its result is dereferenced.
    static QString title(int n) { return QString::fromUtf8(fortune::lookup(n)->title); }
    static QString message(int n) { return QString::fromUtf8(fortune::lookup(n)->message); }
};

TEST_F(Draw, NinetyOnTheFirstPressLeavesThePrompt)
{
    // 1,000,090 modulo 200 is 90, a row that sets no texts. With no earlier fortune the title
    // stays empty and the prompt remains, while Te still shows the whole slip number.
    draw(1'000'090);
    EXPECT_EQ(form->Te.Text(), "1000090");
    EXPECT_EQ(form->L1.Caption(), "");
    EXPECT_EQ(form->lest.Caption(), "まずは、名前を教えてください。");
    EXPECT_EQ(form->lest.ForeColor, 0x800000u);
    EXPECT_TRUE(form->L1.Visible);
    EXPECT_TRUE(form->lest.Visible);
}

TEST_F(Draw, NinetyAfterAFortuneLeavesItsTextsAndNormalColours)
{
    draw(66);
    // 290 modulo 200 is 90 again, so the texts of row 66 stay although its colour goes.
    draw(290);
    EXPECT_EQ(form->Te.Text(), "290");
    EXPECT_EQ(form->L1.Caption(), "ぐはっ");
    EXPECT_EQ(form->lest.Caption(), "オレンジジュースが……のどに………");
    EXPECT_EQ(form->L1.ForeColor, forms::kButtonText) << "the red of row 66 lasts only until the next draw";
}

TEST_F(Draw, SlipNumbersAtTheEndsOfTheRandomRange)
{
    // The slip is the value times 1,000,000,000 with the fraction cut off: 0.000000199999 gives
    // 199.999 and so 199, not 200, which would be row 0. The largest double below 1 must stay at
    // 999999999, whose row is 199.
    const struct {
        double v;
        QString text;
        int row;
    } cases[] = {
        {0.0, "0", 0},
        {std::nextafter(1.0, 0.0), "999999999", 199},
        {0.5, "500000000", 0},
        {0.000000199999, "199", 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // googletest has already run SetUp once before the body. Without this further call the
        // presses would add up, and the fourth would give the closing notice instead of a draw.
        SetUp();
        runtime.values = {0.0, c.v};
        form->uranau1.Click();
        EXPECT_EQ(form->Te.Text(), c.text);
        EXPECT_EQ(form->L1.Caption(), title(c.row));
        EXPECT_EQ(form->lest.Caption(), message(c.row));
    }
}

TEST_F(Draw, BannerColourFollowsTheFirstDrawModuloFour)
{
    // Indexed by the remainder: a tint of 6 leaves 2 and so gives 0x0000FF00, green.
    const forms::Colour byRemainder[] = {0x00FF00FF, 0x00FFFF00, 0x0000FF00, 0x000080FF};
    for (int tint = 0; tint <= 9; ++tint) {
        SCOPED_TRACE(tint);
        SetUp();
        draw(1, tint);
        EXPECT_EQ(form->st.tintdraw, tint);
        EXPECT_EQ(form->Labell.BackColor, byRemainder[tint % 4]);
    }
    // The extreme first values still give a digit.
    for (const auto& [v, tint] : {std::pair{0.0, 0}, std::pair{std::nextafter(1.0, 0.0), 9}}) {
        SetUp();
        runtime.values = {v, slipValue(1)};
        form->uranau1.Click();
        EXPECT_EQ(form->st.tintdraw, tint);
    }
}

TEST_F(Draw, TitleColoursOfTheColouredRowsLastUntilTheNextDrawOrNotice)
{
    const struct {
        int row;
        forms::Colour colour;
    } cases[] = {{33, 0x0000FF00}, {66, 0x000000FF}, {152, 0x000000FF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SetUp();
        draw(c.row);
        EXPECT_EQ(form->L1.ForeColor, c.colour);
        EXPECT_EQ(form->L1.Caption(), title(c.row));
        EXPECT_EQ(form->lest.ForeColor, 0x800000u);
        EXPECT_EQ(form->BackColor, forms::kButtonFace);
        draw(290);  // 90: nothing set, the colour was reset by the draw itself
        EXPECT_EQ(form->L1.ForeColor, forms::kButtonText);

        SetUp();
        draw(c.row);
        // These are the second and third draws, which make the next press the closing notice.
        draw(1);
        draw(1);
        form->uranau1.Click();  // the closing notice
        EXPECT_EQ(form->L1.ForeColor, forms::kButtonText);
    }
}

TEST_F(Draw, BlackoutRowDarkensEverythingAndStrikesAfterItsTexts)
{
    // The starting values differ from the expected ones, so the checks also fail if the callback
    // never sees the second sound's play command.
    QString titleAtStrike;
    float bannerAtStrike = 0;
    bool headingAtStrike = true;
    // The callback runs inside the click, at the moment the command is sent. After the click the
    // banner is back at its start and the heading is shown, so the state at the strike can only be
    // caught here.
    media.onSend = [&](const std::string& command) {
        if (command == sound::command("play", form->st.wavpath2)) {
            titleAtStrike = form->L1.Caption();
            bannerAtStrike = form->Labell.Left;
            headingAtStrike = form->kekk.Visible;
        }
    };
    draw(186);

    EXPECT_EQ(form->L1.Caption(), "超凶");
    EXPECT_EQ(form->L1.ForeColor, 0x0000FFu);
    EXPECT_EQ(form->lest.ForeColor, 0x0000FFu);
    EXPECT_EQ(form->BackColor, forms::kButtonText);
    EXPECT_EQ(form->kemado.BackColor, forms::kButtonText);
    EXPECT_EQ(media.commands, (std::vector<std::string>{
                                  sound::command("close", form->st.wavpath1),
                                  sound::command("play", form->st.wavpath1),
                                  sound::command("close", form->st.wavpath2),
                                  sound::command("play", form->st.wavpath2),
                              }));
    EXPECT_EQ(titleAtStrike, "超凶");
    // The slide is over by then: the banner has gone one twip past the
    // pane's right edge and the first press has not shown the heading yet.
    EXPECT_EQ(form->st.stepno, form->st.slidespan + 1);
    // The banner starts at minus its own width and gains one twip a step. The check after this one
    // then holds only if slidespan is the widths of banner and pane added together, within half a
    // twip.
    EXPECT_FLOAT_EQ(bannerAtStrike, -form->Labell.Width + float(form->st.slidespan + 1));
    EXPECT_NEAR(bannerAtStrike, form->kemado.Width + 1, 0.5f);
    EXPECT_FALSE(headingAtStrike);
    EXPECT_TRUE(form->kekk.Visible);
    EXPECT_EQ(form->Labell.Left, -form->Labell.Width);
}

TEST_F(Draw, NoticeAfterTheBlackoutRestoresTheTextsButNotTheBackgrounds)
{
    draw(1);
    draw(1);
    // The blackout is the third draw on purpose, so that the next press is the notice and not a
    // draw, which would restore the backgrounds too.
    draw(186);
    form->uranau1.Click();
    EXPECT_EQ(form->L1.ForeColor, forms::kButtonText);
    EXPECT_EQ(form->lest.ForeColor, 0x800000u);
    EXPECT_EQ(form->BackColor, forms::kButtonText);
    EXPECT_EQ(form->kemado.BackColor, forms::kButtonText);
}

TEST_F(Draw, DrawAfterThePunishmentOrBlackoutRestoresAllFourColours)
{
    for (const bool punished : {true, false}) {
        SCOPED_TRACE(punished ? "after the punishment" : "after the blackout");
        SetUp();
        if (punished) {
            // Setting the count to 10 makes the next press the punishment without ten real
            // presses.
            form->st.clicks = 10;
            form->uranau1.Click();
        } else {
            draw(186);
        }
        typeName("もう一度");
        draw(5);
        EXPECT_EQ(form->BackColor, forms::kButtonFace);
        EXPECT_EQ(form->kemado.BackColor, 0xFFFFFFu);
        EXPECT_EQ(form->L1.ForeColor, forms::kButtonText);
        EXPECT_EQ(form->lest.ForeColor, 0x800000u);
        EXPECT_FALSE(form->Label2.Visible);
        EXPECT_EQ(form->Label2.Top, -form->Label2.Height);
    }
}

TEST_F(Draw, TheFirstPressShowsTheHeadingOnlyAtItsEnd)
{
    std::vector<bool> headingWhileSounding;
    media.onSend = [&](const std::string&) { headingWhileSounding.push_back(form->kekk.Visible); };
    draw(7);
    // Two entries, both false: an ordinary row sends two commands, where the blackout row sends
    // four, and the heading is hidden at each.
    EXPECT_EQ(headingWhileSounding, (std::vector<bool>{false, false}));
    EXPECT_TRUE(form->kekk.Visible);
    EXPECT_EQ(form->st.stepno, form->st.slidespan + 1);
}

TEST_F(Draw, ADrawDoesNotDependOnTheName)
{
    // One name is very long; the other has characters outside the 16-bit range, which QString
    // stores as surrogate pairs, and a zero-width joiner. Both must give row 134 and come back
    // unchanged.
    for (const QString& name : {QString(100'000, QChar(u'名')), QString::fromUtf8("🦐🦐\u200D🦐")}) {
        SetUp();
        typeName(name);
        draw(134);
        EXPECT_EQ(form->L1.Caption(), "えび");
        EXPECT_EQ(form->txtname.Text(), name);
    }
}

}  // namespace
