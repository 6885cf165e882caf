// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/main_window_test.h"
#include "tests/support/text_contrast.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QStringList>

#include <functional>

namespace {

// A palette of one face colour and one text colour, as the high-contrast
// schemes and the plain dark ones are.
QPalette twoColours(QColor face, QColor text, QColor base)
{
    QPalette palette(face);
    for (const auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    palette.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    return palette;
}

// A palette as qt6ct writes it: the colour of each role in the order of
// QPalette::ColorRole, the same for every group.
QPalette fromQt6ct(const char* colours)
{
    QPalette palette;
    const QStringList list = QString::fromLatin1(colours).split(QStringLiteral(", "));
    for (int role = 0; role < list.size(); ++role)
        palette.setColor(QPalette::ColorRole(role), QColor::fromString(list[role]));
    return palette;
}

struct Scheme {
    const char* name;
    std::function<QPalette()> palette;
    bool highContrast;

    friend void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }
};

const Scheme kSchemes[] = {
    {"default", [] { return QPalette(); }, false},
    {"qt6ct_darker",
        [] {
            // qt6ct's "darker" colour scheme, its active colours.
            return fromQt6ct("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, "
                             "#ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, "
                             "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff");
        },
        false},
    {"white_on_353535", [] { return twoColours(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2A, 0x2A, 0x2A)); },
        false},
    {"high_contrast_white_on_black", [] { return twoColours(Qt::black, Qt::white, Qt::black); }, true},
    {"high_contrast_black_on_white", [] { return twoColours(Qt::white, Qt::black, Qt::white); }, true},
};

class SchemeContrast : public MainWindowTest, public testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override
    {
        QGuiApplication::setPalette(GetParam().palette());
        MainWindowTest::SetUp();
        typeName("はなこ");
        window->namePoll.Timer();
    }
    void TearDown() override
    {
        window.reset();
        QGuiApplication::setPalette(QPalette());
    }

    // What each press leads to, from a fresh name.
    void drawUnderANewName(std::initializer_list<long> slips)
    {
        typeName(window->nameBox.Text() + "x");
        for (const long slip : slips)
            draw(slip);
    }

    // The least contrast an element's text must read at: 4.5:1, or 3:1 from
    // 18 points on; 7:1 under a high-contrast scheme.
    double needed(const forms::Element& element) const
    {
        if (GetParam().highContrast)
            return 7.0;
        const qreal points = element.font().pixelSize() * forms::kTwipsPerPixel / forms::kTwipsPerPoint;
        return points >= 18 ? 3.0 : 4.5;
    }

    // Where a label's text lies: the part of its rectangle its lines take.
    static QRect textArea(const forms::Label& label)
    {
        const QRectF rect = label.pixelRect();
        const QRectF lines
            = QFontMetricsF(label.font())
                  .boundingRect(rect, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, label.Caption());
        return (lines & rect).toAlignedRect();
    }

    // Whether two labels share most of one rectangle.
    static bool samePlace(const forms::Label& a, const forms::Label& b)
    {
        const QRectF shared = a.pixelRect() & b.pixelRect();
        return shared.width() * shared.height() * 2 > a.pixelRect().width() * a.pixelRect().height();
    }

    // Every text the window shows reads on what lies behind it.
    void expectEveryTextReads(const std::string& state)
    {
        for (forms::Container* container :
            {static_cast<forms::Container*>(window.get()), static_cast<forms::Container*>(&window->resultPane)}) {
            const QImage image = container->surface()->grab().toImage();
            std::vector<const forms::Label*> shown;
            for (const forms::Label* label : container->labels()) {
                if (label->Visible && !label->Caption().isEmpty() && !(textArea(*label) & image.rect()).isEmpty())
                    shown.push_back(label);
            }
            for (const forms::Label* label : shown) {
                // Each text is read apart from the boxes and from the other
                // texts, but for one in the same place (天誅！ over the title):
                // those two are read together.
                std::vector<QRect> covered;
                for (const QWidget* child : container->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!child->isHidden())
                        covered.push_back(child->geometry().adjusted(-1, -1, 1, 1));
                }
                for (const forms::Label* other : shown) {
                    if (!samePlace(*other, *label))
                        covered.push_back(textArea(*other));
                }
                expectReads(state, label->name(), readText(image, textArea(*label), covered), needed(*label));
            }
        }
        // The boxes and the button, inside their frames; the button before a
        // name is typed is disabled and need not read.
        const QImage image = window->surface()->grab().toImage();
        for (const forms::WidgetElement* element : {static_cast<const forms::WidgetElement*>(&window->nameBox),
                 static_cast<const forms::WidgetElement*>(&window->slipNumber),
                 static_cast<const forms::WidgetElement*>(&window->drawButton)}) {
            const QRect inside = element->widget()->geometry().adjusted(4, 4, -4, -4);
            expectReads(state, element->name(), readText(image, inside), needed(*element));
        }
    }

    void expectReads(const std::string& state, const QString& text, const TextReading& reading, double least)
    {
        RecordProperty(state + "." + text.toStdString(), reading.describe());
        // The thinnest strokes of a small text never cover a whole pixel, so
        // their core may fall a hair short of the colour that was painted.
        EXPECT_GE(reading.ratio, least * 0.99)
            << state << ": " << text.toStdString() << " reads " << reading.describe();
    }
};

// Each state of the escalation, as the presses under one name reach it.
TEST_P(SchemeContrast, EveryTextReadsInEveryState)
{
    const struct {
        const char* state;
        std::function<void()> reach;
    } states[] = {
        {"draw", [this] { drawUnderANewName({0}); }},
        {"green_title", [this] { drawUnderANewName({33}); }},
        {"red_title", [this] { drawUnderANewName({66}); }},
        {"closing_notice", [this] { pressUnderANewName(4); }},
        {"black_out", [this] { drawUnderANewName({186}); }},
        {"closing_notice_after_black_out",
            [this] {
                drawUnderANewName({1, 1, 186});
                press();
            }},
        {"punishment", [this] { pressUnderANewName(11); }},
        {"draw_after_punishment",
            [this] {
                pressUnderANewName(11);
                drawUnderANewName({0});
            }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.reach();
        expectEveryTextReads(s.state);
    }
}

// The punishment and the black-out darken the window and the pane, and the
// next draw makes the pane light again, whatever the scheme.
TEST_P(SchemeContrast, DarkStatesDarkenAndADrawRestoresTheLightPane)
{
    const auto lightness = [this](forms::Container& container) {
        const QImage image = container.surface()->grab().toImage();
        return QColor(readText(image, image.rect()).background).lightness();
    };
    drawUnderANewName({0});
    EXPECT_GT(lightness(window->resultPane), 200);
    EXPECT_GT(lightness(*window), 200);
    for (const auto& dark : {std::function<void()>([this] { drawUnderANewName({186}); }),
             std::function<void()>([this] { pressUnderANewName(11); })}) {
        dark();
        EXPECT_LT(lightness(window->resultPane), 60);
        EXPECT_LT(lightness(*window), 60);
        drawUnderANewName({0});
        EXPECT_GT(lightness(window->resultPane), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeContrast, testing::ValuesIn(kSchemes),
    [](const testing::TestParamInfo<Scheme>& info) { return std::string(info.param.name); });

}  // namespace
