// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The icon theme's copy once the program is installed; the copy built into
// the program (assets/icon) when it runs from its build tree.
QIcon windowIcon();
