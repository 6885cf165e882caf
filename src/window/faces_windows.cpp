// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "window/faces.h"

#include <QFont>
#include <QFontDatabase>

namespace window {

// A Japanese Windows has the layout's face itself. Other installs have the
// faces Windows ships for Japanese, under their English names; a machine
// without them (such as wine) still has whatever Japanese face it holds, which
// come last so that the system's own win.
QStringList japaneseSubstitutes()
{
    QStringList faces{QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
        QStringLiteral("Meiryo"), QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
        QStringLiteral("Noto Sans CJK JP")};
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!faces.contains(family) && !family.startsWith(u'@') && !QFontDatabase::isFixedPitch(family))
            faces.append(family);
    }
    // Latin text in a face without the glyph falls back to the system's
    // dialog face, which wine maps to whatever serif it finds: name a sans one.
    QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg 2"),
        {QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Liberation Sans")});
    return faces;
}

}  // namespace window
