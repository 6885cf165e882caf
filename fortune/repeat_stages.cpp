/*
 * Replies to presses that draw no fortune: a notice, a darkened window with a falling label and a
 * sound, or a message and the form's unloading. uranau1_Click() first puts Label2 at minus its
 * height, where the fall starts.
 */
#include "fortune/press.h"
#include "window/forms/pacer.h"
#include "window/main_form.h"

void MainForm::closingNotice()
{
    L1.ForeColor = forms::kButtonText;
    lest.ForeColor = 0x00800000;
    L1.Caption = "おしまい";
    lest.Caption = "一日に何度も見ると「天誅！」ですよ。";
    Te.Text = "？？？？？";
    uranau1.Caption = "それでも占う";
}

void MainForm::punishment()
{
    BackColor = forms::kButtonText;
    kemado.BackColor = forms::kButtonText;
    uranau1.Caption = "さっさと占え！";
    Te.Text = "！！！！！";
    lest.ForeColor = 0x000000FF;
    lest.Caption = QString("殺").repeated(34);
    Label2.Visible = true;
    {
        forms::Pacer pace(runtime(), fortune::kMovesPerSecond);
        // The bound is inclusive: a span of 100 moves the label 101 twips.
        for (st.stepno = 0; st.stepno <= st.dropspan; ++st.stepno) {
            Label2.Top = Label2.Top + 1;
            pace.step();
        }
    }
    closeSound2();
    playSound2();
}

void MainForm::flight()
{
    uranau1.Caption = "OH NO!!";
    MsgBox("神の怒りを買いました。急いで逃げます＞＞＞＞＞");
    UnloadMe();
}
