// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

bool installToolkitTranslation(QCoreApplication& app, const char* locale)
{
    // installTranslator() takes no ownership, so the application as parent keeps the translator
    // alive for as long as its texts are looked up.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QString::fromLatin1(locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    // A translator that did not load or install goes now rather than lingering until the
    // application ends.
    delete translator;
    return false;
}

}  // namespace forms
