// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/screen.h"

#include "forms/display.h"
#include "forms/platform_flush.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace forms {

namespace {

struct Pending {
    QPointer<QWidget> surface;
    QRect area;
};

// Few surfaces exist and they live for the whole run, so the list only grows
// while the window is built; marking and presenting allocate nothing after that.
std::vector<Pending>& pending()
{
    static std::vector<Pending> list;
    return list;
}

}  // namespace

void invalidate(QWidget* surface, const QRect& area)
{
    if (area.isEmpty())
        return;
    // Also schedule an ordinary update, so that writes made outside a handler
    // reach the screen through the event loop.
    surface->update(area);
    for (Pending& p : pending()) {
        if (p.surface == surface) {
            p.area |= area;
            return;
        }
    }
    pending().push_back({surface, area});
}

void present()
{
    // The timer's ticks present too, a hundred times a second, and mostly
    // find nothing to show: asking the platform for its connection would cost
    // them more than the rest of their work.
    if (std::none_of(pending().begin(), pending().end(), [](const Pending& p) { return !p.area.isEmpty(); }))
        return;
    // A handler that keeps the thread would go on drawing into a dead
    // connection to its end; end now, with the status Qt's own event loop
    // gives the same loss.
    if (displayLost()) {
        std::fprintf(
            stderr, "%s: lost the connection to the display\n", qPrintable(QCoreApplication::applicationName()));
        std::_Exit(EXIT_FAILURE);
    }
    bool shown = false;
    for (Pending& p : pending()) {
        if (p.area.isEmpty())
            continue;
        if (p.surface && p.surface->isVisible()) {
            p.surface->repaint(p.area);
            shown = true;
        }
        p.area = QRect();
    }
    if (shown)
        flushDisplayConnection();
}

}  // namespace forms
