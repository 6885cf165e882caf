#pragma once

namespace forms {

// Whether the environment names somewhere to show windows: an X display, a
// Wayland display, or a Qt platform chosen explicitly (such as offscreen).
// Without one, the toolkit would abort with a message about reinstalling it.
bool displayNamed();

}  // namespace forms
