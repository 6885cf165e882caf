// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/text_box.h"

#include "forms/container.h"
#include "forms/scheme.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

namespace forms {

namespace {

// Qt's own default. QLineEdit cuts a paste that overflows its limit in a time
// that grows with the square of the limit (a minute at 1,048,576), so a
// higher limit would let one paste freeze the window; at this one, a paste of
// ten million characters is cut in milliseconds.
constexpr int kMaxLength = 32767;

// The text without the halves of surrogate pairs whose other half is missing.
QString withoutLoneSurrogates(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else if (!c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}

// A line edit that keeps the Return of an input method's composition to
// itself: that Return commits the composed text and must not also reach the
// form, where it would press the default button.
class Field : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        composing_ = !event->preeditString().isEmpty();
        QLineEdit::inputMethodEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool committing = composing_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
        QLineEdit::keyPressEvent(event);
        if (committing)
            event->accept();
    }

private:
    bool composing_ = false;
};

// What the style fills a disabled box with: some take the palette's
// background, others (the Windows themes) a fill of their own.
QColor disabledFill(const QLineEdit* box, const QPalette& palette)
{
    constexpr int kSide = 16;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, kSide, kSide);
    option.state &= ~QStyle::State_Enabled;
    option.palette = palette;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Disabled, QPalette::Base));
    QPainter painter(&image);
    box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, box);
    painter.end();
    return image.pixelColor(kSide / 2, kSide / 2);
}

}  // namespace

TextBox::TextBox(Container& parent, QString name)
    : WidgetElement(std::move(name), kWindowText, kWindowBackground, new Field(parent.surface()))
{
    lineEdit()->setMaxLength(kMaxLength);
    QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this](const QString& text) {
        // A cut at the limit can split a character outside the BMP; the lone
        // half goes, and the shortened text comes back through this handler.
        if (text.size() == kMaxLength) {
            if (const QString kept = withoutLoneSurrogates(text); kept.size() != text.size()) {
                lineEdit()->setText(kept);
                return;
            }
        }
        Text.adopt(text);
        Change();
    });
    showDisabledReadably();
}

// A disabled box may hold a result to read, as a disabled text box of the
// system shows it: the toolkit's own disabled colours (light grey on grey
// in some styles) read at under 2:1, so the box keeps its own background and
// its text the system's grey, darkened where that reads at under 4.5:1 (7:1
// under a high-contrast scheme) on what the style fills the box with.
void TextBox::showDisabledReadably()
{
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, decode(BackColor));
    const QColor fill = disabledFill(lineEdit(), palette);
    palette.setColor(
        QPalette::Disabled, QPalette::Text, readableOn(decode(kGrayText), fill, readableContrast(fontPoints())));
    lineEdit()->setPalette(palette);
}

QLineEdit* TextBox::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

void TextBox::setCentred(bool centred)
{
    lineEdit()->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TextBox::propertyChanged(Prop id)
{
    if (id == Prop::Text) {
        lineEdit()->setText(Text);
        return;
    }
    WidgetElement::propertyChanged(id);
    if (id == Prop::ForeColor || id == Prop::BackColor)
        showDisabledReadably();
}

}  // namespace forms
