// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "tests/support/display_probe.h"
#include "tests/support/draws.h"
#include "tests/support/event_log.h"
#include "tests/support/recording_media.h"
#include "tests/support/soak.h"
#include "tests/support/test_runtime.h"
#include "window/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// A colour that nothing of the program paints.
constexpr QRgb kUnpainted = qRgb(1, 2, 3);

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
    painter.fillRect(all, QColor(kUnpainted));
    painter.end();
    store->endPaint();
}

// What the X server shows of the window, and what it shows once the whole
// window has been painted afresh over a backing store that owes nothing to
// earlier paints.
struct Views {
    QImage shown;
    QImage fresh;
};

Views shownAndFresh(const DisplayProbe& probe, QWidget* surface)
{
    const auto id = static_cast<std::uint32_t>(surface->winId());
    const QRect area(QPoint(), surface->size() * surface->devicePixelRatio());
    Views views;
    syncWithTheServer();
    views.shown = probe.grab(id, area);
    scribbleOver(surface);
    surface->repaint();
    syncWithTheServer();
    views.fresh = probe.grab(id, area);
    return views;
}

// Where the two views differ: "N stale areas within x,y wxh".
std::string staleAreas(const Views& views)
{
    QRegion differs;
    for (int y = 0; y < views.shown.height(); ++y)
        for (int x = 0; x < views.shown.width(); ++x)
            if (views.shown.pixel(x, y) != views.fresh.pixel(x, y))
                differs += QRect(x, y, 1, 1);
    const QRect bounds = differs.boundingRect();
    std::ostringstream text;
    text << differs.rectCount() << " stale areas within " << bounds.x() << "," << bounds.y() << " " << bounds.width()
         << "x" << bounds.height();
    return text.str();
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
        const Views views = shownAndFresh(probe, window.surface());
        ASSERT_FALSE(views.shown.isNull());
        ASSERT_FALSE(views.fresh.isNull());
        if (views.shown == views.fresh)
            return;
        ++stale;
        ADD_FAILURE() << "press " << press << ": " << staleAreas(views);
    });
    for (const std::string& fault : figures.faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(stale, 0) << "of " << figures.presses << " presses";
}

// A window of another X client, in the colour that nothing of the program
// paints (as a pixel of a 24-bit visual), over an area of a window of the
// program, in that window's pixels. Showing and hiding it return once the
// server has done so.
class Cover {
public:
    Cover(std::uint32_t window, const QRect& area) : connection_(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(connection_,
            xcb_translate_coordinates(
                connection_, window, screen->root, std::int16_t(area.x()), std::int16_t(area.y())),
            nullptr);
        // Override-redirect: the window manager neither frames it nor moves it.
        const std::uint32_t values[] = {kUnpainted & 0xffffffu, 1};
        cover_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover_, screen->root, place ? place->dst_x : 0,
            place ? place->dst_y : 0, std::uint16_t(area.width()), std::uint16_t(area.height()), 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        std::free(place);
    }
    ~Cover() { xcb_disconnect(connection_); }
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    void show() { done(xcb_map_window(connection_, cover_)); }
    void hide() { done(xcb_unmap_window(connection_, cover_)); }

private:
    void done(xcb_void_cookie_t)
    {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_window_t cover_ = 0;
};

// While a press keeps the thread, what another window uncovers waits for the
// end of the press: Qt restores it from the backing store when the event loop
// handles the exposure. It must come back as a full repaint shows it, the
// button's corners included, on the light window, on the dark one of the
// black-out row and on the light one the next draw restores.
TEST(FreshPaint, WhatAnotherWindowUncoversDuringAPressComesBack)
{
    DisplayProbe probe;
    ASSERT_TRUE(probe.connected()) << "needs an X server";
    QApplication::setCursorFlashTime(0);
    TestRuntime runtime;
    runtime.pace = 8;  // quick, and the slide still presents frames
    RecordingMedia media;
    MainWindow window(runtime, media);
    window.show();
    QWidget* surface = window.surface();
    EventLog exposures(surface->windowHandle(), QEvent::Expose);
    const auto waitForExposure = [&](int seen) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (exposures.count() <= seen && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
    };
    waitForExposure(0);

    const qreal scale = surface->devicePixelRatio();
    const QRect button = window.drawButton.widget()->geometry();
    const QRect pane = window.resultPane.widget()->geometry();
    const struct {
        const char* name;
        QRect area;
    } covers[] = {
        {"the whole window", QRect(QPoint(-20, -20), surface->size() + QSize(40, 40))},
        {"the button's top left corner", QRect(button.topLeft() - QPoint(10, 10), QSize(20, 20))},
        {"the pane's lower right part and the button", QRect(pane.center(), pane.size())},
    };
    const auto id = static_cast<std::uint32_t>(surface->winId());
    const std::string slideStarts = sound::command("play", runtime.dataFile(OMIKUJI_DRAW_SOUND));
    int name = 0;
    for (const auto& c : covers) {
        Cover cover(id, QRect(c.area.topLeft() * scale, c.area.size() * scale));
        for (const bool untilTheSlide : {true, false}) {
            // Three draws under a new name: light, the black-out row, light again.
            window.nameBox.lineEdit()->setText(QStringLiteral("なまえ%1").arg(++name));
            window.namePoll.Timer();
            for (const long slip : {1L, 186L, 1L}) {
                // Covered from before the press until the slide starts, or
                // from the start of the slide until the press has ended.
                media.onSend = [&](const std::string& command) {
                    if (command == slideStarts)
                        untilTheSlide ? cover.hide() : cover.show();
                };
                if (untilTheSlide)
                    cover.show();
                const int seen = exposures.count();
                queueDraw(runtime.values, 0, slip);
                window.drawButton.Click();
                media.onSend = nullptr;
                if (!untilTheSlide)
                    cover.hide();
                waitForExposure(seen);
                ASSERT_GT(exposures.count(), seen) << c.name << ": the cover uncovered nothing";
                const Views views = shownAndFresh(probe, surface);
                ASSERT_FALSE(views.shown.isNull());
                ASSERT_FALSE(views.fresh.isNull());
                EXPECT_TRUE(views.shown == views.fresh)
                    << c.name << (untilTheSlide ? " until the slide" : " from the slide to the end of the press")
                    << ", slip " << slip << ": " << staleAreas(views);
            }
        }
    }
}

}  // namespace
