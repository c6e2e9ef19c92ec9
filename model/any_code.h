// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/big_count.h"
#include "model/generator_entry.h"

// The properties of the code of any generator g(x) (degree 1 .. 32, g(0) = 1,
// as GeneratorEntry accepts it) at any length n: its words are the multiples
// u(x) g(x) of degree below n. All exact, in integers; P_ud alone is floating
// point.
namespace AnyCode {

using Polynomial = GeneratorEntry::Polynomial;

// The period of g: the least p >= 1 with g(x) | x^p - 1, the order of x modulo
// g. At most 2^deg - 1. Found by baby steps and giant steps of sqrt(2^deg)
// each. No value unless g has degree 1 .. 32 and g(0) = 1.
std::optional<std::uint64_t> period(Polynomial g);

enum class Form {
    // The period divides n: g | x^n - 1, and every cyclic shift of a code
    // word is a code word. At n = 2 p, 3 p, ... the code holds x^p + 1.
    Cyclic,
    // n below the period: the cyclic code of length p with its p - n highest
    // information symbols fixed at 0.
    Shortened,
    // n above the period and no multiple of it: not cyclic, as g does not
    // divide x^n - 1; a shortened form of the cyclic code of a multiple of the
    // period, and x^p + 1 is a word of weight 2.
    BeyondPeriod,
};

struct Shape
{
    int degree = 0; // n - k
    std::uint64_t period = 0;
    int n = 0;
    int k = 0;
    Form form = Form::Cyclic;
};

// No value unless g is a generator GeneratorEntry accepts and n passes
// GeneratorEntry::checkLength against kMaxPropertyLength.
std::optional<Shape> shape(Polynomial g, int n);

// The weight distribution of the code of length n of g, exact for any size of
// count. Only where min(k, n - k) <= kMaxEnumerated: the smaller of the code
// and its dual is enumerated word by word.
constexpr int kMaxEnumerated = 24;

struct Weights
{
    int n = 0;
    int k = 0;
    std::vector<BigCount> counts; // A_0 .. A_n

    // The least weight of a nonzero code word; 0 for a code of the zero word only.
    int minimumDistance() const;
    // P_ud(p) = sum over w >= 1 of A_w p^w (1 - p)^(n - w), term by term in
    // logarithms, as WeightDistribution computes it.
    double undetectedErrorProbability(double p) const;
};

// No value where shape() has none, or min(k, n - k) > kMaxEnumerated.
std::optional<Weights> weights(Polynomial g, int n);

// The distance of the code at every message length: for each d = 3 .. 6 the
// longest message at which the code of g still has distance >= d.
//
// A nonzero code word of weight <= w exists at length n exactly when g has a
// multiple of weight <= w, constant term 1, and degree below n (divide a word
// by the highest power of x that divides it; g(0) = 1 keeps it a multiple). So
// the least degree D_w of such a multiple gives the distance at every length:
// distance >= w + 1 for n <= D_w. D_2 is the period; D_3 and D_4 come from a
// table of x^a mod g, D_5 by meeting sums of two powers from each side.
struct DistanceByLength
{
    int degree = 0;
    // The message lengths covered: 1 .. maxMessage, the smaller of
    // 2^deg - 1 - deg and kMaxMessageLength.
    int maxMessage = 0;
    // longest[d - 3], d = 3 .. 6: the longest message length in
    // 0 .. maxMessage with distance >= d (0: not even one symbol). Equal to
    // maxMessage when the distance holds over the whole range, and then
    // perhaps beyond it.
    std::array<int, 4> longest{};

    // The distance at `message` symbols (1 .. maxMessage), capped at 6: 6
    // means 6 or more.
    int distanceAt(int message) const;
};

// No value unless g is a generator GeneratorEntry accepts.
std::optional<DistanceByLength> distanceByLength(Polynomial g);

} // namespace AnyCode
