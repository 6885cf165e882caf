// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Finding and closing a program's window on the X server of $DISPLAY.

#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace bench {

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pid = 0, protocols = 0, deleteWindow = 0;  // _NET_WM_PID, WM_PROTOCOLS, WM_DELETE_WINDOW
};

// Connects to the X server of $DISPLAY, on its default screen; where the
// server cannot be reached, prints the complaint and exits with status 1. The
// caller disconnects.
Display connectDisplay(const std::string& complaint);

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The viewable window whose _NET_WM_PID is the process's, searched from the
// root down through the window manager's frames; where `size` is given, only a
// window of that size. XCB_NONE if there is none.
xcb_window_t findWindow(const Display& d, pid_t pid, std::optional<WindowSize> size = std::nullopt);

// Closes the window as a user would, by sending it WM_DELETE_WINDOW (nothing is
// sent for XCB_NONE), then waits for the process as bench::waitForExit does.
int closeWindowAndWait(const Display& d, xcb_window_t window, pid_t pid, rusage* usage = nullptr);

}  // namespace bench
