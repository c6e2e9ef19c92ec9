// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/any_code.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "model/gf2_polynomial.h"

namespace AnyCode {

namespace {

using Limb = std::uint64_t;
__extension__ typedef unsigned __int128 Wide;

int degreeOf(Polynomial p)
{
    return p == 0 ? -1 : 63 - std::countl_zero(p);
}

bool isGenerator(Polynomial g)
{
    const int d = degreeOf(g);
    return d >= 1 && d <= GeneratorEntry::kMaxDegree && (g & 1) != 0;
}

// a(x) b(x) mod g(x), for a and b of degree below deg g <= 32: the product
// fits one word.
Polynomial multiplyModulo(Polynomial a, Polynomial b, Polynomial g, int d)
{
    Polynomial product = 0;
    for (; b != 0; b &= b - 1)
        product ^= a << std::countr_zero(b);
    for (int top = degreeOf(product); top >= d; top = degreeOf(product))
        product ^= g << (top - d);
    return product;
}

Polynomial timesX(Polynomial a, Polynomial g, int d)
{
    a <<= 1;
    return ((a >> d) & 1) ? a ^ g : a;
}

// The weights of all 2^rows combinations of the rows (each `limbs` words), in
// Gray-code order so that each word is the previous one plus a single row.
template<int FixedLimbs>
std::vector<std::uint64_t> enumerate(int n, const std::vector<Limb> &rows, std::size_t count, int limbs)
{
    const auto width = static_cast<std::size_t>(FixedLimbs > 0 ? FixedLimbs : limbs);
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(n) + 1, 0);
    std::vector<Limb> word(width, 0);
    counts[0] = 1;
    const std::uint64_t total = std::uint64_t{ 1 } << count;
    for (std::uint64_t i = 1; i < total; ++i) {
        const Limb *row = rows.data() + static_cast<std::size_t>(std::countr_zero(i)) * width;
        int weight = 0;
        for (std::size_t l = 0; l < width; ++l) {
            word[l] ^= row[l];
            weight += std::popcount(word[l]);
        }
        ++counts[static_cast<std::size_t>(weight)];
    }
    return counts;
}

std::vector<std::uint64_t> enumerateRows(int n, const std::vector<Gf2Polynomial> &rows)
{
    const int limbs = (n + 63) / 64;
    std::vector<Limb> flat(rows.size() * static_cast<std::size_t>(limbs), 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        std::copy(rows[r].limbs().begin(), rows[r].limbs().end(),
                  flat.begin() + static_cast<std::ptrdiff_t>(r * limbs));
    if (limbs == 1)
        return enumerate<1>(n, flat, rows.size(), 1);
    return enumerate<0>(n, flat, rows.size(), limbs);
}

// The weights of the dual's 2^d words without writing them out: word c has a
// 1 at each i where c . (x^i mod g) is odd, so its weight is (n - F(c)) / 2,
// F the Walsh–Hadamard transform of how often each x^i mod g occurs. That is
// d 2^d additions whatever the length, where the words themselves would cost
// 2^d times n / 64.
std::vector<std::uint64_t> dualByTransform(int n, Polynomial g, int d)
{
    std::vector<std::int32_t> f(std::size_t{ 1 } << d, 0);
    Polynomial power = 1;
    for (int i = 0; i < n; ++i) {
        ++f[power];
        power = timesX(power, g, d);
    }
    for (std::size_t half = 1; half < f.size(); half <<= 1)
        for (std::size_t i = 0; i < f.size(); i += 2 * half)
            for (std::size_t j = i; j < i + half; ++j) {
                const std::int32_t a = f[j];
                const std::int32_t b = f[j + half];
                f[j] = a + b;
                f[j + half] = a - b;
            }
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t value : f)
        ++counts[static_cast<std::size_t>((n - value) / 2)];
    return counts;
}

// Signed integers of a fixed number of limbs in two's complement, for the
// MacWilliams sums, whose terms reach 2^n.
class SignedRow
{
public:
    SignedRow(int values, int limbs)
        : m_limbs(limbs), m_data(static_cast<std::size_t>(values) * limbs, 0)
    {
    }
    Limb *at(int index) { return m_data.data() + static_cast<std::size_t>(index) * m_limbs; }
    int limbs() const { return m_limbs; }

private:
    int m_limbs;
    std::vector<Limb> m_data;
};

// a -= b.
void subtract(Limb *a, const Limb *b, int limbs)
{
    Limb borrow = 0;
    for (int i = 0; i < limbs; ++i) {
        const Limb difference = a[i] - b[i];
        const Limb borrowOut = a[i] < b[i] ? 1 : 0;
        a[i] = difference - borrow;
        borrow = borrowOut | (difference < borrow ? 1 : 0);
    }
}

// sum += x * factor, modulo 2^(64 limbs), which keeps two's complement.
void multiplyAdd(Limb *sum, const Limb *x, Limb factor, int limbs)
{
    Wide carry = 0;
    for (int i = 0; i < limbs; ++i) {
        const Wide t = static_cast<Wide>(x[i]) * factor + sum[i] + carry;
        sum[i] = static_cast<Limb>(t);
        carry = t >> 64;
    }
}

// x = x * factor / divisor for a nonnegative x that the division leaves whole.
void multiplyDivide(Limb *x, Limb factor, Limb divisor, int limbs)
{
    Wide carry = 0;
    for (int i = 0; i < limbs; ++i) {
        const Wide t = static_cast<Wide>(x[i]) * factor + carry;
        x[i] = static_cast<Limb>(t);
        carry = t >> 64;
    }
    Wide rest = 0;
    for (int i = limbs; i-- > 0;) {
        const Wide current = (rest << 64) | x[i];
        x[i] = static_cast<Limb>(current / divisor);
        rest = current % divisor;
    }
}

// MacWilliams: the code C whose dual D has dimension r and weights B_j has
// A_w = 2^-r sum_j B_j K_w(j), K_w(j) the coefficient of z^w in
// (1 - z)^j (1 + z)^(n - j). K(j + 1) is K(j) (1 - z) / (1 + z), a division
// that is exact while j < n. Since K_(n-w)(j) = (-1)^j K_w(j), only the lower
// half is carried, with the sums of even and of odd j apart.
std::vector<BigCount> fromDual(int n, int r, const std::vector<std::uint64_t> &dual)
{
    const int limbs = (n + r + 1) / 64 + 1;
    const int half = n / 2;
    SignedRow kraw(half + 1, limbs);
    SignedRow evenSums(half + 1, limbs);
    SignedRow oddSums(half + 1, limbs);
    kraw.at(0)[0] = 1;
    for (int w = 1; w <= half; ++w) {
        std::copy(kraw.at(w - 1), kraw.at(w - 1) + limbs, kraw.at(w));
        multiplyDivide(kraw.at(w), static_cast<Limb>(n - w + 1), static_cast<Limb>(w), limbs);
    }
    int last = n;
    while (last > 0 && dual[static_cast<std::size_t>(last)] == 0)
        --last;
    std::vector<Limb> quotient(static_cast<std::size_t>(limbs));
    std::vector<Limb> previous(static_cast<std::size_t>(limbs));
    for (int j = 0; j <= last; ++j) {
        const std::uint64_t count = dual[static_cast<std::size_t>(j)];
        SignedRow &sums = j % 2 == 0 ? evenSums : oddSums;
        if (count != 0)
            for (int w = 0; w <= half; ++w)
                multiplyAdd(sums.at(w), kraw.at(w), count, limbs);
        if (j == last)
            break;
        // Divided by 1 + z: Q_w = K_w - Q_(w-1); then times 1 - z: the new
        // K_w = Q_w - Q_(w-1). Both in one pass from the lowest power up.
        std::fill(previous.begin(), previous.end(), 0);
        for (int w = 0; w <= half; ++w) {
            Limb *k = kraw.at(w);
            Limb borrowQ = 0;
            Limb borrowK = 0;
            for (int i = 0; i < limbs; ++i) {
                const Limb p = previous[static_cast<std::size_t>(i)];
                const Limb d1 = k[i] - p;
                const Limb q = d1 - borrowQ;
                borrowQ = (k[i] < p ? 1 : 0) | (d1 < borrowQ ? 1 : 0);
                const Limb d2 = q - p;
                const Limb next = d2 - borrowK;
                borrowK = (q < p ? 1 : 0) | (d2 < borrowK ? 1 : 0);
                quotient[static_cast<std::size_t>(i)] = q;
                k[i] = next;
            }
            previous.swap(quotient);
        }
    }
    std::vector<BigCount> counts(static_cast<std::size_t>(n) + 1);
    const auto count = [r, limbs](const std::vector<Limb> &sum) {
        // The identity makes every sum a nonnegative multiple of 2^r; anything
        // else is a fault here, not a property of the code.
        if ((sum[static_cast<std::size_t>(limbs - 1)] >> 63) != 0
            || (r > 0 && (sum[0] & ((Limb{ 1 } << r) - 1)) != 0))
            throw std::logic_error("MacWilliams sum is not a count");
        std::vector<Limb> shifted(static_cast<std::size_t>(limbs), 0);
        for (std::size_t i = 0; i < shifted.size(); ++i) {
            shifted[i] = r == 0 ? sum[i] : sum[i] >> r;
            if (r != 0 && i + 1 < shifted.size())
                shifted[i] |= sum[i + 1] << (64 - r);
        }
        return BigCount::fromLimbs(std::move(shifted));
    };
    std::vector<Limb> sum(static_cast<std::size_t>(limbs));
    for (int w = 0; w <= half; ++w) {
        // A_w from the even sums plus the odd, A_(n-w) from the even minus the odd.
        std::fill(sum.begin(), sum.end(), 0);
        multiplyAdd(sum.data(), evenSums.at(w), 1, limbs);
        multiplyAdd(sum.data(), oddSums.at(w), 1, limbs);
        counts[static_cast<std::size_t>(w)] = count(sum);
        if (n - w != w) {
            std::copy(evenSums.at(w), evenSums.at(w) + limbs, sum.begin());
            subtract(sum.data(), oddSums.at(w), limbs);
            counts[static_cast<std::size_t>(n - w)] = count(sum);
        }
    }
    return counts;
}

// A set of nonzero values below 2^32 with the least exponent of each, by open
// addressing; what the distance search looks values up in.
class ValueIndex
{
public:
    explicit ValueIndex(std::size_t expected)
    {
        int bits = 4;
        while ((std::size_t{ 1 } << bits) < 2 * expected)
            ++bits;
        m_shift = 64 - bits;
        m_keys.assign(std::size_t{ 1 } << bits, 0);
        m_values.assign(m_keys.size(), 0);
    }

