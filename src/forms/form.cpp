// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "forms/command_button.h"
#include "forms/context_menu.h"
#include "forms/runtime.h"
#include "forms/scheme.h"
#include "forms/window_pixels.h"

#include <QApplication>
#include <QContextMenuEvent>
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
    // Elements sit in fixed places, left to right: mirrored, the toolkit
    // would only move the texts within them.
    w->setLayoutDirection(Qt::LeftToRight);
    // The boxes and buttons take the palette the system colours come from,
    // so that a dark scheme gives no dark box in the light window.
    if (schemeOf(QGuiApplication::palette()) != Scheme::kLight)
        w->setPalette(formPalette());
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
// The Menu key (where the platform has not made it a request of its own) and
// Shift+F10 ask the focused widget for its menu, as a right click asks the
// widget under the pointer; one without a menu passes the request up to the
// form.
bool Form::keyPressed(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    QWidget* focus = QApplication::focusWidget();
    if ((menuKey || shiftF10) && focus && focus->window() == surface() && !QApplication::activePopupWidget()) {
        const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = caret.isValid() ? caret.center() : focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &request);
        return true;
    }
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!isReturn || !plain || !defaultButton_ || !defaultButton_->canTakeFocus())
        return false;
    // A held key repeats its press; like a click, only the first one, the
    // user's, presses the button.
    if (!event->isAutoRepeat())
        defaultButton_->button()->click();
    return true;
}

bool Form::contextMenuRequested(const QPoint& global, bool fromKeyboard)
{
    if (!contextMenu_)
        return false;
    contextMenu_->popup(global, fromKeyboard);
    return true;
}

QImage Form::clientAreaImage() { return windowPixels(surface()); }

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
