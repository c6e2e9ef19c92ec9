// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/code_catalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace CodeCatalogue {
namespace {

// Code length by m.
struct LengthRow
{
    int m;
    int n;
};
constexpr std::array<LengthRow, 5> kLengths{ { { 2, 3 }, { 3, 7 }, { 4, 15 }, { 5, 31 }, { 6, 63 } } };

// Minimum distance of the plain code by t.
struct DistanceRow
{
    int t;
    int dmin;
};
constexpr std::array<DistanceRow, 3> kDistances{ { { 1, 3 }, { 2, 5 }, { 3, 7 } } };

// One code: the plain narrow-sense BCH code of (m, t) and the same code with
// the extra root, g(x) times (x+1). An empty text means the row has no such
// function; an empty gExtra that the extra root cannot be added (length 3).
// `octal` is the minimal function this t adds to g(x) (m1, m3 or m5 for t = 1,
// 2, 3) as the minimal-function table writes it.
struct CodeRow
{
    int m;
    int t;
    std::string_view m1;
    std::string_view m3;
    std::string_view m5;
    std::string_view g;
    std::string_view gExtra;
    std::string_view octal;
};
constexpr std::array<CodeRow, 11> kCodes{ {
        { 2, 1, "111", "", "", "111", "", "7" },
        { 3, 1, "1011", "", "", "1011", "11101", "13" },
        { 4, 1, "10011", "", "", "10011", "110101", "23" },
        { 4, 2, "10011", "11111", "", "111010001", "1001110011", "37" },
        { 4, 3, "10011", "11111", "111", "10100110111", "111101011001", "07" },
        { 5, 1, "100101", "", "", "100101", "1101111", "45" },
        { 5, 2, "100101", "111101", "", "11101101001", "100110111011", "75" },
        { 5, 3, "100101", "111101", "110111", "1000111110101111", "11001000011110001", "67" },
        { 6, 1, "1000011", "", "", "1000011", "11000101", "103" },
        { 6, 2, "1000011", "1010111", "", "1010100111001", "11111101001011", "127" },
        { 6, 3, "1000011", "1010111", "1100111", "1111000001011001111", "10001000011101010001", "147" },
} };

// The extra-root toggle, keyed by the current nk alone, and by m where two
// codes share an nk (m = 0: any m). Adding goes from nkPlain to nkExtra and
// gExtra, removing from nkExtra back to nkPlain and gPlain.
struct ToggleRow
{
    int nkPlain;
    int nkExtra;
    int m;
    std::string_view gPlain;
    std::string_view gExtra;
};
constexpr std::array<ToggleRow, 10> kToggles{ {
        { 3, 4, 0, "1011", "11101" },
        { 4, 5, 0, "10011", "110101" },
        { 5, 6, 0, "100101", "1101111" },
        { 6, 7, 0, "1000011", "11000101" },
        { 8, 9, 0, "111010001", "1001110011" },
        { 10, 11, 4, "10100110111", "111101011001" },
        { 10, 11, 5, "11101101001", "100110111011" },
        { 12, 13, 0, "1010100111001", "11111101001011" },
        { 15, 16, 0, "1000111110101111", "11001000011110001" },
        { 18, 19, 0, "1111000001011001111", "10001000011101010001" },
} };

// The toggle repeats the generators of kCodes, keyed the way the toggle is
// asked; each of its rows must be a code row's pair, of the degrees it names,
// and a key of m alone must be shared by no other code of that nk.
constexpr bool toggleRowMatchesCodes(const ToggleRow &toggle)
{
    int sameNk = 0;
    bool found = false;
    for (const CodeRow &code : kCodes) {
        if (code.gExtra.empty() || code.g.size() != std::size_t(toggle.nkPlain + 1))
            continue;
        ++sameNk;
        if (code.g == toggle.gPlain && code.gExtra == toggle.gExtra
            && code.gExtra.size() == std::size_t(toggle.nkExtra + 1)
            && (toggle.m == 0 || toggle.m == code.m))
            found = true;
    }
    return found && (toggle.m != 0 || sameNk == 1);
}

constexpr bool togglesMatchCodes()
{
    std::size_t extendable = 0;
    for (const CodeRow &code : kCodes)
        if (!code.gExtra.empty())
            ++extendable;
    if (extendable != kToggles.size())
        return false;
    for (const ToggleRow &toggle : kToggles)
        if (!toggleRowMatchesCodes(toggle))
            return false;
    return true;
}
static_assert(togglesMatchCodes(), "kToggles must hold exactly the extensible codes of kCodes");

const LengthRow *findLength(int m)
{
    for (const LengthRow &row : kLengths)
        if (row.m == m)
            return &row;
    return nullptr;
}

const DistanceRow *findDistance(int t)
{
    for (const DistanceRow &row : kDistances)
        if (row.t == t)
            return &row;
    return nullptr;
}

const CodeRow *findExactCode(int m, int t)
{
    for (const CodeRow &row : kCodes)
        if (row.m == m && row.t == t)
            return &row;
    return nullptr;
}

// The code that (m, t) selects. For m of 2 or 3 there is only the code of
// t = 1, which any chosen t selects. Nothing is selected before t is chosen,
// the extended code of m = 3 included, so g, nk and k never describe a code
// the student has not picked.
const CodeRow *findCode(int m, int t)
{
    if (t == 0)
        return nullptr;
    return findExactCode(m, m == 2 || m == 3 ? 1 : t);
}

bool isOdd(int value)
{
    return value % 2 != 0;
}

} // namespace

