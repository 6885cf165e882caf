// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "forms/command_button.h"
#include "forms/runtime.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace forms {

Form::Form(Runtime& runtime, QString name)
    : Container(nullptr), Element(std::move(name), 0x00000000u, kButtonFace), runtime_(runtime)
{
    QWidget* w = surface();
    w->setObjectName(this->name());
    // A fixed dialog-like frame: a title and a close button, nothing to resize,
    // minimise or maximise.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
}

void Form::show()
{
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
    for (WidgetElement* element : tabOrder_) {
        if (element->canTakeFocus()) {
            element->setFocus();
            break;
        }
    }
}

void Form::setTabOrder(std::initializer_list<WidgetElement*> order)
{
    tabOrder_.assign(order);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1]->widget(), tabOrder_[i]->widget());
}

void Form::unload()
{
    Unload();
    surface()->hide();
}

bool Form::closeRequested()
{
    Unload();
    return true;
}

// Return reaches the form when the focused widget left it unused: a text box
// passes it on, except the one that ends an input method's composition.
bool Form::keyPressed(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!isReturn || !plain || !defaultButton_ || !defaultButton_->canTakeFocus())
        return false;
    defaultButton_->button()->click();
    return true;
}

void Form::propertyChanged(Prop id)
{
    // The properties that change nothing here keep cases of their own, which
    // say why.
    // NOLINTBEGIN(bugprone-branch-clone)
    switch (id) {
    case Prop::Caption: surface()->setWindowTitle(Caption); break;
    case Prop::BackColor: Container::invalidate(QRectF(surface()->rect())); break;
    case Prop::Width:
    case Prop::Height: surface()->setFixedSize(toPixels(0, 0, Width, Height).toRect().size()); break;
    // The window opens centred, and the window manager places it after that.
    case Prop::Left:
    case Prop::Top: break;
    // The fore colour is the colour of drawing on the window, which this
    // layer does not offer: its labels have colours of their own.
    case Prop::ForeColor: break;
    default: break;
    }
    // NOLINTEND(bugprone-branch-clone)
}

void Form::fontChanged() { surface()->setFont(font()); }

}  // namespace forms
