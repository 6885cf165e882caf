// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/x_windows.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace test_support {

namespace {

// Talks to the X server over xcb: connects, looks up atoms once, then uses them to find a
// process's window and ask it to close. findWindow goes down the window tree level by level, and
// its result can go straight to closeWindow, which ignores XCB_NONE. Both need a Display whose
// connection succeeded, except for closeWindow with XCB_NONE.
xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

}  // namespace

// c starts as null, so the swap leaves the source with nothing to disconnect.
Display::Display(Display&& other) noexcept { *this = std::move(other); }

Display& Display::operator=(Display&& other) noexcept
{
    // The connection held before passes to the other object, whose destructor closes it.
    std::swap(c, other.c);
    root = other.root;
    pid = other.pid;
    protocols = other.protocols;
    deleteWindow = other.deleteWindow;
    return *this;
}

Display::~Display()
{
    if (c)
        xcb_disconnect(c);
}

Display connectDisplay(const std::string& name)
{
    Display d;
    int screen = 0;
    d.c = xcb_connect(name.empty() ? nullptr : name.c_str(), &screen);
    // xcb_connect returns an object even on failure, and that must be released too. The null c
    // then marks the Display as unconnected.
    if (xcb_connection_has_error(d.c)) {
        xcb_disconnect(d.c);
        d.c = nullptr;
        return d;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    d.root = it.data->root;
    d.pid = intern(d.c, "_NET_WM_PID");
    d.protocols = intern(d.c, "WM_PROTOCOLS");
    d.deleteWindow = intern(d.c, "WM_DELETE_WINDOW");
    return d;
}

xcb_window_t findWindow(const Display& d, pid_t pid, std::optional<WindowSize> size)
{
    std::vector<xcb_window_t> level{d.root};
    // Looks at most four levels below the root; depth 0 examines the root's own children.
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        // All requests of a level go out before the first reply is awaited, which saves a round
        // trip for each window.
        std::vector<xcb_query_tree_cookie_t> trees;
        for (xcb_window_t w : level)
            trees.push_back(xcb_query_tree(d.c, w));
        std::vector<xcb_window_t> next;
        for (xcb_query_tree_cookie_t cookie : trees) {
            // A window may vanish during the search; its reply is then null and it is skipped.
            if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(d.c, cookie, nullptr)) {
                const xcb_window_t* kids = xcb_query_tree_children(r);
                next.insert(next.end(), kids, kids + xcb_query_tree_children_length(r));
                std::free(r);
            }
        }
        std::vector<xcb_get_property_cookie_t> props;
        for (xcb_window_t w : next)
            props.push_back(xcb_get_property(d.c, 0, w, d.pid, XCB_ATOM_CARDINAL, 0, 1));
        std::vector<xcb_window_t> mine;
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (xcb_get_property_reply_t* r = xcb_get_property_reply(d.c, props[i], nullptr)) {
                // A window without the property gives length 0, so the value is read only when
                // four bytes are there.
                if (xcb_get_property_value_length(r) == 4
                    && *static_cast<const std::uint32_t*>(xcb_get_property_value(r)) == std::uint32_t(pid))
                    mine.push_back(next[i]);
                std::free(r);
            }
        }
        for (xcb_window_t w : mine) {
            xcb_get_window_attributes_reply_t* a
                = xcb_get_window_attributes_reply(d.c, xcb_get_window_attributes(d.c, w), nullptr);
            xcb_get_geometry_reply_t* g
                = size ? xcb_get_geometry_reply(d.c, xcb_get_geometry(d.c, w), nullptr) : nullptr;
            // A missing reply counts as no match, and free accepts null.
            const bool found = a && a->map_state == XCB_MAP_STATE_VIEWABLE
                && (!size || (g && g->width == size->width && g->height == size->height));
            std::free(a);
            std::free(g);
            if (found)
                return w;
        }
        level = std::move(next);
    }
    return XCB_NONE;
}

void closeWindow(const Display& d, xcb_window_t window)
{
    if (window != XCB_NONE) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = d.protocols;
        event.data.data32[0] = d.deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server sends the event to the client that created the
        // window.
        xcb_send_event(d.c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        // xcb buffers requests, so without the flush the message could stay unsent.
        xcb_flush(d.c);
    }
}

}  // namespace test_support
