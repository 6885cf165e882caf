// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "fortune/fortune_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

using fortune::Effect;
using fortune::lookup;
using fortune::rows;

// Code points in a UTF-8 string, or nothing if the bytes are not well-formed UTF-8.
std::optional<std::size_t> codePoints(std::string_view text)
{
    // Stays 0 for an empty text, which therefore counts as well formed and not as an error.
    std::size_t count = 0;
    // The loop steps by whole characters: i moves on by the bytes of each one, count by one. "μ吉"
    // has 2 + 3 bytes, so i goes 0, 2, 5 and count ends at 2.
    for (std::size_t i = 0; i < text.size(); ++count) {
        // Where char is signed, a byte of 0x80 or more would be negative and pass for ASCII in the
        // comparison below.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // The lead byte tells how many bytes the character takes. 0x80 to 0xBF only continue a
        // character, 0xC0 and 0xC1 could only begin overlong forms, and from 0xF5 on the value
        // would exceed Unicode's range, so these all end in nullopt.
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead < 0xE0)
            length = 2;
        else if (lead >= 0xE0 && lead < 0xF0)
            length = 3;
        else if (lead >= 0xF0 && lead < 0xF5)
            length = 4;
        else
            return std::nullopt;
        // Must come before the loop over the following bytes, which would otherwise read past the
        // end of a text cut off inside a character.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            // Continuation bytes have the form 10xxxxxx. In "吉", E5 90 89, the lead E5 asks for
            // two of them, and 90 and 89 both give 0x80 under the mask.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        }
        i += length;
    }
    return count;
}

// The title of every fortune number, ten to a line; "" marks 90, which has no row.
constexpr std::string_view expectedTitles[200] = {
    "大吉",
    "凶",
    "末吉",
    "小吉",
    "小吉",
    "吉",
    "中吉",
    "大吉",
    "大凶",
    "ほえ？",
    "うふふ",
    "超吉",
    "大古",
    "げろげろ",
    "針金",
    "名札",
    "吉",
    "中吉",
    "吉",
    "末吉",
    "吉",
    "小吉",
    "中吉",
    "上吉",
    "今日",
    "末吉",
    "狂",
    "古",
    "天吉",
    "大吉",
    "大凶",
    "大窺知",
    "デカ吉",
    "♪",
    "凶悪",
    "日吉",
    "秘密吉",
    "吉",
    "普通",
    "未確認",
    "極吉",
    "返事",
    "凶",
    "吉",
    "細吉",
    "元祖吉",
    "凶",
    "特大吉",
    "中吉",
    "小吉",
    "凶",
    "難吉",
    "並吉",
    "大吉",
    "大凶",
    "中吉",
    "多吉",
    "中吉",
    "吉",
    "末吉",
    "で吉",
    "凶凶凶",
    "吉吉吉",
    "点呼",
    "多少吉",
    "ヴ",
    "ぐはっ",
    "音",
    "吉",
    "メガ吉",
    "吉",
    "中吉",
    "大吉",
    "大凶",
    "大吉",
    "末吉",
    "大吉",
    "凶",
    "μ吉",
    "中吉",
    "吉",
    "吉",
    "注吉",
    "中吉",
    "大吉",
    "大吉",
    "凶",
    "吉",
    "大吉",
    "吉",
    "",
    "末吉",
    "大吉",
    "ふつう",
    "凶",
    "大凶",
    "小吉",
    "すご吉",
    "大恐慌",
    "一応吉",
    "中吉",
    "不吉",
    "京都",
    "(^_^)/",
    "あん？",
    "あひる！",
    "爆弾！",
    "文鳥！",
    "幸せ",
    "暇人",
    "だいきち",
    "バカ",
    "天才",
    "リンゴ",
    "吉×２",
    "吉",
    "末吉",
    "末凶",
    "中吉",
    "末吉",
    "中吉",
    "アシカ！",
    "特吉",
    "吉",
    "中吉",
    "小吉",
    "凡吉",
    "カヌー",
    "中吉",
    "大吉",
    "アオカビ",
    "うつけ者",
    "あほ",
    "台吉",
    "えび",
    "大吉",
    "凶",
    "小凶",
    "ふえ",
    "蛍光灯",
    "ふふふ",
    "並",
    "ゆ",
    "桜",
    "栗",
    "呉市",
    "大吉",
    "毛",
    "にわとり",
    "小吉",
    "崖",
    "＜吉＞",
    "きつぅ",
    "あ～あ～",
    "こあ",
    "ふぉ",
    "ＺＺＺ",
    "大吉",
    "中吉",
    "大吉",
    "増吉",
    "大抵吉",
    "吉",
    "生地",
    "超特大吉",
    "菊と葡萄",
    "良い吉",
    "レア吉",
    "大吉",
    "ド吉",
    "ちょっ吉",
    "無凶",
    "大吉",
    "凶",
    "大凶",
    "凶",
    "まあ吉",
    "大吉",
    "吉",
    "吉",
    "大吉",
    "とわっ！",
    "鯉",
    "牛",
    "猫",
    "馬",
    "超凶",
    "GOOD!",
    "吉",
    "凶",
    "のみ",
    "区",
    "入れ歯",
    "幸福",
    "楽吉",
    "大吉",
    "吉",
    "凶",
    "中吉",
    "大吉",
};

