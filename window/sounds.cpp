/*
 * Sends close and play commands for two wave files in the AppPath() directory; soundStartup must
 * come first, since the other methods build their commands from the paths it stores in st.
 */
#include "window/main_form.h"

#include "sound/media_commands.h"

#include <filesystem>

namespace {

std::string besideProgram(const std::string& directory, const char* file)
{
    // The path operator adds a separator only where needed: "/opt/x" gives "/opt/x/S1.wav".
    return (std::filesystem::path(directory) / file).string();
}

}  // namespace

void MainForm::soundStartup()
{
    st.wavpath1 = besideProgram(AppPath(), "S1.wav");
    st.wavpath2 = besideProgram(AppPath(), "S2.wav");
    closeSound1();
    closeSound2();
}

void MainForm::soundShutdown()
{
    closeSound1();
    closeSound2();
    // The program ends straight after this, without destructors: release the
    // audio output now.
    media_.shutdown();
}

// Close and play share one result field per sound, so each command overwrites the previous result.
void MainForm::closeSound1() { st.mciresult1 = media_.send(sound::command("close", st.wavpath1)); }
void MainForm::playSound1() { st.mciresult1 = media_.send(sound::command("play", st.wavpath1)); }
void MainForm::closeSound2() { st.mciresult2 = media_.send(sound::command("close", st.wavpath2)); }
void MainForm::playSound2() { st.mciresult2 = media_.send(sound::command("play", st.wavpath2)); }
