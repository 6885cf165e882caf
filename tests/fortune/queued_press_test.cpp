/*
 * Checks that clicks arriving while a press is still sliding wait for it and then run in turn. The
 * form runs in real time, its Click handler is wrapped to record nesting depth and the click count
 * on entry, and a paint filter posts two more clicks from inside the first press. The clicks
 * travel through Qt's event queue, so the order seen is that of real input.
 */
#include "tests/support/draws.h"
#include "tests/support/main_form_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Posts a full click on a widget, as the window system would queue one.
void postClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    // postEvent takes ownership of the event, which must therefore be allocated with new and not
    // deleted here.
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

class PaintWatcher : public QObject {
public:
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        // false lets the paint go on to the surface; true would swallow it.
        return false;
    }
};

using QueuedPresses = MainFormTest;

TEST_F(QueuedPresses, PressesDuringASlideRunOneAfterAnotherWhenItEnds)
{
    runtime.realTime = true;
    form->show();
    QCoreApplication::processEvents();
    typeName("さぶろう");
    form->Timer1.Timer();
    // A short slide keeps the test quick; it still spans several frames.
    form->st.slidespan = 400;

    int depth = 0, deepest = 0;
    std::vector<std::int16_t> clicksAtStart;
    // The count is noted before the real handler runs, so three presses in turn record 0, 1, 2 and
    // leave 3.
    form->uranau1.Click = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        clicksAtStart.push_back(form->st.clicks);
        form->uranau1_Click();
        --depth;
    };

    PaintWatcher watcher;
    bool posted = false;
    watcher.onPaint = [&] {
        // depth tells a paint during a press from an ordinary one, and posted limits this to a
        // single pair of clicks.
        if (depth > 0 && !posted) {
            posted = true;
            postClick(form->uranau1.widget());
            postClick(form->uranau1.widget());
        }
    };
    form->kemado.surface()->installEventFilter(&watcher);

    for (long slip : {11, 12, 13})
        queueDraw(runtime.values, 0, slip);
    postClick(form->uranau1.widget());
    // The limit on rounds makes a lost click end in a failed check instead of an endless loop.
    for (int i = 0; i < 20 && clicksAtStart.size() < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    ASSERT_TRUE(posted) << "no frame was presented during the slide";
    EXPECT_EQ(deepest, 1) << "a press ran inside another";
    EXPECT_EQ(clicksAtStart, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(form->st.clicks, 3);
    EXPECT_EQ(form->Te.Text(), "13");
    EXPECT_EQ(form->L1.Caption(), "げろげろ");
}

}  // namespace
