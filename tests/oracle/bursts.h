// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bursts of errors tried one by one: every burst at every start, its syndrome
// summed place by place from the oracle's own remainders of x^i.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <vector>

#include "oracle/gf2.h"

namespace oracle {

// x^i mod g for i = 0 .. n - 1, bit j the coefficient of x^j, by the oracle's
// long division.
inline std::vector<std::uint64_t> monomialSyndromes(const gf2::Poly &g, int n)
{
    std::vector<std::uint64_t> syndromes;
    gf2::Poly power{ 1 };
    for (int i = 0; i < n; ++i) {
        const gf2::Poly rest = gf2::remainder(power, g);
        std::uint64_t bits = 0;
        for (std::size_t j = 0; j < rest.size(); ++j)
            bits |= static_cast<std::uint64_t>(rest[j]) << j;
        syndromes.push_back(bits);
        power = gf2::multiply(rest, gf2::monomial(1));
    }
    return syndromes;
}

struct BurstCount
{
    std::uint64_t bursts = 0;
    std::uint64_t undetected = 0;
    std::uint64_t endAround = 0;
    std::uint64_t endAroundUndetected = 0;
};

// counts[b - 1] for b = 1 .. maxLength: at each of the n starts, every pattern
// of b places with the first and the last in error; a start past n - b wraps
// round to the word's start. The free places are walked in Gray-code order,
// one place flipped from one pattern to the next.
inline std::vector<BurstCount> bruteBurstCounts(const gf2::Poly &g, int n, int maxLength)
{
    const std::vector<std::uint64_t> syndrome = monomialSyndromes(g, n);
    std::vector<BurstCount> counts(static_cast<std::size_t>(maxLength));
    for (int b = 1; b <= maxLength; ++b) {
        BurstCount &count = counts[static_cast<std::size_t>(b - 1)];
        for (int start = 0; start < n; ++start) {
            const auto place = [&](int offset) {
                return syndrome[static_cast<std::size_t>((start + offset) % n)];
            };
            const bool wraps = start + b > n;
            std::uint64_t current = b == 1 ? place(0) : place(0) ^ place(b - 1);
            const std::uint64_t patterns = b <= 2 ? 1 : std::uint64_t{ 1 } << (b - 2);
            for (std::uint64_t i = 0; i < patterns; ++i) {
                (wraps ? count.endAround : count.bursts) += 1;
                if (current == 0)
                    (wraps ? count.endAroundUndetected : count.undetected) += 1;
                if (i + 1 < patterns)
                    current ^= place(1 + std::countr_zero(i + 1));
            }
        }
    }
    return counts;
}

// The greatest b for which the bursts of length <= b (end-around ones too when
// asked) have syndromes different from one another's and from 0's. Bursts are
// added length by length, each kept as the set of its places, so that one
// pattern reached from two starts is one pattern.
inline int bruteBurstAbility(const gf2::Poly &g, int n, bool endAround)
{
    const std::vector<std::uint64_t> syndrome = monomialSyndromes(g, n);
    std::map<std::uint64_t, std::vector<int>> seen;
    for (int b = 1; b <= n; ++b) {
        const int starts = endAround ? n : n - b + 1;
        for (int start = 0; start < starts; ++start) {
            const std::uint64_t patterns = b <= 2 ? 1 : std::uint64_t{ 1 } << (b - 2);
            for (std::uint64_t free = 0; free < patterns; ++free) {
                std::vector<int> places{ start % n };
                for (int j = 1; j + 1 < b; ++j)
                    if ((free >> (j - 1)) & 1)
                        places.push_back((start + j) % n);
                if (b >= 2)
                    places.push_back((start + b - 1) % n);
                std::uint64_t sum = 0;
                for (int p : places)
                    sum ^= syndrome[static_cast<std::size_t>(p)];
                std::sort(places.begin(), places.end());
                if (sum == 0)
                    return b - 1;
                const auto [where, added] = seen.emplace(sum, places);
                if (!added && where->second != places)
                    return b - 1;
            }
        }
    }
    return n;
}

} // namespace oracle
