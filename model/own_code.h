// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/code_state.h"
#include "model/generator_entry.h"

// A code the student makes up instead of taking one of the catalogue's: any
// generator g(x) as GeneratorEntry accepts it, at a length n of its own, with
// the name of the known generator it was picked as ("" when typed).
struct OwnCode
{
    GeneratorEntry::Polynomial g = 0;
    int n = 0;
    std::string name;

    bool operator==(const OwnCode &) const = default;
};

// Whether the circuit windows can run the code: its register fits their two
// rows (kEvenCircuitMaxDegree), its words the error window and its messages
// the information entry (kMaxCircuitMessage). A code they
// cannot run gets the properties alone.
bool runsInCircuits(const OwnCode &code);

// The distance of an own code is counted at once, for every key pressed in its
// dialog and when the code is taken up, where the smaller of the code and its
// dual has at most 2^20 words: a few milliseconds. Every code the circuits
// run is among these.
inline constexpr int kMaxDistanceCountedAtOnce = 20;

// The code state the circuits and the views of the exercise work with: g, nk,
// n and k of the own code, its true minimum distance as d min (0 where it is
// not counted at once), and no field (m and t are 0, the minimal functions
// empty). No value where the code has no shape (AnyCode::shape) at its length.
std::optional<CodeState> ownCodeState(const OwnCode &code);
