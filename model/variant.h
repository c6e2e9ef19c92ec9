// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/bit_string.h"

// A numbered variant of the exercise that a teacher hands out: the number
// alone decides the code, the information word and the error, the same on
// every machine and in every version of the program, so that a student's
// record can be checked against the key printed for that number.
//
// How a number v in 1..999 becomes a variant (changing any of this changes
// every handed-out variant; the tests pin variants 1..10):
// - draws: the splitmix64 sequence seeded with v, the i-th draw (from 1) being
//   mix(v + i * 0x9E3779B97F4A7C15), mix the splitmix64 finaliser written out
//   in variant.cpp; all arithmetic modulo 2^64;
// - the code: draw 1 mod 21 picks a row of the fixed list kVariantCodes in
//   variant.cpp (m, t, extra root: the catalogue's 21 codes);
// - the information word: each of its k symbols, first symbol first, is the
//   lowest bit of the next draw; a word of zeros only gets a 1 as its last
//   symbol, so that the encoder has something to do;
// - the error, from the next draw d mod 20:
//   0, 1 (a tenth): no error;
//   2, 3 (a tenth): undetectable, e(x) = x^s g(x) with s the next draw mod k,
//     a nonzero code word, so the decoder's remainder is zero;
//   4 .. 19: w = 1 + (the next draw mod (t + 1)) flips at distinct positions,
//     chosen by a partial Fisher–Yates shuffle of the positions 1..n: for
//     i = 0 .. w-1 the next draw mod (n - i) picks, among the positions not
//     yet taken, the one to take i-th.
struct Variant
{
    static constexpr int kFirst = 1;
    static constexpr int kLast = 999;

    enum class ErrorKind { None, Flips, Undetectable };

    int number = 0;
    int m = 0;
    int t = 0;
    bool extraRoot = false;
    BitString g; // the generator polynomial from the catalogue, highest power first
    BitString info; // k symbols, first symbol first
    BitString error; // n symbols: 1 where the channel flips the symbol
    ErrorKind errorKind = ErrorKind::None;

    int n() const { return (1 << m) - 1; }
    int nk() const { return static_cast<int>(g.size()) - 1; }
    int k() const { return n() - nk(); }
    int dmin() const { return 2 * t + 1 + (extraRoot ? 1 : 0); }
};

// The variant of that number; no value outside kFirst..kLast.
std::optional<Variant> variantOf(int number);

// The splitmix64 finaliser the variants are drawn with (exposed for its test).
std::uint64_t splitmix64Mix(std::uint64_t z);

// A variant number as the teacher's dialog reads it from any text: digits
// only, with spaces around them allowed, and within kFirst..kLast. A fault
// says what is wrong and where (the character from 0, counted in bytes), and
// gives no number.
struct VariantNumberEntry
{
    enum class Fault {
        None,
        Empty, // nothing but spaces
        NotADigit, // a character other than a digit, at `column`
        OutOfRange, // digits, but not a number of a variant
    };

    std::optional<int> number;
    Fault fault = Fault::None;
    int column = 0;
};

VariantNumberEntry readVariantNumber(std::string_view text);
