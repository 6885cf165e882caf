// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "app/window_icon.h"

#include "icon_pixels.h"
#include "omikuji/facts.h"

#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

namespace {

const QString kAppId = QStringLiteral(OMIKUJI_APP_ID);

// Installing puts the icon into the hicolor theme, the one every icon theme
// falls back on; a program run from its build tree finds none there.
bool installed()
{
    return !QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(kAppId))
                .isEmpty();
}

}  // namespace

QIcon windowIcon()
{
    // The pixels are built in (tools/icon_pixels), in the layout Qt keeps
    // pixmaps in: reading the PNGs would map Qt's image format plugins to ask
    // them about the files, and decode them, at every start.
    QIcon bundled;
    for (const icon_pixels::Image& image : icon_pixels::kImages)
        bundled.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.width,
            image.height, QImage::Format_ARGB32_Premultiplied)));
    // Looking an icon up in the themes reads and parses their indexes, which
    // costs more than the rest of the icon; it is only worth it where the
    // theme can have one.
    return installed() ? QIcon::fromTheme(kAppId, bundled) : bundled;
}
