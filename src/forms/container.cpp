// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/container.h"

#include "forms/accessibility.h"
#include "forms/label.h"
#include "forms/screen.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <ranges>

namespace forms {

Surface::Surface(Container& owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    // The container paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibility();
}

void Surface::paintEvent(QPaintEvent* event) { owner_.paint(event); }

void Surface::closeEvent(QCloseEvent* event)
{
    if (owner_.closeRequested())
        event->accept();
    else
        event->ignore();
}

// Ignored, the request goes on to the container's own container.
void Surface::contextMenuEvent(QContextMenuEvent* event)
{
    event->setAccepted(owner_.contextMenuRequested(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard));
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    if (!owner_.keyPressed(event))
        QWidget::keyPressEvent(event);
}

void Container::invalidate(const QRectF& pixels)
{
    // One pixel of margin covers the antialiased edges of fractional positions.
    forms::invalidate(&surface_, pixels.toAlignedRect().adjusted(-1, -1, 1, 1) & surface_.rect());
}

// Screen readers read a notification out when it is shown, so a live
// container announces itself by saying it is shown again.
void Container::announce()
{
    if (!live_ || !QAccessible::isActive() || !surface_.isVisible())
        return;
    QAccessibleEvent event(&surface_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void Container::paint(QPaintEvent* event)
{
    QPainter painter(&surface_);
    // A painter takes the application's direction, not its widget's.
    painter.setLayoutDirection(surface_.layoutDirection());
    // At a fractional scale the edges of the area fall inside device pixels;
    // an antialiased fill would blend into those pixels what they showed
    // before. Filled whole, beyond the area, the paint's clip keeps it to
    // the device pixels that are repainted.
    const QColor behind = decode(background());
    painter.fillRect(QRectF(event->rect()).adjusted(-1, -1, 1, 1), behind);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = event->rect();
    for (const Label* label : labels_ | std::views::reverse) {
        if (label->Visible && label->pixelRect().intersects(area))
            label->paint(painter, behind);
    }
}

}  // namespace forms
