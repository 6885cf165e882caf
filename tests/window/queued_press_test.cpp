// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/event_log.h"
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Posts a full click on a widget, as the window system would queue one.
void postClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

using QueuedPresses = MainWindowTest;

TEST_F(QueuedPresses, PressesDuringASlideRunOneAfterAnotherWhenItEnds)
{
    // Ten times real time keeps the test quick; a slide still spans frames.
    runtime.pace = 10;
    window->show();
    QCoreApplication::processEvents();
    typeName("さぶろう");
    window->namePoll.Timer();

    // Each draw starts its sound before its slide: where the banner is then,
    // and which slip shows, tell whether a press began inside another.
    struct Start {
        float bannerLeft;
        QString slip;
    };
    std::vector<Start> starts;
    media.onSend = [&](const std::string& command) {
        if (command == play(drawSound()))
            starts.push_back({window->banner.Left, window->slipNumber.Text()});
    };
    bool sliding = false, posted = false;
    EventLog paints(window->resultPane.surface(), QEvent::Paint);
    paints.onEvent = [&] {
        sliding = window->banner.Left > -window->banner.Width;
        if (sliding && !posted) {
            posted = true;
            postClick(window->drawButton.widget());
            postClick(window->drawButton.widget());
        }
    };

    for (long slip : {11, 12, 13})
        queueDraw(runtime.values, 0, slip);
    postClick(window->drawButton.widget());
    for (int i = 0; i < 40 && runtime.values.size() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();

    ASSERT_TRUE(posted) << "no frame was presented during the slide";
    ASSERT_EQ(starts.size(), 3u);
    const float parked = -window->banner.Width;
    EXPECT_EQ(starts[0].bannerLeft, parked);
    EXPECT_EQ(starts[1].bannerLeft, parked) << "a press ran inside another";
    EXPECT_EQ(starts[2].bannerLeft, parked) << "a press ran inside another";
    EXPECT_EQ(starts[1].slip, "11");
    EXPECT_EQ(starts[2].slip, "12");
    EXPECT_EQ(window->slipNumber.Text(), "13");
    EXPECT_EQ(window->fortuneTitle.Caption(), "げろげろ");

    press();  // the fourth press under the name brings the notice
    EXPECT_EQ(window->fortuneTitle.Caption(), "おしまい");
}

}  // namespace
