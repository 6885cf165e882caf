// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "omikuji/facts.h"
#include "sound/output_identity.h"
#include "sound/sound_output.h"

#include <cstdlib>

namespace sound {

// SDL has no hint for the icon, and its PulseAudio driver leaves the role
// out: the PulseAudio client library (and PipeWire's, which stands in for it)
// reads both from the environment as SDL connects, and the server gives the
// client's properties to its streams. Any the user set are kept.
void describeToSoundServer()
{
    setenv("PULSE_PROP_application.icon_name", OMIKUJI_APP_ID, 0);
    setenv("PULSE_PROP_media.role", kStreamRole, 0);
}

}  // namespace sound
