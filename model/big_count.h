// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A count of code words too large for 128 bits: the code words of one weight
// of a long code with few check symbols reach C(n, w). Exact, nonnegative, and
// only what counting and showing need.
class BigCount
{
public:
    using Limb = std::uint64_t;

    BigCount() = default;
    BigCount(std::uint64_t value); // NOLINT: a count converts as a number does

    // From little-endian limbs (the lowest 64 bits first).
    static BigCount fromLimbs(std::vector<Limb> limbs);
    // 2^exponent, exponent >= 0.
    static BigCount powerOfTwo(int exponent);

    bool isZero() const { return m_limbs.empty(); }
    // Whether the value fits 64 bits, and then the value.
    bool fitsIn64() const { return m_limbs.size() <= 1; }
    std::uint64_t low64() const { return m_limbs.empty() ? 0 : m_limbs.front(); }

    // The natural logarithm, for the one place that needs floating point
    // (P_ud); -infinity for zero.
    double log() const;
    // In decimal digits.
    std::string toString() const;

    BigCount &operator+=(const BigCount &other);
    BigCount &operator*=(std::uint64_t factor);
    bool operator==(const BigCount &) const = default;

private:
    void trim();
    std::vector<Limb> m_limbs;
};