    // Keeps the first exponent given for a value.
    void insert(Polynomial key, int value)
    {
        if (2 * (m_size + 1) > m_keys.size())
            grow();
        std::size_t slot = slotOf(key);
        while (m_keys[slot] != 0) {
            if (m_keys[slot] == key)
                return;
            slot = (slot + 1) & (m_keys.size() - 1);
        }
        m_keys[slot] = static_cast<std::uint32_t>(key);
        m_values[slot] = value;
        ++m_size;
    }

    // The exponent stored with the value; -1 when absent.
    int find(Polynomial key) const
    {
        for (std::size_t slot = slotOf(key); m_keys[slot] != 0; slot = (slot + 1) & (m_keys.size() - 1))
            if (m_keys[slot] == key)
                return m_values[slot];
        return -1;
    }

private:
    std::size_t slotOf(Polynomial key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> m_shift);
    }

    void grow()
    {
        std::vector<std::uint32_t> keys = std::move(m_keys);
        std::vector<int> values = std::move(m_values);
        --m_shift;
        m_keys.assign(keys.size() * 2, 0);
        m_values.assign(keys.size() * 2, 0);
        m_size = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != 0)
                insert(keys[i], values[i]);
    }

    int m_shift = 0;
    std::size_t m_size = 0;
    std::vector<std::uint32_t> m_keys;
    std::vector<int> m_values;
};

