// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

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
    return QIcon::fromTheme(QStringLiteral(OMIKUJI_APP_ID), bundled);
}
