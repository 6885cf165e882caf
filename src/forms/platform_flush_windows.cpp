// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/platform_flush.h"

#include <windows.h>

namespace forms {

// GDI batches the calling thread's drawing; a frame presented outside the
// event loop goes to the screen now rather than with the next batch.
void flushDisplayConnection() { GdiFlush(); }

}  // namespace forms
