// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QString>

#include "model/lab_record.h"

// A text the model wrote (UTF-8: a word of bits, a polynomial, a number) as
// Qt shows it.
inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The model is plain C++ and writes its texts (the verdicts, the lab record's
// titles, headings and words) in Russian; these put them into the language the
// program speaks.
QString modelText(std::string_view text);
LabWording labWording();
