// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/about_box.h"
#include "program/identity.h"
#include "window/main_window.h"

void MainWindow::onAbout()
{
    const QString text = QStringLiteral("おみくじ (%1) %2\n").arg(program::kName, program::kVersion)
        + QStringLiteral("名前を入れて、おみくじを一枚引くプログラムです。\n\n") + program::kCopyright
        + QStringLiteral("\nMIT ライセンス (%1 licence) で公開しています。").arg(program::kLicence);
    forms::showAboutBox(surface(), QStringLiteral("おみくじについて"), text);
}
