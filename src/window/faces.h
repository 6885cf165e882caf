// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The Japanese gothic faces that stand in for the layout's face where the
// system lacks it, best first. Each system has its own (faces.cpp,
// faces_windows.cpp); call it once an application exists.
namespace window {

QStringList japaneseSubstitutes();

}  // namespace window
