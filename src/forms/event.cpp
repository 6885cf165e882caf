// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/event.h"

#include "forms/screen.h"

namespace forms {

void Event::operator()() const
{
    if (!handler_)
        return;
    handler_();
    present();
}

}  // namespace forms