// The sums of two distinct powers, as a set: a bit per value while 2^deg is
// small, and the index above otherwise.
class PairSet
{
public:
    explicit PairSet(int degree) : m_index(degree > kBitsetDegree ? 1024 : 1)
    {
        if (degree <= kBitsetDegree)
            m_bits.assign((std::size_t{ 1 } << degree) / 64 + 1, 0);
    }
    void insert(Polynomial value)
    {
        if (!m_bits.empty())
            m_bits[value / 64] |= Limb{ 1 } << (value % 64);
        else
            m_index.insert(value, 0);
    }
    bool contains(Polynomial value) const
    {
        if (!m_bits.empty())
            return (m_bits[value / 64] >> (value % 64)) & 1;
        return m_index.find(value) >= 0;
    }

private:
    static constexpr int kBitsetDegree = 24;
    std::vector<Limb> m_bits;
    ValueIndex m_index;
};

} // namespace

std::optional<std::uint64_t> period(Polynomial g)
{
    if (!isGenerator(g))
        return std::nullopt;
    const int d = degreeOf(g);
    // The period is at most 2^d - 1 < steps^2.
    const std::uint64_t steps = std::uint64_t{ 1 } << ((d + 1) / 2);
    std::vector<std::pair<Polynomial, std::uint64_t>> baby;
    baby.reserve(steps);
    Polynomial power = 1;
    for (std::uint64_t j = 0; j < steps; ++j) {
        if (j > 0 && power == 1)
            return j;
        baby.emplace_back(power, j);
        power = timesX(power, g, d);
    }
    std::sort(baby.begin(), baby.end());
    // x^(i steps) = x^j with j < steps: the first i that finds one gives the
    // least multiple, as every smaller period would have been met earlier.
    const Polynomial giant = power;
    Polynomial current = 1;
    for (std::uint64_t i = 1; i <= steps; ++i) {
        current = multiplyModulo(current, giant, g, d);
        const auto found = std::lower_bound(baby.begin(), baby.end(),
                                            std::make_pair(current, std::uint64_t{ 0 }));
        if (found != baby.end() && found->first == current)
            return i * steps - found->second;
    }
    throw std::logic_error("no period below 2^deg");
}

