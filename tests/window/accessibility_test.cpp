// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The window as assistive technology reads it through Qt's accessibility
// interfaces: the tree, the names and relations, the events a press sends,
// and the keyboard alone.
#include "fortune/fortune_table.h"
#include "tests/support/main_window_test.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <private/qguiapplication_p.h>
#include <vector>

namespace {

// One child as an assistive reader finds it, copied out of its interface. The rectangle is in
// screen coordinates and serves only to put the children in order.
struct Node {
    QAccessible::Role role;
    QString name;
    bool shown;
    QRect rect;
};

// The children of an object that are shown, in reading order: top to bottom,
// then left to right.
std::vector<Node> shownChildren(QAccessibleInterface* parent)
{
    // Hidden children are dropped here, so each node that comes back has shown set to true. Null
    // children are skipped too.
    std::vector<Node> nodes;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* c = parent->child(i);
        if (c && !c->state().invisible)
            nodes.push_back({c->role(), c->text(QAccessible::Name), true, c->rect()});
    }
    // Tops are compared exactly: a child one pixel higher comes first, however far right it lies.
    // The stable sort keeps the child order for two that share a top left corner.
    std::ranges::stable_sort(nodes, [](const Node& a, const Node& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    return nodes;
}

// Keeps the order of the nodes and drops those without a name, so a shown label with an empty
// caption never appears in the lists the tests compare.
QStringList names(const std::vector<Node>& nodes)
{
    QStringList out;
    for (const Node& n : nodes)
        if (!n.name.isEmpty())
            out << n.name;
    return out;
}

// What one event said, copied while it is handled. The labels change with later presses, so a test
// that asked the interface afterwards would read the newer texts.
struct Recorded {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QStringList shown;  // for a notification: its shown children's names at that moment
};

// Lies outside the fixture because Qt's update handler is a plain function without a context
// argument. The fixture empties it before and after each test.
std::vector<Recorded> events;

// Runs inside the sending of the event, so for a notification the list of shown children is what
// the pane held at that very moment. Events without an interface are left out.
void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
    Recorded r{event->type(), iface->role(), iface->text(QAccessible::Name), {}};
    if (r.role == QAccessible::Notification)
        r.shown = names(shownChildren(iface));
    events.push_back(r);
}

class Accessible : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QAccessible::installUpdateHandler(record);
        // Active, as when a screen reader listens, so that events are sent.
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        ASSERT_TRUE(QAccessible::isActive()) << "the platform has no accessibility bridge";
        // Shown as it is, without a second Load.
        window->surface()->show();
        // Stops as soon as the window is exposed and gives up after 50 rounds without failing. The
        // events of showing the window are then processed and cleared, so that a test starts from
        // an empty list.
        for (int i = 0; i < 50 && !window->surface()->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        events.clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        events.clear();
    }

    QAccessibleInterface* of(QWidget* widget) const { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleInterface* root() const { return of(window->surface()); }
    QAccessibleInterface* pane() const { return of(window->resultPane.widget()); }
    // Looks at direct children only and returns the first match, or null. It doesn't ask whether
    // the label is shown, which lets a test find a hidden label and check its state.
    QAccessibleInterface* labelNamed(QAccessibleInterface* parent, const QString& name) const
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (QAccessibleInterface* c = parent->child(i);
                c && c->role() == QAccessible::StaticText && c->text(QAccessible::Name) == name)
                return c;
        }
        return nullptr;
    }

    // Delivers the event to the widget before returning, so results can be checked on the next
    // line. It sends a single press or release; a full keystroke takes two calls.
    void key(QWidget* to, int key, QEvent::Type type = QEvent::KeyPress)
    {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString());
        QCoreApplication::sendEvent(to, &event);
    }
    // Typing alone isn't enough: the poll timer is fired by hand so that the window notices the
    // name and enables the button.
    void ableToDraw()
    {
        typeName("はなこ");
        window->namePoll.Timer();
    }
    // Counts only a notification being shown; name or text changes on other objects don't match.
    std::vector<Recorded> announcements() const
    {
        std::vector<Recorded> out;
        for (const Recorded& r : events)
            if (r.role == QAccessible::Notification && r.type == QAccessible::ObjectShow)
                out.push_back(r);
        return out;
    }
};

