// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "fortune/fortune_table.h"
#include "tests/support/draws.h"
#include "tests/support/main_window_test.h"

#include <cmath>

namespace {

// Drives the main window through single presses of its draw button with chosen random values, then
// checks the labels, colours, banner and sound commands that each press leaves. A press takes two
// random values: the first gives the banner's digit, the second the slip number, whose remainder
// by 200 picks the fortune row. The fixture types a name first, so a test starts with that name's
// three draws unused; the fourth press gives the closing notice and the eleventh the punishment.
// Hooks on the recorded media look at the window in mid-press, while the parameterised suites
// cover the ends of the ranges and the special rows.
class Draw : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the window and helpers of the base fixture.
        MainWindowTest::SetUp();
        typeName("はなこ");
        // Runs the poll's handler directly, so no test waits for the timer to fire.
        window->namePoll.Timer();
    }

    // Takes a row number, not a slip number, and needs one for which lookup finds a row.
    static QString title(int n) { return QString::fromUtf8(fortune::lookup(n)->title); }
    static QString message(int n) { return QString::fromUtf8(fortune::lookup(n)->message); }
};

// 1000090 leaves 90 when divided by 200, and that row writes no texts, so the empty title and the
// opening prompt stay.
TEST_F(Draw, NinetyOnTheFirstPressLeavesThePrompt)
{
    draw(1'000'090);
    EXPECT_EQ(window->slipNumber.Text(), "1000090");
    EXPECT_EQ(window->fortuneTitle.Caption(), "");
    EXPECT_EQ(window->fortuneMessage.Caption(), "まずは、名前を教えてください。");
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x800000u);
    EXPECT_TRUE(window->fortuneTitle.Visible);
    EXPECT_TRUE(window->fortuneMessage.Visible);
}

// 290 also falls on row 90: the title and message of row 66 stay, but its red goes, so the colour
// reset cannot depend on the new row writing anything.
TEST_F(Draw, NinetyAfterAFortuneLeavesItsTextsAndNormalColours)
{
    draw(66);
    draw(290);
    EXPECT_EQ(window->slipNumber.Text(), "290");
    EXPECT_EQ(window->fortuneTitle.Caption(), "ぐはっ");
    EXPECT_EQ(window->fortuneMessage.Caption(), "オレンジジュースが……のどに………");
    EXPECT_EQ(window->fortuneTitle.ForeColor, forms::kButtonText) << "the red of row 66 lasts only until the next draw";
}

struct SlipCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    double value;  // the second random value of the press
    QString text;  // the number box's text
    int row;
};

class SlipNumber : public Draw, public testing::WithParamInterface<SlipCase> { };

// The slip number is the value times 1,000,000,000 with the fraction dropped: 0.000000199999 gives
// 199.999 and so slip 199, not 200, which would be row 0. The largest value below one gives
// 999999999, again row 199.
TEST_P(SlipNumber, AtTheEndsOfTheRandomRange)
{
    const SlipCase& c = GetParam();
    runtime.values = {0.0, c.value};
    press();
    EXPECT_EQ(window->slipNumber.Text(), c.text);
    EXPECT_EQ(window->fortuneTitle.Caption(), title(c.row));
    EXPECT_EQ(window->fortuneMessage.Caption(), message(c.row));
}

INSTANTIATE_TEST_SUITE_P(Draw, SlipNumber,
    testing::Values(SlipCase{"Zero", 0.0, "0", 0}, SlipCase{"JustBelowOne", std::nextafter(1.0, 0.0), "999999999", 199},
        SlipCase{"Half", 0.5, "500000000", 0}, SlipCase{"Row199", 0.000000199999, "199", 199}),
    [](const testing::TestParamInfo<SlipCase>& info) { return std::string(info.param.name); });

// Red is the lowest byte. Digit 6 leaves 2 and so takes the third entry, green.
constexpr forms::Colour kBannerByRemainder[] = {0x00FF00FF, 0x00FFFF00, 0x0000FF00, 0x000080FF};

class BannerColour : public Draw, public testing::WithParamInterface<int> { };

