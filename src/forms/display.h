// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace forms {

// The toolkit's -platform and -display options as the command line gave
// them, empty when it did not.
struct DisplayRequest {
    std::string platform;
    std::string display;
};

// Whether the environment or the command line names somewhere to show
// windows: an X display, a Wayland display, or a Qt platform that needs
// neither (such as offscreen). Without one, the toolkit would abort with a
// message about reinstalling it.
bool displayNamed(const DisplayRequest& request = {});

// Opens the connection the toolkit would open, and closes it again, because
// the toolkit aborts when it cannot. Returns the name of the display that
// did not answer, or nothing when the toolkit will find one that does. When
// no platform was asked for and only one of X and Wayland answers, the
// toolkit is sent to that one rather than trying the other first.
std::optional<std::string> unreachableDisplay(const DisplayRequest& request = {});

// Whether the connection to the X server has broken (the server died or was
// stopped). Qt notices that only when its event loop runs; a handler that
// keeps the thread asks here.
bool displayLost();

}  // namespace forms
