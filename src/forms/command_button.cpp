// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/command_button.h"

#include "forms/container.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Container& parent, QString name)
    : WidgetElement(std::move(name), kButtonText, kButtonFace, new QPushButton(parent.surface()))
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
