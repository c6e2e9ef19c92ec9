// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/bit_string.h"

// Checks a text of binary digits as a generator polynomial and writes such digits as a sum of
// powers of x. generatorError returns the message of the first check that fails, so the order of
// its checks decides what the user reads.
bool isBits(std::string_view text)
{
    return text.find_first_not_of("01") == std::string_view::npos;
}

std::optional<std::string> generatorError(std::string_view g, int maxCoefficients)
{
    // isBits accepts an empty text and front() needs a character, so this check comes first.
    if (g.empty())
        return "the generator polynomial is empty";
    if (!isBits(g))
        return "the generator polynomial holds a character other than 0 and 1";
    if (g.front() != '1')
        return "the generator polynomial does not begin with 1";
    if (g.size() < 2)
        return "the generator polynomial has degree 0: the circuit needs at least one stage";
    if (g.size() > static_cast<std::size_t>(maxCoefficients))
        return "the generator polynomial is longer than " + std::to_string(maxCoefficients) + " symbols";
    return std::nullopt;
}

std::string powerTerm(int power)
{
    if (power == 0)
        return "1";
    if (power == 1)
        return "x";
    return "x^" + std::to_string(power);
}

std::string polynomialTerms(std::string_view bits, int lowestPower)
{
    std::string text;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] != '1')
            continue;
        if (!text.empty())
            text += " + ";
        // With lowestPower 0, "1011" takes powers 3, 1 and 0.
        text += powerTerm(lowestPower + static_cast<int>(bits.size() - 1 - i));
    }
    return text.empty() ? "0" : text;
}
