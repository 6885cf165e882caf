// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/sound_output.h"

#include "base/program_directory.h"
#include "omikuji/facts.h"
#include "sound/mixer/loader/output_loader.h"

#include <filesystem>
#include <string>

namespace sound {

std::unique_ptr<MediaCommands> openSoundOutput()
{
    const std::string directory = base::programDirectory();
    // Without the program's own folder there is nowhere safe to load the
    // module from: the loader then plays silently and says why.
    return openOutputLoader(
        directory.empty() ? std::string() : (std::filesystem::path(directory) / OMIKUJI_AUDIO_MODULE).string());
}

}  // namespace sound
