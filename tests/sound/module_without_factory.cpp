// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// A loadable module that holds no audio output.
extern "C" int omikuji_no_audio_output_here() { return 0; }
