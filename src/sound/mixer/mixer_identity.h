// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace sound {

// Hands the names and the role of output_identity.h to SDL. To be called
// before SDL's audio is initialised, on the thread that initialises it.
void nameTheOutput();

}  // namespace sound
