// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gf2_polynomial.h"

#include <algorithm>
#include <bit>

// Does arithmetic over GF(2) on a vector of 64-bit words, where adding is XOR and both
// multiplication and division are built from shifted copies added together. The top word is never
// zero and the zero polynomial is an empty vector; degree(), isZero() and equality depend on this.
// Operations that may leave zero words on top therefore end with trim().
Gf2Polynomial::Gf2Polynomial(Limb low)
{
    if (low != 0)
        m_limbs.push_back(low);
}

Gf2Polynomial Gf2Polynomial::monomial(int power)
{
    Gf2Polynomial p;
    p.flip(power);
    return p;
}

// Builds a separate result, so on failure the caller's polynomial is untouched. Empty text
// succeeds and gives zero.
bool Gf2Polynomial::fromBits(std::string_view bits, Gf2Polynomial &polynomial)
{
    Gf2Polynomial result;
    const int size = static_cast<int>(bits.size());
    for (int i = 0; i < size; ++i) {
        const char symbol = bits[static_cast<std::size_t>(i)];
        if (symbol != '0' && symbol != '1')
            return false;
        if (symbol == '1')
            result.flip(size - 1 - i);
    }
    polynomial = std::move(result);
    return true;
}

std::string Gf2Polynomial::toBits(int width) const
{
    std::string bits(static_cast<std::size_t>(std::max(width, 0)), '0');
    for (int i = 0; i < width; ++i)
        if (coefficient(i))
            bits[static_cast<std::size_t>(width - 1 - i)] = '1';
    return bits;
}

int Gf2Polynomial::degree() const
{
    if (m_limbs.empty())
        return -1;
    // Relies on a nonzero top word: two words with 1 on top give 64 + 63 - 63 = 64.
    return static_cast<int>(64 * (m_limbs.size() - 1)) + 63 - std::countl_zero(m_limbs.back());
}

int Gf2Polynomial::weight() const
{
    int w = 0;
    for (Limb limb : m_limbs)
        w += std::popcount(limb);
    return w;
}

bool Gf2Polynomial::coefficient(int power) const
{
    // A negative power would otherwise lead to a negative shift, which is undefined.
    if (power < 0)
        return false;
    const auto index = static_cast<std::size_t>(power / 64);
    return index < m_limbs.size() && ((m_limbs[index] >> (power % 64)) & 1);
}

// The power must not be negative. Flipping the same power twice restores the polynomial, and
// clearing the highest term may shorten the vector.
void Gf2Polynomial::flip(int power)
{
    const auto index = static_cast<std::size_t>(power / 64);
    if (index >= m_limbs.size())
        m_limbs.resize(index + 1, 0);
    m_limbs[index] ^= Limb{ 1 } << (power % 64);
    trim();
}

Gf2Polynomial &Gf2Polynomial::operator^=(const Gf2Polynomial &other)
{
    if (other.m_limbs.size() > m_limbs.size())
        m_limbs.resize(other.m_limbs.size(), 0);
    for (std::size_t i = 0; i < other.m_limbs.size(); ++i)
        m_limbs[i] ^= other.m_limbs[i];
    trim();
    return *this;
}

// Splits the shift into whole words and a rest: 70 moves by one word and 6 bits. The shift must
// not be negative.
Gf2Polynomial Gf2Polynomial::shifted(int shift) const
{
    if (m_limbs.empty())
        return {};
    const auto whole = static_cast<std::size_t>(shift / 64);
    const int part = shift % 64;
    Gf2Polynomial result;
    result.m_limbs.assign(m_limbs.size() + whole + 1, 0);
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        result.m_limbs[i + whole] |= m_limbs[i] << part;
        // Bits pushed out of a word go into the next one. With no rest this would shift by 64,
        // which is undefined for a 64-bit word.
        if (part != 0)
            result.m_limbs[i + whole + 1] |= m_limbs[i] >> (64 - part);
    }
    result.trim();
    return result;
}

Gf2Polynomial operator*(const Gf2Polynomial &a, const Gf2Polynomial &b)
{
    Gf2Polynomial product;
    const int db = b.degree();
    for (int power = 0; power <= db; ++power)
        if (b.coefficient(power))
            product ^= a.shifted(power);
    return product;
}

Gf2Polynomial::Division Gf2Polynomial::divide(const Gf2Polynomial &a, const Gf2Polynomial &b)
{
    Division result;
    result.remainder = a;
    const int db = b.degree();
    // Each step cancels the leading term, so the degree falls until it is below that of b.
    // Dividing x^2 + 1 by x + 1 leaves x + 1, then 0, with quotient x + 1.
    for (int dr = result.remainder.degree(); dr >= db; dr = result.remainder.degree()) {
        result.quotient.flip(dr - db);
        result.remainder ^= b.shifted(dr - db);
    }
    return result;
}

void Gf2Polynomial::trim()
{
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}
