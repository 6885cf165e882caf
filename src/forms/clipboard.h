// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QImage;
class QString;

namespace forms {

// Puts a picture and its text on the clipboard as one item, so that each
// program that it is pasted into takes the kind it understands.
void copyToClipboard(const QImage& picture, const QString& text);

}  // namespace forms
