// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/bch_correction.h"
#include "model/bit_string.h"
#include "model/galois_field.h"

// What a student types in practice, read forgivingly: spaces are ignored
// everywhere; α may be written α, a, alpha (any case, or the Cyrillic а of a
// Russian keyboard), x also as the Cyrillic х; an exponent follows ^ or is
// written in superscript digits (α⁵); a product may be written with *, · or
// nothing. Subtraction is addition in characteristic 2, so - joins terms as
// + does. A text that cannot be read gives the problem and where it is,
// never a value: a malformed entry is not a wrong answer. The texts are UTF-8;
// no string, invalid UTF-8 included, makes these functions fail.

enum class EntryError {
    Empty, // nothing but spaces
    UnexpectedCharacter, // a character that has no place there
    NotBinaryDigit, // a digit other than 0 and 1 in a binary word or form
    MissingExponent, // ^ with no digits after it
    MissingTerm, // + or - with no term on one side
    UnclosedParenthesis, // ( without its )
    NumberTooLarge, // an exponent or a number past what any exercise needs
    DegreeTooHigh, // a binary form or x-power of the field element of degree m or more
    WrongLength, // a binary word of another number of symbols than asked
    OutOfRange, // an integer outside the range asked for
};

struct EntryProblem
{
    EntryError error = EntryError::Empty;
    // Where, in characters (code points) from 0: the first character that
    // cannot be read; for Empty, WrongLength and OutOfRange, the end of the
    // text.
    int position = 0;
    // For WrongLength the number of symbols asked for; otherwise 0.
    int expected = 0;

    bool operator==(const EntryProblem &) const = default;
};

// A value read from an entry, or why none could be.
template<typename T>
struct Entry
{
    std::optional<T> value;
    EntryProblem problem;

    bool ok() const { return value.has_value(); }
};

// Exponents above this are refused as NumberTooLarge.
inline constexpr int kMaxEntryNumber = 9999;

// An element of the field: 0, 1, a power of α (α, a^5, alpha^5, α⁵; any
// exponent, taken modulo the field's order), a binary form of at most m
// digits, the coefficient of α^(m-1) first (101), or a sum of such terms, in
// which x^i with i < m stands for α^i (x^2+1, α^2 + 1).
Entry<GfElement> parseFieldElement(std::string_view text, const GaloisField &field);

// A polynomial over the field in x, its terms in any order, each a
// coefficient (an element as above, or in parentheses when it is a sum) and a
// power of x: 1 + a^3 x + a^5 x^2, 1+α^3x+α^5x², (α^2+1)x. Terms of the same
// power add up. Lowest power first, without trailing zeros.
Entry<GfPolynomial> parseFieldPolynomial(std::string_view text, const GaloisField &field);

// A word of symbols 0 and 1 (spaces ignored), of `length` symbols when length
// is not negative.
Entry<BitString> parseBinaryWord(std::string_view text, int length = -1);

// A decimal integer with an optional sign, in min..max.
Entry<int> parseInteger(std::string_view text, int min, int max);

// The place of an error in a word of n symbols, in either numbering: the
// position as the program counts the symbols, 1 .. n, first sent first (5),
// or the power of x its symbol is the coefficient of, 0 .. n-1 (x^58, x⁵⁸, x
// for x^1). The position either way.
Entry<int> parseErrorPosition(std::string_view text, int n);

// One of several entries in one text, and where it starts in that text, in
// characters, to add to the position of a problem found in it.
struct EntryPiece
{
    std::string_view text;
    int offset = 0;
};

// Several entries in one text, separated by commas or semicolons (the roots
// of the locator: "α^3, α^10"), each for its own parser. Pieces of spaces
// only, a trailing comma's included, are left out.
std::vector<EntryPiece> splitEntries(std::string_view text);
