// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/container.h"
#include "forms/element.h"

namespace forms {

// A pane that holds labels of its own; their positions are measured inside it
// and whatever of them lies outside it is clipped.
class PictureBox : public Container, public WidgetElement {
public:
    PictureBox(Container& parent, QString name);

protected:
    Colour background() const override { return BackColor; }
    void propertyChanged(Prop id) override;
};

}  // namespace forms
