// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace forms {

// Whether the environment names somewhere to show windows: an X display, a
// Wayland display, or a Qt platform that needs neither (such as offscreen).
// Without one, the toolkit would abort with a message about reinstalling it.
bool displayNamed();

// Whether the connection to the X server has broken (the server died or was
// stopped). Qt notices that only when its event loop runs; a handler that
// keeps the thread asks here.
bool displayLost();

}  // namespace forms
