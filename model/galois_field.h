// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

// An element of GF(2^m) in its binary form: bit i is the coefficient of α^i,
// α being a root of the field's primitive polynomial. 0 is the zero element.
using GfElement = int;

// The field GF(2^m), m in 2..6, built from the catalogue's m1(x): the table of
// the powers of α and, the other way round, the power of every nonzero
// element, so that multiplying is adding powers.
class GaloisField
{
public:
    static constexpr int kMinDegree = 2;
    static constexpr int kMaxDegree = 6;

    // No value for an m outside 2..6.
    static std::optional<GaloisField> forDegree(int m);

    int degree() const { return m_degree; }
    // The number of nonzero elements, 2^m - 1: the order of α, and the length
    // of the codes over this field.
    int order() const { return m_order; }
    // The primitive polynomial the field was built from, highest power first.
    const std::string &primitivePolynomial() const { return m_primitive; }

    // α^power for any integer power, negative ones included.
    GfElement alphaPower(int power) const { return m_powers[reduce(power)]; }
    // The power of α that gives a nonzero element, in 0 .. order - 1; -1 for zero.
    int logarithm(GfElement element) const { return m_logarithms[element]; }

    static GfElement add(GfElement a, GfElement b) { return a ^ b; }
    GfElement multiply(GfElement a, GfElement b) const
    {
        if (a == 0 || b == 0)
            return 0;
        return m_powers[m_logarithms[a] + m_logarithms[b]];
    }
    // b must not be zero.
    GfElement divide(GfElement a, GfElement b) const
    {
        if (a == 0)
            return 0;
        return m_powers[m_logarithms[a] + m_order - m_logarithms[b]];
    }
    // a to any non-negative power; 0^0 is 1.
    GfElement power(GfElement a, int exponent) const
    {
        if (exponent == 0)
            return 1;
        if (a == 0)
            return 0;
        return alphaPower(m_logarithms[a] * exponent);
    }

    // The binary form as m characters, the coefficient of α^(m-1) first, the
    // way the program writes polynomials.
    std::string binaryForm(GfElement element) const;

private:
    GaloisField(int degree, std::string primitive);
    int reduce(int power) const
    {
        const int r = power % m_order;
        return r < 0 ? r + m_order : r;
    }

    static constexpr int kMaxOrder = (1 << kMaxDegree) - 1;

    int m_degree;
    int m_order;
    std::string m_primitive;
    // Twice the order, so that a product needs no reduction of its power.
    std::array<GfElement, 2 * kMaxOrder> m_powers{};
    std::array<int, kMaxOrder + 1> m_logarithms{};
};
