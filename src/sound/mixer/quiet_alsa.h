// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace sound {

// On a machine without a sound card the ALSA library writes several lines of
// diagnostics to stderr while SDL probes it and opens its output. SDL shares
// the library instance loaded here, so a quiet error handler installed for the
// scope keeps the failure down to the mixer's own one line. Without the
// library nothing is needed.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

}  // namespace sound
