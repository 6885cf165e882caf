// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"
#include "window/colours.h"
#include "window/main_window.h"

// Sets the window's starting state, enables drawing once a name exists, restarts the press count
// when the name changes, and releases the sounds before ending the program.
void MainWindow::onLoad()
{
    fortuneMessage.ForeColor = window::colours::kNavy;
    fortuneMessage.Caption = "まずは、名前を教えてください。";
    fortuneMessage.Width = resultPane.Width;
    banner.Left = -banner.Width;
    paneHeading.Visible = false;
    // Read before Top is overwritten below: the layout's 360 + 1815 gives a drop of 2175 twips.
    dropSpan_ = forms::toInt32(punishmentText.Top + punishmentText.Height);
    slideSpan_ = forms::toInt32(banner.Width + resultPane.Width);
    punishmentText.Top = -punishmentText.Height;
    soundStartup();
}

void MainWindow::onNamePoll()
{
    if (!nameBox.Text->isEmpty())
        drawButton.Enabled = true;
}

void MainWindow::onNameChanged()
{
    pressCount_ = 0;
    drawButton.Caption = "占う";
    prepareSounds();
}

void MainWindow::onClose()
{
    soundShutdown();
    runtime().end();
}
