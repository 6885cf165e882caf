// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/event.h"
#include "forms/property.h"

#include <QTimer>

namespace forms {

// Raises Timer every Interval milliseconds while Enabled.
class IntervalTimer : private PropertyOwner {
public:
    IntervalTimer();

    Property<int> Interval{this, Prop::Interval};
    Property<bool> Enabled{this, Prop::Enabled, true};
    Event Timer;

private:
    void propertyChanged(Prop id) override;

    QTimer timer_;
};

}  // namespace forms
