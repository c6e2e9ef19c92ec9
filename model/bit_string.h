// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text of the characters '0' and '1'. For a polynomial the first character is
// the coefficient of the highest power; for a sequence of symbols it is the
// first symbol entered, sent or received.
using BitString = std::string;

// Whether the text holds no character other than '0' and '1'.
bool isBits(std::string_view text);

// The symbol '0' or '1' as the integer 0 or 1.
constexpr int digit(char symbol)
{
    return symbol - '0';
}

// The term x^power as the program writes it: "1", "x", "x^5".
std::string powerTerm(int power);

// The terms of the polynomial whose digits are `bits`, the last one standing
// for x^lowestPower: "x^6 + x^3 + x + 1"; "0" when every digit is 0.
std::string polynomialTerms(std::string_view bits, int lowestPower = 0);

// Why the generator polynomial g (highest power first) cannot drive a circuit
// whose coefficients fit `maxCoefficients` places; no value when it can. A
// circuit needs at least one stage, so g must have degree 1 or more, and its
// leading coefficient must be 1.
std::optional<std::string> generatorError(std::string_view g, int maxCoefficients);
