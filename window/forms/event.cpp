/*
 * Runs the assigned handler and then present(); an event without a handler does neither.
 */
#include "window/forms/event.h"

#include "window/forms/screen.h"

namespace forms {

void Event::operator()() const
{
    if (!handler_)
        return;
    handler_();
    present();
}

}  // namespace forms
