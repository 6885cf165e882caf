// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <utility>

namespace forms {

// An element's event. Assign a handler; calling the event runs it and then
// presents what it wrote, so the screen shows a handler's work when it ends.
class Event {
public:
    using Handler = std::function<void()>;

    Event& operator=(Handler handler)
    {
        handler_ = std::move(handler);
        return *this;
    }
    void operator()() const;

private:
    Handler handler_;
};

}  // namespace forms
