// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The window at the scale factor that CTest sets for this run: what a slide or
// a drop leaves on screen must equal a fresh painting of the window, pixel for
// pixel, so that no edge keeps a tint of the banner.
#include "forms/screen.h"
#include "tests/support/main_window_test.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

namespace {

class Scaled : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Shown as it is, without a second Load.
        window->surface()->show();
        for (int i = 0; i < 50 && !window->surface()->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        typeName("Taro");
        window->namePoll.Timer();
    }

    // What the window shows: its backing store, in device pixels.
    QImage shown() const
    {
        return window->surface()->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The same window painted afresh at the same device pixel ratio.
    QImage fresh() const { return window->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Moves an edge in steps of the given twips, presenting a frame after each,
    // as a paced loop does at a rate that puts odd fractions between frames.
    void glide(forms::Property<forms::Twips>& edge, forms::Twips to, forms::Twips step)
    {
        while (edge < to) {
            edge = std::min(to, edge + step);
            forms::present();
        }
    }

    // The device columns and rows where the two images differ.
    static QString differences(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return QString("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        QString out;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && count++ < 8)
                    out += QString(" (%1,%2) #%3 for #%4")
                               .arg(x)
                               .arg(y)
                               .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                               .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
        return count ? QString::number(count) + " pixels differ:" + out : QString();
    }
};

TEST_F(Scaled, SlideLeavesNoTintAtThePaneEdges)
{
    const qreal ratio = window->surface()->devicePixelRatioF();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()) << "the scale factor did not apply";
    window->banner.BackColor = 0x00FF00FF;
    window->banner.Left = -window->banner.Width;
    for (const forms::Twips step : {37.0f, 11.0f, 53.0f}) {
        SCOPED_TRACE(step);
        window->banner.Left = -window->banner.Width;
        glide(window->banner.Left, window->resultPane.Width + 15, step);
        window->banner.Left = -window->banner.Width;
        forms::present();
        const QImage now = shown();
        EXPECT_EQ(differences(now, fresh()).toStdString(), "");

        // The pane's last device column and the first one beside it.
        const QRect pane = window->resultPane.widget()->geometry();
        const int last = int(std::ceil((pane.x() + pane.width()) * ratio)) - 1;
        const int row = int((pane.y() + window->banner.pixelRect().center().y()) * ratio);
        for (const int x : {last, last + 1}) {
            const QRgb p = now.pixel(x, row);
            EXPECT_FALSE(qRed(p) > qGreen(p) + 8 && qBlue(p) > qGreen(p) + 8)
                << "column " << x << " keeps a magenta tint: #" << std::hex << (p & 0xFFFFFF);
        }
    }
}

TEST_F(Scaled, DropLeavesNothingBehind)
{
    window->punishmentText.Top = -window->punishmentText.Height;
    window->punishmentText.Visible = true;
    glide(window->punishmentText.Top, 360, 29);
    window->punishmentText.Visible = false;
    forms::present();
    EXPECT_EQ(differences(shown(), fresh()).toStdString(), "");
}

}  // namespace
