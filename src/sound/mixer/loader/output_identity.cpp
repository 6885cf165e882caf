// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/output_identity.h"

#include "omikuji/facts.h"

#include <cstdlib>

namespace sound {

void describeToSoundServer()
{
    setenv("PULSE_PROP_application.icon_name", OMIKUJI_APP_ID, 0);
    setenv("PULSE_PROP_media.role", kStreamRole, 0);
}

}  // namespace sound
