/*
 * Plays one draw: a sound and a sliding banner, then a random number whose row sets the title,
 * message and colours. drawStage() restores the ordinary colours before it calls applyFortune(),
 * which changes only those the row's effect needs.
 */
#include "fortune/fortune_table.h"
#include "fortune/press.h"
#include "window/forms/pacer.h"
#include "window/main_form.h"

#include <cmath>

void MainForm::drawStage()
{
    Randomize();
    // The values 0 to 9 taken modulo 4 favour magenta and cyan, three in ten each, over green and
    // orange, two in ten each.
    st.tintdraw = static_cast<std::int16_t>(std::floor(Rnd() * 10));
    closeSound1();
    playSound1();
    switch (st.tintdraw % 4) {
    case 0: Labell.BackColor = 0x00FF00FF; break;  // magenta
    case 1: Labell.BackColor = 0x00FFFF00; break;  // cyan
    case 2: Labell.BackColor = 0x0000FF00; break;  // green
    case 3: Labell.BackColor = 0x000080FF; break;  // orange
    }
    lest.Visible = false;
    L1.Visible = false;
    {
        forms::Pacer pace(runtime(), fortune::kMovesPerSecond);
        for (st.stepno = 0; st.stepno <= st.slidespan; ++st.stepno) {
            Labell.Left = Labell.Left + 1;
            pace.step();
        }
    }
    lest.Visible = true;
    L1.Visible = true;
    BackColor = forms::kButtonFace;
    kemado.BackColor = 0x00FFFFFF;
    L1.ForeColor = forms::kButtonText;
    lest.ForeColor = 0x00800000;
    Randomize();
    Te.Text = QString::number(static_cast<std::int32_t>(std::floor(Rnd() * 1'000'000'000)));
    // The number is read back from the box, so the text shown decides the row: 123456789 leaves
    // 189.
    applyFortune(Te.Text->toInt() % 200);
}

void MainForm::applyFortune(int number)
{
    const std::optional<fortune::Row> row = fortune::lookup(number);
    // Without a row, as for 90, the previous title and message stay.
    if (!row)
        return;
    switch (row->effect) {
    case fortune::Effect::none: break;
    case fortune::Effect::greenTitle: L1.ForeColor = 0x0000FF00; break;
    case fortune::Effect::redTitle: L1.ForeColor = 0x000000FF; break;
    case fortune::Effect::blackout:
        L1.ForeColor = 0x000000FF;
        lest.ForeColor = 0x000000FF;
        BackColor = forms::kButtonText;
        kemado.BackColor = forms::kButtonText;
        break;
    }
    L1.Caption = QString::fromUtf8(row->title);
    lest.Caption = QString::fromUtf8(row->message);
    if (row->effect == fortune::Effect::blackout) {
        closeSound2();
        playSound2();
    }
}