void selectM(CodeState &state, int m)
{
    const LengthRow *row = findLength(m);
    if (row == nullptr)
        return;
    state.m = row->m;
    state.n = row->n;
}

void selectT(CodeState &state, int t)
{
    const DistanceRow *row = findDistance(t);
    if (row == nullptr)
        return;
    state.t = row->t;
    state.dmin = row->dmin;
}

void dropExtraRoot(CodeState &state)
{
    if (state.dmin != 0 && !isOdd(state.dmin))
        --state.dmin;
}

bool forceSmallField(CodeState &state, bool forceAlways)
{
    if (state.m != 2 && state.m != 3)
        return false;
    if (!forceAlways && state.t <= 1)
        return false;
    const bool changed = state.t != 1 || state.dmin != 3;
    state.t = 1;
    state.dmin = 3;
    return changed;
}

std::optional<int> generatorFactors(int m, int t)
{
    if (findLength(m) == nullptr)
        return std::nullopt;
    const CodeRow *row = findCode(m, t);
    return row == nullptr ? 0 : 1 + (row->m3.empty() ? 0 : 1) + (row->m5.empty() ? 0 : 1);
}

DeriveOutcome derivation(const CodeState &state)
{
    DeriveOutcome outcome;
    const CodeRow *row = findCode(state.m, state.t);
    if (row == nullptr)
        return outcome;
    if (isOdd(state.dmin)) {
        outcome.applied = DeriveOutcome::Row::Plain;
        outcome.hasM3 = !row->m3.empty();
        outcome.hasM5 = !row->m5.empty();
    } else if (!row->gExtra.empty()) {
        outcome.applied = DeriveOutcome::Row::ExtraRoot;
    }
    return outcome;
}

DeriveOutcome derive(CodeState &state)
{
    // A small field has only the code of t = 1, and (m, t) names it only
    // together with its distance.
    forceSmallField(state, false);
    DeriveOutcome outcome = derivation(state);
    if (const CodeRow *row = findCode(state.m, state.t); row != nullptr) {
        if (outcome.applied == DeriveOutcome::Row::Plain) {
            state.m1 = row->m1;
            if (outcome.hasM3)
                state.m3 = row->m3;
            if (outcome.hasM5)
                state.m5 = row->m5;
            state.g = row->g;
        } else if (outcome.applied == DeriveOutcome::Row::ExtraRoot) {
            state.g = row->gExtra;
        }
    }
    if (!state.g.empty()) {
        state.nk = static_cast<int>(state.g.size()) - 1;
        state.k = state.n - state.nk;
        outcome.sizesSet = true;
    }
    return outcome;
}

ToggleOutcome toggleExtraRoot(CodeState &state)
{
    if (state.dmin <= 0 || state.m <= 2)
        return ToggleOutcome::Refused;
    const bool adding = isOdd(state.dmin);
    state.dmin += adding ? 1 : -1;
    for (const ToggleRow &row : kToggles) {
        const int nkBefore = adding ? row.nkPlain : row.nkExtra;
        if (nkBefore != state.nk || (row.m != 0 && row.m != state.m))
            continue;
        state.nk = adding ? row.nkExtra : row.nkPlain;
        state.k = state.n - state.nk;
        state.g = adding ? row.gExtra : row.gPlain;
        break;
    }
    return adding ? ToggleOutcome::Added : ToggleOutcome::Removed;
}

std::optional<std::string> minimalFunctionOctal(int m, int t)
{
    const CodeRow *row = findExactCode(m, t);
    if (row == nullptr)
        return std::nullopt;
    return std::string(row->octal);
}

std::optional<std::string> primitivePolynomial(int m)
{
    const CodeRow *row = findExactCode(m, 1);
    if (row == nullptr)
        return std::nullopt;
    return std::string(row->m1);
}

bool hasCode(int m, int t, bool extraRoot)
{
    const CodeRow *row = findExactCode(m, t);
    return row != nullptr && (!extraRoot || !row->gExtra.empty());
}

} // namespace CodeCatalogue
