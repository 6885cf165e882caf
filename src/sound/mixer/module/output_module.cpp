// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/loader/output_module.h"

#include "sound/mixer/mixer_media.h"

extern "C" __attribute__((visibility("default"))) sound::MediaCommands* omikuji_open_audio_output()
{
    return sound::openMixerOutput().release();
}
