// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the installed program loads on first use. Everything the parts
// need beyond Qt, QCustomPlot and their own code the program itself exports.

#include <QtGlobal>

#include "app/later_parts.h"

extern "C" Q_DECL_EXPORT const LaterParts *tarvelinLaterParts()
{
    static const LaterParts parts = laterPartsTable();
    return &parts;
}
