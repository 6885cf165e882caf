// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "fortune/fortune_table.h"
#include "tests/support/main_window_test.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

using Fit = MainWindowTest;

// Checked with the real fonts: a text that does not fit is cut off on screen.
TEST_F(Fit, EveryTitleAndMessageFitsItsLabelInTheWindowFace)
{
    const QFontMetricsF titleMetrics(window->fortuneTitle.font());
    const QFontMetricsF messageMetrics(window->fortuneMessage.font());
    const QRawFont titleFace = QRawFont::fromFont(window->fortuneTitle.font(), QFontDatabase::Japanese);
    const QRawFont messageFace = QRawFont::fromFont(window->fortuneMessage.font(), QFontDatabase::Japanese);
    const QRectF titleBox = window->fortuneTitle.pixelRect();
    const QRectF messageBox = window->fortuneMessage.pixelRect();  // as wide as the pane once started

    EXPECT_LE(titleMetrics.height(), titleBox.height());
    EXPECT_LE(messageMetrics.height(), messageBox.height());
    for (const fortune::Row& row : fortune::rows()) {
        SCOPED_TRACE(row.number);
        const QString title = QString::fromUtf8(row.title);
        const QString message = QString::fromUtf8(row.message);
        EXPECT_LE(titleMetrics.horizontalAdvance(title), titleBox.width()) << title.toStdString();
        EXPECT_LE(messageMetrics.horizontalAdvance(message), messageBox.width()) << message.toStdString();
        for (const QChar c : title)
            EXPECT_TRUE(titleFace.supportsCharacter(c)) << QString(c).toStdString();
        for (const QChar c : message)
            EXPECT_TRUE(messageFace.supportsCharacter(c)) << QString(c).toStdString();
    }
}

// What each stage leaves in the two lines of the pane, measured in their fonts.
TEST_F(Fit, TextsTheStagesWriteFitTheirLabels)
{
    const auto fits = [this](const char* when) {
        SCOPED_TRACE(when);
        for (const forms::Label* label : {&window->fortuneTitle, &window->fortuneMessage, &window->punishmentText}) {
            EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->Caption()), label->pixelRect().width())
                << label->name().toStdString() << ": " << label->Caption().toStdString();
        }
    };
    fits("at start-up");
    typeName("たろう");
    for (int n = 1; n <= 11; ++n) {
        n <= 3 ? draw(1) : press();
        fits(n <= 3 ? "after a draw" : n <= 10 ? "after the closing notice" : "after the punishment");
    }
}

}  // namespace

namespace {

// The number box is narrow for its type: the longest slip number must show
// whole inside its frame, not scrolled.
TEST_F(Fit, LongestSlipNumberShowsWholeInTheNumberBox)
{
    QLineEdit* box = window->slipNumber.lineEdit();
    box->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents
        = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    const QFontMetricsF metrics(box->font());
    for (const QString& text :
        {QString("999999999"), QString("888888888"), QString("？？？？？"), QString("！！！！！")})
        EXPECT_LE(metrics.horizontalAdvance(text) + 4, contents.width())
            << text.toStdString();  // 2 px margin a side inside
}

}  // namespace
