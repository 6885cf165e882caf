#include "tests/support/main_form_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using StartUp = MainFormTest;

TEST_F(StartUp, DerivesTheSpansFromTheLayoutBeforeMovingAnything)
{
    EXPECT_EQ(form->st.dropspan, 360 + 1815);
    // The banner fits its width to its caption, so the span follows the font.
    EXPECT_GT(form->Labell.Width, 2000.0f);
    EXPECT_EQ(form->st.slidespan, forms::toInt32(6975.0 + form->Labell.Width));
    EXPECT_EQ(form->st.clicks, 0);
    EXPECT_EQ(form->st.stepno, 0);
}

TEST_F(StartUp, ParksTheBannerAndThePunishmentOutOfView)
{
    EXPECT_EQ(form->Labell.Left, -form->Labell.Width);
    EXPECT_EQ(form->Label2.Top, -1815.0f);
    EXPECT_FALSE(form->kekk.Visible);
}

TEST_F(StartUp, PromptsForTheNameInNavyAcrossThePane)
{
    EXPECT_EQ(form->lest.Caption(), "まずは、名前を教えてください。");
    EXPECT_EQ(form->lest.ForeColor, 0x00800000u);
    EXPECT_EQ(form->lest.Width, form->kemado.Width);
    EXPECT_EQ(form->lest.Left, 0.0f);
    // The message line ends exactly at the bottom of the pane.
    EXPECT_EQ(form->lest.Top + form->lest.Height, form->kemado.Height);
    EXPECT_EQ(form->L1.Caption(), "");
}

TEST_F(StartUp, SoundsAreClosedBesideTheProgram)
{
    form = std::make_unique<MainForm>(runtime, media);
    media.commands.clear();
    form->Load();
    EXPECT_EQ(form->st.wavpath1, runtime.directory + "/S1.wav");
    EXPECT_EQ(form->st.wavpath2, runtime.directory + "/S2.wav");
    EXPECT_EQ(media.commands, (std::vector<std::string>{
                                  sound::command("close", form->st.wavpath1),
                                  sound::command("close", form->st.wavpath2),
                              }));
}

TEST_F(StartUp, WindowHasItsCaptionAndFixedClientArea)
{
    EXPECT_EQ(form->window()->windowTitle(),
              QString::fromUtf8("必殺！！ＤＯＳ／Ｖ投げっっ！！！") + QString(6, QChar(0x3000)) + "ぐはぁっ");
    EXPECT_EQ(form->window()->minimumSize(), QSize(469, 287));
    EXPECT_EQ(form->window()->maximumSize(), QSize(469, 287));
    const Qt::WindowFlags flags = form->window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(StartUp, WidgetsSitWhereTheLayoutPutsThem)
{
    const struct {
        const forms::WidgetElement& element;
        QRect pixels;
    } cases[] = {
        {form->Te, {112, 232, 105, 25}},
        {form->txtname, {72, 8, 233, 33}},
        {form->uranau1, {256, 216, 209, 65}},
        {form->kemado, {0, 48, 465, 161}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.name().toStdString());
        EXPECT_EQ(c.element.widget()->geometry(), c.pixels);
    }
    EXPECT_FALSE(form->uranau1.widget()->isEnabled());
    EXPECT_FALSE(form->Te.widget()->isEnabled());
    EXPECT_EQ(form->Te.lineEdit()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form->uranau1.button()->text(), "占う");
}

TEST_F(StartUp, FontSizesKeepTheProportionsOfTheLayout)
{
    // 20 twips to the point and 15 to the pixel: a point is 4/3 of a pixel.
    const struct {
        const forms::Element& element;
        int pixels;
    } cases[] = {
        {form->L1, 96},      {form->Label2, 96}, {form->Labell, 64}, {form->kekk, 24},
        {form->lest, 13},    {form->Te, 19},     {form->txtname, 21}, {form->uranau1, 32},
        {form->Label1, 32},  {form->Lad, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.name().toStdString());
        EXPECT_EQ(c.element.font().pixelSize(), c.pixels);
        EXPECT_EQ(c.element.font().weight(), QFont::Normal);
    }
}

TEST_F(StartUp, FocusStartsInTheNameAndTabsToTheButton)
{
    form->show();
    form->window()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->txtname.widget()->hasFocus());

    typeName("a");
    form->Timer1.Timer();
    const auto tab = [](QWidget* from) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
    };
    tab(form->txtname.widget());
    EXPECT_TRUE(form->uranau1.widget()->hasFocus()) << "the disabled number box and the pane are skipped";
    tab(form->uranau1.widget());
    EXPECT_TRUE(form->txtname.widget()->hasFocus());
}

}  // namespace

namespace {

using Closing = MainFormTest;

TEST_F(Closing, ClosesBothSoundsThenEndsAtAnyPoint)
{
    for (const std::int16_t clicks : {0, 2, 7, 11}) {
        SCOPED_TRACE(clicks);
        media.commands.clear();
        form->st.clicks = clicks;
        EXPECT_THROW(form->Unload(), ProgramEnded);
        EXPECT_EQ(media.commands, (std::vector<std::string>{
                                      sound::command("close", form->st.wavpath1),
                                      sound::command("close", form->st.wavpath2),
                                  }));
    }
}

}  // namespace
