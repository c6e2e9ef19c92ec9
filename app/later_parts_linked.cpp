// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/later_parts.h"

const LaterParts *laterParts(QString *)
{
    static const LaterParts parts = laterPartsTable();
    return &parts;
}
