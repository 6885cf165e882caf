// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace forms {

// Offers both forms through one QMimeData. The clipboard takes ownership of it in setMimeData, so
// it is not deleted here.
void copyToClipboard(const QImage& picture, const QString& text)
{
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace forms
