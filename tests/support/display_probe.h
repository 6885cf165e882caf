// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <string>

struct xcb_connection_t;

// Reads pixels back from the X server over a connection of its own, so a test
// sees what reached the display rather than what a widget would paint now.
class DisplayProbe {
public:
    // The X server of that name, or of $DISPLAY where it is empty.
    explicit DisplayProbe(const std::string& display = {});
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool connected() const { return connection_ != nullptr; }
    // The area of the window, in its own coordinates; a null image on failure.
    QImage grab(std::uint32_t window, const QRect& area) const;

private:
    xcb_connection_t* connection_ = nullptr;
};
