// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "app/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <windows.h>

// The icon is the executable's own resource (packaging/windows), the one
// Explorer, the Start menu and the task bar show; Qt's windows platform gives
// it to every window too, under the name IDI_ICON1. Loading each size from it
// hands Qt the same pixels without decoding a PNG.
QIcon windowIcon()
{
    QIcon icon;
    const HINSTANCE module = GetModuleHandleW(nullptr);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const auto handle = static_cast<HICON>(LoadImageW(module, L"IDI_ICON1", IMAGE_ICON, size, size, 0));
        if (handle == nullptr)
            continue;
        const QImage image = QImage::fromHICON(handle);
        DestroyIcon(handle);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
