// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QKeyEvent;
class QLabel;
class QString;

// Keyboard and assistive-technology access for the toolkit's text controls
// (panels, labels, static texts, image places), which Qt on its own treats as
// mere text: a control that acts on a click is read as a button that can be
// pressed, a control that shows a bare value is read with what the value means,
// and a control parked outside its window's client area is not read at all.

// Says what the value a control shows means: assistive technology reads the
// control as "meaning: value" ("m: 4"), or the meaning alone while it is empty.
// The text on the screen does not change.
void setValueName(QLabel *control, const QString &meaning);

// The name assistive technology reads for the control: its accessible name if
// one was set, else its text with the meaning of the value, if any.
QString accessibleNameOf(const QLabel *control);

// Installs the accessible interface of the toolkit's text controls; the
// controls call it when they are created.
void useControlAccessibility();

// Space, Enter or Return without modifiers: the keys that press a control.
bool isPressKey(const QKeyEvent *event);

// The keyboard focus frame around `area` of a control that has the focus;
// nothing until the keyboard has moved the focus in its window.

void paintFocusFrame(QLabel *control, QRect area);
