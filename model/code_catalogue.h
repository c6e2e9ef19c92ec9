// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "model/code_state.h"

// What derive did, so that the code setup window knows which panels to fill.
struct DeriveOutcome
{
    enum class Row { None, Plain, ExtraRoot };
    Row applied = Row::None; // Plain: a row of the odd-distance table; ExtraRoot: of the even one
    bool hasM3 = false; // with Row::Plain: the row has m3(x)
    bool hasM5 = false; // with Row::Plain: the row has m5(x)
    bool sizesSet = false; // nk and k were recomputed from g
};

enum class ToggleOutcome { Added, Removed, Refused };

// The fixed knowledge of the codes the simulator can build, and the rules that
// keep a CodeState consistent while the student changes m and t and adds or
// removes the extra root 1. Every value comes from the tables; nothing is
// computed on polynomials at run time.
namespace CodeCatalogue {

// m in 2..6: sets m and n. Any other value changes nothing.
void selectM(CodeState &state, int m);

// t in 1..3: sets t and dmin = 2t + 1. Any other value changes nothing.
void selectT(CodeState &state, int t);

// An even, non-zero dmin goes down by one; nothing else changes (the next
// derive brings g, nk and k back to the plain code).
void dropExtraRoot(CodeState &state);

// For m of 2 or 3: t := 1, dmin := 3 when forced, or when t > 1. Returns whether
// t or dmin changed.
bool forceSmallField(CodeState &state, bool forceAlways);

// How many of the minimal functions m1, m3, m5 the generator row's caption
// names as the factors of g(x) for (m, t): 0 (none, the code has no row) to 3;
// no value for m = 0, or any m outside 2..6 (the caption is left as it
// stands). Adding the extra root does not change it.
std::optional<int> generatorFactors(int m, int t);

// Applies the row of the current (m, t, parity of dmin) and recomputes nk, k.
// A small field (m of 2 or 3) with t > 1 first goes back to t = 1, d min = 3,
// the one code it has, so no caller can leave its state half derived.
// Odd dmin: the plain code's m1, g, and m3, m5 where the row has them (a row
// without them leaves those fields as they were). Even dmin, 0 included: g of
// the code with the extra root; the minimal functions stay. Nothing applies
// while m or t is 0. Whenever g is not empty afterwards, nk := length(g) - 1
// and k := n - nk, whether or not a row applied.
DeriveOutcome derive(CodeState &state);

// The row derive applies to the state as it stands, the state unchanged; for
// a state derive has settled, which of its panels the code fills.
DeriveOutcome derivation(const CodeState &state);

// Adds the extra root to a plain code (odd dmin) or removes it from an
// extended one (even dmin). dmin moves by one even when the current nk names
// no code; then nk, k and g stay. Refused, with nothing changed, while dmin is
// not positive or m is not greater than 2. The minimal functions never change.
ToggleOutcome toggleExtraRoot(CodeState &state);

// The cell of the minimal-function table in row m (2..6), column t (1..3): the
// minimal function that t adds to g(x), in octal as the table writes it ("07"
// for m5(x) of m = 4). No value where the table has no cell (m of 2 or 3 with
// t > 1, or m, t out of range).
std::optional<std::string> minimalFunctionOctal(int m, int t);

// m1(x) of the field GF(2^m), m in 2..6, highest power first: a primitive
// polynomial, so its root α generates every nonzero element. No value for any
// other m.
std::optional<std::string> primitivePolynomial(int m);

// Whether the catalogue has the code of (m, t), plain or with the extra root 1.
// For m of 2 or 3 only t = 1 is a code of its own, and m = 2 takes no extra root.
bool hasCode(int m, int t, bool extraRoot);

} // namespace CodeCatalogue
