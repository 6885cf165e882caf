// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/main_window_test.h"

#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <gmock/gmock.h>

namespace {

using Fonts = MainWindowTest;

// Run under several locales (see CMakeLists.txt): what fontconfig falls back
// to depends on the locale, the face the window asks for must not.
TEST_F(Fonts, LayoutFaceResolvesToAJapaneseGothicWithEveryGlyph)
{
    const forms::Element* elements[]
        = {&window->fortuneTitle, &window->fortuneMessage, &window->banner, &window->nameHint, &window->slipPrefix};
    const QString texts = window->surface()->windowTitle()
        + "まずは、名前を教えてください。抽選中！結果の窓"
          "←入力せよ名前おみくじ第号天誅！占うそれでも占うさっさと占え！？！＞殺";
    for (const forms::Element* element : elements) {
        SCOPED_TRACE(element->name().toStdString());
        const QFontInfo info(element->font());
        // The family's name is localised in a Japanese locale.
        EXPECT_THAT(info.family().toStdString(), testing::AnyOf("IPAPGothic", "IPA Pゴシック"));
        const QRawFont raw = QRawFont::fromFont(element->font(), QFontDatabase::Japanese);
        ASSERT_TRUE(raw.isValid());
        for (const QChar c : texts)
            EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
    }
}

TEST(Translation, StandardTextsOfTheNameBoxAreJapanese)
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    const QString undo = menu->actions().first()->text();
    EXPECT_NE(undo, "&Undo");
    EXPECT_TRUE(undo.contains(QString::fromUtf8("元に戻す"))) << undo.toStdString();
}

}  // namespace
