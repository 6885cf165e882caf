// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/event_log.h"
#include "tests/support/main_window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <chrono>

namespace {

using NameBox = MainWindowTest;

void compose(QLineEdit* edit, const QString& preedit, const QString& commit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(edit, &event);
}

TEST_F(NameBox, ButtonWaitsForTextThenStaysEnabled)
{
    window->namePoll.Timer();
    EXPECT_FALSE(window->drawButton.Enabled);

    typeName("a");
    EXPECT_FALSE(window->drawButton.Enabled) << "only the timer enables the button";
    window->namePoll.Timer();
    EXPECT_TRUE(window->drawButton.Enabled);
    EXPECT_TRUE(window->drawButton.widget()->isEnabled());

    typeName("");
    window->namePoll.Timer();
    EXPECT_TRUE(window->drawButton.Enabled);
}

// The tick runs a hundred times a second for the whole run: once it has
// enabled the button, it must neither mark nor paint anything. (The window's
// own surface is watched only while the ticks run: a present() paints before
// it returns, but the name box's caret repaints it from the event loop.)
TEST_F(NameBox, TicksThatChangeNothingPresentNothing)
{
    window->show();
    typeName("a");
    window->namePoll.Timer();
    QCoreApplication::processEvents();
    const EventLog paints[]
        = {{window->resultPane.surface(), QEvent::Paint}, {window->drawButton.widget(), QEvent::Paint}};
    const EventLog presented(window->surface(), QEvent::Paint);

    for (int tick = 0; tick < 3; ++tick)
        window->namePoll.Timer();
    EXPECT_EQ(presented.count(), 0);
    QCoreApplication::processEvents();

    for (const EventLog& log : paints)
        EXPECT_EQ(log.count(), 0);
}

TEST_F(NameBox, TextInCompositionIsNotTextYet)
{
    QLineEdit* edit = window->nameBox.lineEdit();
    compose(edit, "たろ");
    window->namePoll.Timer();
    EXPECT_EQ(window->nameBox.Text(), "");
    EXPECT_FALSE(window->drawButton.Enabled);

    compose(edit, "", "たろう");
    window->namePoll.Timer();
    EXPECT_EQ(window->nameBox.Text(), "たろう");
    EXPECT_TRUE(window->drawButton.Enabled);
}

TEST_F(NameBox, EditingTheNameRestartsTheCountAndNothingElse)
{
    for (const QString& edit : {QString("ab"), QString()}) {
        SCOPED_TRACE(edit.toStdString());
        pressUnderANewName(7);
        window->BackColor = forms::kButtonText;
        media.commands.clear();
        typeName(edit);
        EXPECT_EQ(window->drawButton.Caption(), "占う");
        EXPECT_EQ(window->slipNumber.Text(), "？？？？？");
        EXPECT_EQ(window->fortuneTitle.Caption(), "おしまい");
        EXPECT_EQ(window->BackColor, forms::kButtonText);
        EXPECT_TRUE(media.commands.empty());
        draw(7);  // the count started afresh: the next press draws
        EXPECT_EQ(window->slipNumber.Text(), "7");
    }
}

TEST_F(NameBox, TakesWhateverCanBeTypedOrPasted)
{
    const QString cases[] = {
        "x", QString(32'767, QChar(u'あ')),                  // as long as the box takes
        QString::fromUtf8("👨‍👩‍👧‍👦🎍"),  // emoji with joiners
        QString::fromUtf8("e\u0301\u0323\u0300"),            // combining marks
        QString::fromUtf8("\u202Eevil\u200B"),               // direction override, zero width
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.left(8).toStdString());
        window = std::make_unique<MainWindow>(runtime, media);
        window->Load();
        pressUnderANewName(4);
        ASSERT_EQ(window->drawButton.Caption(), "それでも占う");

        const auto start = std::chrono::steady_clock::now();
        window->nameBox.lineEdit()->selectAll();
        window->nameBox.lineEdit()->insert(name);
        window->namePoll.Timer();
        const auto elapsed = std::chrono::steady_clock::now() - start;

        EXPECT_EQ(window->nameBox.Text(), name) << "the whole text is kept";
        EXPECT_TRUE(window->drawButton.Enabled);
        EXPECT_EQ(window->drawButton.Caption(), "占う");
        // Generous: catches quadratic work, not jitter.
        EXPECT_LT(elapsed, std::chrono::seconds(1));
    }
}

// Ten million characters from the clipboard: the box keeps the first 32,767
// UTF-16 units, less the half of a character that the cut would split.
TEST_F(NameBox, APasteBeyondTheLimitIsCutWithoutSplittingACharacter)
{
    const QString emoji = QString::fromUtf8("🎍");  // two UTF-16 units
    const struct {
        const char* what;
        QString before;  // the box's text; the paste goes between its two letters
        QString pasted;
        QString kept;
    } cases[] = {
        {"kana", "", QString(10'000'000, QChar(u'あ')), QString(32'767, QChar(u'あ'))},
        {"emoji", "", emoji.repeated(5'000'000), emoji.repeated(16'383)},
        {"emoji after one letter", "", "a" + emoji.repeated(5'000'000), "a" + emoji.repeated(16'383)},
        {"emoji into a name", "xy", emoji.repeated(5'000'000), "x" + emoji.repeated(16'382) + "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressUnderANewName(4);
        QLineEdit* edit = window->nameBox.lineEdit();
        edit->setText(c.before);
        edit->setCursorPosition(qMin(c.before.size(), qsizetype(1)));
        QApplication::clipboard()->setText(c.pasted);
        edit->paste();
        EXPECT_EQ(window->nameBox.Text().size(), c.kept.size());
        EXPECT_EQ(window->nameBox.Text(), c.kept);
        EXPECT_EQ(edit->text(), window->nameBox.Text());
        EXPECT_EQ(window->drawButton.Caption(), "占う") << "the paste is an edit of the name";
    }
}

}  // namespace
