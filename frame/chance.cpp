// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/chance.h"

#include <QRandomGenerator>

// A function-local static seeds one shared generator from Qt's global one on first use.
QRandomGenerator &chance()
{
    static QRandomGenerator generator(QRandomGenerator::global()->generate());
    return generator;
}
