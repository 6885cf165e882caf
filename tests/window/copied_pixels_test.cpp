// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The picture the copy command takes is the window as the screen shows it,
// pixel for pixel, with the frames of the boxes and the button's face.
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <thread>

namespace {

using CopiedPixels = MainWindowTest;

TEST_F(CopiedPixels, EqualTheScreen)
{
    window->show();
    typeName("はなこ");
    window->namePoll.Timer();
    draw(123'456);
    QWidget* shown = window->surface();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const QImage copied = window->clientAreaImage();
    QScreen* screen = shown->screen();
    const QImage screenPixels = screen->grabWindow(shown->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.format(), QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), screenPixels.size());

    // Read as stored, with the alpha byte: that is what the clipboard reads.
    int differing = 0;
    QRect where;
    for (int y = 0; y < copied.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(copied.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(screenPixels.constScanLine(y));
        for (int x = 0; x < copied.width(); ++x) {
            if (a[x] != b[x]) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "within " << where.x() << "," << where.y() << " " << where.width() << "x"
                            << where.height();
}

}  // namespace
