// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/burst_entry.h"

namespace BurstEntry {

// Turns two typed entries into a burst, stopping at the first that fails, and expands a burst into
// the zero-based places it puts in error.
Reading read(std::string_view length, std::string_view first, int n)
{
    Reading reading;
    const int most = n < 1 ? 0 : n;
    const Entry<int> b = parseInteger(length, 1, most);
    if (!b.ok()) {
        reading.problem = b.problem;
        return reading;
    }
    const Entry<int> start = parseInteger(first, 1, most);
    if (!start.ok()) {
        reading.field = Field::First;
        reading.problem = start.problem;
        return reading;
    }
    reading.burst = Burst{ *b.value, *start.value };
    return reading;
}

std::vector<int> places(int n, Burst burst, bool allBetween, std::uint64_t between)
{
    std::vector<int> result;
    if (n < 1 || burst.length < 1 || burst.length > n || burst.first < 1 || burst.first > n)
        return result;
    for (int j = 0; j < burst.length; ++j) {
        const bool end = j == 0 || j == burst.length - 1;
        // At j = 0 `end` already decides, so the shift is never negative; the bound on j keeps it
        // at 62 or less.
        const bool inError = end || allBetween || (j <= 63 && ((between >> (j - 1)) & 1));
        // Wraps past the end: n = 7, first = 6, length = 3 covers 5, 6, 0.
        if (inError)
            result.push_back((burst.first - 1 + j) % n);
    }
    return result;
}

} // namespace BurstEntry
