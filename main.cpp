#include "fortune/press.h"
#include "sound/media_commands.h"
#include "window/forms/runtime.h"
#include "window/forms/translation.h"
#include "window/main_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("omikuji"));
    QApplication::setDesktopFileName(QStringLiteral("omikuji"));
    forms::installToolkitTranslation(app, "ja");

    forms::Runtime runtime(QStringLiteral("おみくじ"));
    const auto media = sound::openMixer();
    MainForm main(runtime, *media);
    fortune::attach(main);
    main.show();
    return QApplication::exec();
}
