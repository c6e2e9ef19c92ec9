// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialog_parts.h"

#include <QDialog>
#include <QLabel>

// Gives a dialog its name, title and modality and makes its explaining label, which the dialog
// owns as parent but which joins no layout here, so the caller has to place it.
QLabel *setUpExplainedDialog(QDialog &dialog, const char *objectName, const QString &title,
                             const QString &explanation, int explanationWidth)
{
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(title);
    dialog.setModal(true);
    auto *label = new QLabel(explanation, &dialog);
    label->setObjectName(QStringLiteral("explanation"));
    label->setWordWrap(true);
    label->setFixedWidth(explanationWidth);
    return label;
}
