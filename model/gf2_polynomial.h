// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A polynomial over GF(2) of any degree, 64 coefficients to a machine word:
// bit j of word i is the coefficient of x^(64 i + j). The words of codes
// longer than 64 symbols, where CyclicWord's single word ends. Exact; kept
// without high zero words, so that equal polynomials compare equal.
class Gf2Polynomial
{
public:
    using Limb = std::uint64_t;

    Gf2Polynomial() = default;
    // The polynomial whose coefficients are the bits of `low`.
    explicit Gf2Polynomial(Limb low);
    static Gf2Polynomial monomial(int power);
    // Highest power first; no value unless every character is '0' or '1'.
    static bool fromBits(std::string_view bits, Gf2Polynomial &polynomial);

    // Highest power first, `width` symbols: higher powers are dropped, missing
    // ones written as 0.
    std::string toBits(int width) const;

    int degree() const; // -1 for zero
    int weight() const;
    bool isZero() const { return m_limbs.empty(); }
    bool coefficient(int power) const;
    void flip(int power);
    const std::vector<Limb> &limbs() const { return m_limbs; }

    Gf2Polynomial &operator^=(const Gf2Polynomial &other);
    friend Gf2Polynomial operator^(Gf2Polynomial a, const Gf2Polynomial &b) { return a ^= b; }
    // x^shift times the polynomial.
    Gf2Polynomial shifted(int shift) const;
    friend Gf2Polynomial operator*(const Gf2Polynomial &a, const Gf2Polynomial &b);
    bool operator==(const Gf2Polynomial &) const = default;

    struct Division;
    // a = quotient * b + remainder, deg remainder < deg b; b must not be zero.
    static Division divide(const Gf2Polynomial &a, const Gf2Polynomial &b);

private:
    void trim();
    std::vector<Limb> m_limbs;
};

struct Gf2Polynomial::Division
{
    Gf2Polynomial quotient;
    Gf2Polynomial remainder;
};
