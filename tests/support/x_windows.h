// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Finding and closing a program's window on an X server.

#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <sys/types.h>

namespace test_support {

// A connection to an X server, on its default screen, with the atoms that
// finding and closing windows need.
struct Display {
    Display() = default;
    Display(Display&& other) noexcept;
    Display& operator=(Display&& other) noexcept;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    xcb_connection_t* c = nullptr;  // null where the server could not be reached
    xcb_window_t root = 0;
    xcb_atom_t pid = 0, protocols = 0, deleteWindow = 0;  // _NET_WM_PID, WM_PROTOCOLS, WM_DELETE_WINDOW
};

// Connects to the X server of that name, or of $DISPLAY where it is empty.
Display connectDisplay(const std::string& name = {});

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The viewable window whose _NET_WM_PID is the process's, searched from the
// root down through the window manager's frames; where `size` is given, only a
// window of that size. XCB_NONE if there is none.
xcb_window_t findWindow(const Display& d, pid_t pid, std::optional<WindowSize> size = std::nullopt);

// Closes the window as a user would, by sending it WM_DELETE_WINDOW; nothing
// is sent for XCB_NONE.
void closeWindow(const Display& d, xcb_window_t window);

}  // namespace test_support
