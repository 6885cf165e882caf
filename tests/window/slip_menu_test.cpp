// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The window's context menu: where it opens, what its copy command puts on
// the clipboard, and its About box.
#include "fortune/fortune_table.h"
#include "omikuji/facts.h"
#include "tests/support/main_window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class SlipMenu : public MainWindowTest {
protected:
    void TearDown() override
    {
        window->slipMenu.menu()->hide();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "aboutBox")
                top->close();
        }
        QCoreApplication::processEvents();
    }

    QMenu* menu() { return window->slipMenu.menu(); }
    static QMessageBox* aboutBox()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "aboutBox" && top->isVisible())
                return qobject_cast<QMessageBox*>(top);
        }
        return nullptr;
    }
    void showAndName()
    {
        window->show();
        window->surface()->activateWindow();
        QCoreApplication::processEvents();
        typeName("Hanako");
        window->namePoll.Timer();
    }
    static void rightClick(QWidget* widget)
    {
        const QPoint at = widget->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
    }
    static void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(widget, &press);
    }
};

QString fortuneText(long slip)
{
    const auto row = fortune::lookup(int(slip % 200));
    return QString("おみくじ第%1号\u3000%2\u3000%3")
        .arg(slip)
        .arg(QString::fromUtf8(row->title), QString::fromUtf8(row->message));
}

// Each press sequence under a new name, and the one line the window shows.
TEST_F(SlipMenu, TextIsTheSlipAsShown)
{
    const struct {
        const char* what;
        std::function<void()> presses;
        QString text;
    } cases[] = {
        {"a fortune", [this] { draw(1); }, fortuneText(1)},
        {"slip zero", [this] { draw(0); }, fortuneText(0)},
        {"the largest slip", [this] { draw(999'999'999); }, fortuneText(999'999'999)},
        {"the black-out row", [this] { draw(186); }, fortuneText(186)},
        // Number 90 has no row: a first draw leaves the empty title and the
        // prompt, a later one the fortune before it.
        {"first draw without a row", [this] { draw(290); }, "おみくじ第290号\u3000まずは、名前を教えてください。"},
        {"a later draw without a row",
            [this] {
                draw(7);
                draw(90);
            },
            QString(fortuneText(7)).replace("第7号", "第90号")},
        {"the closing notice", [this] { pressUnderANewName(4); },
            "おみくじ第？？？？？号\u3000おしまい\u3000一日に何度も見ると「天誅！」ですよ。"},
        {"the punishment", [this] { pressUnderANewName(11); },
            "おみくじ第！！！！！号\u3000天誅！\u3000" + QString(34, QChar(0x6BBA))},
        {"a draw after the punishment",
            [this] {
                pressUnderANewName(11);
                typeName("Taro");
                draw(3);
            },
            fortuneText(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<MainWindow>(runtime, media);
        window->Load();
        c.presses();
        EXPECT_EQ(window->slipText(), c.text);
    }
}

TEST_F(SlipMenu, CopyIsOfferedOnceASlipHasBeenDrawn)
{
    showAndName();
    rightClick(window->surface());
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_FALSE(window->copySlip.action()->isEnabled()) << "nothing drawn yet";
    EXPECT_TRUE(window->aboutProgram.action()->isEnabled());
    menu()->hide();

    draw(5);
    rightClick(window->surface());
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_TRUE(window->copySlip.action()->isEnabled());
}

TEST_F(SlipMenu, CopyPutsTheWindowsPixelsAndTheTextOnTheClipboard)
{
    showAndName();
    draw(186);
    QApplication::clipboard()->setText("before");
    window->copySlip.action()->trigger();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), fortuneText(186));
    ASSERT_TRUE(data->hasImage());
    // In device pixels: crisp at the scale the window is shown at. (That it
    // is the window's pixels exactly is tested on a real X server.)
    const QImage copied = qvariant_cast<QImage>(data->imageData());
    const qreal ratio = window->surface()->devicePixelRatioF();
    EXPECT_EQ(copied.size(), window->surface()->size() * ratio);
    EXPECT_EQ(copied.devicePixelRatio(), ratio);
    // The black-out row darkens the window and the pane, and the title is
    // red: a blank or stale picture would not show them.
    const auto at = [&](const QPointF& logical) { return copied.pixelColor((logical * ratio).toPoint()); };
    EXPECT_EQ(at({2, 2}), QColor(Qt::black)) << "the dark window of row 186";
    EXPECT_EQ(at(window->resultPane.pixelRect().topLeft() + QPointF(3, 3)), QColor(Qt::black)) << "the dark pane";
    bool anyRed = false;
    for (int y = 0; y < copied.height() && !anyRed; ++y) {
        for (int x = 0; x < copied.width() && !anyRed; ++x)
            anyRed = copied.pixelColor(x, y) == QColor(Qt::red);
    }
    EXPECT_TRUE(anyRed) << "the red title";
}

