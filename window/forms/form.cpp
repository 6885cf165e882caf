/*
 * Gives a top-level window its fixed frame and size, raises its load and unload events, and passes
 * caption and colour changes on to the widget. Random numbers, message boxes and the program's end
 * are forwarded to the Runtime, which is held by reference and must outlive the form. Load comes
 * before the first showing, while Unload is raised both by UnloadMe() and by a close request.
 */
#include "window/forms/form.h"

#include "window/forms/runtime.h"

#include <QGuiApplication>
#include <QScreen>
#include <exception>

namespace forms {

Form::Form(Runtime& runtime, QString name)
    : Container(nullptr), Element(std::move(name), 0x00000000u, kButtonFace), runtime_(runtime)
{
    QWidget* w = surface();
    w->setObjectName(this->name());
    // A fixed dialog-like frame: a title and a close button, nothing to resize,
    // minimise or maximise.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Form::setClientSize(Twips width, Twips height)
{
    Width = width;
    Height = height;
    surface()->setFixedSize(toPixels(0, 0, width, height).toRect().size());
}

void Form::show()
{
    // The flag is set before the handler runs, so a show() from inside Load cannot raise it a
    // second time.
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
    QWidget* w = surface();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    w->show();
}

void Form::Randomize() { runtime_.randomize(); }
double Form::Rnd() { return runtime_.rnd(); }
void Form::MsgBox(const QString& prompt) { runtime_.msgBox(prompt, surface()); }
void Form::End()
{
    runtime_.end();
    std::terminate();  // an end that returns would run the rest of the handler
}
std::string Form::AppPath() const { return runtime_.appPath(); }

void Form::UnloadMe()
{
    // A handler that ends the program, as MainForm's does, never returns here, so hide() matters
    // only for the others.
    Unload();
    surface()->hide();
}

bool Form::closeRequested()
{
    Unload();
    return true;
}

void Form::propertyChanged(Prop id)
{
    switch (id) {
    case Prop::Caption: surface()->setWindowTitle(Caption); break;
    case Prop::BackColor:
    case Prop::ForeColor: Container::invalidate(QRectF(surface()->rect())); break;
    default: break;
    }
}

}  // namespace forms
