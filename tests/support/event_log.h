// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>
#include <functional>
#include <vector>

// Records when events of one kind reach an object, for instance each paint of
// a widget, and can act at that moment.
class EventLog : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    EventLog(QObject* target, QEvent::Type type) : type_(type)
    {
        times.reserve(4096);
        target->installEventFilter(this);
    }

    std::vector<Clock::time_point> times;
    std::function<void()> onEvent;

    int count() const { return static_cast<int>(times.size()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) {
            times.push_back(Clock::now());
            if (onEvent)
                onEvent();
        }
        return false;
    }

private:
    QEvent::Type type_;
};
