// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The text baseline of startup_bench: the least a Qt Widgets program does to
// show the main window as it opens. The same client size and caption, the
// same texts at the same places in the same faces and sizes (the labels
// painted by one widget, a line edit for the name, with the focus, the 占う
// button, a line edit for the number), and the same substitution of the
// layout's face. No sound, no timer, no logic. Any program that shows this
// window pays for the font database and the first metrics of its Japanese
// faces; this one pays for little else.
// `text_window --timer-ms N` also runs an empty timer every N ms: the floor of
// idle_cpu_bench, a window that waits for typing, its caret blinking, and
// polls on a timer.

#include "bench/idle_timer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

// 20 twips to the point and 15 to the pixel, as the window scales its fonts.
QFont face(qreal points)
{
    QFont font(kFace);
    font.setPixelSize(qRound(points * 4 / 3));
    font.setWeight(QFont::Normal);
    return font;
}

struct Text {
    QRect place;
    qreal points;
    QString text;
    int alignment;
    QColor colour;  // invalid: the palette's button text
};

class TextWindow : public QWidget {
public:
    TextWindow()
    {
        setWindowTitle(QStringLiteral("必殺！！ＤＯＳ／Ｖ投げっっ！！！　　　　　　ぐはぁっ"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
        setFixedSize(469, 287);
        setAttribute(Qt::WA_OpaquePaintEvent);

        auto* number = new QLineEdit(this);
        QFont digits = face(14.25);
        digits.setStretch(90);
        number->setGeometry(112, 232, 105, 25);
        number->setFont(digits);
        number->setAlignment(Qt::AlignCenter);
        number->setEnabled(false);
        auto* name = new QLineEdit(this);
        name->setGeometry(72, 8, 233, 33);
        name->setFont(face(15.75));
        name->setFocus();
        auto* draw = new QPushButton(QStringLiteral("占う"), this);
        draw->setGeometry(256, 216, 209, 65);
        draw->setFont(face(24));
        draw->setEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const Text texts[] = {
            {{0, 184, 465, 25}, 9.75, QStringLiteral("まずは、名前を教えてください。"), Qt::AlignHCenter,
                QColor(0, 0, 128)},
            {{216, 232, 25, 25}, 18, QStringLiteral("号"), Qt::AlignLeft, {}},
            {{8, 232, 113, 25}, 18, QStringLiteral("おみくじ第"), Qt::AlignLeft, {}},
            {{304, 8, 161, 33}, 24, QStringLiteral("←入力せよ"), Qt::AlignLeft, {}},
            {{0, 8, 65, 33}, 24, QStringLiteral("名前"), Qt::AlignLeft, {}},
        };
        QPainter painter(this);
        painter.fillRect(rect(), palette().button());
        painter.fillRect(QRect(0, 48, 465, 161), Qt::white);
        for (const Text& t : texts) {
            painter.setFont(face(t.points));
            painter.setPen(t.colour.isValid() ? t.colour : palette().buttonText().color());
            painter.drawText(t.place, Qt::AlignTop | t.alignment | Qt::TextWordWrap, t.text);
        }
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions(kFace, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    // A line edit lays out its text in the application's font as it is built:
    // with the window's font as the application's, no other face is loaded.
    QApplication::setFont(face(9.75));
    TextWindow window;
    window.show();
    QTimer timer;
    bench::startIdleTimer(timer, argc, argv);
    return QApplication::exec();
}
