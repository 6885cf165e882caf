// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;

namespace forms {

// Loads Qt's own translation for the given locale (e.g. "ja"), where one is
// installed, so the toolkit's standard texts match the program's language.
bool installToolkitTranslation(QCoreApplication& app, const char* locale);

}  // namespace forms
