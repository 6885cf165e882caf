// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/soak.h"

#include "forms/runtime.h"
#include "fortune/fortune_table.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "sound/sound_output.h"
#include "tests/support/draws.h"
#include "tests/support/recording_media.h"
#include "tests/support/test_runtime.h"
#include "window/colours.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Drives the main window through numbered presses and compares its state after each with what the
// press should leave. The expected state follows from the press's place in a cycle of eleven and
// from the random values queued for it. Differences are collected as fault texts rather than
// ending the run, and sounds are judged from the commands that the recording output kept since the
// last clear. Memory and time are read around the loop.
constexpr int kPressesAName = 11;

// sendEvent delivers at once, so the button's handlers have run by the time this returns. The
// release names the left button as the cause but no button as still held, as Qt reports a real
// one.
void click(QWidget* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &up);
}

// Collects what a press left different from what it must leave.
class Check {
public:
    Check(std::vector<std::string>& faults, int press) : faults_(faults), press_(press) { }

    template <typename T, typename U> void equal(const char* what, const T& seen, const U& wanted)
    {
        if (!(seen == wanted))
            faults_.push_back("press " + std::to_string(press_) + ": " + what + " is wrong");
    }

private:
    std::vector<std::string>& faults_;
    int press_;
};

// Whether SDL's audio thread runs, which it does once the output is open.
bool outputOpen()
{
    // Linux lists one entry here for each thread of the process, and its comm file holds the
    // thread's name.
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return false;
    bool found = false;
    while (const dirent* task = readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        // Once a match is found, the short circuit skips further reads. A comm file that cannot be
        // read, as when its thread has just ended, counts as no match.
        found = found || (std::getline(comm, name) && name.starts_with("SDLAudio"));
    }
    closedir(tasks);
    return found;
}

}  // namespace

