// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class Form;
class Label;
class QWidget;

// What the m and t pickers and the minimal-function table share: no frame,
// a gray ground, and a name for assistive technology in place of a caption.
inline const QColor kPopUpGray{ 128, 128, 128 };

void usePopUpLook(Form &window, const QString &name);

// A value under a picker's digits: centred, red and bold.
Label *makeValueLabel(QWidget *parent, const QString &name, QRect geometry, const QString &caption);
