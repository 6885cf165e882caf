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
    explicit IntervalTimer(QString name);

    Property<int> Interval{this, Prop::Interval};
    Property<bool> Enabled{this, Prop::Enabled, true};
    Event Timer;

    const QString& name() const { return name_; }

private:
    void propertyChanged(Prop id) override;

    QString name_;
    QTimer timer_;
};

}  // namespace forms
