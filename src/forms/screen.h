// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

namespace forms {

// What handlers write is painted through here. Writes mark areas of their
// container's widget; present() paints and shows every marked area at once.
void invalidate(QWidget* surface, const QRect& area);

// Paints and flushes every marked area synchronously. It delivers no event
// and runs no event loop, so it is safe inside a handler that must not yield.
void present();

}  // namespace forms
