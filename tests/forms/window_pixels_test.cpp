// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// What the window showed, taken from its backing store as the copy command
// puts it on the clipboard.
#include "forms/window_pixels.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The colours GDI left in a backing store, with the alpha it left beside
// them: 0 where it drew a frame, 255 where Qt painted.
constexpr QRgb kFrame = 0x00ABADB3;
constexpr QRgb kPainted = 0xFF6D6D6D;

QImage storeOf(QImage::Format format)
{
    QImage store(4, 3, format);
    store.fill(Qt::white);
    auto* line = reinterpret_cast<QRgb*>(store.scanLine(1));
    line[1] = kFrame;
    line[2] = kPainted;
    return store;
}

// However the copy is read later (as ARGB for the clipboard, as a PNG), each
// pixel shows the colour the screen showed, opaque.
TEST(WindowPixels, AnAreaKeepsTheColoursShownWhateverTheAlpha)
{
    for (const QImage::Format format :
        {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        const QImage area = forms::opaqueArea(storeOf(format), QRect(1, 1, 2, 2));
        ASSERT_EQ(area.size(), QSize(2, 2));

        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(area.save(&buffer, "PNG"));
        const struct {
            const char* what;
            QImage image;
        } reads[] = {
            {"as stored", area},
            {"as ARGB", area.convertToFormat(QImage::Format_ARGB32)},
            {"as PNG", QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32)},
        };
        for (const auto& r : reads) {
            SCOPED_TRACE(r.what);
            const auto raw = [&](int x, int y) { return reinterpret_cast<const QRgb*>(r.image.constScanLine(y))[x]; };
            EXPECT_EQ(raw(0, 0), kFrame | 0xFF000000u) << std::hex << raw(0, 0);
            EXPECT_EQ(raw(1, 0), kPainted);
            EXPECT_EQ(raw(0, 1), 0xFFFFFFFFu);
        }
    }
}

TEST(WindowPixels, OtherFormatsComeOutAsRgb32)
{
    QImage store(3, 3, QImage::Format_RGB16);
    store.fill(Qt::red);
    const QImage area = forms::opaqueArea(store, QRect(0, 0, 2, 2));
    EXPECT_EQ(area.format(), QImage::Format_RGB32);
    EXPECT_EQ(area.size(), QSize(2, 2));
    EXPECT_EQ(area.pixel(1, 1), qRgb(255, 0, 0));
}

}  // namespace
