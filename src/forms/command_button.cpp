// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/command_button.h"

#include "forms/container.h"

#include <QEvent>
#include <QPushButton>

namespace forms {

namespace {

// A disabled Qt button swallows the right click meant for the window's menu;
// this one passes the request on to its container, as other disabled
// widgets do.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu && !isEnabled()) {
            event->ignore();
            return false;
        }
        return QPushButton::event(event);
    }
};

}  // namespace

CommandButton::CommandButton(Container& parent, QString name)
    : WidgetElement(std::move(name), kButtonText, kButtonFace, new Button(parent.surface()))
{
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { Click(); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

void CommandButton::propertyChanged(Prop id)
{
    if (id == Prop::Caption)
        button()->setText(Caption);
    else
        WidgetElement::propertyChanged(id);
}

}  // namespace forms
