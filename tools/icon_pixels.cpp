// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Writes the icon's PNGs as a C++ header of pixels, so that the program can
// show its icon without decoding anything at start-up:
//   icon_pixels HEADER PNG...
// Each image becomes an array of premultiplied 0xAARRGGBB values, the layout
// Qt keeps pixmaps in, and icon_pixels::kImages lists them with their sizes.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels HEADER PNG...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
        "// Written by tools/icon_pixels from the icon's PNGs.\n#pragma once\n\n#include <cstdint>\n\n"
        "namespace icon_pixels {\n\nstruct Image {\n    int width;\n    int height;\n"
        "    const std::uint32_t* pixels;  // premultiplied 0xAARRGGBB, row after row\n};\n\n");
    QString list;
    for (int i = 2; i < argc; ++i) {
        const QImage image
            = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        std::fprintf(out, "alignas(16) inline constexpr std::uint32_t kImage%d[] = {\n", i - 2);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                std::fprintf(out, "0x%08x,", row[x]);
            std::fprintf(out, "\n");
        }
        std::fprintf(out, "};\n\n");
        list += QStringLiteral("    {%1, %2, kImage%3},\n").arg(image.width()).arg(image.height()).arg(i - 2);
    }
    std::fprintf(out, "inline constexpr Image kImages[] = {\n%s};\n\n}  // namespace icon_pixels\n", qPrintable(list));
    return std::fclose(out) == 0 ? 0 : 1;
}
