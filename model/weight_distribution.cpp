// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/weight_distribution.h"

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "model/cyclic_word.h"

using CyclicWord::Word;

namespace {

// Sums of products of a count (below 2^64) and a Krawtchouk value (below
// C(63, 31) < 2^60) over up to 64 weights exceed 64 bits; 128 do.
__extension__ typedef __int128 Wide;

// The weights of all 2^dimension combinations of the rows, in Gray-code order
// so that each word is the previous one plus a single row.
std::vector<std::uint64_t> enumerate(int n, const std::vector<Word> &rows)
{
    // Two tallies, alternately: consecutive words often share a weight, and
    // one counter would make each increment wait for the last.
    std::array<std::array<std::uint64_t, 64>, 2> tally{};
    Word word = 0;
    tally[0][0] = 1;
    const std::uint64_t total = std::uint64_t{ 1 } << rows.size();
    for (std::uint64_t i = 1; i < total; ++i) {
        word ^= rows[static_cast<std::size_t>(std::countr_zero(i))];
        ++tally[i & 1][static_cast<std::size_t>(std::popcount(word))];
    }
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(n) + 1);
    for (int w = 0; w <= n; ++w)
        counts[w] = tally[0][w] + tally[1][w];
    return counts;
}

// The rows x^i g(x), i < dimension, of a cyclic code's generator matrix.
std::vector<Word> shiftsOf(Word generator, int dimension)
{
    std::vector<Word> rows;
    for (int i = 0; i < dimension; ++i)
        rows.push_back(generator << i);
    return rows;
}

Word reversed(Word polynomial, int degree)
{
    Word result = 0;
    for (int i = 0; i <= degree; ++i)
        if ((polynomial >> i) & 1)
            result |= Word{ 1 } << (degree - i);
    return result;
}

// MacWilliams: the code C with dual D of dimension `dualDimension` and weights
// B_j has A_w = 2^-dualDimension * sum_j B_j K_w(j), where the Krawtchouk value
// K_w(j) is the coefficient of z^w in (1 - z)^j (1 + z)^(n - j).
std::vector<std::uint64_t> fromDual(int n, int dualDimension, const std::vector<std::uint64_t> &dual)
{
    std::vector<Wide> sums(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 0; j <= n; ++j) {
        if (dual[j] == 0)
            continue;
        std::vector<std::int64_t> krawtchouk(static_cast<std::size_t>(n) + 1, 0);
        krawtchouk[0] = 1;
        for (int factor = 0; factor < n; ++factor) {
            const std::int64_t sign = factor < j ? -1 : 1;
            for (int w = factor + 1; w >= 1; --w)
                krawtchouk[w] += sign * krawtchouk[w - 1];
        }
        for (int w = 0; w <= n; ++w)
            sums[w] += static_cast<Wide>(dual[j]) * krawtchouk[w];
    }
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(n) + 1);
    for (int w = 0; w <= n; ++w) {
        const Wide sum = sums[w];
        // The identity makes every sum a nonnegative multiple of |D|; anything
        // else is a fault here, not a property of the code.
        if (sum < 0 || (sum & ((Wide{ 1 } << dualDimension) - 1)) != 0)
            throw std::logic_error("MacWilliams sum is not a count");
        counts[w] = static_cast<std::uint64_t>(sum >> dualDimension);
    }
    return counts;
}

} // namespace

int WeightDistribution::minimumDistance() const
{
    for (std::size_t w = 1; w < counts.size(); ++w)
        if (counts[w] != 0)
            return static_cast<int>(w);
    return 0;
}

double WeightDistribution::undetectedErrorProbability(double p) const
{
    if (p <= 0)
        return 0;
    if (p >= 1)
        return counts.empty() ? 0 : static_cast<double>(counts[n]);
    const double logP = std::log(p);
    const double logQ = std::log1p(-p);
    double sum = 0;
    for (int w = n; w >= 1; --w)
        if (counts[w] != 0)
            sum += std::exp(std::log(static_cast<double>(counts[w])) + w * logP + (n - w) * logQ);
    return sum;
}

std::optional<WeightDistribution> weightDistribution(int n, std::string_view g)
{
    const std::optional<Word> g0 = CyclicWord::cyclicGenerator(n, g);
    if (!g0)
        return std::nullopt;
    const Word generator = *g0;
    const int nk = CyclicWord::degree(generator);
    const CyclicWord::Division h = CyclicWord::divide(CyclicWord::xPowerMinusOne(n), generator);

    WeightDistribution result;
    result.n = n;
    result.k = n - nk;
    if (result.k <= nk) {
        result.counts = enumerate(n, shiftsOf(generator, result.k));
    } else {
        const Word dualGenerator = reversed(h.quotient, result.k);
        result.counts = fromDual(n, nk, enumerate(n, shiftsOf(dualGenerator, nk)));
    }
    return result;
}
