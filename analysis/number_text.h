// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QLocale>
#include <QString>

#include "model/big_count.h"

// Numbers as the language the program speaks writes them: a decimal comma and
// spaces between thousands in Russian, a point and commas in English.
QLocale numberLocale();

QString count(std::uint64_t value);
// A count of any size with the digit groups of the language.
QString count(const BigCount &value);

// "⁻¹²" for -12.
QString superscript(int value);

// Three significant digits, a power of ten for what is not between 0.01 and 1:
// "0,0123", "1,27·10⁻⁵" in Russian.
QString probability(double value);
