// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/accessibility.h"

#include "forms/container.h"
#include "forms/label.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace forms {

namespace {

// The label's rectangle on the screen, clipped to its container; empty where
// the container shows nothing of it.
QRect shownRect(const Label& label)
{
    const QWidget* surface = label.container().surface();
    // Rounded outwards, so that a partly covered pixel counts: a label from 10.4 to 20.2 takes
    // pixels 10 to 20. Both rectangles are in the surface's own coordinates, and only the result
    // is mapped to the screen.
    const QRect inside = label.pixelRect().toAlignedRect() & surface->rect();
    if (inside.isEmpty())
        return {};
    return {surface->mapToGlobal(inside.topLeft()), inside.size()};
}

bool isShown(const Label& label)
{
    // The label's own flag is not enough: its container may be hidden, or the label may lie wholly
    // outside it.
    return label.Visible && label.container().surface()->isVisible() && !shownRect(label).isEmpty();
}

// A windowless label as assistive technology reads it: static text whose
// name and text are its caption.
class LabelAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // Only a reference is kept, so the label must outlive this object.
    explicit LabelAccessible(const Label& label) : label_(label) { }

    bool isValid() const override { return true; }
    // A label has no QObject. SurfaceAccessible::indexOfChild relies on this null to tell labels
    // from widgets.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return label_.container().surface()->window()->windowHandle(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        // Labelled marks the returned object as the one that this label names. Without a buddy, or
        // an accessible object for it, the list stays empty.
        if ((match & QAccessible::Labelled) && label_.buddy())
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label_.buddy()->widget()))
                found.append({buddy, QAccessible::Labelled});
        return found;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(label_.container().surface());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Other kinds of text, such as the description or value, are empty.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? label_.Caption() : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return shownRect(label_); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isShown(label_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*, because the text interface is the second
        // base and its address differs from that of the whole object.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Read-only text without a caret or a selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // The end is exclusive: from 2 to 5 gives the three characters at 2, 3 and 4. Offsets count
    // UTF-16 units, as characterCount does.
    QString text(int start, int end) const override { return label_.Caption->mid(start, end - start); }
    int characterCount() const override { return int(label_.Caption->size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    const Label& label_;
};

// A container's widget: its child widgets, then its labels in stacking order.
// A form is a window named by its caption; a live container is a
// notification, which screen readers read out whenever it is shown.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface) : QAccessibleWidget(surface), surface_(*surface) { }

    QAccessible::Role role() const override
    {
        // Tested first, so a live container that is a window is still reported as a window.
        if (surface_.isWindow())
            return QAccessible::Window;
        return surface_.owner().isLive() ? QAccessible::Notification : QAccessible::Pane;
    }
    int childCount() const override { return widgetCount() + int(labels().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = widgetCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        // Labels are numbered after the widgets: with three widgets and two labels, indices 3 and
        // 4 are the labels and 5 gives null. indexOfChild must keep the same numbering.
        return index - widgets < int(labels().size()) ? accessibleLabel(*labels()[index - widgets]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object())
            return QAccessibleWidget::indexOfChild(child);
        // Comparing pointers works because accessibleLabel returns the same object for a label
        // each time.
        for (std::size_t i = 0; i < labels().size(); ++i)
            if (accessibleLabel(*labels()[i]) == child)
                return widgetCount() + int(i);
        return -1;
    }
    // Widgets lie above the labels, and each label above those after it.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Backwards, because Qt keeps sibling widgets from bottom to top and the topmost one under
        // the point must win.
        for (int i = widgetCount() - 1; i >= 0; --i) {
            QAccessibleInterface* widget = QAccessibleWidget::child(i);
            if (widget && !widget->state().invisible && widget->rect().contains(x, y))
                return widget;
        }
        for (const Label* label : labels())
            if (isShown(*label) && shownRect(*label).contains(x, y))
                return accessibleLabel(*label);
        return nullptr;
    }

private:
    // The base class is named on purpose: a plain childCount() would call the override, which
    // calls this function again without end.
    int widgetCount() const { return QAccessibleWidget::childCount(); }
    const std::vector<Label*>& labels() const { return surface_.owner().labels(); }

    Surface& surface_;
};

QAccessibleInterface* surfaceFactory(const QString& className, QObject* object)
{
    // Null for any other class lets Qt go on to its other factories.
    if (className == QLatin1String(Surface::staticMetaObject.className()) && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // Each Surface calls this when it is made; the static's initialiser runs on the first call
    // only.
    static const bool installed = [] {
        QAccessible::installFactory(surfaceFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* accessibleLabel(const Label& label)
{
    // Reusing the registered object gives the label one lasting identity for assistive technology.
    if (QAccessibleInterface* existing = QAccessible::accessibleInterface(label.accessibleId_))
        return existing;
    auto* made = new LabelAccessible(label);
    // From here Qt's cache owns the object, and the id stored in the label is the way to find it
    // or have it deleted.
    label.accessibleId_ = QAccessible::registerAccessibleInterface(made);
    return made;
}

void notifyLabel(const Label& label, QAccessible::Event type)
{
    // Leaving early also avoids making accessible objects that nobody would read.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(accessibleLabel(label), type);
    QAccessible::updateAccessibility(&event);
}

void notifyLabelText(const Label& label, const QString& before)
{
    if (!QAccessible::isActive())
        return;
    // The caption is both name and text, so a change needs two events.
    notifyLabel(label, QAccessible::NameChanged);
    // Reports the whole text as replaced from offset 0, so the label must already hold the new
    // caption when this is called, with the old one in before.
    QAccessibleTextUpdateEvent event(accessibleLabel(label), 0, before, label.Caption);
    QAccessible::updateAccessibility(&event);
}

}  // namespace forms