TEST_P(BannerColour, FollowsTheFirstDrawModuloFour)
{
    const int tint = GetParam();
    draw(1, tint);
    EXPECT_EQ(window->banner.BackColor, kBannerByRemainder[tint % 4]);
}

// The end of the range is excluded, so this runs the digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(Draw, BannerColour, testing::Range(0, 10));

struct ExtremeTint {
    const char* name;
    double value;  // the first random value of the press
    int tint;      // the digit it gives
};

class BannerColourAtTheEnds : public Draw, public testing::WithParamInterface<ExtremeTint> { };

// The extreme first values still give a digit.
TEST_P(BannerColourAtTheEnds, StillFollowsADigit)
{
    const ExtremeTint& c = GetParam();
    // Set directly rather than through draw(), which takes a digit and not the raw random value.
    runtime.values = {c.value, slipValue(1)};
    press();
    EXPECT_EQ(window->banner.BackColor, kBannerByRemainder[c.tint % 4]);
}

INSTANTIATE_TEST_SUITE_P(Draw, BannerColourAtTheEnds,
    testing::Values(ExtremeTint{"Zero", 0.0, 0}, ExtremeTint{"JustBelowOne", std::nextafter(1.0, 0.0), 9}),
    [](const testing::TestParamInfo<ExtremeTint>& info) { return std::string(info.param.name); });

struct ColouredRow {
    int row;
    forms::Colour colour;
};

// Rows that colour only their title: the message and the window's background keep their normal
// colours.
class TitleColour : public Draw, public testing::WithParamInterface<ColouredRow> { };

TEST_P(TitleColour, LastsUntilTheNextDraw)
{
    const ColouredRow& c = GetParam();
    draw(c.row);
    EXPECT_EQ(window->fortuneTitle.ForeColor, c.colour);
    EXPECT_EQ(window->fortuneTitle.Caption(), title(c.row));
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x800000u);
    EXPECT_EQ(window->BackColor, forms::kButtonFace);
    draw(290);  // 90: nothing set, the colour was reset by the draw itself
    EXPECT_EQ(window->fortuneTitle.ForeColor, forms::kButtonText);
}

TEST_P(TitleColour, LastsUntilTheClosingNotice)
{
    draw(GetParam().row);
    // Two more draws use up the name's three, so that the next press is the closing notice.
    draw(1);
    draw(1);
    press();  // the closing notice
    EXPECT_EQ(window->fortuneTitle.ForeColor, forms::kButtonText);
}

