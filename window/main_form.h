#pragma once

#include "window/forms/command_button.h"
#include "window/forms/form.h"
#include "window/forms/label.h"
#include "window/forms/picture_box.h"
#include "window/forms/text_box.h"
#include "window/forms/timer.h"
#include "window/state.h"

namespace sound {
class MediaCommands;
}

// The one window of the program, its elements in stacking order, and what it
// remembers. Its handlers are members, each a straight run of property writes.
class MainForm : public forms::Form {
public:
    MainForm(forms::Runtime& runtime, sound::MediaCommands& media);

    forms::IntervalTimer Timer1{"Timer1"};
    forms::TextBox Te{*this, "Te"};
    forms::TextBox txtname{*this, "txtname"};
    forms::CommandButton uranau1{*this, "uranau1"};
    forms::PictureBox kemado{*this, "kemado"};
    forms::Label Label2{kemado, "Label2"};
    forms::Label Labell{kemado, "Labell"};
    forms::Label kekk{kemado, "kekk"};
    forms::Label L1{kemado, "L1"};
    forms::Label lest{kemado, "lest"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Lad{*this, "Lad"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label1{*this, "Label1"};

    WindowState st;

    // Window events (window/main_events.cpp).
    void main_Load();
    void Timer1_Timer();
    void txtname_Change();
    void main_Unload();

    // The press of the draw button and its stages (fortune/).
    void uranau1_Click();

private:
    void drawStage();
    void applyFortune(int number);
    void closingNotice();
    void punishment();
    void flight();

    // The two sounds (window/sounds.cpp).
    void soundStartup();
    void soundShutdown();
    void closeSound1();
    void playSound1();
    void closeSound2();
    void playSound2();

    void layOut();

    sound::MediaCommands& media_;
};
