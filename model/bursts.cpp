// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bursts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "model/generator_entry.h"

namespace Bursts {

namespace {

// A remainder modulo g, deg g <= 32.
using Syndrome = std::uint64_t;

// The syndromes that a set of free places of an error pattern can add, as a
// basis by leading bit, each vector with the places (bit j: place j) it sums.
class Span
{
public:
    // Reduces v by the basis; true when v lies in the span, and then `places`
    // has been changed by the places that make v.
    bool reduce(Syndrome &v, std::uint64_t &places) const
    {
        while (v != 0) {
            const int top = std::bit_width(v) - 1;
            if (m_vector[static_cast<std::size_t>(top)] == 0)
                return false;
            v ^= m_vector[static_cast<std::size_t>(top)];
            places ^= m_places[static_cast<std::size_t>(top)];
        }
        return true;
    }

    void insert(Syndrome v, std::uint64_t places)
    {
        if (reduce(v, places))
            return;
        const auto top = static_cast<std::size_t>(std::bit_width(v) - 1);
        m_vector[top] = v;
        m_places[top] = places;
        ++m_rank;
    }

    int rank() const { return m_rank; }

private:
    std::array<Syndrome, 32> m_vector{};
    std::array<std::uint64_t, 32> m_places{};
    int m_rank = 0;
};

// x^0 .. x^last modulo g.
std::vector<Syndrome> powersOfX(Polynomial g, int degree, int last)
{
    std::vector<Syndrome> power(static_cast<std::size_t>(last) + 1);
    Syndrome value = 1;
    for (Syndrome &p : power) {
        p = value;
        value <<= 1;
        if ((value >> degree) & 1)
            value ^= g;
    }
    return power;
}

struct Powers
{
    int degree = 0;
    AnyCode::Form form = AnyCode::Form::Cyclic;
    std::vector<Syndrome> power; // x^0 .. x^n modulo g
};

// The powers, and the form of the code from them: the period is the least
// p >= 1 with x^p = 1, and only whether it is above n, or divides n, matters.
// No value where AnyCode::shape has none.
std::optional<Powers> powersFor(Polynomial g, int n)
{
    const int degree = std::bit_width(g) - 1;
    if (degree < 1 || degree > GeneratorEntry::kMaxDegree || (g & 1) == 0
        || GeneratorEntry::checkLength(degree, n, GeneratorEntry::kMaxPropertyLength)
                != GeneratorEntry::LengthFault::None)
        return std::nullopt;
    Powers result;
    result.degree = degree;
    result.power = powersOfX(g, degree, n);
    const auto p = std::find(result.power.begin() + 1, result.power.end(), Syndrome{ 1 });
    if (p == result.power.end())
        result.form = AnyCode::Form::Shortened;
    else if (n % (p - result.power.begin()) != 0)
        result.form = AnyCode::Form::BeyondPeriod;
    return result;
}

// count 2^exponent.
BigCount scaled(std::uint64_t count, int exponent)
{
    BigCount value = BigCount::powerOfTwo(exponent);
    value *= count;
    return value;
}

// The theorem's number of undetected bursts of length b starting at one place.
BigCount theoremPerStart(int checkSymbols, int b)
{
    if (b <= checkSymbols)
        return {};
    return BigCount::powerOfTwo(b == checkSymbols + 1 ? 0 : b - checkSymbols - 2);
}

} // namespace

double theoremFraction(int checkSymbols, int length)
{
    if (length <= checkSymbols)
        return 0;
    return std::ldexp(1.0, length == checkSymbols + 1 ? 1 - checkSymbols : -checkSymbols);
}

int Detection::firstDeparture() const
{
    for (const Row &row : rows)
        if (row.departure != Departure::None)
            return row.length;
    return 0;
}

std::optional<Detection> detection(Polynomial g, int n)
{
    const std::optional<Powers> powers = powersFor(g, n);
    if (!powers)
        return std::nullopt;
    const int r = powers->degree;
    const auto x = [&powers](int i) { return powers->power[static_cast<std::size_t>(i)]; };

    // An end-around burst of length a + c: a places at the word's end (the
    // first of them in error), c at its start (the last in error). Its
    // undetected patterns are the solutions of x^(n-a) + x^(c-1) + (a sum of
    // the free places' powers) = 0 modulo g: 2^(free - rank) of them, or none
    // where the fixed part lies outside the span. Once either side has r free
    // places, r consecutive powers of x span every remainder; only a, c <= r
    // need a system of their own. solutions[a][c]: the exponent, -1 for none.
    std::vector<std::vector<int>> solutions(static_cast<std::size_t>(r) + 1,
                                            std::vector<int>(static_cast<std::size_t>(r) + 1, -1));
    for (int a = 1; a <= r; ++a) {
        Span span;
        for (int j = 1; j < a; ++j)
            span.insert(x(n - a + j), 0);
        for (int c = 1; c <= r && a + c <= n; ++c) {
            if (c >= 2)
                span.insert(x(c - 2), 0);
            Syndrome fixed = x(n - a) ^ x(c - 1);
            std::uint64_t unused = 0;
            if (span.reduce(fixed, unused))
                solutions[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] =
                        a + c - 2 - span.rank();
        }
    }

    Detection result;
    result.n = n;
    result.checkSymbols = r;
    result.form = powers->form;
    result.rows.reserve(static_cast<std::size_t>(n));
    // Within the word the free places of a burst of length b are x^1 .. x^(b-2)
    // and the fixed part 1 + x^(b-1); the span grows by one power per length.
    Span within;
    for (int b = 1; b <= n; ++b) {
        Row row;
        row.length = b;
        row.theorem = theoremFraction(r, b);
        const auto starts = static_cast<std::uint64_t>(n - b + 1);
        if (b == 1) {
            row.bursts = BigCount(static_cast<std::uint64_t>(n));
        } else {
            if (b >= 3)
                within.insert(x(b - 2), 0);
            row.bursts = scaled(starts, b - 2);
            Syndrome fixed = 1 ^ x(b - 1);
            std::uint64_t unused = 0;
            if (within.reduce(fixed, unused)) {
                const int exponent = b - 2 - within.rank();
                row.undetected = scaled(starts, exponent);
                row.fraction = std::ldexp(1.0, exponent - (b - 2));
            }

            row.endAround = scaled(static_cast<std::uint64_t>(b - 1), b - 2);
            const int low = std::max(1, b - r);
            const int high = std::min(b - 1, r);
            const int spanning = (b - 1) - std::max(0, high - low + 1);
            double perStart = 0;
            if (spanning > 0) {
                row.endAroundUndetected = scaled(static_cast<std::uint64_t>(spanning), b - 2 - r);
                perStart += spanning * std::ldexp(1.0, -r);
            }
            for (int a = low; a <= high; ++a) {
                const int exponent =
                        solutions[static_cast<std::size_t>(a)][static_cast<std::size_t>(b - a)];
                if (exponent >= 0) {
                    row.endAroundUndetected += BigCount::powerOfTwo(exponent);
                    perStart += std::ldexp(1.0, exponent - (b - 2));
                }
            }
            row.endAroundFraction = perStart / (b - 1);

            BigCount expected = theoremPerStart(r, b);
            expected *= static_cast<std::uint64_t>(b - 1);
            if (row.endAroundUndetected != expected) {
                switch (powers->form) {
                case AnyCode::Form::Shortened:
                    row.departure = Departure::EndAroundShortened;
                    break;
                case AnyCode::Form::BeyondPeriod:
                    row.departure = Departure::EndAroundBeyondPeriod;
                    break;
                case AnyCode::Form::Cyclic:
                    // x^n = 1 modulo g makes each one a shift of a burst within
                    // the word; anything else is a fault here.
                    throw std::logic_error("a cyclic code departs from the burst theorem");
                }
            }
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

namespace {

struct Collision
{
    Correction::Burst first;
    Correction::Burst second;
};

// Whether two bursts of length <= b (b <= r / 2), d places apart, share a
// syndrome, and then the pair. Shifted so that one starts at place 0, the
// other at d with the patterns A(x) and B(x), A(0) = B(0) = 1, the two share
// a syndrome when A(x) = x^d B(x) modulo g. Together they lie within d + b
// places; for d <= r - b that is a burst of length <= r, which no multiple of
// g is. Beyond, the question is whether x^d B(x) modulo g, over the free
// places of B, can have no term from x^b up and the term 1: a linear system
// of b - 1 unknowns.
std::optional<Collision> sharedSyndrome(const std::vector<Syndrome> &power, int n, int r, int b,
                                        int d, bool endAround)
{
    if (d <= r - b)
        return std::nullopt;
    const Syndrome kept = ((Syndrome{ 1 } << r) - 1) & ~((Syndrome{ 1 } << b) - 1);
    const Syndrome tested = kept | 1;
    // Within the word, B must end before the word does.
    const int places = endAround ? b : std::min(b, n - d);
    Span span;
    for (int j = 1; j < places; ++j)
        span.insert(power[static_cast<std::size_t>(d + j)] & tested, std::uint64_t{ 1 } << j);
    Syndrome rest = (power[static_cast<std::size_t>(d)] & tested) ^ 1;
    std::uint64_t pattern = 1;
    if (!span.reduce(rest, pattern))
        return std::nullopt;
    Syndrome a = 0;
    for (std::uint64_t bits = pattern; bits != 0; bits &= bits - 1)
        a ^= power[static_cast<std::size_t>(d + std::countr_zero(bits))];
    return Collision{ { 0, static_cast<std::uint32_t>(a) }, { d, static_cast<std::uint32_t>(pattern) } };
}

} // namespace

std::optional<Correction> correction(Polynomial g, int n)
{
    const std::optional<Powers> powers = powersFor(g, n);
    if (!powers)
        return std::nullopt;
    const int r = powers->degree;
    Correction result;
    result.endAround = powers->form == AnyCode::Form::Cyclic;
    result.reigerBound = r / 2;
    const std::vector<Syndrome> &power = powers->power;
    // A pair of bursts of length <= b at a distance is a pair of length
    // <= b + 1 too. So one pass over the distances, each asked about the
    // longest bursts still corrected, and asked again one shorter while it
    // finds a pair: about n systems in all. End-around, the pair at d is the
    // pair at n - d seen from the other burst, so d up to n / 2 takes every
    // pair, and the second burst does not wrap (b < n / 2).
    const int last = result.endAround ? n / 2 : n - 1;
    int best = result.reigerBound;
    for (int d = 1; d <= last && best > 0; ++d)
        while (best > 0) {
            const std::optional<Collision> pair =
                    sharedSyndrome(power, n, r, best, d, result.endAround);
            if (!pair)
                break;
            --best;
            result.limit = Correction::Limit::SharedSyndrome;
            result.first = pair->first;
            result.second = pair->second;
        }
    result.ability = best;
    return result;
}

} // namespace Bursts
