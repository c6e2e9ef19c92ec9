// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An independent GF(2) polynomial arithmetic that checks the catalogue, the
// engines and the program's own arithmetic in model/. It is written apart from
// that arithmetic, one symbol at a time and as plainly as possible, so that the
// two do not share a mistake.
//
// A polynomial is a vector of coefficients, index = power (p[0] is the
// constant term), without trailing zeros; the zero polynomial is empty.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gf2 {

using Poly = std::vector<std::uint8_t>;

inline void trim(Poly &p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

inline int degree(const Poly &p)
{
    return static_cast<int>(p.size()) - 1;
}

// Highest power first, as the program writes polynomials and words.
inline Poly fromBits(std::string_view bits)
{
    Poly p(bits.size());
    for (std::size_t i = 0; i < bits.size(); ++i)
        p[bits.size() - 1 - i] = bits[i] == '1' ? 1 : 0;
    trim(p);
    return p;
}

// Highest power first, padded with leading zeros to `width` characters.
inline std::string toBits(const Poly &p, int width = 0)
{
    const int len = std::max<int>(width, static_cast<int>(p.size()));
    std::string s(len, '0');
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i])
            s[len - 1 - i] = '1';
    return s;
}

inline Poly monomial(int power)
{
    Poly p(power + 1, 0);
    p[power] = 1;
    return p;
}

inline Poly add(const Poly &a, const Poly &b)
{
    Poly r(std::max(a.size(), b.size()), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        r[i] ^= a[i];
    for (std::size_t i = 0; i < b.size(); ++i)
        r[i] ^= b[i];
    trim(r);
    return r;
}

inline Poly multiply(const Poly &a, const Poly &b)
{
    if (a.empty() || b.empty())
        return {};
    Poly r(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i])
            for (std::size_t j = 0; j < b.size(); ++j)
                r[i + j] ^= b[j];
    trim(r);
    return r;
}

struct Division
{
    Poly quotient;
    Poly remainder;
};

// Long division; the divisor must not be zero.
inline Division divide(Poly a, const Poly &b)
{
    Division d;
    trim(a);
    const int db = degree(b);
    if (degree(a) >= db)
        d.quotient.assign(degree(a) - db + 1, 0);
    while (!a.empty() && degree(a) >= db) {
        const int shift = degree(a) - db;
        d.quotient[shift] = 1;
        for (std::size_t j = 0; j < b.size(); ++j)
            a[j + shift] ^= b[j];
        trim(a);
    }
    trim(d.quotient);
    d.remainder = a;
    return d;
}

inline Poly remainder(const Poly &a, const Poly &b)
{
    return divide(a, b).remainder;
}

// The stages of a register of deg g cells holding r(x) mod g(x), stage 0
// (the constant term) first.
inline std::string remainderStages(std::string_view word, std::string_view g)
{
    const Poly rest = remainder(fromBits(word), fromBits(g));
    std::string stages(g.size() - 1, '0');
    for (std::size_t j = 0; j < rest.size(); ++j)
        stages[j] = rest[j] ? '1' : '0';
    return stages;
}

inline bool divides(const Poly &divisor, const Poly &a)
{
    return remainder(a, divisor).empty();
}

// x^e mod p, by repeated multiplication by x.
inline Poly powerOfXMod(long e, const Poly &p)
{
    Poly r{ 1 };
    for (long i = 0; i < e; ++i) {
        r.insert(r.begin(), 0);
        r = remainder(r, p);
    }
    return r;
}

// A polynomial of degree m is primitive when x has order exactly 2^m - 1
// modulo it (which also makes it irreducible).
inline bool isPrimitive(const Poly &p)
{
    const int m = degree(p);
    if (m < 1)
        return false;
    const long order = (1L << m) - 1;
    Poly r{ 1 };
    for (long i = 1; i <= order; ++i) {
        r.insert(r.begin(), 0);
        r = remainder(r, p);
        if (r == Poly{ 1 })
            return i == order;
    }
    return false;
}

// The minimal polynomial over GF(2) of alpha^power, alpha a root of the
// primitive polynomial `field` of degree m: the product of (x + alpha^(power*2^i))
// over the distinct conjugates, computed with field elements as polynomials mod
// `field`.
inline Poly minimalPolynomial(const Poly &field, int power)
{
    const int m = degree(field);
    const long order = (1L << m) - 1;
    std::vector<long> exponents;
    long e = power % order;
    do {
        exponents.push_back(e);
        e = (e * 2) % order;
    } while (e != exponents.front());

    // Coefficients are field elements (polynomials mod `field`), lowest power first.
    std::vector<Poly> product{ Poly{ 1 } };
    for (long ex : exponents) {
        const Poly root = powerOfXMod(ex, field);
        std::vector<Poly> next(product.size() + 1);
        for (std::size_t i = 0; i < product.size(); ++i) {
            next[i + 1] = add(next[i + 1], product[i]);
            next[i] = add(next[i], remainder(multiply(product[i], root), field));
        }
        product = next;
    }
    // Every coefficient of a minimal polynomial lies in GF(2); one that does not
    // means the arithmetic above is wrong, and the zero polynomial says so.
    Poly result(product.size(), 0);
    for (std::size_t i = 0; i < product.size(); ++i) {
        if (product[i].size() > 1)
            return {};
        result[i] = product[i].empty() ? 0 : 1;
    }
    trim(result);
    return result;
}

// x^n - 1, which over GF(2) is x^n + 1.
inline Poly xPowerMinusOne(int n)
{
    return add(monomial(n), Poly{ 1 });
}

// Encodes systematically: u(x) x^nk + (u(x) x^nk mod g(x)), highest power first.
inline std::string encode(std::string_view info, std::string_view g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const Poly shifted = multiply(fromBits(info), monomial(nk));
    const Poly check = remainder(shifted, fromBits(g));
    return std::string(info) + toBits(check, nk);
}

} // namespace gf2
