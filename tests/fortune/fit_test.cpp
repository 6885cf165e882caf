/*
 * Measures the texts the form can show against the fonts and boxes of the live form, so that a
 * change of wording, font or layout that would clip one fails a test. Widths and heights come from
 * QFontMetricsF on each control's own font, and room from the control's pixelRect or, for the
 * number box, from the style's contents rectangle. The table's characters are also looked up in
 * the raw font face.
 */
#include "fortune/fortune_table.h"
#include "tests/support/main_form_fixture.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

using Fit = MainFormTest;

// Checked with the real fonts: a text that does not fit is cut off on screen.
TEST_F(Fit, EveryTitleAndMessageFitsItsLabelInTheWindowFace)
{
    const QFontMetricsF titleMetrics(form->L1.font());
    const QFontMetricsF messageMetrics(form->lest.font());
    // A QRawFont is one physical face with no font merging, so a character it lacks is reported
    // here. QFontMetricsF would quietly measure a substitute glyph instead.
    const QRawFont titleFace = QRawFont::fromFont(form->L1.font(), QFontDatabase::Japanese);
    const QRawFont messageFace = QRawFont::fromFont(form->lest.font(), QFontDatabase::Japanese);
    const QRectF titleBox = form->L1.pixelRect();
    const QRectF messageBox = form->lest.pixelRect();  // as wide as the pane once started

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

TEST_F(Fit, StageTextsFitToo)
{
    const QFontMetricsF messageMetrics(form->lest.font());
    for (const QString& text : {QString("一日に何度も見ると「天誅！」ですよ。"), QString("殺").repeated(34),
                                QString("まずは、名前を教えてください。")})
        EXPECT_LE(messageMetrics.horizontalAdvance(text), form->lest.pixelRect().width()) << text.toStdString();
    EXPECT_LE(QFontMetricsF(form->L1.font()).horizontalAdvance("おしまい"), form->L1.pixelRect().width());
}

}  // namespace

namespace {

// The number box is narrow for its type: the longest slip number must show
// whole inside its frame, not scrolled.
TEST_F(Fit, LongestSlipNumberShowsWholeInTheNumberBox)
{
    QLineEdit* box = form->Te.lineEdit();
    // A style may change font and margins when it polishes a widget, which normally waits until
    // the first show; the measurements below need the final values.
    box->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(box);
    // initFrom fills only the options common to widgets, so the frame width that the contents
    // rectangle allows for has to be set by hand.
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    const QFontMetricsF metrics(box->font());
    for (const QString& text : {QString("999999999"), QString("888888888"), QString("？？？？？"), QString("！！！！！")})
        EXPECT_LE(metrics.horizontalAdvance(text) + 4, contents.width()) << text.toStdString();  // 2 px margin a side inside
}

}  // namespace
