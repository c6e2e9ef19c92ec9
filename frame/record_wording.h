// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "model/lab_wording.h"

// The words of the lab record, the answer key and the practice score, which
// the protocol, the reports and the result window share, in the language the
// program speaks.
QString recordText(LabText text);

// The same words for the model's tables, as UTF-8.
LabWording recordWording();
