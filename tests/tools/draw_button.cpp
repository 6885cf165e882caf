// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Prints the middle of the draw button as "X Y", in pixels of the window's
// client area at scale 1, from the window's own layout. Scripts and tests
// that press the button in the real program ask this tool where it is.
#include "forms/runtime.h"
#include "forms/twips.h"
#include "sound/media_commands.h"
#include "window/main_window.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace {

class NoMedia : public sound::MediaCommands {
public:
    std::int32_t send(std::string_view) override { return 0; }
};

}  // namespace

int main(int argc, char* argv[])
{
    // The layout needs no display: the window is built and never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::Runtime runtime(QStringLiteral("draw_button"));
    NoMedia media;
    const MainWindow window(runtime, media);
    const forms::CommandButton& button = window.drawButton;
    const double x = forms::toPixels(button.Left + button.Width / 2);
    const double y = forms::toPixels(button.Top + button.Height / 2);
    std::printf("%d %d\n", static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    return 0;
}
