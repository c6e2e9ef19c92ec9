// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QString>

#include "model/lab_record.h"

// The model is plain C++ and writes its texts (the verdicts, the lab record's
// titles, headings and words) in Russian; these put them into the language the
// program speaks.
QString modelText(std::string_view text);
LabWording labWording();
