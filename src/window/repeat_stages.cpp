// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"
#include "window/colours.h"
#include "window/main_window.h"

// Runs the presses that follow the drawing ones: a closing notice, the punishment that darkens the
// window and drops its text, and the flight that closes the window.
void MainWindow::closingNotice()
{
    fortuneTitle.ForeColor = window::colours::kTitleText;
    fortuneMessage.ForeColor = window::colours::kNavy;
    fortuneTitle.Caption = "おしまい";
    fortuneMessage.Caption = "一日に何度も見ると「天誅！」ですよ。";
    slipNumber.Text = "？？？？？";
    drawButton.Caption = "それでも占う";
}

void MainWindow::punishment()
{
    BackColor = window::colours::kWindowDark;
    resultPane.BackColor = window::colours::kWindowDark;
    drawButton.Caption = "さっさと占え！";
    slipNumber.Text = "！！！！！";
    fortuneMessage.ForeColor = window::colours::kRed;
    fortuneMessage.Caption = QString("殺").repeated(34);
    punishmentText.Visible = true;
    // onDrawClicked has put the text one height above the pane, so the drop ends near its layout
    // place; the strike sounds only once glide returns.
    glide(punishmentText.Top, dropSpan_);
    closeStrikeSound();
    playStrikeSound();
}

void MainWindow::flight()
{
    drawButton.Caption = "OH NO!!";
    runtime().messageBox("神の怒りを買いました。急いで逃げます＞＞＞＞＞", surface());
    unload();
}
