#pragma once

#include "forms/colour.h"

#include <QWidget>

#include <vector>

namespace forms {

class Label;
class Container;

// The widget of a container: it paints the container's background and its
// windowless labels, and hands close requests to its owner.
class Surface : public QWidget {
public:
    Surface(Container& owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Container& owner_;
};

// An element that holds labels and paints them itself, in stacking order,
// clipped to its client area. The widgets it holds lie above its labels.
class Container {
public:
    Surface* surface() { return &surface_; }

    // Labels register in stacking order: each lies above those added after it.
    void addLabel(Label* label) { labels_.push_back(label); }
    void invalidate(const QRectF& pixels);

protected:
    explicit Container(QWidget* parent) : surface_(*this, parent) { }
    ~Container() = default;

    virtual Colour background() const = 0;
    virtual bool closeRequested() { return true; }

private:
    friend class Surface;
    void paint(QPaintEvent* event);

    Surface surface_;
    std::vector<Label*> labels_;
};

}  // namespace forms
