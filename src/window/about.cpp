// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/about_box.h"
#include "omikuji/facts.h"
#include "window/main_window.h"

void MainWindow::onAbout()
{
    const QString text = QStringLiteral(OMIKUJI_DISPLAY_NAME " (%1) %2\n").arg(OMIKUJI_NAME, OMIKUJI_VERSION)
        + QStringLiteral("名前を入れて、おみくじを一枚引くプログラムです。\n\n") + OMIKUJI_COPYRIGHT
        + QStringLiteral("\nMIT ライセンス (%1 licence) で公開しています。").arg(OMIKUJI_LICENCE);
    forms::showAboutBox(surface(), QStringLiteral(OMIKUJI_DISPLAY_NAME "について"), text);
}
