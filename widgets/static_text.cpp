// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/static_text.h"

#include "widgets/accessibility.h"

// Turns the requested border into a QFrame style one pixel wide. The border is stored only to be
// read back, so a later setFrameStyle call would change the frame but not what border() returns.
StaticText::StaticText(QWidget *parent, const QString &text, Border border)
    : QLabel(text, parent), m_border(border)
{
    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Border::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    useControlAccessibility();
}
