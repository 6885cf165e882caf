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
        QImage image = shown.copy(area).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    window->render(&image);
    return image;
}

}  // namespace forms
