// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/element.h"
#include "forms/event.h"

// Wraps a push button as a form element: a changed Caption reaches the button through
// propertyChanged, and its clicks come out as Click.
class QPushButton;

namespace forms {

class Container;

class CommandButton : public WidgetElement {
public:
    CommandButton(Container& parent, QString name);

    Property<QString> Caption{this, Prop::Caption};
    Event Click;

    QPushButton* button() const;

protected:
    void propertyChanged(Prop id) override;
};

}  // namespace forms
