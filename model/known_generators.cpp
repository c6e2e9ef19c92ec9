// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/known_generators.h"

#include <array>
#include <set>

#include "model/bch_correction.h"
#include "model/galois_field.h"

namespace {

constexpr KnownGenerator kKnown[] = {
    { "CRC-4/ITU", "CRC-4/G-704", "10011", 0, false, 0 },
    { "CRC-5/USB", "", "100101", 0, false, 0 },
    { "CRC-6/ITU", "CRC-6/G-704", "1000011", 0, false, 0 },
    { "CRC-7", "CRC-7/MMC", "10001001", 0, false, 0 },
    { "CRC-8/ITU-T", "CRC-8/I-432-1, CRC-8/SMBUS", "100000111", 0, false, 0 },
    // The two CRC-8 generators below were chosen by this program's own
    // distance-by-length table over all 128 generators of degree 8 with
    // g(0) = 1. AUTOSAR keeps distance 4 up to 119 message bits, the most any
    // of them reaches, and of those it keeps 5 and 6 the longest (3 bits,
    // tied only with CRC-8/BLUETOOTH and the two reversed). DARC keeps
    // distance 5 up to 9 bits, the most any reaches (0xD7 reaches it too, but
    // has no catalogue name).
    { "CRC-8/AUTOSAR", "", "100101111", 0, false, 0 },
    { "CRC-8/DARC", "", "100111001", 0, false, 0 },
    { "CRC-10", "CRC-10/ATM, CRC-10/I-610", "11000110011", 0, false, 0 },
    { "CRC-12", "CRC-12/UMTS, CRC-12/3GPP", "1100000001111", 0, false, 0 },
    { "CRC-16/ITU-T", "CRC-16/KERMIT, CRC-16/IBM-3740", "10001000000100001", 0, false, 0 },
    { "CRC-32", "CRC-32/ISO-HDLC", "100000100110000010001110110110111", 0, true, 0 },
    { "Golay (23, 12)", "", "110001110101", 23, false, 0 },
    { "BCH (15, 5)", "", "10100110111", 15, false, 0 },
    { "BCH (31, 16)", "", "1000111110101111", 31, false, 0 },
    // Fire codes: g(x) = (x^(2b-1) + 1) p(x), p(x) primitive of degree m >= b
    // and 2b - 1 no multiple of its period 2^m - 1, at n = lcm(2b - 1, 2^m - 1),
    // correct every burst of length b. Of them only those of b = 2 and b = 3
    // with p(x) of degree 3 stay within the circuits' 63 symbols.
    { "Fire (21, 15)", "", "1010011", 21, false, 2 },
    { "Fire (35, 27)", "", "101101011", 35, false, 3 },
};

using Coefficients = GfPolynomial; // lowest power first

Coefficients times(const GaloisField &field, const Coefficients &a, const Coefficients &b)
{
    Coefficients product(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] ^= field.multiply(a[i], b[j]);
    return product;
}

// The narrow-sense generator over the field: the product of the minimal
// polynomials of α .. α^2t, each once, and x + 1 with the extra root. No value
// if a coefficient falls outside GF(2), which only a fault here could make.
std::optional<GeneratorEntry::Polynomial> narrowSense(const GaloisField &field, int t, bool extraRoot)
{
    const int order = field.order();
    std::set<int> roots;
    for (int i = 1; i <= 2 * t; ++i)
        for (int power = i % order; roots.insert(power).second; power = 2 * power % order) { }
    if (extraRoot)
        roots.insert(-1);
    Coefficients g{ 1 };
    for (int power : roots)
        g = times(field, g, { power < 0 ? 1 : field.alphaPower(power), 1 });
    GeneratorEntry::Polynomial binary = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i] > 1 || i > 63)
            return std::nullopt;
        binary |= static_cast<GeneratorEntry::Polynomial>(g[i]) << i;
    }
    return binary;
}

} // namespace

std::span<const KnownGenerator> knownGenerators()
{
    return kKnown;
}

std::optional<std::size_t> knownGeneratorOf(GeneratorEntry::Polynomial g)
{
    for (std::size_t i = 0; i < std::size(kKnown); ++i)
        if (GeneratorEntry::parse(kKnown[i].polynomial).polynomial == g)
            return i;
    return std::nullopt;
}

std::optional<CatalogueBch> recogniseCatalogueBch(GeneratorEntry::Polynomial g, int n)
{
    for (int m = GaloisField::kMinDegree; m <= GaloisField::kMaxDegree; ++m) {
        if (n != (1 << m) - 1)
            continue;
        const std::optional<GaloisField> field = GaloisField::forDegree(m);
        for (int t = 1; t <= 3; ++t)
            for (bool extraRoot : { false, true })
                if (field && BchDecoder::create(m, t, extraRoot)
                    && narrowSense(*field, t, extraRoot) == g)
                    return CatalogueBch{ m, t, extraRoot };
    }
    return std::nullopt;
}
