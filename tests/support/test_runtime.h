// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/runtime.h"
#include "omikuji/facts.h"

#include <QStringList>

#include <deque>
#include <stdexcept>

// Thrown where the program would end, so a test sees that nothing after it ran.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") { }
};

// A runtime whose random values, message boxes and end are under the test's
// control. Paced loops run unpaced unless a test sets a pace.
class TestRuntime : public forms::Runtime {
public:
    TestRuntime() : Runtime(QStringLiteral(OMIKUJI_DISPLAY_NAME)) { }

    std::deque<double> values;  // handed out by random() in order
    QStringList boxes;          // prompts of the message boxes shown
    int reseeds = 0;
    double pace = 0;  // times real time; 0 is unpaced
    std::string directory = "/opt/お み;くじ \"dir\"";

    void randomize() override { ++reseeds; }
    double random() override
    {
        if (values.empty())
            throw std::logic_error("the test supplied no random value");
        const double v = values.front();
        values.pop_front();
        return v;
    }
    void messageBox(const QString& prompt, QWidget*) override { boxes << prompt; }
    std::string programDirectory() const override { return directory; }
    double pacingRate() const override { return pace; }

protected:
    void exitProcess() override { throw ProgramEnded(); }
};
