// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/display_probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Keeps one xcb connection for the object's lifetime and copies areas of a window from the server
// into QImages. A connection that fails is released at once and held as null, which the destructor
// and grab() both check, so grab() then gives a null image.
DisplayProbe::DisplayProbe(const std::string& display)
{
    connection_ = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        // xcb_connect returns an object even on failure, and that too has to be released.
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
}

DisplayProbe::~DisplayProbe()
{
    if (connection_)
        xcb_disconnect(connection_);
}

QImage DisplayProbe::grab(std::uint32_t window, const QRect& area) const
{
    if (!connection_)
        return {};
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
        static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
        static_cast<uint16_t>(area.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    if (!reply)
        return {};
    QImage image;
    const int length = xcb_get_image_data_length(reply);
    // A 24-bit visual comes back as 32 bits a pixel, blue first.
    if (reply->depth >= 24 && length == area.width() * area.height() * 4) {
        image = QImage(area.size(), QImage::Format_RGB32);
        const uint8_t* data = xcb_get_image_data(reply);
        // The reply's rows are packed: at a width of 105 pixels, row 2 starts at byte 840.
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + y * area.width() * 4, area.width() * 4);
    }
    // xcb allocates the reply with malloc and leaves it to the caller to free.
    std::free(reply);
    return image;
}
