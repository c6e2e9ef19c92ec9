// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bounded-distance decoder that knows nothing of fields: it looks for the
// code word nearest the received word by trying every error pattern of weight
// 0, 1, ..., t in turn, and takes the first whose remainder modulo g(x) equals
// that of the received word. It checks the program's correction in the tests
// and is the simplest correct method beside it in the benchmark.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gf2.h"

namespace gf2 {

class BoundedDistanceDecoder
{
public:
    // g highest power first; n the code length (at most 64), t the number of
    // errors to correct.
    BoundedDistanceDecoder(std::string_view g, int n, int t) : m_n(n), m_t(t)
    {
        const Poly generator = fromBits(g);
        for (int power = 0; power < n; ++power)
            m_columns.push_back(pack(remainder(monomial(power), generator)));
    }

    // The code word within distance t of the word (highest power first), or
    // none when every code word is farther.
    std::optional<std::string> decode(std::string_view received) const
    {
        std::uint64_t syndrome = 0;
        for (int i = 0; i < m_n; ++i)
            if (received[i] == '1')
                syndrome ^= m_columns[m_n - 1 - i];
        std::vector<int> powers;
        for (int weight = 0; weight <= m_t; ++weight)
            if (search(syndrome, weight, 0, powers)) {
                std::string word(received);
                for (int power : powers)
                    word[m_n - 1 - power] = word[m_n - 1 - power] == '1' ? '0' : '1';
                return word;
            }
        return std::nullopt;
    }

private:
    static std::uint64_t pack(const Poly &p)
    {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i])
                bits |= std::uint64_t{ 1 } << i;
        return bits;
    }

    // Chooses `left` more powers from `from` upwards whose columns add up to
    // the syndrome; they are left in `powers`.
    bool search(std::uint64_t syndrome, int left, int from, std::vector<int> &powers) const
    {
        if (left == 0)
            return syndrome == 0;
        for (int power = from; power <= m_n - left; ++power) {
            powers.push_back(power);
            if (search(syndrome ^ m_columns[power], left - 1, power + 1, powers))
                return true;
            powers.pop_back();
        }
        return false;
    }

    int m_n;
    int m_t;
    std::vector<std::uint64_t> m_columns; // x^power mod g(x), bit i the coefficient of x^i
};

// The same decoder by a table: every error pattern of weight 0 .. t is tried
// once, when the table is built, and a received word is then decoded by its
// remainder alone. For words in bulk, where the search above would try every
// pattern again for each far word. Checks of g(x) of degree up to 24.
class SyndromeTableDecoder
{
public:
    SyndromeTableDecoder(std::string_view g, int n, int t) : m_n(n)
    {
        const Poly generator = fromBits(g);
        for (int power = 0; power < n; ++power)
            m_columns.push_back(pack(remainder(monomial(power), generator)));
        m_errors.assign(std::size_t{ 1 } << degree(generator), kNone);
        for (int weight = 0; weight <= t; ++weight)
            fill(weight, 0, 0, 0);
    }

    // The error of weight up to t with the word's remainder (bit i the error
    // at x^i), or none when no such error leaves it.
    std::optional<std::uint64_t> error(std::uint64_t received) const
    {
        std::uint64_t syndrome = 0;
        for (int power = 0; power < m_n; ++power)
            if ((received >> power) & 1)
                syndrome ^= m_columns[static_cast<std::size_t>(power)];
        const std::uint64_t e = m_errors[static_cast<std::size_t>(syndrome)];
        if (e == kNone)
            return std::nullopt;
        return e;
    }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{ 0 };

    static std::uint64_t pack(const Poly &p)
    {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i])
                bits |= std::uint64_t{ 1 } << i;
        return bits;
    }

    // Lighter patterns are entered first and kept: of two errors with one
    // remainder, the lighter is the one a bounded-distance decoder finds.
    void fill(int left, int from, std::uint64_t error, std::uint64_t syndrome)
    {
        if (left == 0) {
            std::uint64_t &entry = m_errors[static_cast<std::size_t>(syndrome)];
            if (entry == kNone)
                entry = error;
            return;
        }
        for (int power = from; power <= m_n - left; ++power)
            fill(left - 1, power + 1, error | (std::uint64_t{ 1 } << power),
                 syndrome ^ m_columns[static_cast<std::size_t>(power)]);
    }

    int m_n;
    std::vector<std::uint64_t> m_columns;
    std::vector<std::uint64_t> m_errors; // by remainder
};

} // namespace gf2
