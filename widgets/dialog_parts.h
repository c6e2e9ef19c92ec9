// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialog;
class QLabel;
class QString;

// Makes `dialog` a modal dialog with its name and title, and returns the
// sentence for its top that says what the dialog is for, wrapped to the
// given width (the dialog's layout would otherwise stretch it to one line).
QLabel *setUpExplainedDialog(QDialog &dialog, const char *objectName, const QString &title,
                             const QString &explanation, int explanationWidth);