INSTANTIATE_TEST_SUITE_P(Draw, TitleColour,
    testing::Values(ColouredRow{33, 0x0000FF00}, ColouredRow{66, 0x000000FF}, ColouredRow{152, 0x000000FF}),
    [](const testing::TestParamInfo<ColouredRow>& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(Draw, BlackoutRowDarkensEverythingAndStrikesAfterItsTexts)
{
    // These starting values each fail the checks below, so a strike that is never sent cannot pass
    // unnoticed.
    QString titleAtStrike;
    float bannerAtStrike = 0;
    bool headingAtStrike = true;
    // Runs inside the press as each command is sent, the one moment at which the state between the
    // slide and the end of the press can be seen.
    media.onSend = [&](const std::string& command) {
        if (command == play(strikeSound())) {
            titleAtStrike = window->fortuneTitle.Caption();
            bannerAtStrike = window->banner.Left;
            headingAtStrike = window->paneHeading.Visible;
        }
    };
    draw(186);

    EXPECT_EQ(window->fortuneTitle.Caption(), "超凶");
    EXPECT_EQ(window->fortuneTitle.ForeColor, 0x0000FFu);
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x0000FFu);
    EXPECT_EQ(window->BackColor, forms::kButtonText);
    EXPECT_EQ(window->resultPane.BackColor, forms::kButtonText);
    // Compares the whole list, so an extra, missing or reordered command fails too.
    EXPECT_EQ(media.commands,
        (std::vector<std::string>{
            close(drawSound()),
            play(drawSound()),
            close(strikeSound()),
            play(strikeSound()),
        }));
    EXPECT_EQ(titleAtStrike, "超凶");
    // The slide is over by then: the banner has made its width plus the
    // pane's width plus one moves of a twip, so it lies one twip past the
    // pane's right edge, and the first press has not shown the heading yet.
    const auto slideSpan = forms::toInt32(window->banner.Width + window->resultPane.Width);
    // With widths of 1000 and 3000 the banner starts at -1000 and makes 4001 moves, ending at
    // 3001. The number of moves is whole even where the widths are not, hence the half twip of
    // tolerance in the next check.
    EXPECT_FLOAT_EQ(bannerAtStrike, -window->banner.Width + float(slideSpan + 1));
    EXPECT_NEAR(bannerAtStrike, window->resultPane.Width + 1, 0.5f);
    EXPECT_FALSE(headingAtStrike);
    EXPECT_TRUE(window->paneHeading.Visible);
    // Once the press has ended, the banner is back at its start, just left of the pane.
    EXPECT_EQ(window->banner.Left, -window->banner.Width);
}

// The black-out row comes third because the fourth press is the notice. Only the two text colours
// return; the dark backgrounds last until a further draw.
TEST_F(Draw, NoticeAfterTheBlackoutRestoresTheTextsButNotTheBackgrounds)
{
    draw(1);
    draw(1);
    draw(186);
    press();
    EXPECT_EQ(window->fortuneTitle.ForeColor, forms::kButtonText);
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x800000u);
    EXPECT_EQ(window->BackColor, forms::kButtonText);
    EXPECT_EQ(window->resultPane.BackColor, forms::kButtonText);
}

// True darkens the window by the punishment of the eleventh press, false by the black-out row.
class DrawAfterTheDark : public Draw, public testing::WithParamInterface<bool> { };

TEST_P(DrawAfterTheDark, RestoresAllFourColours)
{
    if (GetParam())
        pressUnderANewName(11);
    else
        draw(186);
    // After eleven presses the old name has no draws left; a new one makes the next press a draw
    // again.
    typeName("もう一度");
    draw(5);
    EXPECT_EQ(window->BackColor, forms::kButtonFace);
    EXPECT_EQ(window->resultPane.BackColor, 0xFFFFFFu);
    EXPECT_EQ(window->fortuneTitle.ForeColor, forms::kButtonText);
    EXPECT_EQ(window->fortuneMessage.ForeColor, 0x800000u);
    EXPECT_FALSE(window->punishmentText.Visible);
    // The punishment text is parked wholly above the top edge, besides being hidden.
    EXPECT_EQ(window->punishmentText.Top, -window->punishmentText.Height);
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawAfterTheDark, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "AfterThePunishment" : "AfterTheBlackout"; });

TEST_F(Draw, TheFirstPressShowsTheHeadingOnlyAtItsEnd)
{
    // Row 186 strikes after the slide, so the sounds show the heading's state
    // before the slide and after it.
    std::vector<bool> headingWhileSounding;
    media.onSend = [&](const std::string&) { headingWhileSounding.push_back(window->paneHeading.Visible); };
    draw(186);
    // Four entries, for the close and play of the draw sound and then of the strike; a missing
    // sound would change the length and fail.
    EXPECT_EQ(headingWhileSounding, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(window->paneHeading.Visible);
}

struct NameCase {
    const char* name;
    QString text;
};

// The first name fills the box with 32,767 characters. In the second each shrimp takes two UTF-16
// units, which with the joiner makes seven, and the box must return them unaltered.
class AnyName : public Draw, public testing::WithParamInterface<NameCase> { };

TEST_P(AnyName, DrawsAsAnyOther)
{
    typeName(GetParam().text);
    draw(134);
    EXPECT_EQ(window->fortuneTitle.Caption(), "えび");
    EXPECT_EQ(window->nameBox.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Draw, AnyName,
    testing::Values(NameCase{"AtTheBoxsLimit", QString(32'767, QChar(u'名'))},
        NameCase{"OutsideTheBasicPlane", QString::fromUtf8("🦐🦐\u200D🦐")}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
