#include "window/forms/pacer.h"

#include "window/forms/runtime.h"
#include "window/forms/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <thread>

namespace forms {

namespace {

std::chrono::steady_clock::duration framePeriodOfScreen()
{
    qreal hz = 60.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 20.0)
        hz = screen->refreshRate();
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / hz));
}

}  // namespace

Pacer::Pacer(const Runtime& runtime, double stepsPerSecond)
    : start_(Clock::now()),
      framePeriod_(framePeriodOfScreen()),
      stepPeriod_(runtime.realTimePacing() && stepsPerSecond > 0
                      ? std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(1.0 / stepsPerSecond))
                      : Clock::duration::zero())
{
    nextFrame_ = start_ + framePeriod_;
}

Pacer::~Pacer() { present(); }

void Pacer::step()
{
    ++steps_;
    const Clock::time_point now = Clock::now();
    if (now >= nextFrame_) {
        present();
        nextFrame_ += framePeriod_;
        if (nextFrame_ <= now)  // fell behind: skip frames rather than burst
            nextFrame_ = now + framePeriod_;
    }
    // Due times are absolute, so a late wake-up shortens the next wait instead
    // of adding up over thousands of steps.
    const Clock::time_point due = start_ + steps_ * stepPeriod_;
    if (due > now)
        std::this_thread::sleep_until(due);
}

}  // namespace forms
