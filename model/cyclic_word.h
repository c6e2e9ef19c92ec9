// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/bit_string.h"

// Polynomials over GF(2) of degree below 64 as one machine word, for the
// analysis of a code of length up to 63: bit i is the coefficient of x^i. The
// texts of the rest of the program write the highest power first; fromBits
// and toBits translate.
namespace CyclicWord {

using Word = std::uint64_t;

constexpr int kMaxLength = 63;

// The polynomial written highest power first; no value beyond 64 symbols or
// for a character other than '0' and '1'.
bool fromBits(std::string_view bits, Word &word);

// Highest power first, `width` symbols (higher powers are dropped).
BitString toBits(Word word, int width);

// The degree; -1 for the zero polynomial.
int degree(Word word);

int weight(Word word);

// a(x) * b(x); the product must have degree below 64.
Word multiply(Word a, Word b);

struct Division
{
    Word quotient = 0;
    Word remainder = 0;
};

// a(x) = quotient * b(x) + remainder; b must not be zero.
Division divide(Word a, Word b);

// x^shift * a(x) mod (x^n - 1): the word cyclically shifted by `shift` places
// towards the higher powers; a must have degree below n.
Word rotate(Word a, int n, int shift);

// x^n - 1, which over GF(2) is x^n + 1.
constexpr Word xPowerMinusOne(int n)
{
    return (Word{ 1 } << n) | 1;
}

// The generator g (highest power first) of a cyclic code of length n, as a
// word: no value unless n is in 1..63, g begins with 1 and divides x^n - 1.
std::optional<Word> cyclicGenerator(int n, std::string_view g);

// The check symbols of a systematic code word, u(x) x^nk mod g(x), a byte of u
// at a time. With it the remainder of any word of length n is
// (r mod x^nk) + checkOf(r div x^nk), so encoding and checking cost one table
// look-up per byte of information instead of one step per symbol.
class CheckTable
{
public:
    // g of degree nk >= 1; information words up to `infoSymbols` <= 64 - nk.
    CheckTable(Word g, int infoSymbols);

    Word checkOf(Word info) const
    {
        Word check = 0;
        for (int i = 0; i < m_bytes; ++i)
            check ^= m_table[i][(info >> (8 * i)) & 0xFF];
        return check;
    }

    // The same for a caller that knows the number of information bytes, so
    // that the look-ups unroll into straight code.
    template<int Bytes>
    Word checkOf(Word info) const
    {
        Word check = 0;
        for (int i = 0; i < Bytes; ++i)
            check ^= m_table[i][(info >> (8 * i)) & 0xFF];
        return check;
    }

    // r(x) mod g(x) for a word of degree below nk + infoSymbols.
    Word remainderOf(Word word) const { return (word & m_lowMask) ^ checkOf(word >> m_nk); }

    template<int Bytes>
    Word remainderOf(Word word) const
    {
        return (word & m_lowMask) ^ checkOf<Bytes>(word >> m_nk);
    }

    // The systematic code word of `info`: info first, then its check symbols.
    Word encode(Word info) const { return (info << m_nk) | checkOf(info); }

    template<int Bytes>
    Word encode(Word info) const
    {
        return (info << m_nk) | checkOf<Bytes>(info);
    }

    // Bytes of information the table reads: (infoSymbols + 7) / 8.
    int bytes() const { return m_bytes; }
    int nk() const { return m_nk; }

private:
    std::array<std::array<Word, 256>, 8> m_table{};
    Word m_lowMask = 0;
    int m_nk = 0;
    int m_bytes = 0;
};

} // namespace CyclicWord
