// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "app/terminal.h"
#include "app/window_icon.h"
#include "command_line/command_line.h"
#include "command_line/usage.h"
#include "forms/display.h"
#include "forms/runtime.h"
#include "forms/translation.h"
#include "omikuji/facts.h"
#include "sound/sound_output.h"
#include "window/main_window.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Before anything starts a thread that might read the environment.
    sound::describeToSoundServer();
    const command_line::CommandLine line = command_line::parseCommandLine(programArguments(argc, argv));
    switch (line.action) {
    case command_line::CommandLine::Action::kHelp: say(command_line::helpText(), Message::kInformation); return 0;
    case command_line::CommandLine::Action::kVersion: say(command_line::versionText(), Message::kInformation); return 0;
    case command_line::CommandLine::Action::kError: say(line.error + "\n", Message::kError); return 2;
    case command_line::CommandLine::Action::kRun: break;
    }
    const forms::DisplayRequest request{line.platform, line.display};
    if (!forms::displayNamed(request)) {
        say("omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)\n", Message::kError);
        return 1;
    }
    if (const auto dead = forms::unreachableDisplay(request)) {
        say("omikuji: cannot open display " + *dead + "\n", Message::kError);
        return 1;
    }
    // Qt keeps the argument vector it is given for the application's life.
    std::vector<std::string> toolkitStrings = line.toolkitArguments;
    std::vector<char*> toolkitArguments;
    toolkitArguments.reserve(toolkitStrings.size() + 1);
    for (std::string& argument : toolkitStrings)
        toolkitArguments.push_back(argument.data());
    toolkitArguments.push_back(nullptr);
    int toolkitCount = int(toolkitStrings.size());
    QApplication app(toolkitCount, toolkitArguments.data());
    QApplication::setApplicationName(QStringLiteral("omikuji"));
    QApplication::setDesktopFileName(QStringLiteral(OMIKUJI_APP_ID));
    QApplication::setWindowIcon(windowIcon());
    forms::installToolkitTranslation(app, "ja");
    // A text box lays out its text in the application's font as it is built,
    // before it takes the window's: with the window's font as the
    // application's, no other face is matched and loaded at start-up.
    QApplication::setFont(MainWindow::windowFont());

    forms::Runtime runtime(QStringLiteral("おみくじ"));
    const auto media = sound::openSoundOutput();
    MainWindow window(runtime, *media);
    window.show();
    return QApplication::exec();
}
