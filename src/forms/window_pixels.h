// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class QWidget;

namespace forms {

// The pixels of a top-level widget's client area as they were last shown, in
// device pixels with the device pixel ratio set: the contents of its backing
// store where the platform offers them, otherwise a fresh rendering.
QImage windowPixels(QWidget* window);

// An area of what an opaque window showed, as an opaque RGB32 image. The
// colours are kept as they are, whatever the alpha beside them says: GDI and
// the system's themes draw into a backing store without writing alpha, so
// on Windows the frames of text boxes hold alpha 0 under colours the screen
// shows whole, which would come out black wherever alpha is read.
QImage opaqueArea(const QImage& shown, const QRect& area);

}  // namespace forms
