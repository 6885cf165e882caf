// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/pacer.h"
#include "forms/runtime.h"
#include "fortune/fortune_table.h"
#include "window/colours.h"
#include "window/main_window.h"
#include "window/press_stage.h"
#include "window/slip_number.h"

#include <cmath>

namespace {

// Banner and drop moves per second: one twip each, so the banner crosses the
// pane in about a second and a half on any machine and display.
constexpr double kMovesPerSecond = 7200.0;

}  // namespace

void MainWindow::onDrawClicked()
{
    punishmentText.Top = -punishmentText.Height;
    punishmentText.Visible = false;

    switch (window::pressStage(pressCount_)) {
    case window::PressStage::kDraw: drawStage(); break;
    case window::PressStage::kClosingNotice: closingNotice(); break;
    case window::PressStage::kPunishment: punishment(); break;
    case window::PressStage::kFlight: flight(); break;
    }

    pressCount_ = static_cast<std::int16_t>(pressCount_ + 1);
    paneHeading.Visible = true;
    banner.Left = -banner.Width;
    resultPane.announce();
}

void MainWindow::drawStage()
{
    runtime().randomize();
    bannerTint_ = static_cast<std::int16_t>(std::floor(runtime().random() * 10));
    closeDrawSound();
    playDrawSound();
    banner.BackColor = window::colours::kBannerTints[bannerTint_ % 4];
    fortuneMessage.Visible = false;
    fortuneTitle.Visible = false;
    glide(banner.Left, slideSpan_);
    fortuneMessage.Visible = true;
    fortuneTitle.Visible = true;
    BackColor = window::colours::kWindowLight;
    resultPane.BackColor = window::colours::kWhite;
    fortuneTitle.ForeColor = window::colours::kTitleText;
    fortuneMessage.ForeColor = window::colours::kNavy;
    runtime().randomize();
    slipNumber.Text = window::slipText(runtime().random());
    applyFortune(window::fortuneNumber(slipNumber.Text));
}

void MainWindow::applyFortune(int number)
{
    const std::optional<fortune::Row> row = fortune::lookup(number);
    if (!row)
        return;
    switch (row->effect) {
    case fortune::Effect::kNone: break;
    case fortune::Effect::kGreenTitle: fortuneTitle.ForeColor = window::colours::kGreen; break;
    case fortune::Effect::kRedTitle: fortuneTitle.ForeColor = window::colours::kRed; break;
    case fortune::Effect::kBlackout:
        fortuneTitle.ForeColor = window::colours::kRed;
        fortuneMessage.ForeColor = window::colours::kRed;
        BackColor = window::colours::kWindowDark;
        resultPane.BackColor = window::colours::kWindowDark;
        break;
    }
    fortuneTitle.Caption = QString::fromUtf8(row->title);
    fortuneMessage.Caption = QString::fromUtf8(row->message);
    if (row->effect == fortune::Effect::kBlackout) {
        closeStrikeSound();
        playStrikeSound();
    }
}

// Moves an edge one twip at a time, span + 1 times, without returning to the
// event loop: the press keeps the thread while the pacer shows its frames.
void MainWindow::glide(forms::Property<forms::Twips>& edge, std::int32_t span)
{
    forms::Pacer pace(runtime(), kMovesPerSecond);
    for (std::int32_t step = 0; step <= span; ++step) {
        edge = edge + 1;
        pace.step();
    }
}
