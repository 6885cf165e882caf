// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

struct wl_display;

namespace forms {

// The calls of the Wayland client library that the forms make, looked up in
// the library the first time they are wanted, which is only ever on Wayland:
// on X the program maps neither the library nor the libffi it links.
struct WaylandClient {
    wl_display* (*connect)(const char* name);
    void (*disconnect)(wl_display* display);
    int (*flush)(wl_display* display);
};

// Null when the library cannot be loaded, as if no compositor answered.
const WaylandClient* waylandClient();

}  // namespace forms
