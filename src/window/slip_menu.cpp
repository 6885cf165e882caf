// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/clipboard.h"
#include "window/main_window.h"

#include <QStringList>

void MainWindow::onMenuOpening() { copySlip.Enabled = !slipNumber.Text->isEmpty(); }

void MainWindow::onCopySlip() { forms::copyToClipboard(clientAreaImage(), slipText()); }

// The number line, then the title (天誅！ covers the title where it has
// fallen), then the message, apart by ideographic spaces; an empty title,
// as after a first draw of the number without a row, is left out.
QString MainWindow::slipText() const
{
    QStringList parts{slipPrefix.Caption + slipNumber.Text + slipSuffix.Caption};
    const QString title = punishmentText.Visible ? punishmentText.Caption : fortuneTitle.Caption;
    for (const QString& part : {title, fortuneMessage.Caption()}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QChar(0x3000));
}
