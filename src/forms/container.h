// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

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
    Q_OBJECT

public:
    Surface(Container& owner, QWidget* parent);
    Container& owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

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
    const std::vector<Label*>& labels() const { return labels_; }
    void invalidate(const QRectF& pixels);

    // A live container tells assistive technology what it shows whenever
    // announce() is called, so that a screen reader reads it out without the
    // user moving there: call it once a change is complete, not per step.
    void setLive(bool live) { live_ = live; }
    bool isLive() const { return live_; }
    void announce();

protected:
    explicit Container(QWidget* parent) : surface_(*this, parent) { }
    ~Container() = default;

    virtual Colour background() const = 0;
    virtual bool closeRequested() { return true; }
    // A key that no widget of the container took; true if it was used.
    virtual bool keyPressed(QKeyEvent*) { return false; }
    // A context menu asked for on the container or on a widget in it that
    // has none, with the pointer or from the keyboard; true if one was opened.
    virtual bool contextMenuRequested(const QPoint&, bool) { return false; }

private:
    friend class Surface;
    void paint(QPaintEvent* event);

    Surface surface_;
    std::vector<Label*> labels_;
    bool live_ = false;
};

}  // namespace forms
