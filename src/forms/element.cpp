// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/element.h"

#include "forms/label.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace forms {

Element::Element(QString name, Colour fore, Colour back)
    : ForeColor(this, Prop::ForeColor, fore), BackColor(this, Prop::BackColor, back), name_(std::move(name))
{
}

void Element::setFont(const QFont& font)
{
    font_ = font;
    fontChanged();
}

void Element::place(Twips left, Twips top, Twips width, Twips height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

WidgetElement::WidgetElement(QString name, Colour fore, Colour back, QWidget* widget)
    : Element(std::move(name), fore, back), widget_(widget)
{
    widget_->setObjectName(this->name());
}

void WidgetElement::propertyChanged(Prop id)
{
    switch (id) {
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
        // Real widgets sit on whole pixels; only windowless labels keep fractions.
        widget_->setGeometry(pixelRect().toRect());
        break;
    case Prop::Visible: widget_->setVisible(Visible); break;
    case Prop::Enabled: widget_->setEnabled(Enabled); break;
    // An element that Tab skips takes no focus at all, so a click on it
    // leaves the keyboard where it was.
    case Prop::TabStop: widget_->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::NoFocus); break;
    case Prop::ForeColor:
    case Prop::BackColor: {
        QPalette palette = widget_->palette();
        palette.setColor(widget_->foregroundRole(), decode(ForeColor));
        palette.setColor(widget_->backgroundRole(), decode(BackColor));
        widget_->setPalette(palette);
        break;
    }
    case Prop::Caption:
    case Prop::Text:
    case Prop::Interval: break;  // handled by the element kinds that have them
    }
}

bool WidgetElement::canTakeFocus() const { return Enabled && TabStop && widget_->isVisibleTo(widget_->window()); }

void WidgetElement::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void WidgetElement::fontChanged() { widget_->setFont(font()); }

void WidgetElement::addLabel(const Label& label)
{
    labels_.push_back(&label);
    std::ranges::sort(labels_, {}, [](const Label* l) { return float(l->Left); });
    labelChanged();
}

// Labels on either side of the element read around its own text, as
// "before…after".
void WidgetElement::labelChanged()
{
    QStringList captions;
    for (const Label* label : labels_)
        captions << label->Caption;
    widget_->setAccessibleName(captions.join(QStringLiteral("…")));
}

QFont layoutFont(const QString& family, qreal points)
{
    QFont font(family);
    font.setPixelSize(toInt32(points * kTwipsPerPoint / kTwipsPerPixel));
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace forms
