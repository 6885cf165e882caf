#include "tests/sound/wave_files.h"
#include "tests/support/draws.h"
#include "tests/support/main_form_fixture.h"

#include <QDir>

namespace {

// The real audio output (SDL's dummy driver here) with the sound files beside
// the program replaced by broken ones: sounds may fail, the draws may not.
TEST(BadSoundFiles, DrawsShowTheirFortunesWhateverTheFilesHold)
{
    using namespace sound_test;
    const struct {
        const char* what;
        std::string bytes;  // empty: no file at all
        bool plays;
    } cases[] = {
        {"missing", {}, false},
        {"empty", std::string("\0", 0), false},
        {"truncated", waveBytes({}, pcm16(tone(4410, {440, 660}, 8000))).substr(0, 30), false},
        {"not a wave file", std::string(4096, 'x'), false},
        {"8-bit 48 kHz mono", waveBytes({48000, 1, 8}, std::string(4800, '\x80')), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto media = sound::openMixer();  // the shut-down at the end releases it
        TempDir dir;
        if (c.what != std::string("missing")) {
            writeFile(dir / "S1.wav", c.bytes);
            writeFile(dir / "S2.wav", c.bytes);
        }
        TestRuntime runtime;
        runtime.directory = dir.path().string();
        MainForm form(runtime, *media);
        fortune::attach(form);
        form.Load();
        form.txtname.lineEdit()->setText("ごろう");
        form.Timer1.Timer();

        queueDraw(runtime.values, 0, 186);
        form.uranau1.Click();
        EXPECT_EQ(form.L1.Caption(), "超凶");
        EXPECT_EQ(form.BackColor, forms::kButtonText);
        EXPECT_EQ(form.st.mciresult1 == sound::kOk, c.plays);
        EXPECT_EQ(form.st.mciresult2 == sound::kOk, c.plays);

        form.st.clicks = 10;
        form.uranau1.Click();
        EXPECT_EQ(form.Label2.Top, 361.0f) << "the punishment ran to its end";
        EXPECT_THROW(form.main_Unload(), ProgramEnded);
    }
}

}  // namespace
