// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Words of symbols for the engine tests: every word of a width in turn, seeded
// random words, and std::string shown in full when a comparison fails.

#include <QTest>

#include <cstdint>
#include <random>
#include <string>

namespace QTest {
template<>
inline char *toString(const std::string &s)
{
    return qstrdup(s.c_str());
}
} // namespace QTest

// The word of `width` symbols that spells `value` in binary, highest bit first.
// 64 bits on every system: on Windows a long has 32, and words reach 63.
inline std::string bitsOf(std::uint64_t value, int width)
{
    std::string s(width, '0');
    for (int i = 0; i < width; ++i)
        if (value >> (width - 1 - i) & 1U)
            s[i] = '1';
    return s;
}

// The code word u(x)·g(x), the polynomials' coefficients as bits (x^0 lowest).
inline std::uint64_t codeWord(std::uint64_t g, std::uint64_t u)
{
    std::uint64_t word = 0;
    for (int i = 0; u >> i; ++i)
        if ((u >> i) & 1)
            word ^= g << i;
    return word;
}

inline std::string randomBits(std::mt19937 &rng, int width)
{
    std::string s(width, '0');
    for (char &c : s)
        c = (rng() & 1U) ? '1' : '0';
    return s;
}

// A random generator polynomial of degree nk: its highest and lowest
// coefficients are 1.
inline std::string randomGenerator(std::mt19937 &rng, int nk)
{
    return '1' + randomBits(rng, nk - 1) + '1';
}
