// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/window_pixels.h"

#include <QBackingStore>
#include <QWidget>
#include <qpa/qplatformbackingstore.h>

namespace forms {

// A fresh rendering into an image differs from the screen at the edges of
// antialiased text, so the backing store, which is what the window server was
// given, is read where it can be. Qt offers it only through its platform
// interface.
QImage windowPixels(QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    const QRect area(QPoint(0, 0), window->size() * ratio);
    QBackingStore* store = window->backingStore();
    QPlatformBackingStore* platform = store ? store->handle() : nullptr;
    QImage shown = platform ? platform->toImage() : QImage();
    if (!shown.isNull() && shown.rect().contains(area)) {
        QImage image = opaqueArea(shown, area);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    window->render(&image);
    return image;
}

QImage opaqueArea(const QImage& shown, const QRect& area)
{
    QImage image = shown.copy(area);
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return image.convertToFormat(QImage::Format_RGB32);
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return image;
}

}  // namespace forms
