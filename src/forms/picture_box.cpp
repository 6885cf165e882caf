// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/picture_box.h"

namespace forms {

PictureBox::PictureBox(Container& parent, QString name)
    : Container(parent.surface()), WidgetElement(std::move(name), kWindowText, kButtonFace, Container::surface())
{
}

void PictureBox::propertyChanged(Prop id)
{
    switch (id) {
    case Prop::BackColor: Container::invalidate(QRectF(surface()->rect())); break;
    // The fore colour is the colour of drawing on the pane, which this layer
    // does not offer: the labels it holds have colours of their own.
    case Prop::ForeColor: break;
    default: WidgetElement::propertyChanged(id); break;
    }
}

}  // namespace forms
