// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/about_box.h"
#include "command_line/identity.h"
#include "window/main_window.h"

void MainWindow::onAbout()
{
    const QString text = QStringLiteral("おみくじ (%1) %2\n").arg(command_line::kName, command_line::kVersion)
        + QStringLiteral("名前を入れて、おみくじを一枚引くプログラムです。\n\n") + command_line::kCopyright
        + QStringLiteral("\nMIT ライセンス (%1 licence) で公開しています。").arg(command_line::kLicence);
    forms::showAboutBox(surface(), QStringLiteral("おみくじについて"), text);
}
