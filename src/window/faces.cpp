// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "window/faces.h"

namespace window {

// The two Japanese gothic faces Debian packages (fonts-ipafont-gothic,
// fonts-noto-cjk); fontconfig itself would pick a Latin face.
QStringList japaneseSubstitutes() { return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")}; }

}  // namespace window
