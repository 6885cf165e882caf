#include "forms/display.h"
#include "forms/runtime.h"
#include "forms/translation.h"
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
    QApplication::setDesktopFileName(QStringLiteral("omikuji"));
    forms::installToolkitTranslation(app, "ja");

    forms::Runtime runtime(QStringLiteral("おみくじ"));
    const auto media = sound::openMixer();
    MainWindow window(runtime, *media);
    window.show();
    return QApplication::exec();
}
