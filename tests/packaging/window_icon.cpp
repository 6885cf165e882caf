// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Compares the icon a window hands the window manager (its _NET_WM_ICON
// property: width, height and then that many ARGB pixels, for each size)
// with PNG files:  window_icon WINDOW-ID PNG...
// Prints the sizes the window carries and, for each PNG, whether the image of
// its size matches it pixel for pixel. Exits 0 when every PNG matches.
#include <QImage>
#include <QString>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

using Size = std::pair<int, int>;
using Pixels = std::vector<std::uint32_t>;

std::map<Size, Pixels> windowIcon(xcb_connection_t* x, xcb_window_t window)
{
    static constexpr char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return {};
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1u << 24), nullptr);
    std::free(atom);
    std::map<Size, Pixels> images;
    if (property && property->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
        const std::size_t count = std::size_t(xcb_get_property_value_length(property)) / 4;
        for (std::size_t at = 0; at + 2 <= count;) {
            const std::size_t width = values[at], height = values[at + 1];
            const std::size_t end = at + 2 + width * height;
            if (end > count)
                break;
            images[{int(width), int(height)}] = Pixels(values + at + 2, values + end);
            at = end;
        }
    }
    std::free(property);
    return images;
}

// The number of pixels in which the image differs from the PNG. Qt keeps
// pixmaps premultiplied, so a pixel that is neither opaque nor clear comes
// back with its colour rounded: compare the colours as they are drawn.
int difference(const QImage& png, const Pixels& image)
{
    int differing = 0;
    for (int y = 0; y < png.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(png.constScanLine(y));
        for (int x = 0; x < png.width(); ++x)
            differing += qPremultiply(row[x]) != qPremultiply(image[std::size_t(y * png.width() + x)]);
    }
    return differing;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_icon WINDOW-ID PNG...\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_icon: cannot connect to the X server\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const std::map<Size, Pixels> icon = windowIcon(x, window);
    xcb_disconnect(x);

    std::printf("the window's icon sizes:");
    for (const auto& [size, pixels] : icon)
        std::printf(" %dx%d", size.first, size.second);
    std::printf("%s\n", icon.empty() ? " none" : "");

    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        // ARGB32 keeps each pixel as 0xAARRGGBB, the property's own layout.
        const QImage png = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        const auto found = png.isNull() ? icon.end() : icon.find({png.width(), png.height()});
        if (png.isNull()) {
            std::printf("%s: cannot be read\n", argv[i]);
            ++failures;
        } else if (found == icon.end()) {
            std::printf("%s: the window has no %dx%d image\n", argv[i], png.width(), png.height());
            ++failures;
        } else if (const int differing = difference(png, found->second)) {
            std::printf("%s: %d of its pixels differ\n", argv[i], differing);
            ++failures;
        } else {
            std::printf("%s: matches\n", argv[i]);
        }
    }
    return failures ? 1 : 0;
}
