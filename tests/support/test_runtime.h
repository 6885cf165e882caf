#pragma once

#include "window/forms/runtime.h"

#include <QStringList>
#include <deque>
#include <stdexcept>

// Thrown where the program would end, so a test sees that nothing after it ran.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// A runtime whose random values, message boxes and end are under the test's
// control. Paced loops run at full speed unless a test asks for real time.
class TestRuntime : public forms::Runtime {
public:
    TestRuntime() : Runtime(QStringLiteral("おみくじ")) {}

    std::deque<double> values;  // handed out by rnd() in order
    QStringList boxes;          // prompts of the message boxes shown
    int reseeds = 0;
    bool realTime = false;
    std::string directory = "/opt/お み;くじ \"dir\"";

    void randomize() override { ++reseeds; }
    double rnd() override
    {
        if (values.empty())
            throw std::logic_error("the test supplied no random value");
        const double v = values.front();
        values.pop_front();
        return v;
    }
    void msgBox(const QString& prompt, QWidget*) override { boxes << prompt; }
    [[noreturn]] void end() override { throw ProgramEnded(); }
    std::string appPath() const override { return directory; }
    bool realTimePacing() const override { return realTime; }
};
