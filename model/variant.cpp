// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/variant.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "model/code_catalogue.h"
#include "model/code_state.h"

namespace {

// Turns a variant's number into a complete exercise and reads such a number from typed text. The
// number seeds one sequence of draws, which picks a row of the code list, then fills the
// information word, then shapes the error; the catalogue derives g(x) in between without using a
// draw. Because all steps share that sequence, adding, dropping or reordering a draw changes
// everything drawn after it. The text reader stands apart and accepts the same range of numbers as
// the variant builder.
struct VariantCode
{
    int m;
    int t;
    bool extraRoot;
};

// The order is part of every variant: a row may never move, and none may be
// added in between.
constexpr std::array<VariantCode, 21> kVariantCodes{ {
        { 2, 1, false }, { 3, 1, false }, { 4, 1, false }, { 5, 1, false }, { 6, 1, false },
        { 4, 2, false }, { 4, 3, false }, { 5, 2, false }, { 6, 2, false }, { 5, 3, false },
        { 6, 3, false }, { 3, 1, true },  { 4, 1, true },  { 5, 1, true },  { 6, 1, true },
        { 4, 2, true },  { 4, 3, true },  { 5, 2, true },  { 6, 2, true },  { 5, 3, true },
        { 6, 3, true },
} };

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The splitmix64 sequence seeded with the variant's number.
class Draws
{
public:
    explicit Draws(std::uint64_t seed) : m_state(seed) { }
    std::uint64_t next()
    {
        m_state += kGoldenGamma;
        return splitmix64Mix(m_state);
    }
    // The result lies in 0 .. bound - 1 and uses up exactly one draw; bound must be positive, as a
    // zero would divide by zero.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t m_state;
};

// g(x) of the code as the code setup window derives it.
BitString catalogueGenerator(const VariantCode &code)
{
    CodeState state;
    CodeCatalogue::selectM(state, code.m);
    CodeCatalogue::selectT(state, code.t);
    CodeCatalogue::derive(state);
    if (code.extraRoot)
        CodeCatalogue::toggleExtraRoot(state);
    return state.g;
}

} // namespace

std::uint64_t splitmix64Mix(std::uint64_t z)
{
    // Each xor-shift and each multiplication by an odd constant can be undone modulo 2^64, so
    // different inputs give different outputs.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::optional<Variant> variantOf(int number)
{
    if (number < Variant::kFirst || number > Variant::kLast)
        return std::nullopt;
    Draws draws(static_cast<std::uint64_t>(number));
    Variant variant;
    variant.number = number;
    const VariantCode &code = kVariantCodes[draws.below(static_cast<int>(kVariantCodes.size()))];
    variant.m = code.m;
    variant.t = code.t;
    variant.extraRoot = code.extraRoot;
    variant.g = catalogueGenerator(code);
    // k() is computed from the length of g, so g has to be set before this point.
    const int n = variant.n();
    const int k = variant.k();

    variant.info.assign(k, '0');
    for (char &symbol : variant.info)
        symbol = (draws.next() & 1U) ? '1' : '0';
    // This repair takes no draw, so the error's draws start at the same place whether or not it
    // happens.
    if (variant.info.find('1') == BitString::npos)
        variant.info.back() = '1';

    variant.error.assign(n, '0');
    const int kind = draws.below(20);
    if (kind < 2) {
        variant.errorKind = Variant::ErrorKind::None;
    } else if (kind < 4) {
        variant.errorKind = Variant::ErrorKind::Undetectable;
        // x^s g(x) with s < k has degree below n: its symbols are g's, s places
        // from the end of the word.
        const int shift = draws.below(k);
        // With n = 15 and a g of 9 symbols, k is 7 and shift 0 .. 6, so first runs from 6 down to
        // 0 and g always fits in the word.
        const int first = n - shift - static_cast<int>(variant.g.size());
        for (std::size_t i = 0; i < variant.g.size(); ++i)
            variant.error[first + i] = variant.g[i];
    } else {
        variant.errorKind = Variant::ErrorKind::Flips;
        // The weight is 1 .. t + 1, so it can exceed t by one: t = 2 gives one to three flips.
        const int weight = 1 + draws.below(variant.t + 1);
        std::vector<int> positions(n);
        std::iota(positions.begin(), positions.end(), 1);
        for (int i = 0; i < weight; ++i) {
            // Entries before i are already taken; choosing from i onwards and swapping keeps the
            // flips distinct without redrawing.
            const int chosen = i + draws.below(n - i);
            std::swap(positions[i], positions[chosen]);
            variant.error[positions[i] - 1] = '1';
        }
    }
    return variant;
}

VariantNumberEntry readVariantNumber(std::string_view text)
{
    VariantNumberEntry entry;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    while (first < text.size() && isSpace(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && isSpace(text[last - 1]))
        --last;
    if (first == last) {
        entry.fault = VariantNumberEntry::Fault::Empty;
        return entry;
    }
    // Counted digit by digit with a ceiling, so that no length of digits can
    // overflow.
    int value = 0;
    for (std::size_t i = first; i < last; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            entry.fault = VariantNumberEntry::Fault::NotADigit;
            // The column counts from the start of the untrimmed text: " 1a" gives 2. A bad
            // character is reported even after too many digits, as in "12345x".
            entry.column = static_cast<int>(i);
            return entry;
        }
        // Capped at 1000, the value never exceeds 10009 before the next cap. Leading zeros do no
        // harm: "0042" reads as 42.
        value = std::min(value * 10 + (c - '0'), Variant::kLast + 1);
    }
    if (value < Variant::kFirst || value > Variant::kLast) {
        entry.fault = VariantNumberEntry::Fault::OutOfRange;
        return entry;
    }
    entry.number = value;
    return entry;
}