TEST(FortuneTable, RowsMatchTheTitleOfEveryNumberInAscendingOrder)
{
    const auto table = rows();
    ASSERT_EQ(table.size(), 199u);
    // Counts rows, not fortune numbers. The two agree up to 89; as 90 is skipped without raising
    // i, number 91 is expected at index 90 and number 199 at index 198.
    std::size_t i = 0;
    for (int number = 0; number < 200; ++number) {
        if (number == 90)
            continue;
        ASSERT_LT(i, table.size());
        EXPECT_EQ(table[i].number, number) << "at index " << i;
        EXPECT_EQ(table[i].title, expectedTitles[number]) << "row " << number;
        ++i;
    }
}

TEST(FortuneTable, SevenTitlesRecurAndEveryOtherTitleIsUsedOnce)
{
    // The keys are views and not copies, so the titles' text must outlive the loop that fills the
    // map.
    std::map<std::string_view, int> uses;
    for (const auto& row : rows())
        ++uses[row.title];
    // These uses add up to 91, and with 108 titles used once they make the table's 199 rows. A
    // changed title usually means changing a count here as well.
    const std::map<std::string_view, int> recurring = {
        {"大吉", 22},
        {"吉", 20},
        {"中吉", 16},
        {"凶", 12},
        {"末吉", 8},
        {"小吉", 7},
        {"大凶", 6},
    };
    int once = 0;
    for (const auto& [title, count] : uses) {
        const auto it = recurring.find(title);
        if (it != recurring.end()) {
            EXPECT_EQ(count, it->second) << title;
        } else {
            // A title missing from the list above may occur once only, so a new repeat fails here
            // with its name.
            EXPECT_EQ(count, 1) << title;
            ++once;
        }
    }
    // The loop sees only titles that occur, so a recurring one that vanished from the table would
    // go unnoticed there. The total of 7 + 108 catches it.
    EXPECT_EQ(uses.size(), 115u);
    EXPECT_EQ(once, 108);
}

TEST(FortuneTable, TitlesAndMessagesAreWellFormedOneLineTexts)
{
    std::set<std::string_view> messages;
    for (const auto& row : rows()) {
        // Lengths are limits on characters, not bytes: a title of six kanji is allowed although it
        // takes 18 bytes.
        const auto titleLength = codePoints(row.title);
        // Stops the test at a malformed text, since the checks that follow dereference the count.
        ASSERT_TRUE(titleLength.has_value()) << "row " << row.number << " title is not UTF-8";
        EXPECT_GE(*titleLength, 1u) << "row " << row.number;
        EXPECT_LE(*titleLength, 6u) << "row " << row.number;

        const auto messageLength = codePoints(row.message);
        ASSERT_TRUE(messageLength.has_value()) << "row " << row.number << " message is not UTF-8";
        EXPECT_GE(*messageLength, 5u) << "row " << row.number;
        EXPECT_LE(*messageLength, 38u) << "row " << row.number;
        EXPECT_EQ(row.message.find_first_of("\r\n"), std::string_view::npos) << "row " << row.number;

        // The second member of insert's result is false when the set already holds the message, so
        // the row named in the failure is the later of the two.
        EXPECT_TRUE(messages.insert(row.message).second) << "row " << row.number << " repeats a message";
    }
    // Anchors for the counting itself: multi-byte and ASCII titles, and a message at the limit.
    EXPECT_EQ(codePoints("超特大吉"), 4u);
    // Each character here is one byte, so this checks the ASCII branch, where bytes and code
    // points agree.
    EXPECT_EQ(codePoints("(^_^)/"), 6u);
    EXPECT_EQ(codePoints(lookup(186)->message), 38u);
}

