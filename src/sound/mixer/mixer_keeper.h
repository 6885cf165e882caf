// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/mixer/mixer_state.h"

#include <memory>

namespace sound::mixer {

// The keeper thread opens the output when a "play" asks for it, decodes the
// sounds that came while it was busy, notices when SDL has lost the output
// and closes it, closes it once nothing has played for sleepAfter, and at
// shutdown closes it and ends SDL's audio. It is the only thread that waits
// for SDL to open or close the output, which a stalled output never
// finishes; commands never wait for it, and shutdown waits at most
// kCloseLimit. It holds its own reference, so that the state outlives
// whoever started it.
void keep(std::shared_ptr<Shared> shared);

}  // namespace sound::mixer
