// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where tests that drive the real program press the draw button: the middle
// that tests/tools/draw_button reads from the window's layout. The test's target
// defines DRAW_BUTTON_TOOL as that tool's path.
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

inline QPoint drawButtonCentre()
{
    static const QPoint centre = [] {
        QProcess tool;
        tool.start(QStringLiteral(DRAW_BUTTON_TOOL), {});
        tool.waitForFinished(30'000);
        const QStringList xy = QString::fromLatin1(tool.readAllStandardOutput()).split(' ');
        bool xOk = false, yOk = false;
        const QPoint point(xy.value(0).toInt(&xOk), xy.value(1).trimmed().toInt(&yOk));
        EXPECT_TRUE(tool.exitCode() == 0 && xOk && yOk)
            << "draw_button gave no place: " << tool.readAllStandardError().constData();
        return point;
    }();
    return centre;
}

// xdotool's arguments for a click in the middle of the draw button of WINDOW.
inline QStringList clickOnDrawButton(const QString& window)
{
    const QPoint centre = drawButtonCentre();
    return {"mousemove", "--window", window, QString::number(centre.x()), QString::number(centre.y()), "click", "1"};
}