TEST_F(Accessible, EverythingShownIsInTheTreeAfterStartUp)
{
    QAccessibleInterface* w = root();
    EXPECT_EQ(w->role(), QAccessible::Window);
    EXPECT_EQ(w->text(QAccessible::Name), window->Caption());
    const QStringList top = names(shownChildren(w));
    for (const char* text : {"名前", "←入力せよ", "おみくじ第", "号", "占う"})
        EXPECT_TRUE(top.contains(QString::fromUtf8(text))) << text << " in " << top.join('|').toStdString();

    EXPECT_EQ(pane()->role(), QAccessible::Notification);
    EXPECT_EQ(pane()->parent()->object(), window->surface());
    EXPECT_EQ(names(shownChildren(pane())), QStringList{"まずは、名前を教えてください。"})
        << "the heading, banner and punishment are hidden or outside the pane";

    // A label is static text with its caption as text, where it is painted.
    QAccessibleInterface* caption = labelNamed(w, "名前");
    ASSERT_TRUE(caption);
    ASSERT_TRUE(caption->textInterface());
    EXPECT_EQ(caption->textInterface()->text(0, caption->textInterface()->characterCount()), "名前");
    // The label's place may be fractional, so it is widened to whole pixels, then moved to screen
    // coordinates, in which accessible rectangles are given.
    const QRect painted = window->nameCaption.pixelRect().toAlignedRect();
    EXPECT_EQ(caption->rect(), QRect(window->surface()->mapToGlobal(painted.topLeft()), painted.size()));
    // Parent and child must agree in both directions. An index of -1 becomes null here, so a label
    // missing from the list fails the comparison.
    EXPECT_EQ(w->indexOfChild(caption) >= 0 ? w->child(w->indexOfChild(caption)) : nullptr, caption);
    EXPECT_EQ(caption->parent(), w);
}

TEST_F(Accessible, HitTestingFindsLabelsBelowWidgets)
{
    const auto centre
        = [this](const forms::Element& e) { return window->surface()->mapToGlobal(e.pixelRect().center().toPoint()); };
    const QPoint onCaption = centre(window->nameCaption), onBox = centre(window->nameBox);
    EXPECT_EQ(root()->childAt(onCaption.x(), onCaption.y()), labelNamed(root(), "名前"));
    EXPECT_EQ(root()->childAt(onBox.x(), onBox.y()), of(window->nameBox.widget()));

    // The label is looked up by its caption below, so it needs a known one first. Its rectangle is
    // relative to the pane, hence the mapping through the pane's widget and not the window's
    // surface.
    window->fortuneTitle.Caption = "大吉";
    const QPoint onTitle
        = window->resultPane.widget()->mapToGlobal(window->fortuneTitle.pixelRect().center().toPoint());
    EXPECT_EQ(pane()->childAt(onTitle.x(), onTitle.y()), labelNamed(pane(), "大吉"));
    // Hiding leaves the label in the tree, marked invisible, while hit testing must pass over it.
    window->fortuneTitle.Visible = false;
    EXPECT_TRUE(labelNamed(pane(), "大吉")->state().invisible);
    EXPECT_EQ(pane()->childAt(onTitle.x(), onTitle.y()), nullptr) << "a hidden label is not hit";
}

TEST_F(Accessible, BoxesAreNamedByTheirLabels)
{
    EXPECT_EQ(of(window->nameBox.widget())->text(QAccessible::Name), "名前");
    EXPECT_EQ(of(window->slipNumber.widget())->text(QAccessible::Name), "おみくじ第…号");
    const auto relations = labelNamed(root(), "名前")->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations[0].first, of(window->nameBox.widget()));
    // The hint beside the box is static text as well, but it must not claim to label anything.
    EXPECT_TRUE(labelNamed(root(), "←入力せよ")->relations(QAccessible::Labelled).isEmpty());
}

