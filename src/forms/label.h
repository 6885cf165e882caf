// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/element.h"

#include <QAccessible>

class QPainter;

namespace forms {

class Container;

// A windowless label: its container paints it at its exact twip position,
// fractions of a pixel included, over whatever lies below it in the container.
class Label : public Element {
public:
    Label(Container& parent, QString name);
    ~Label();

    Property<QString> Caption{this, Prop::Caption};

    void setCentred(bool centred);
    void setTransparent(bool transparent);
    // A label that fits its width to its caption in its font.
    void setAutoSize(bool autoSize);

    // Names the element for assistive technology: the label reads as the
    // element's label, as a caption beside a text box does.
    void setBuddy(WidgetElement& buddy);
    WidgetElement* buddy() const { return buddy_; }

    Container& container() const { return parent_; }
    // Paints the label over its container's background, given as decoded.
    void paint(QPainter& painter, const QColor& behind) const;

protected:
    void propertyChanging(Prop id) override;
    void propertyChanged(Prop id) override;
    void fontChanged() override;

private:
    void fitWidth();
    void invalidate();

    friend QAccessibleInterface* accessibleLabel(const Label& label);

    Container& parent_;
    WidgetElement* buddy_ = nullptr;
    QString captionBefore_;
    mutable QAccessible::Id accessibleId_ = 0;
    bool centred_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

}  // namespace forms
