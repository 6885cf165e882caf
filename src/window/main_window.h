// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/command_button.h"
#include "forms/context_menu.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/timer.h"

#include <cstdint>
#include <string>

namespace sound {
class MediaCommands;
}

// The one window of the program: its elements in stacking order (each lies
// above those declared after it in the same container), what it remembers
// between events, and its handlers, each a straight run of property writes.
class MainWindow : public forms::Form {
public:
    MainWindow(forms::Runtime& runtime, sound::MediaCommands& media);

    // The layout's face at the window's size, which its elements without a
    // font of their own use.
    static QFont windowFont();

    forms::IntervalTimer namePoll;
    forms::TextBox slipNumber{*this, "slipNumber"};
    forms::TextBox nameBox{*this, "nameBox"};
    forms::CommandButton drawButton{*this, "drawButton"};
    forms::PictureBox resultPane{*this, "resultPane"};
    forms::Label punishmentText{resultPane, "punishmentText"};
    forms::Label banner{resultPane, "banner"};
    forms::Label paneHeading{resultPane, "paneHeading"};
    forms::Label fortuneTitle{resultPane, "fortuneTitle"};
    forms::Label fortuneMessage{resultPane, "fortuneMessage"};
    forms::Label slipSuffix{*this, "slipSuffix"};
    forms::Label slipPrefix{*this, "slipPrefix"};
    forms::Label nameHint{*this, "nameHint"};
    forms::Label nameCaption{*this, "nameCaption"};

    // The window's context menu (slip_menu.cpp, about.cpp).
    forms::MenuItem copySlip{QStringLiteral("結果をコピー")};
    forms::MenuItem aboutProgram{QStringLiteral("このプログラムについて"), QKeySequence(Qt::Key_F1)};
    forms::ContextMenu slipMenu{*this, {&copySlip, &aboutProgram}};

    // The slip as the window shows it, in one line of text.
    QString slipText() const;

private:
    void layOut();

    // Window events (events.cpp).
    void onLoad();
    void onNamePoll();
    void onNameChanged();
    void onClose();

    // The press of the draw button and its stages (press.cpp, repeat_stages.cpp).
    void onDrawClicked();
    void drawStage();
    void applyFortune(int number);
    void closingNotice();
    void punishment();
    void flight();
    void glide(forms::Property<forms::Twips>& edge, std::int32_t span);

    // The context menu and its commands (slip_menu.cpp, about.cpp).
    void onMenuOpening();
    void onCopySlip();
    void onAbout();

    // The two sounds (sounds.cpp).
    void soundStartup();
    void prepareSounds();
    void soundShutdown();
    void closeDrawSound();
    void playDrawSound();
    void closeStrikeSound();
    void playStrikeSound();

    sound::MediaCommands& media_;

    std::int16_t pressCount_ = 0;  // presses since start-up or the last change of the name
    std::int32_t slideSpan_ = 0;   // twips the banner travels in one draw
    std::int32_t dropSpan_ = 0;    // twips the punishment text drops
    std::int16_t bannerTint_ = 0;  // first random draw of a press, 0 to 9
    std::string drawSoundPath_;
    std::string strikeSoundPath_;
};
