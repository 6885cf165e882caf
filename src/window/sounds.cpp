// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "window/main_window.h"

#include <climits>
#include <cstdio>

void MainWindow::soundStartup()
{
    drawSoundPath_ = runtime().dataFile(OMIKUJI_DRAW_SOUND);
    strikeSoundPath_ = runtime().dataFile(OMIKUJI_STRIKE_SOUND);
    // The file system refuses longer paths, and every command would fail in
    // silence: say why, once.
    if (drawSoundPath_.size() >= PATH_MAX || strikeSoundPath_.size() >= PATH_MAX)
        std::fputs("omikuji: the program's folder path is too long to open its sounds; playing silently\n", stderr);
    closeDrawSound();
    closeStrikeSound();
}

// A name is typed before the first press can be, so the audio output gets
// ready while the user types, off the start-up and before it is needed.
void MainWindow::prepareSounds() { media_.prepare(); }

void MainWindow::soundShutdown()
{
    closeDrawSound();
    closeStrikeSound();
    // The program ends straight after this, without destructors: release the
    // audio output now.
    media_.shutdown();
}

// The results are not read: a sound that cannot play leaves the window as it is.
void MainWindow::closeDrawSound() { media_.send(sound::command("close", drawSoundPath_)); }
void MainWindow::playDrawSound() { media_.send(sound::command("play", drawSoundPath_)); }
void MainWindow::closeStrikeSound() { media_.send(sound::command("close", strikeSoundPath_)); }
void MainWindow::playStrikeSound() { media_.send(sound::command("play", strikeSoundPath_)); }
