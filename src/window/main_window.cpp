// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "window/main_window.h"

#include "window/colours.h"
#include "window/faces.h"

#include <QFont>

namespace {

// The layout's face at a size in points. Where the system has no font of that
// name it would be mapped to a Latin face, so it is given Japanese gothic
// substitutes explicitly.
QFont face(qreal points)
{
    static const QString family = [] {
        QString name = QStringLiteral("ＭＳ Ｐゴシック");
        QFont::insertSubstitutions(name, window::japaneseSubstitutes());
        return name;
    }();
    return forms::layoutFont(family, points);
}

}  // namespace

QFont MainWindow::windowFont() { return face(9.75); }

MainWindow::MainWindow(forms::Runtime& runtime, sound::MediaCommands& media)
    : Form(runtime, QStringLiteral("mainWindow")), media_(media)
{
    layOut();
    Load = [this] { onLoad(); };
    Unload = [this] { onClose(); };
    namePoll.Timer = [this] { onNamePoll(); };
    nameBox.Change = [this] { onNameChanged(); };
    drawButton.Click = [this] { onDrawClicked(); };
    slipMenu.Opening = [this] { onMenuOpening(); };
    copySlip.Click = [this] { onCopySlip(); };
    aboutProgram.Click = [this] { onAbout(); };
}

void MainWindow::layOut()
{
    Caption = "必殺！！ＤＯＳ／Ｖ投げっっ！！！\u3000\u3000\u3000\u3000\u3000\u3000ぐはぁっ";
    ForeColor = window::colours::kBlack;
    BackColor = window::colours::kWindowLight;

    // Places in twips within the container (the window's own is its client
    // area), and font sizes in points.
    const struct {
        forms::Element& element;
        forms::Twips left, top, width, height;
        qreal points;
    } places[] = {
        {*this, 0, 0, 7035, 4305, 9.75},
        {slipNumber, 1680, 3480, 1575, 375, 14.25},
        {nameBox, 1080, 120, 3495, 495, 15.75},
        {drawButton, 3840, 3240, 3135, 975, 24},
        {resultPane, 0, 720, 6975, 2415, 9.75},
        {punishmentText, 360, 360, 6255, 1815, 72},
        {banner, 1080, 960, 3840, 960, 48},
        {paneHeading, 2640, 0, 1575, 375, 18},
        {fortuneTitle, 360, 360, 6255, 1815, 72},
        {fortuneMessage, 0, 2040, 6855, 375, 9.75},
        {slipSuffix, 3240, 3480, 375, 375, 18},
        {slipPrefix, 120, 3480, 1695, 375, 18},
        {nameHint, 4560, 120, 2415, 495, 24},
        {nameCaption, 0, 120, 975, 495, 24},
    };
    for (const auto& p : places) {
        p.element.place(p.left, p.top, p.width, p.height);
        p.element.setFont(face(p.points));
    }

    // Every label but the banner lets what lies below it show through.
    for (forms::Label* label : {&punishmentText, &paneHeading, &fortuneTitle, &fortuneMessage, &slipSuffix, &slipPrefix,
             &nameHint, &nameCaption})
        label->setTransparent(true);
    for (forms::Label* label : {&punishmentText, &paneHeading, &fortuneTitle, &fortuneMessage})
        label->setCentred(true);

    punishmentText.Caption = "天誅！";
    punishmentText.ForeColor = window::colours::kRed;
    banner.Caption = "抽選中！";
    banner.BackColor = window::colours::kMagenta;
    banner.setAutoSize(true);
    paneHeading.Caption = "結果の窓";
    fortuneTitle.ForeColor = window::colours::kBlack;
    fortuneMessage.ForeColor = window::colours::kNavy;
    slipSuffix.Caption = "号";
    slipPrefix.Caption = "おみくじ第";
    nameHint.Caption = "←入力せよ";
    nameCaption.Caption = "名前";

    namePoll.Interval = 10;

    slipNumber.Enabled = false;
    slipNumber.setCentred(true);
    // The substitute face's digits are wider than the layout's: condensed a
    // little, the longest slip number still shows whole in the narrow box.
    QFont digits = face(14.25);
    digits.setStretch(90);
    slipNumber.setFont(digits);

    drawButton.Caption = "占う";
    drawButton.Enabled = false;

    resultPane.BackColor = window::colours::kWhite;
    resultPane.ForeColor = forms::kWindowText;
    resultPane.TabStop = false;

    // Labels never take the focus, and the button starts disabled, so the
    // name box holds it when the window opens.
    setTabOrder({&drawButton, &nameBox, &slipNumber});
    setDefaultButton(drawButton);

    // What a screen reader says for the two boxes, and the pane it reads out
    // when a press has ended.
    nameCaption.setBuddy(nameBox);
    slipPrefix.setBuddy(slipNumber);
    slipSuffix.setBuddy(slipNumber);
    resultPane.setLive(true);
}
