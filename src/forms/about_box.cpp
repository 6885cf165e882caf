// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/about_box.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {

// Makes the box on the heap and opens it without waiting; WA_DeleteOnClose frees it once it is
// dismissed, so the caller keeps no pointer.
void showAboutBox(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Otherwise Qt could take text that looks like HTML for markup.
    box->setTextFormat(Qt::PlainText);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        box->setIconPixmap(icon.pixmap(64));
    box->open();
}

}  // namespace forms
