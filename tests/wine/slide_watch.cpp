// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// slide_watch WINDOW LEFT RIGHT TOP BOTTOM LIMIT_MS
// Watches two columns of an X window from outside, as a second client: the
// column at x = LEFT and the one at x = RIGHT, rows TOP to BOTTOM. Prints
// "ENTER LEAVE" in milliseconds from its start: when a banner tint first
// shows in the left column, and when it last showed in the right one; prints
// "none" when no tint showed within LIMIT_MS. The watch ends once the right
// column has been free of tint for half a second after showing it.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

bool tint(unsigned r, unsigned g, unsigned b)
{
    const unsigned tints[][3] = {{255, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 128, 0}};
    for (const auto& t : tints) {
        if (std::abs(int(r) - int(t[0])) < 8 && std::abs(int(g) - int(t[1])) < 8 && std::abs(int(b) - int(t[2])) < 8)
            return true;
    }
    return false;
}

// Whether any pixel of the column shows a tint; the banner's lettering
// covers only some of them.
bool tinted(xcb_connection_t* c, xcb_window_t window, int x, int top, int bottom)
{
    const auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x), std::int16_t(top), 1,
        std::uint16_t(bottom - top + 1), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(c, cookie, nullptr);
    if (!reply)
        return false;
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    bool found = false;
    for (int i = 0; i + 3 < length && !found; i += 4)  // 32 bits a pixel: B, G, R, pad
        found = tint(data[i + 2], data[i + 1], data[i]);
    std::free(reply);
    return found;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fputs("usage: slide_watch WINDOW LEFT RIGHT TOP BOTTOM LIMIT_MS\n", stderr);
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const int left = std::atoi(argv[2]), right = std::atoi(argv[3]);
    const int top = std::atoi(argv[4]), bottom = std::atoi(argv[5]);
    const auto limit = std::chrono::milliseconds(std::atoi(argv[6]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("slide_watch: cannot open the display\n", stderr);
        return 1;
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto since = [&](clock::time_point t) {
        return double(std::chrono::duration_cast<std::chrono::microseconds>(t - start).count()) / 1000.0;
    };
    clock::time_point enter{}, leave{};
    bool entered = false, reached = false;
    for (;;) {
        const auto now = clock::now();
        if (!entered && tinted(c, window, left, top, bottom)) {
            entered = true;
            enter = now;
        }
        if (entered && tinted(c, window, right, top, bottom)) {
            reached = true;
            leave = now;
        }
        if (reached && now - leave > std::chrono::milliseconds(500))
            break;
        if (!entered && now - start > limit)
            break;
        if (entered && now - enter > limit + std::chrono::seconds(5))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (entered && reached)
        std::printf("%.1f %.1f\n", since(enter), since(leave));
    else
        std::puts("none");
    xcb_disconnect(c);
    return 0;
}
