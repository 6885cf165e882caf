#pragma once

#include "forms/element.h"

class QPainter;

namespace forms {

class Container;

// A windowless label: its container paints it at its exact twip position,
// fractions of a pixel included, over whatever lies below it in the container.
class Label : public Element {
public:
    Label(Container& parent, QString name);

    Property<QString> Caption{this, Prop::Caption};

    void setCentred(bool centred);
    void setTransparent(bool transparent);
    // A label that fits its width to its caption in its font.
    void setAutoSize(bool autoSize);

    void paint(QPainter& painter) const;

protected:
    void propertyChanging(Prop) override;
    void propertyChanged(Prop id) override;
    void fontChanged() override;

private:
    void fitWidth();
    void invalidate();

    Container& parent_;
    bool centred_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

}  // namespace forms
