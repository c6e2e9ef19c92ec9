// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QApplication;
class QImage;
class QWidget;

// The application's own title, in the language the program speaks: the caption
// of its plain message boxes and its task-bar entry.
QString applicationTitle();

// The silver ground of the setup window's captions and of the help texts.
inline const QColor kSilver{ 192, 192, 192 };

// The window font, the title and the icon every window shares, the desktop's
// style, and a bound on the pictures the style keeps. The symbol rows of the
// circuit and error windows line up only with this font, whose digits are
// exactly 6 pixels wide.
void applyApplicationLook(QApplication &app);

// The program's icon at 64 pixels, as its PNG in the icon theme shows it; a
// null image when the program was built without it.
QImage programIcon();

// Makes the widget's text a row of symbols that a pointer or a row of
// one-symbol labels lines up with: the window font with every digit exactly
// 6 pixels wide. Left to itself the font kerns "11" and spaces digits by
// fractions of a pixel, so a long word drifts away from its pointer.
void useSymbolRowFont(QWidget *widget);
