// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cyclic_word.h"

#include <bit>

namespace CyclicWord {

// Does arithmetic on polynomials over GF(2) held in machine words, where adding and subtracting
// are both XOR. Text enters through fromBits and leaves through toBits, and degree steers the long
// division in divide. On these rest cyclicGenerator, which accepts a generator by dividing x^n - 1
// by it, and CheckTable, which prepares remainders a byte at a time.
bool fromBits(std::string_view bits, Word &word)
{
    if (bits.size() > 64 || !isBits(bits))
        return false;
    word = 0;
    for (char symbol : bits)
        word = (word << 1) | static_cast<Word>(digit(symbol));
    return true;
}

BitString toBits(Word word, int width)
{
    BitString bits(static_cast<std::size_t>(width), '0');
    for (int i = 0; i < width && i < 64; ++i)
        if ((word >> i) & 1)
            bits[static_cast<std::size_t>(width - 1 - i)] = '1';
    return bits;
}

int degree(Word word)
{
    return word == 0 ? -1 : 63 - std::countl_zero(word);
}

int weight(Word word)
{
    return std::popcount(word);
}

// Adds one shifted copy of a for each set bit of b, clearing the lowest bit each round: 3 times 3
// gives 3 ^ 6 = 5.
Word multiply(Word a, Word b)
{
    Word product = 0;
    for (; b != 0; b &= b - 1)
        product ^= a << std::countr_zero(b);
    return product;
}

Division divide(Word a, Word b)
{
    Division result;
    const int db = degree(b);
    for (int da = degree(a); da >= db; da = degree(a)) {
        result.quotient |= Word{ 1 } << (da - db);
        // Cancels the leading term of a, so its degree falls each round: 9 divided by 3 goes 9, 5,
        // 3, 0 with quotient 7.
        a ^= b << (da - db);
    }
    result.remainder = a;
    return result;
}

Word rotate(Word a, int n, int shift)
{
    shift %= n;
    if (shift < 0)
        shift += n;
    // Without this return a shift of 0 would shift right by n, which is undefined for n = 64.
    if (shift == 0)
        return a;
    const Word mask = n == 64 ? ~Word{ 0 } : (Word{ 1 } << n) - 1;
    return ((a << shift) | (a >> (n - shift))) & mask;
}

std::optional<Word> cyclicGenerator(int n, std::string_view g)
{
    Word word = 0;
    // The order matters: n is checked before it is used as a shift, and a leading 1 keeps the
    // divisor from being zero.
    if (n < 1 || n > kMaxLength || g.empty() || g.front() != '1' || !fromBits(g, word)
        || degree(word) > n || divide(xPowerMinusOne(n), word).remainder != 0)
        return std::nullopt;
    return word;
}

CheckTable::CheckTable(Word g, int infoSymbols) : m_nk(degree(g)), m_bytes((infoSymbols + 7) / 8)
{
    m_lowMask = (Word{ 1 } << m_nk) - 1;
    // x^(nk + j) mod g for every j a byte can reach, then each byte value as
    // the sum of its bits' rows.
    std::array<Word, 64> powers{};
    Word power = Word{ 1 } << m_nk;
    power ^= g; // x^nk mod g
    for (int j = 0; j < 8 * m_bytes; ++j) {
        powers[j] = power;
        power <<= 1;
        if ((power >> m_nk) & 1)
            power ^= g;
    }
    for (int i = 0; i < m_bytes; ++i)
        for (int value = 1; value < 256; ++value) {
            const int low = std::countr_zero(static_cast<unsigned>(value));
            // Clearing the lowest set bit gives a smaller value, whose entry is already filled.
            m_table[i][value] = m_table[i][value & (value - 1)] ^ powers[8 * i + low];
        }
}

} // namespace CyclicWord
