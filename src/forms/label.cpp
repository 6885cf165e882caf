// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/label.h"

#include "forms/accessibility.h"
#include "forms/container.h"
#include "forms/scheme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace forms {

Label::Label(Container& parent, QString name) : Element(std::move(name), kButtonText, kButtonFace), parent_(parent)
{
    parent_.addLabel(this);
}

Label::~Label()
{
    if (accessibleId_)
        QAccessible::deleteAccessibleInterface(accessibleId_);
}

void Label::setBuddy(WidgetElement& buddy)
{
    buddy_ = &buddy;
    buddy.addLabel(*this);
}

void Label::setCentred(bool centred)
{
    centred_ = centred;
    invalidate();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    invalidate();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitWidth();
}

void Label::fitWidth()
{
    if (autoSize_)
        Width = static_cast<Twips>(QFontMetricsF(font()).horizontalAdvance(Caption) * kTwipsPerPixel);
}

void Label::invalidate()
{
    if (Visible)
        parent_.invalidate(pixelRect());
}

void Label::propertyChanging(Prop id)
{
    invalidate();
    if (id == Prop::Caption)
        captionBefore_ = Caption;
}

// Marking the area before and after a change covers a move, a resize and
// showing or hiding alike: a hidden label marks nothing. Assistive technology
// hears of new captions and of showing and hiding, never of moves.
void Label::propertyChanged(Prop id)
{
    invalidate();
    if (id == Prop::Caption) {
        fitWidth();
        if (buddy_)
            buddy_->labelChanged();
        notifyLabelText(*this, captionBefore_);
        captionBefore_.clear();
    } else if (id == Prop::Visible) {
        notifyLabel(*this, Visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
}

void Label::fontChanged()
{
    invalidate();
    fitWidth();
}

void Label::paint(QPainter& painter, const QColor& behind) const
{
    const QRectF rect = pixelRect();
    painter.save();
    // Clip on whole pixels: the edge pixels keep their antialiased share.
    painter.setClipRect(rect.toAlignedRect(), Qt::IntersectClip);
    const QColor background = transparent_ ? behind : decode(BackColor);
    if (!transparent_) {
        // Drawn rather than filled, so that fractional edges are antialiased.
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRect(rect);
    }
    painter.setFont(font());
    // A colour written for one background may meet another (black text on a
    // window a punishment turned black): the text then takes the nearest
    // colour that reads there, and keeps its own wherever it reads.
    painter.setPen(readableOn(decode(ForeColor), background, readableContrast(fontPoints())));
    const int flags = Qt::AlignTop | (centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextWordWrap;
    painter.drawText(rect, flags, Caption);
    painter.restore();
}

}  // namespace forms
