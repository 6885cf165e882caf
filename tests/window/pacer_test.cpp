#include "tests/support/main_form_fixture.h"
#include "window/forms/pacer.h"
#include "window/forms/screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>

namespace {

// Counts the events of one kind that reach a widget.
class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type) : type_(type) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

class Receiver : public QObject {
public:
    int posted = 0;

protected:
    void customEvent(QEvent*) override { ++posted; }
};

using Pacing = MainFormTest;

TEST_F(Pacing, PaintsDuringALongHandlerButDeliversNothingElseUntilItEnds)
{
    runtime.realTime = true;
    form->show();
    QCoreApplication::processEvents();

    int timerTicks = 0, singleShots = 0;
    Receiver receiver;
    form->Timer1.Timer = [&] { ++timerTicks; };
    QTimer::singleShot(0, [&] { ++singleShots; });
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EventCounter paints(form->kemado.surface(), QEvent::Paint);

    constexpr int kMoves = 1800;  // a quarter of a second at 7,200 moves a second
    bool deliveredDuringLoop = false;
    const std::uint64_t framesBefore = forms::framesPresented();
    const auto start = std::chrono::steady_clock::now();
    forms::Event longHandler;
    longHandler = [&] {
        forms::Pacer pace(runtime, 7200);
        for (int i = 0; i < kMoves; ++i) {
            form->Labell.Left = form->Labell.Left + 1;
            pace.step();
            deliveredDuringLoop |= timerTicks + singleShots + receiver.posted > 0;
        }
    };
    longHandler();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_FALSE(deliveredDuringLoop);
    EXPECT_EQ(timerTicks + singleShots + receiver.posted, 0);
    EXPECT_GE(elapsed, std::chrono::milliseconds(240)) << "the moves keep to the clock";
    EXPECT_GE(forms::framesPresented() - framesBefore, 5u);
    EXPECT_GE(paints.count, 5);

    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(singleShots, 1);
    EXPECT_EQ(receiver.posted, 1);
}

TEST_F(Pacing, UnpacedLoopsStillEndWithEverythingShown)
{
    form->show();
    QCoreApplication::processEvents();
    {
        forms::Pacer pace(runtime, 7200);  // the test runtime does not keep to the clock
        for (int i = 0; i < 100; ++i) {
            form->Labell.Left = form->Labell.Left + 1;
            pace.step();
        }
    }
    // Leaving the loop presented the last position: nothing is still pending.
    const std::uint64_t frames = forms::framesPresented();
    forms::present();
    EXPECT_EQ(forms::framesPresented(), frames);
}

}  // namespace
