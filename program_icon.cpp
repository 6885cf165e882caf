// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QDir>
#include <QImageReader>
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

QIcon programIcon()
{
    // Each size is read as the PNG it is. A reader that had to guess the
    // format would load every image format plugin Qt has to ask it first,
    // which costs the start-up time and memory for nothing: QtGui reads PNG
    // by itself.
    QIcon bundled;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString& file : sizes.entryList()) {
        QImageReader reader(sizes.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        bundled.addPixmap(QPixmap::fromImage(reader.read()));
    }
    // Looking an icon up in the themes reads and parses their indexes, which
    // costs more than the rest of the icon; it is only worth it where the
    // theme can have one.
    return installed() ? QIcon::fromTheme(kAppId, bundled) : bundled;
}
