// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace forms {

// Opens a box about the program over its window, with the application's icon
// and an OK button, and returns at once: the box blocks input to the window
// until it is dismissed, without a second event loop inside the caller.
void showAboutBox(QWidget* parent, const QString& title, const QString& text);

}  // namespace forms