std::optional<Shape> shape(Polynomial g, int n)
{
    const std::optional<std::uint64_t> p = period(g);
    if (!p)
        return std::nullopt;
    const int d = degreeOf(g);
    if (GeneratorEntry::checkLength(d, n, GeneratorEntry::kMaxPropertyLength)
        != GeneratorEntry::LengthFault::None)
        return std::nullopt;
    Shape s;
    s.degree = d;
    s.period = *p;
    s.n = n;
    s.k = n - d;
    const auto length = static_cast<std::uint64_t>(n);
    s.form = length % *p == 0 ? Form::Cyclic : length < *p ? Form::Shortened : Form::BeyondPeriod;
    return s;
}

int Weights::minimumDistance() const
{
    for (std::size_t w = 1; w < counts.size(); ++w)
        if (!counts[w].isZero())
            return static_cast<int>(w);
    return 0;
}

double Weights::undetectedErrorProbability(double p) const
{
    if (p <= 0)
        return 0;
    if (p >= 1)
        return counts.empty() ? 0 : std::exp(counts[static_cast<std::size_t>(n)].log());
    const double logP = std::log(p);
    const double logQ = std::log1p(-p);
    double sum = 0;
    for (int w = n; w >= 1; --w)
        if (!counts[static_cast<std::size_t>(w)].isZero())
            sum += std::exp(counts[static_cast<std::size_t>(w)].log() + w * logP + (n - w) * logQ);
    return sum;
}