// Each kind of press ends in one announcement of the pane, after everything
// it writes, reading what the pane then shows; the slide and the drop move
// thousands of times and send no event for a move.
TEST_F(Accessible, APressEndsInOneAnnouncementOfWhatThePaneShows)
{
    ableToDraw();
    const auto row = fortune::lookup(7);
    const QString title = QString::fromUtf8(row->title), message = QString::fromUtf8(row->message);
    const struct {
        int presses;  // under a fresh name; the last one is recorded
        QStringList read;
    } cases[] = {
        {1, {"結果の窓", title, message}},
        {4, {"結果の窓", "おしまい", "一日に何度も見ると「天誅！」ですよ。"}},
        {11, {"結果の窓", "天誅！", "おしまい", QString("殺").repeated(34)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        typeName(window->nameBox.Text() + "x");
        // Leads up to the recorded press. With 11 presses, n runs from 1 to 10: three draws of
        // number 1, then seven plain presses, and the eleventh is recorded. With 1 the loop
        // doesn't run, and the recorded draw of 7 shows the row looked up above.
        for (int n = 1; n < c.presses; ++n)
            n <= 3 ? draw(1) : press();
        events.clear();
        c.presses <= 3 ? draw(7) : press();
        const auto said = announcements();
        // Must stop the test on failure, since the first announcement and the last event are read
        // below.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(events.back().type, QAccessible::ObjectShow) << "the announcement comes last";
        EXPECT_EQ(events.back().role, QAccessible::Notification) << "the announcement comes last";
        QStringList read = said[0].shown;
        read.removeAll("抽選中！");
        EXPECT_EQ(read.join('|').toStdString(), c.read.join('|').toStdString());
        EXPECT_LT(events.size(), 20u) << "events sent per move";
    }
}

TEST_F(Accessible, NewCaptionsSendNameAndTextChanges)
{
    ableToDraw();
    draw(7);
    const QString title = QString::fromUtf8(fortune::lookup(7)->title);
    // Type and name must both match, so changes of other labels in the same draw aren't counted.
    const auto changed = [](QAccessible::Event type, const QString& name) {
        return std::ranges::count_if(events, [&](const Recorded& r) { return r.type == type && r.name == name; });
    };
    EXPECT_EQ(changed(QAccessible::NameChanged, title), 1);
    EXPECT_EQ(changed(QAccessible::TextUpdated, title), 1);
    events.clear();
    // 207 and 7 leave the same remainder when divided by 200, so both give the same title.
    draw(207);  // the same row: nothing changed, nothing sent, but still announced
    EXPECT_EQ(changed(QAccessible::NameChanged, title), 0);
    EXPECT_EQ(announcements().size(), 1u);
}

TEST_F(Accessible, KeyboardAloneDraws)
{
    // Keys go to the line edit inside the box, the widget that takes the typing.
    QWidget* box = window->nameBox.lineEdit();
    QWidget* button = window->drawButton.widget();
    window->nameBox.setFocus();

    key(box, Qt::Key_Return);
    EXPECT_TRUE(runtime.reseeds == 0 && media.commands.empty()) << "Return pressed the disabled button";

    ableToDraw();
    // The number is queued before the key because the press runs while the key is being delivered.
    queueDraw(runtime.values, 0, 11);
    key(box, Qt::Key_Return);
    EXPECT_EQ(window->slipNumber.Text(), "11") << "Return in the name box presses the button";

    // The Return that commits a composition only commits it.
    QInputMethodEvent preedit("かな", {});
    QCoreApplication::sendEvent(box, &preedit);
    key(box, Qt::Key_Return);
    QInputMethodEvent commit;
    commit.setCommitString("仮名");
    QCoreApplication::sendEvent(box, &commit);
    EXPECT_EQ(window->slipNumber.Text(), "11");
    EXPECT_EQ(window->nameBox.Text(), "はなこ仮名");

    key(box, Qt::Key_Tab);
    EXPECT_EQ(window->surface()->focusWidget(), button) << "Tab goes from the name box to the button";
    // A number other than 11 shows that Space made a new draw.
    queueDraw(runtime.values, 0, 12);
    key(button, Qt::Key_Space);
    // A Qt button clicks when Space is released, so the press alone would leave the number at 11.
    key(button, Qt::Key_Space, QEvent::KeyRelease);
    EXPECT_EQ(window->slipNumber.Text(), "12") << "Space presses the focused button";
}

}  // namespace
