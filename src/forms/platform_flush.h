// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace forms {

// Sends what the presented frame queued for the display server at once. On
// Wayland a repaint made outside the event loop only queues its requests, and
// nothing would send them until the toolkit next waits for a buffer, so
// frames would reach the compositor in bursts. Elsewhere it does nothing.
void flushDisplayConnection();

}  // namespace forms
