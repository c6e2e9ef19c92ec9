// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/bit_string.h"

bool isBits(std::string_view text)
{
    return text.find_first_not_of("01") == std::string_view::npos;
}

std::optional<std::string> generatorError(std::string_view g, int maxCoefficients)
{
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
