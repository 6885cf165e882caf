// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/timer.h"

namespace forms {

IntervalTimer::IntervalTimer()
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Timer(); });
}

// Enabled starts true without a notification, so the first positive Interval starts the timer. A
// QTimer at 0 would fire continually, hence the stop.
void IntervalTimer::propertyChanged(Prop)
{
    timer_.setInterval(Interval);
    if (Enabled && Interval > 0)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace forms
