// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/element.h"
#include "forms/event.h"

class QLineEdit;

namespace forms {

class Container;

// A single-line text box. Change is raised after every change of its text,
// whether the user or the program made it. Text still being composed in an
// input method is not text yet and raises nothing. Disabled, it keeps its
// background and shows its text in the system's grey, at a contrast that
// reads.
class TextBox : public WidgetElement {
public:
    TextBox(Container& parent, QString name);

    Property<QString> Text{this, Prop::Text};
    Event Change;

    void setCentred(bool centred);
    QLineEdit* lineEdit() const;

protected:
    void propertyChanged(Prop id) override;

private:
    void showDisabledReadably();
};

}  // namespace forms
