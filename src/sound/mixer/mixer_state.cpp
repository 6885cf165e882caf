// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_state.h"

namespace sound::mixer {

bool busy(const Shared& s) { return s.output == Output::kOpening || s.output == Output::kClosing; }

bool start(Shared& s, Device& device)
{
    if (s.allocatedChannels <= device.channel) {
        s.allocatedChannels = Mix_AllocateChannels(s.channelCount);
        if (s.allocatedChannels <= device.channel)
            return false;
    }
    if (Mix_PlayChannel(device.channel, &device.chunk, 0) < 0)
        return false;
    device.askedAt = Clock::now();
    device.waiting = false;
    return true;
}

}  // namespace sound::mixer
