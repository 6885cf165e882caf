/*
 * Sets the window's opening state, enables the draw button once a name is entered, and stops the
 * sounds before ending the program.
 */
#include "window/main_form.h"

void MainForm::main_Load()
{
    lest.ForeColor = 0x00800000;
    lest.Caption = "まずは、名前を教えてください。";
    lest.Width = kemado.Width;
    Labell.Left = -Labell.Width;
    kekk.Visible = false;
    // Needs the layout's Top, which is overwritten below: 360 + 1815 = 2175.
    st.dropspan = forms::toInt32(Label2.Top + Label2.Height);
    st.slidespan = forms::toInt32(Labell.Width + kemado.Width);
    Label2.Top = -Label2.Height;
    soundStartup();
}

void MainForm::Timer1_Timer()
{
    if (txtname.Text() != "")
        uranau1.Enabled = true;
}

void MainForm::txtname_Change()
{
    st.clicks = 0;
    uranau1.Caption = "占う";
}

void MainForm::main_Unload()
{
    soundShutdown();
    End();
}
