#include "tests/support/display_probe.h"
#include "tests/support/soak.h"
#include "window/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// Waits until the X server has handled everything the program sent it, so
// that a grab from another connection sees the last frame.
void syncWithTheServer()
{
    QApplication::processEvents();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "needs the xcb platform";
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Fills the window's backing store with a colour nothing paints, so that a
// full repaint after it depends on nothing painted before: a pixel that the
// repaint leaves out shows the colour.
void scribbleOver(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    const QRect all(QPoint(), store->size());
    store->beginPaint(all);
    QPainter painter(store->paintDevice());
    painter.fillRect(all, QColor(1, 2, 3));
    painter.end();
    store->endPaint();
}

// After every press of a soak, what the X server shows of the window must be
// what painting the whole window afresh shows: any pixel that a press changed
// and no repaint covered stays different.
TEST(FreshPaint, ScreenEqualsAFullRepaintAfterEveryPress)
{
    DisplayProbe probe;
    ASSERT_TRUE(probe.connected()) << "needs an X server";
    // A blinking text cursor would differ between the two grabs by itself.
    QApplication::setCursorFlashTime(0);
    int stale = 0;
    const SoakFigures figures = soak(27 * 11, [&](MainWindow& window, int press) {
        QWidget* surface = window.surface();
        const auto id = static_cast<std::uint32_t>(surface->winId());
        const QRect area(QPoint(), surface->size() * surface->devicePixelRatio());
        syncWithTheServer();
        const QImage shown = probe.grab(id, area);
        scribbleOver(surface);
        surface->repaint();
        syncWithTheServer();
        const QImage fresh = probe.grab(id, area);
        ASSERT_FALSE(shown.isNull());
        ASSERT_FALSE(fresh.isNull());
        if (shown == fresh)
            return;
        ++stale;
        QRegion differs;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y))
                    differs += QRect(x, y, 1, 1);
        ADD_FAILURE() << "press " << press << ": " << differs.rectCount() << " stale areas within "
                      << differs.boundingRect().x() << "," << differs.boundingRect().y() << " "
                      << differs.boundingRect().width() << "x" << differs.boundingRect().height();
    });
    for (const std::string& fault : figures.faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(stale, 0) << "of " << figures.presses << " presses";
}

}  // namespace
