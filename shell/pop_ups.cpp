// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pop_ups.h"

#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/label.h"

// Gives a pop-up form its gray ground and accessible name, and builds the value labels whose texts
// the pickers later replace; neither function keeps any state between calls.
void usePopUpLook(Form &window, const QString &name)
{
    window.setAccessibleName(name);
    setBackground(&window, kPopUpGray);
}

Label *makeValueLabel(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    Label *label = makeLabel(parent, name, geometry, caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFontColour(Qt::red);
    setBold(label);
    return label;
}