std::size_t residentBytes()
{
    // statm counts in pages, its second field being the resident ones: 25,600 pages of 4,096 bytes
    // give 104,857,600. A failed read gives 0.
    unsigned long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu %lu", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

SoakFigures soak(int presses, const std::function<void(MainWindow&, int)>& afterPress)
{
    // Must be set before the output opens, since SDL picks its driver from the environment when
    // audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoakFigures figures;
    // Declared before media, which keeps a pointer to it, so it is destroyed later.
    const auto output = sound::openSoundOutput();
    RecordingMedia media(*output);
    TestRuntime runtime;
    runtime.directory = forms::programDirectory();  // the build's S1.wav and S2.wav
    const std::string drawSound = runtime.dataFile(OMIKUJI_DRAW_SOUND);
    const std::string strikeSound = runtime.dataFile(OMIKUJI_STRIKE_SOUND);
    // Looks up the first matching command and takes the result at the same index, so a sound that
    // was asked for but refused counts as not played.
    const auto played = [&media](const std::string& path) {
        const std::string play = sound::command("play", path);
        for (std::size_t i = 0; i < media.commands.size(); ++i)
            if (media.commands[i] == play)
                return media.results[i] == sound::kOk;
        return false;
    };

    MainWindow window(runtime, media);
    window.show();
    // A real X server maps the window and its window manager frames it first.
    const auto shown = std::chrono::steady_clock::now();
    // Gives up after five seconds and goes on with the presses even if the window is still not
    // exposed.
    while (!window.surface()->windowHandle()->isExposed()
        && std::chrono::steady_clock::now() - shown < std::chrono::seconds(5))
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    // The fixed seed gives the same slips and tints on each run with the same standard library.
    std::mt19937_64 draws(20261220);
    std::uniform_int_distribution<long> slips(0, 999'999'999);
    std::uniform_int_distribution<int> tints(0, 9);
    // Expected texts live outside the loop because some presses leave the title or message as it
    // was.
    QString title = window.fortuneTitle.Caption, message = window.fortuneMessage.Caption;

    figures.residentAtStart = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    for (int press = 1; press <= presses; ++press) {
        // Press 11 gives stage 11, and press 12 gives stage 1 with a new name.
        const int stage = (press - 1) % kPressesAName + 1;  // 1 to 11 under one name
        if (stage == 1) {
            window.nameBox.lineEdit()->setText(QStringLiteral("なまえ%1").arg(press));
            // Runs the poll's handler directly, so the new name is noticed without waiting for the
            // timer.
            window.namePoll.Timer();
        }
        // On presses 2, 24, 46 and so on the slip is moved to row 186 of its block of 200:
        // 123,456,789 has remainder 189 and becomes 123,456,786.
        long slip = slips(draws);
        // The second draw of every other name is the black-out row, so that
        // each run goes from the dark window back to the light one both ways.
        if (stage == 2 && press % (2 * kPressesAName) == 2)
            slip = slip - slip % 200 + 186;
        const int tint = tints(draws);
        // Later stages queue nothing, so a draw there would make the runtime throw.
        if (stage <= 3)
            queueDraw(runtime.values, tint, slip);
        // Cleared together, because played() pairs the two lists by index.
        media.commands.clear();
        media.results.clear();
        click(window.drawButton.button());
        QApplication::processEvents();

        Check check(figures.faults, press);
        // Anything left in the queue means that the press used fewer values than a draw takes.
        check.equal("the random values used", runtime.values.size(), 0u);
        check.equal("the banner's place", window.banner.Left(), -window.banner.Width);
        check.equal("the heading", window.paneHeading.Visible(), true);
        if (stage <= 3) {
            // Where the lookup finds no row, the window is expected to keep the previous title and
            // message.
            if (const auto row = fortune::lookup(int(slip % 200))) {
                title = QString::fromUtf8(row->title);
                message = QString::fromUtf8(row->message);
            }
            check.equal("the slip number", window.slipNumber.Text(), QString::number(slip));
            check.equal("the banner's colour", window.banner.BackColor(), window::colours::kBannerTints[tint % 4]);
            check.equal("the button", window.drawButton.Caption(), QStringLiteral("占う"));
            check.equal("the draw sound", played(drawSound), true);
            // Compared with a condition, so a strike on any other row is a fault too.
            check.equal("the strike sound", played(strikeSound), slip % 200 == 186);
            check.equal("the window", window.BackColor(),
                slip % 200 == 186 ? window::colours::kWindowDark : window::colours::kWindowLight);
            check.equal("the pane", window.resultPane.BackColor(),
                slip % 200 == 186 ? window::colours::kWindowDark : window::colours::kWhite);
        } else if (stage < kPressesAName) {
            title = QStringLiteral("おしまい");
            message = QStringLiteral("一日に何度も見ると「天誅！」ですよ。");
            check.equal("the slip number", window.slipNumber.Text(), QStringLiteral("？？？？？"));
            check.equal("the button", window.drawButton.Caption(), QStringLiteral("それでも占う"));
            check.equal("the sounds", media.commands.size(), 0u);
        } else {
            // Only the message changes here; the expected title is still the one set at stages 4
            // to 10.
            message = QString(QStringLiteral("殺")).repeated(34);
            check.equal("the slip number", window.slipNumber.Text(), QStringLiteral("！！！！！"));
            check.equal("the button", window.drawButton.Caption(), QStringLiteral("さっさと占え！"));
            check.equal("the window", window.BackColor(), window::colours::kWindowDark);
            check.equal("the strike sound", played(strikeSound), true);
        }
        check.equal("the punishment text", window.punishmentText.Visible(), stage == kPressesAName);
        check.equal("the punishment's drop", window.punishmentText.Top(), stage == kPressesAName ? 361.0f : -1815.0f);
        check.equal("the title", window.fortuneTitle.Caption(), title);
        check.equal("the message", window.fortuneMessage.Caption(), message);
        ++figures.presses;

        // Runs after the checks, so whatever it does to the window can only show in later presses.
        if (afterPress)
            afterPress(window, press);
        // Reached once; a run of fewer than eleven presses leaves residentAfterFirstCycle at 0.
        if (press == kPressesAName) {
            // The output opens on the mixer's own thread, which on a busy
            // machine may come after the first cycle: what it takes once is
            // not growth. The strike of the eleventh press keeps it open.
            for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                !outputOpen() && std::chrono::steady_clock::now() < giveUp;)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            figures.residentAfterFirstCycle = residentBytes();
        }
    }
    // The time includes the afterPress calls and the wait for the output.
    figures.elapsed = std::chrono::steady_clock::now() - start;
    figures.residentAtEnd = residentBytes();
    // Shut down only after the last memory reading, so that reading is taken with the output still
    // in use, like the one after the first cycle.
    output->shutdown();
    return figures;
}
