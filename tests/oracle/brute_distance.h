// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace oracle {

// The least weight of a nonzero code word u(x) g(x), deg u < k, of the code of
// g (bit i the coefficient of x^i) with k information symbols, found by trying
// every u(x): 2^k words, one added row each, in Gray-code order. Words up to 64
// symbols.
inline int bruteMinimumDistance(std::uint64_t g, int k)
{
    int least = 64;
    std::uint64_t word = 0;
    for (std::uint64_t i = 1; i < (std::uint64_t{ 1 } << k); ++i) {
        word ^= g << std::countr_zero(i);
        least = std::min(least, std::popcount(word));
    }
    return least;
}

} // namespace oracle
