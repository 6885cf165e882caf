#include "tests/support/main_form_fixture.h"

#include <QImage>
#include <QPixmap>

namespace {

class Painting : public MainFormTest {
protected:
    QImage pane() { return form->kemado.surface()->grab().toImage(); }
    QImage window() { return form->window()->grab().toImage(); }

    static bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
    static bool isBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }
    static bool isMagenta(QRgb p) { return p == qRgb(255, 0, 255); }
};

TEST_F(Painting, UpperLabelDrawsOverTheLowerOneAndBothShowThrough)
{
    form->L1.Caption = "凶";
    form->Label2.Top = 360;
    form->Label2.Visible = false;
    const QImage titleAlone = pane();
    form->L1.Visible = false;
    form->Label2.Visible = true;
    const QImage punishmentAlone = pane();
    form->L1.Visible = true;
    const QImage both = pane();

    int overlap = 0, titleShowing = 0;
    for (int y = 0; y < both.height(); ++y) {
        for (int x = 0; x < both.width(); ++x) {
            // Fully covered pixels only: antialiased edges blend either way.
            const bool title = titleAlone.pixel(x, y) == qRgb(0, 0, 0);
            const bool punishment = punishmentAlone.pixel(x, y) == qRgb(255, 0, 0);
            if (title && punishment) {
                ++overlap;
                EXPECT_EQ(both.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
            } else if (title) {
                titleShowing += isBlack(both.pixel(x, y));
            }
        }
    }
    EXPECT_GT(overlap, 20) << "the two texts should cross in the shared rectangle";
    EXPECT_GT(titleShowing, 100) << "a transparent label must let the title show through";
}

TEST_F(Painting, OpaqueBannerHidesWhatLiesBelowIt)
{
    form->L1.Caption = "大吉";
    form->Labell.Left = 360;
    form->Labell.Top = 360;
    const QImage img = pane();
    const QRect banner = form->Labell.pixelRect().toAlignedRect().adjusted(1, 1, -1, -1);
    for (int y = banner.top(); y <= banner.bottom(); y += 3) {
        for (int x = banner.left(); x <= banner.right(); x += 3) {
            const QRgb p = img.pixel(x, y);
            // The banner's caption is drawn in its text colour; nothing black
            // from the title below may come through.
            ASSERT_TRUE(isMagenta(p) || qGreen(p) < 200) << x << "," << y;
        }
    }
}

TEST_F(Painting, LabelsOutsideThePaneAreClipped)
{
    // Fifty pixels of the banner inside the right edge, and above the top.
    form->Labell.Left = form->kemado.Width - 50 * forms::kTwipsPerPixel;
    form->Labell.Top = -300;
    const QImage img = window();
    const QRect pane = form->kemado.widget()->geometry();
    EXPECT_TRUE(isMagenta(img.pixel(pane.right(), pane.top() + 1)));
    EXPECT_TRUE(isMagenta(img.pixel(pane.right() - 49 + 1, pane.top() + 1)));
    EXPECT_FALSE(isMagenta(img.pixel(pane.right() + 2, pane.top() + 1)));
    EXPECT_FALSE(isMagenta(img.pixel(pane.right() - 10, pane.top() - 2)));
}

TEST_F(Painting, FractionalPositionsBlendTheEdgePixel)
{
    form->Labell.Top = 0;
    const qreal column = 100;
    for (const qreal fraction : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(fraction);
        form->Labell.Left = static_cast<float>((column + fraction) * forms::kTwipsPerPixel);
        const QImage img = pane();
        const QRgb edge = img.pixel(int(column), 5);
        // Magenta over white: only the green channel changes.
        EXPECT_NEAR(qGreen(edge), 255 * fraction, 40);
        EXPECT_TRUE(isMagenta(img.pixel(int(column) + 1, 5)));
    }
}

TEST_F(Painting, BackgroundsFollowTheirColours)
{
    form->BackColor = 0x000000FF;
    form->kemado.BackColor = 0x0000FF00;
    const QImage img = window();
    EXPECT_EQ(img.pixel(467, 100), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 100), qRgb(0, 255, 0));
}

}  // namespace