std::optional<Weights> weights(Polynomial g, int n)
{
    const std::optional<Shape> s = shape(g, n);
    if (!s || std::min(s->k, s->degree) > kMaxEnumerated)
        return std::nullopt;
    Weights result;
    result.n = n;
    result.k = s->k;
    const int d = s->degree;
    if (s->k <= d) {
        // The rows x^i g(x) of the generator matrix.
        std::vector<Gf2Polynomial> rows;
        const Gf2Polynomial generator(g);
        for (int i = 0; i < s->k; ++i)
            rows.push_back(generator.shifted(i));
        for (std::uint64_t count : enumerateRows(n, rows))
            result.counts.emplace_back(count);
        return result;
    }
    // The rows of the parity-check matrix: c(x) is a code word exactly when
    // sum c_i (x^i mod g) = 0, so row j holds bit j of each x^i mod g. They
    // generate the dual, cyclic or not. Beyond two machine words a dual word
    // costs more to write than the transform does.
    if (n > 128) {
        result.counts = fromDual(n, d, dualByTransform(n, g, d));
        return result;
    }
    std::vector<Gf2Polynomial> rows(static_cast<std::size_t>(d));
    Polynomial power = 1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < d; ++j)
            if ((power >> j) & 1)
                rows[static_cast<std::size_t>(j)].flip(i);
        power = timesX(power, g, d);
    }
    result.counts = fromDual(n, d, enumerateRows(n, rows));
    return result;
}

int DistanceByLength::distanceAt(int message) const
{
    for (int d = 3; d <= 6; ++d)
        if (message > longest[static_cast<std::size_t>(d - 3)])
            return d - 1;
    return 6;
}

std::optional<DistanceByLength> distanceByLength(Polynomial g)
{
    const std::optional<std::uint64_t> p = period(g);
    if (!p)
        return std::nullopt;
    const int d = degreeOf(g);
    DistanceByLength result;
    result.degree = d;
    const std::uint64_t full = (std::uint64_t{ 1 } << d) - 1 - static_cast<std::uint64_t>(d);
    result.maxMessage =
            static_cast<int>(std::min<std::uint64_t>(full, GeneratorEntry::kMaxMessageLength));
    // Only multiples of degree below `cap` matter: the longest code is
    // maxMessage + d symbols.
    const int cap = result.maxMessage + d;
    std::vector<Polynomial> power(static_cast<std::size_t>(cap) + 1);
    power[0] = 1;
    for (int a = 1; a <= cap; ++a)
        power[static_cast<std::size_t>(a)] = timesX(power[static_cast<std::size_t>(a - 1)], g, d);
    // Below the period the powers x^1 .. x^(cap - 1) are distinct and none is 1.
    ValueIndex index(static_cast<std::size_t>(cap));
    for (int a = 1; a < cap; ++a)
        index.insert(power[static_cast<std::size_t>(a)], a);
    const auto X = [&power](int a) { return power[static_cast<std::size_t>(a)]; };

    // Every multiple of g has even weight when x + 1 divides g, that is when g
    // has an even number of terms.
    const bool odd = std::popcount(g) % 2 == 1;
    std::array<int, 4> least{}; // D_2 .. D_5, capped
    least[0] = static_cast<int>(std::min<std::uint64_t>(*p, static_cast<std::uint64_t>(cap)));
    // 1 + x^a + x^e.
    least[1] = least[0];
    if (odd)
        for (int e = 2; e < least[0]; ++e) {
            const int a = index.find(1 ^ X(e));
            if (a >= 1 && a < e) {
                least[1] = e;
                break;
            }
        }
    // 1 + x^a + x^b + x^e, a and b below e.
    least[2] = least[1];
    for (int e = 3; e < least[2]; ++e)
        for (int b = 1; b < e; ++b) {
            const int a = index.find(1 ^ X(b) ^ X(e));
            if (a >= 1 && a < e) {
                least[2] = e;
                break;
            }
        }
    // 1 + x^c + x^e = x^a + x^b, all of a, b, c below e: the pairs below e
    // are gathered as e grows. A shared power leaves a multiple of weight 3,
    // still one of weight at most 5 and degree e.
    least[3] = least[2];
    if (odd) {
        PairSet pairs(d);
        for (int e = 2; e < least[3]; ++e) {
            for (int c = 1; c < e; ++c)
                if (pairs.contains(1 ^ X(c) ^ X(e))) {
                    least[3] = e;
                    break;
                }
            for (int a = 1; a < e; ++a)
                pairs.insert(X(a) ^ X(e));
        }
    }
    for (int i = 0; i < 4; ++i)
        result.longest[static_cast<std::size_t>(i)] =
                std::max(0, least[static_cast<std::size_t>(i)] - d);
    return result;
}

} // namespace AnyCode
