// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A generator g(x) of the student's own, as typed: the checks a code of one's
// own must pass before anything is computed from it. Pure functions: no text
// can crash them, and each fault is reported with its place, for the window to
// point at.
namespace GeneratorEntry {

// Bit i is the coefficient of x^i.
using Polynomial = std::uint64_t;

// CRC-32 is the longest generator the properties take; a degree above it
// would make the period search and the tables of x^a mod g(x) leave 32 bits.
constexpr int kMaxDegree = 32;
// The circuits, the error window and coset-leader correction take words of up
// to 63 symbols, as the catalogue's longest code.
constexpr int kMaxCircuitLength = 63;
// The properties take any length the distance-by-length table reaches: 4,096
// message symbols and the check symbols of the longest generator.
constexpr int kMaxMessageLength = 4096;
constexpr int kMaxPropertyLength = kMaxMessageLength + kMaxDegree;

enum class Fault {
    None,
    Empty, // nothing but spaces
    NotATerm, // a character that does not belong to a term here
    RepeatedTerm, // the same power twice, as "x^3 + x^3"
    ZeroPolynomial, // every coefficient 0
    DegreeZero, // g(x) = 1: no check symbol at all
    // g(0) = 0: x divides g(x), so every code word is x times a word of the
    // code of g(x) / x, one symbol shorter, and the last check symbol is
    // always 0. Nothing is gained over the shorter generator.
    ZeroConstantTerm,
    DegreeAboveLimit, // above kMaxDegree
};

struct Result
{
    Polynomial polynomial = 0; // valid only when fault is None
    Fault fault = Fault::None;
    // Where the fault is, in characters (Unicode code points) from the start
    // of the entry, and the character found there: empty at the end of the
    // entry, and for the faults of the whole polynomial (zero, degree 0, zero
    // constant term), whose position is -1.
    int position = -1;
    std::string character; // UTF-8

    bool ok() const { return fault == Fault::None; }
    int degree() const;
};

// Reads g(x) in any of three forms, with spaces anywhere between symbols:
// - binary, highest power first: "100000111" (leading zeros are dropped);
// - terms in any order: "x^8 + x^2 + x + 1", "x8+x2+x+1", "1 + x + X^3",
//   superscript digits as "x⁸" too;
// - hexadecimal with the leading term: "0x107".
Result parse(std::string_view text);

// Highest power first, as the rest of the program writes polynomials.
std::string toBits(Polynomial polynomial);

enum class LengthFault {
    None,
    NotAboveDegree, // n <= deg g: no information symbol is left
    AboveLimit, // n above the limit of what is asked for
};

// Whether a code of length n can be made from a generator of degree `degree`,
// for a use that takes lengths up to `limit` (kMaxCircuitLength or
// kMaxPropertyLength).
LengthFault checkLength(int degree, int n, int limit);

} // namespace GeneratorEntry
