// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colour.h"
#include "forms/property.h"
#include "forms/twips.h"

#include <QFont>
#include <QString>

#include <vector>

class QWidget;

namespace forms {

class Container;
class Label;

// What every element of a window has: a name, a place and size in twips
// within its container, colours, visibility and a font.
class Element : protected PropertyOwner {
public:
    Property<Twips> Left{this, Prop::Left};
    Property<Twips> Top{this, Prop::Top};
    Property<Twips> Width{this, Prop::Width};
    Property<Twips> Height{this, Prop::Height};
    Property<Colour> ForeColor;
    Property<Colour> BackColor;
    Property<bool> Visible{this, Prop::Visible, true};

    const QString& name() const { return name_; }
    const QFont& font() const { return font_; }
    // The font's size in points, as layoutFont was given it.
    qreal fontPoints() const { return font_.pixelSize() * kTwipsPerPixel / kTwipsPerPoint; }
    void setFont(const QFont& font);

    // Places the element: left, top, width, height in twips.
    void place(Twips left, Twips top, Twips width, Twips height);

    // The element's rectangle in its container, in logical pixels.
    QRectF pixelRect() const { return toPixels(Left, Top, Width, Height); }

protected:
    Element(QString name, Colour fore, Colour back);
    ~Element() = default;
    virtual void fontChanged() { }

private:
    QString name_;
    QFont font_;
};

// An element backed by a real Qt widget: it lies above the labels of its
// container and follows its properties at once. Only these elements take the
// keyboard focus, and only while enabled.
class WidgetElement : public Element {
public:
    Property<bool> Enabled{this, Prop::Enabled, true};
    // Whether Tab stops at the element.
    Property<bool> TabStop{this, Prop::TabStop, true};

    QWidget* widget() const { return widget_; }
    bool canTakeFocus() const;
    void setFocus();

    // The labels that name the element (Label::setBuddy); they name it for
    // assistive technology in the order they read, left to right.
    void addLabel(const Label& label);
    void labelChanged();

protected:
    WidgetElement(QString name, Colour fore, Colour back, QWidget* widget);
    ~WidgetElement() = default;
    void propertyChanged(Prop id) override;
    void fontChanged() override;

private:
    QWidget* widget_;
    std::vector<const Label*> labels_;
};

// A font of the given family at a size in points, scaled like the geometry.
QFont layoutFont(const QString& family, qreal points);

}  // namespace forms
