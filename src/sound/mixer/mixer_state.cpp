// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_state.h"

#include <algorithm>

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
    // A sound that was due counts from when it was due, a moment ago.
    if (!device.due)
        device.startsAt = Clock::now();
    device.waiting = false;
    device.due = false;
    return true;
}

bool startInTime(Shared& s, Device& device, Clock::time_point asked)
{
    if (s.lag == Clock::duration::zero()) {
        device.due = false;
        return start(s, device);
    }
    device.startsAt = asked + s.lag;
    device.waiting = false;
    device.due = true;
    s.lagUntil = std::max(s.lagUntil, device.endsAt());
    return true;
}

}  // namespace sound::mixer
