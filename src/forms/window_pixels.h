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

}  // namespace forms