// A right click on any element but the name box opens the window's menu; the
// disabled number box and the button before a name is typed pass it to the
// window as the pane does.
TEST_F(SlipMenu, OpensWhereverAskedButInTheNameBox)
{
    window->show();
    window->surface()->activateWindow();
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        QWidget* widget;
        bool named;
        bool ours;
    } cases[] = {
        // Before a name: the button stays enabled once it is.
        {"disabled button", window->drawButton.widget(), false, true},
        {"window", window->surface(), true, true},
        {"result pane", window->resultPane.surface(), true, true},
        {"button", window->drawButton.widget(), true, true},
        {"disabled number box", window->slipNumber.widget(), true, true},
        {"name box", window->nameBox.widget(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.named)
            typeName("Hanako");
        window->namePoll.Timer();
        ASSERT_EQ(window->drawButton.widget()->isEnabled(), c.named);
        rightClick(c.widget);
        EXPECT_EQ(menu()->isVisible(), c.ours);
        menu()->hide();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();  // the name box's own edit menu
    }
}

// From the keyboard, on the button after a press: the Menu key and Shift+F10
// open it with its first command ready for Return; in the name box they
// leave it to the name box.
TEST_F(SlipMenu, OpensFromTheKeyboardOutsideTheNameBox)
{
    showAndName();
    draw(5);
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Menu key", Qt::Key_Menu, Qt::NoModifier}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        window->drawButton.setFocus();
        key(window->drawButton.widget(), k.key, k.modifiers);
        ASSERT_TRUE(menu()->isVisible());
        EXPECT_EQ(menu()->activeAction(), window->copySlip.action());
        menu()->hide();

        window->nameBox.setFocus();
        key(window->nameBox.widget(), k.key, k.modifiers);
        EXPECT_FALSE(menu()->isVisible());
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    window->drawButton.setFocus();
    key(window->drawButton.widget(), Qt::Key_F10);
    EXPECT_FALSE(menu()->isVisible()) << "F10 alone";
}

TEST_F(SlipMenu, AboutNamesTheProgramItsVersionAndLicence)
{
    showAndName();
    window->aboutProgram.action()->trigger();
    QMessageBox* box = aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "おみくじについて");
    EXPECT_TRUE(box->text().startsWith(QString("おみくじ (omikuji) ") + OMIKUJI_VERSION + "\n"))
        << box->text().toStdString();
    for (const char* part : {"Copyright (c) 2026 The omikuji developers", "MIT ライセンス"})
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(box->windowModality(), Qt::WindowModal) << "the window takes no input while it is open";
    EXPECT_EQ(window->slipNumber.Text(), "") << "it changed nothing of the window";
}

// A press keeps the thread: a right click and F1 made while the banner
// slides wait, and are answered once the press has ended, leaving its slip.
TEST_F(SlipMenu, WaitsForAPressToEnd)
{
    runtime.pace = 10;  // a paced slide, that spans frames
    showAndName();
    media.onSend = [&](const std::string& command) {
        if (command != play(drawSound()))
            return;
        QWidget* button = window->drawButton.widget();
        const QPoint at = button->rect().center();
        QCoreApplication::postEvent(
            button, new QContextMenuEvent(QContextMenuEvent::Mouse, at, button->mapToGlobal(at)));
    };
    draw(7);
    EXPECT_FALSE(menu()->isVisible()) << "the menu opened inside the press";
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(window->copySlip.action()->isEnabled()) << "the press had ended when it opened";
    EXPECT_EQ(window->slipText(), fortuneText(7));
    EXPECT_EQ(window->banner.Left, -window->banner.Width);
}

// The menu costs start-up time and memory, so the window builds it only when
// it is first asked for; its commands' shortcuts work without it (F1OpensAbout).
TEST_F(SlipMenu, IsBuiltWhenFirstOpened)
{
    showAndName();
    EXPECT_TRUE(window->surface()->findChildren<QMenu*>().isEmpty());
    rightClick(window->surface());
    const QList<QMenu*> built = window->surface()->findChildren<QMenu*>();
    ASSERT_EQ(built.size(), 1);
    EXPECT_TRUE(built.front()->isVisible());
    EXPECT_EQ(built.front()->actions(), (QList<QAction*>{window->copySlip.action(), window->aboutProgram.action()}));
}

// F1 anywhere in the window, the name box too, with the menu closed.
TEST_F(SlipMenu, F1OpensAbout)
{
    showAndName();
    for (QWidget* focus : {window->nameBox.widget(), window->drawButton.widget()}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        window->surface()->activateWindow();
        QCoreApplication::processEvents();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_NE(aboutBox(), nullptr);
        if (aboutBox())
            aboutBox()->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