TEST(FortuneTable, OnlyFourRowsCarryAnEffect)
{
    const std::map<int, Effect> effects = {
        {33, Effect::kGreenTitle},
        {66, Effect::kRedTitle},
        {152, Effect::kRedTitle},
        {186, Effect::kBlackout},
    };
    for (const auto& row : rows()) {
        const auto it = effects.find(row.number);
        // Rows outside the map are expected to have kNone, so an effect added to any other row
        // fails just as a missing one does.
        const Effect expected = it != effects.end() ? it->second : Effect::kNone;
        EXPECT_EQ(row.effect, expected) << "row " << row.number;
    }
}

TEST(FortuneTable, TellingRowsHaveTheirExactTitleAndMessage)
{
    struct Case {
        int number;
        std::string_view title;
        std::string_view message;
    };
    // Covers both ends of the numbering, the four rows that carry an effect, and row 9. The texts
    // are written out in full, so a change of wording in these rows has to be made here too.
    const Case cases[] = {
        {0, "大吉", "やりたい事を思い浮かべてください。なければ、即大凶。"},
        {9, "ほえ？", "すまんすまん、もういちどたのんます。"},
        {33, "♪", "「ミ」だと思いました？ざんねん。「シ」でした。"},
        {66, "ぐはっ", "オレンジジュースが……のどに………"},
        {152, "きつぅ", "オレンジジュース一気のみ→ブレイクダンス→爆笑"},
        {186, "超凶", "なんかものすごいことになってるけど、気にしなくていいよ。当たったことないから"},
        {199, "大吉", "冥王星に行くなら今日がお勧め。たとえ行けなくても宇宙遊泳ぐらいはできます。"},
    };
    for (const auto& c : cases) {
        const auto row = lookup(c.number);
        // An empty result has no title or message to compare, so the test ends here instead of
        // reading them.
        ASSERT_TRUE(row.has_value()) << c.number;
        EXPECT_EQ(row->title, c.title) << c.number;
        EXPECT_EQ(row->message, c.message) << c.number;
    }
}

TEST(FortuneTable, LookupFindsExactlyTheNumbersThatHaveRows)
{
    // The first and last numbers, where a search that is off by one would miss a row.
    for (const int number : {0, 199}) {
        const auto row = lookup(number);
        ASSERT_TRUE(row.has_value()) << number;
        EXPECT_EQ(row->number, number);
    }
    // The gap inside the range, its two nearest neighbours outside, and the extremes of int, which
    // must give an empty result like any other number without a row.
    for (const int number : {90, -1, 200, INT_MIN, INT_MAX})
        EXPECT_FALSE(lookup(number).has_value()) << number;
    // Every row is reachable by its own number and lookup hands back that very row.
    for (const auto& row : rows()) {
        // All four fields are compared, because a lookup that returned the right number beside a
        // neighbour's text would pass a check of the number alone.
        const auto found = lookup(row.number);
        ASSERT_TRUE(found.has_value()) << row.number;
        EXPECT_EQ(found->number, row.number);
        EXPECT_EQ(found->title, row.title) << row.number;
        EXPECT_EQ(found->message, row.message) << row.number;
        EXPECT_EQ(found->effect, row.effect) << row.number;
    }
}

}  // namespace
