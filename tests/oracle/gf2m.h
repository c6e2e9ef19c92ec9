// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small GF(2^m) for the tests, written apart from model/galois_field.*: an
// element is its binary form (bit i the coefficient of α^i), a product is
// multiplied out and reduced by the primitive polynomial bit by bit, and a
// logarithm or an inverse is found by trying every power. On it: the
// syndromes of a word, Massey's form of the Berlekamp–Massey algorithm (the
// general one, which also works out the odd steps the binary table skips) and
// the roots of a polynomial by trying every element.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gf2.h"

namespace gf2 {

class SmallField
{
public:
    // `primitive` highest power first, as the catalogue writes m1(x).
    explicit SmallField(std::string_view primitive)
        : m_m(static_cast<int>(primitive.size()) - 1), m_primitive(0)
    {
        for (char c : primitive)
            m_primitive = (m_primitive << 1) | (c == '1' ? 1 : 0);
    }

    int degree() const { return m_m; }
    int order() const { return (1 << m_m) - 1; }

    int multiply(int a, int b) const
    {
        int product = 0;
        for (int i = m_m - 1; i >= 0; --i) {
            product <<= 1;
            if (product >> m_m & 1)
                product ^= m_primitive;
            if (b >> i & 1)
                product ^= a;
        }
        return product;
    }

    // α^e for e >= 0, one multiplication by α at a time.
    int alphaPower(long e) const
    {
        int value = 1;
        for (long i = 0; i < e % order(); ++i)
            value = multiply(value, 2);
        return value;
    }

    // The power e in 0 .. order-1 with α^e = a; none for zero.
    std::optional<int> logarithm(int a) const
    {
        int value = 1;
        for (int e = 0; e < order(); ++e) {
            if (value == a)
                return e;
            value = multiply(value, 2);
        }
        return std::nullopt;
    }

    int inverse(int a) const
    {
        for (int b = 1; b <= order(); ++b)
            if (multiply(a, b) == 1)
                return b;
        return 0;
    }

    // The polynomial (coefficients lowest power first) at x.
    int evaluate(const std::vector<int> &polynomial, int x) const
    {
        int value = 0;
        int power = 1;
        for (int coefficient : polynomial) {
            value ^= multiply(coefficient, power);
            power = multiply(power, x);
        }
        return value;
    }

    // "α^e", "1" or "0", for the texts a student types.
    std::string powerText(int a) const
    {
        const std::optional<int> e = logarithm(a);
        if (!e)
            return "0";
        return *e == 0 ? "1" : "a^" + std::to_string(*e);
    }

    // The binary form, m digits, the coefficient of α^(m-1) first.
    std::string binaryText(int a) const
    {
        std::string text;
        for (int i = m_m - 1; i >= 0; --i)
            text += (a >> i & 1) ? '1' : '0';
        return text;
    }

private:
    int m_m;
    int m_primitive;
};

// S_1 .. S_count of a word (first symbol the coefficient of x^(n-1)): r(α^j).
inline std::vector<int> syndromes(const SmallField &field, std::string_view word, int count)
{
    const int n = static_cast<int>(word.size());
    std::vector<int> result;
    for (int j = 1; j <= count; ++j) {
        int s = 0;
        for (int i = 0; i < n; ++i)
            if (word[i] == '1')
                s ^= field.alphaPower(static_cast<long>(n - 1 - i) * j);
        result.push_back(s);
    }
    return result;
}

// One row of the binary table: σ^(μ)(x) (lowest power first, without
// trailing zeros), d_μ (none for the last row) and l_μ.
struct BmRow
{
    std::vector<int> sigma;
    std::optional<int> discrepancy;
    int length = 0;
};

// The rows μ = −1/2, 0, 1, ..., t of the binary table, by Massey's
// algorithm over all 2t syndromes: row μ holds the register after 2μ of them,
// and the discrepancy met at the next one.
inline std::vector<BmRow> berlekampMasseyRows(const SmallField &field, const std::vector<int> &s, int t)
{
    std::vector<int> c{ 1 };
    std::vector<int> b{ 1 };
    int length = 0;
    int shift = 1;
    int lastDiscrepancy = 1;
    std::vector<BmRow> rows{ { { 1 }, 1, 0 } };
    for (int step = 0; step < 2 * t; ++step) {
        int d = s[step];
        for (int i = 1; i <= length && i < static_cast<int>(c.size()); ++i)
            d ^= field.multiply(c[i], s[step - i]);
        if (step % 2 == 0) {
            std::vector<int> sigma = c;
            while (sigma.size() > 1 && sigma.back() == 0)
                sigma.pop_back();
            rows.push_back({ sigma, d, length });
        }
        if (d == 0) {
            ++shift;
            continue;
        }
        const int factor = field.multiply(d, field.inverse(lastDiscrepancy));
        std::vector<int> next = c;
        if (next.size() < b.size() + shift)
            next.resize(b.size() + shift, 0);
        for (std::size_t i = 0; i < b.size(); ++i)
            next[i + shift] ^= field.multiply(factor, b[i]);
        if (2 * length <= step) {
            b = c;
            length = step + 1 - length;
            lastDiscrepancy = d;
            shift = 1;
        } else {
            ++shift;
        }
        c = next;
    }
    while (c.size() > 1 && c.back() == 0)
        c.pop_back();
    rows.push_back({ c, std::nullopt, length });
    return rows;
}

// The elements x, in the order of the powers of α, with the polynomial zero at x.
inline std::vector<int> roots(const SmallField &field, const std::vector<int> &polynomial)
{
    std::vector<int> found;
    for (int e = 0; e < field.order(); ++e)
        if (field.evaluate(polynomial, field.alphaPower(e)) == 0)
            found.push_back(field.alphaPower(e));
    return found;
}

} // namespace gf2
