// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Saves what the X server shows (the whole screen, or one window by id) as a
// PNG: screen_grab <out.png> [window-id]. Used for screenshots and by tests
// that must see what reached the display, not what a widget would paint.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_grab OUT.png [WINDOW-ID]\n");
        return 2;
    }
    const WId window = argc > 2 ? QString::fromLatin1(argv[2]).toULongLong(nullptr, 0) : 0;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
