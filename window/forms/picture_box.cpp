/*
 * Makes one surface serve both as a container for child elements and as a widget element within
 * its parent.
 */
#include "window/forms/picture_box.h"

namespace forms {

PictureBox::PictureBox(Container& parent, QString name)
    : Container(parent.surface()),
      WidgetElement(std::move(name), kWindowText, kButtonFace, Container::surface())
{
}

void PictureBox::propertyChanged(Prop id)
{
    // The background covers the whole surface, so all of it is repainted.
    if (id == Prop::BackColor)
        Container::invalidate(QRectF(surface()->rect()));
    else
        WidgetElement::propertyChanged(id);
}

}  // namespace forms
