// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program read over AT-SPI on a private D-Bus, as a screen reader
// reads it, after a draw made from the keyboard alone (read_aloud.py).
#include "fortune/fortune_table.h"
#include "omikuji/facts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// What one run of the script printed, sorted by the first word of each line: readAloud fills it
// and the test below compares its entries. A kind of line that never came leaves its list or
// string empty.
struct Reading {
    QStringList tree, announced, labelled, about;
    QString number;
};

Reading readAloud()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    p.setProcessEnvironment(env);
    // dbus-run-session starts a bus for this one command and passes on its exit status, so the
    // check of the exit code below sees the script's own failure.
    p.start("dbus-run-session", {"--", "/usr/bin/python3", READ_ALOUD, OMIKUJI_BINARY});
    if (!p.waitForFinished(60'000)) {
        // The second wait lets the killed process end before p is destroyed.
        p.kill();
        p.waitForFinished();
    }
    Reading r;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& line : out.split('\n')) {
        // Everything after the first space: "TREE 2 label | 号 | True" gives "2 label | 号 | True",
        // and the second section call then drops the "2".
        const QString rest = line.section(' ', 1);
        if (line.startsWith("TREE "))
            r.tree << rest.section(' ', 1);  // without the depth
        else if (line.startsWith("ANNOUNCED "))
            r.announced << rest;
        else if (line.startsWith("LABELLED "))
            r.labelled << rest;
        else if (line.startsWith("NUMBER "))
            r.number = rest;
        else if (line.startsWith("ABOUT "))
            r.about << rest.section(' ', 1);
    }
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a failed
    // run still returns what was read.
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    return r;
}

TEST(ScreenReader, ReadsTheFortuneAfterAKeyboardDraw)
{
    const Reading r = readAloud();
    const QString caption
        = QString::fromUtf8("必殺！！ＤＯＳ／Ｖ投げっっ！！！") + QString(6, QChar(0x3000)) + "ぐはぁっ";
    // contains on a list matches whole entries, so role, name and the final field must all agree.
    EXPECT_TRUE(r.tree.contains("frame | " + caption + " | True")) << r.tree.join('\n').toStdString();
    for (const char* text : {"名前", "←入力せよ", "おみくじ第", "号", "結果の窓"})
        EXPECT_TRUE(r.tree.contains(QString("label | %1 | True").arg(QString::fromUtf8(text)))) << text;
    EXPECT_TRUE(r.labelled.contains("名前"));
    EXPECT_TRUE(r.labelled.contains("おみくじ第…号"));

    bool isNumber = false;
    const long slip = r.number.toLong(&isNumber);
    ASSERT_TRUE(isNumber) << "the slip number box reads " << r.number.toStdString();
    // The slip number picks its row by its remainder: 290 looks up 90, which has no row, so the
    // title stays empty and the prompt is expected as the message.
    const auto row = fortune::lookup(int(slip % 200));
    const QString title = row ? QString::fromUtf8(row->title) : QString();
    const QString message = row ? QString::fromUtf8(row->message) : QString("まずは、名前を教えてください。");
    if (!title.isEmpty()) {
        EXPECT_TRUE(r.announced.contains(title)) << r.announced.join('|').toStdString();
    }
    EXPECT_TRUE(r.announced.contains(message)) << r.announced.join('|').toStdString();
    // With an empty title, the message must be found as a label instead.
    EXPECT_TRUE(r.tree.contains("label | " + (title.isEmpty() ? message : title) + " | True"));

    // F1 then opens the About box, which reads as a titled box with its text
    // and its button.
    ASSERT_FALSE(r.about.isEmpty()) << "F1 opened nothing that a screen reader sees";
    EXPECT_TRUE(r.about.first().endsWith(" | おみくじについて")) << r.about.join('\n').toStdString();
    // value(0) yields an empty string when no entry holds the version, so the next check fails
    // with the whole list printed.
    const QString text = r.about.filter(QString("おみくじ (omikuji) ") + OMIKUJI_VERSION).value(0);
    EXPECT_TRUE(text.startsWith("label | ")) << r.about.join('\n').toStdString();
    for (const char* part : {"Copyright (c) 2026 The omikuji developers", "MIT"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(r.about.filter(QRegularExpression("^push button \\| ")).isEmpty()) << "its OK button";
}

}  // namespace
