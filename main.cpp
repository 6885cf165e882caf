// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/display.h"
#include "forms/runtime.h"
#include "forms/translation.h"
#include "program_icon.h"
#include "sound/media_commands.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!forms::displayNamed()) {
        std::fputs("omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("omikuji"));
    QApplication::setDesktopFileName(QStringLiteral(OMIKUJI_APP_ID));
    QApplication::setWindowIcon(programIcon());
    forms::installToolkitTranslation(app, "ja");
    // A text box lays out its text in the application's font as it is built,
    // before it takes the window's: with the window's font as the
    // application's, no other face is matched and loaded at start-up.
    QApplication::setFont(MainWindow::windowFont());

    forms::Runtime runtime(QStringLiteral("おみくじ"));
    const auto media = sound::openMixer();
    MainWindow window(runtime, *media);
    window.show();
    return QApplication::exec();
}
