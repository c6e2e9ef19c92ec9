// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/any_code.h"
#include "model/big_count.h"

// Bursts of errors in the code of any generator g(x) (as AnyCode takes it) at
// any length n: which of them the code detects, and which it corrects.
//
// A burst of length b is an error pattern confined to b consecutive places
// whose first and last are in error; the b - 2 between them are any. In a word
// of n symbols it starts at one of n - b + 1 places (n bursts of length 1,
// (n - b + 1) 2^(b-2) of length b >= 2). An end-around burst is one that wraps
// past the word's end: it starts at one of the b - 1 last places and goes on
// at the word's start, as a cyclic shift of a burst would.
namespace Bursts {

using Polynomial = AnyCode::Polynomial;

// The theorem on the bursts a cyclic code of n - k check symbols detects: of
// the bursts of length b a fraction of 0 goes undetected for b <= n - k,
// 2^-(n-k-1) for b = n - k + 1 and 2^-(n-k) beyond.
double theoremFraction(int checkSymbols, int length);

// Why the count departs from the theorem. Bursts within the word never do, in
// any form of the code: since g(0) = 1, x^i B(x) is a multiple of g exactly
// when B(x) is, and of the B(x) of degree b - 1 with B(0) = 1 the multiples are
// g(x) u(x) with u of degree b - 1 - (n - k) and u(0) = 1, the theorem's count
// whatever g is. End-around bursts are shifts of bursts within the word only
// when the code is cyclic.
enum class Departure {
    None,
    // n below the period: the word x^n wraps into is not 1 modulo g, so an
    // end-around burst is no shift of one within the word.
    EndAroundShortened,
    // n above the period and no multiple of it: as for a shortened code, and
    // x^p + 1 is a code word.
    EndAroundBeyondPeriod,
};

struct Row
{
    int length = 0; // b
    BigCount bursts; // within the word
    BigCount undetected; // of those, the multiples of g
    double fraction = 0; // undetected / bursts
    double theorem = 0; // theoremFraction
    BigCount endAround; // (b - 1) 2^(b-2), none for b = 1
    BigCount endAroundUndetected;
    double endAroundFraction = 0; // 0 where there is none
    Departure departure = Departure::None;
};

struct Detection
{
    int n = 0;
    int checkSymbols = 0; // n - k
    AnyCode::Form form = AnyCode::Form::Cyclic;
    std::vector<Row> rows; // b = 1 .. n

    // The least b whose row departs from the theorem; 0 when none does.
    int firstDeparture() const;
};

// Every count exact, from the ranks of the powers of x modulo g, for any
// length AnyCode::shape takes. No value where it has none. The form is found
// from x^1 .. x^n modulo g, without the period's search.
std::optional<Detection> detection(Polynomial g, int n);

// The bursts the code corrects: the greatest b such that every burst of length
// <= b has a syndrome of its own, that is, no nonzero code word is the sum of
// two of them. A cyclic code's decoder (error trapping) corrects end-around
// bursts too, so for a cyclic code the bursts are taken cyclically; a
// shortened code's word has an end, and there only bursts within it count.
struct Correction
{
    int ability = 0;
    // Whether end-around bursts were among the bursts counted.
    bool endAround = false;
    // Reiger's bound: every code correcting bursts of length b has at least
    // 2b check symbols, so ability <= (n - k) / 2.
    int reigerBound = 0;

    // Why no burst of length ability + 1 is corrected: either the bound, or a
    // pair of such bursts with one syndrome, as found.
    enum class Limit { ReigerBound, SharedSyndrome };
    Limit limit = Limit::ReigerBound;
    // With SharedSyndrome: the two bursts, each by its first place in error
    // and its pattern (bit i: the place start + i, modulo n for an end-around
    // one), both of length <= ability + 1. Their sum is a code word.
    struct Burst
    {
        int start = 0;
        std::uint32_t pattern = 0;
        bool operator==(const Burst &) const = default;
    };
    Burst first;
    Burst second;
};

// Exact, by one small linear system per distance between the two bursts. No
// value where AnyCode::shape has none.
std::optional<Correction> correction(Polynomial g, int n);

} // namespace Bursts
