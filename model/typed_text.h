// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What every entry a student types is read with: the characters of UTF-8 text,
// the spaces that separate nothing, and the superscript digits of exponents.

// U+FFFD: what a byte that begins no well-formed sequence stands for. No entry
// accepts it, and it still counts as one character, so that the place of every
// later character is the one a text box shows.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character of typed text and where its bytes are in the text.
struct TypedCharacter
{
    char32_t code;
    std::size_t offset;
    std::size_t length;
};

// The characters of UTF-8 text. An overlong form, a surrogate, a code point
// beyond U+10FFFF or a sequence cut short is one replacement character for its
// first byte; decoding goes on at the next byte.
std::vector<TypedCharacter> typedCharacters(std::string_view text);

// Spaces, tabs, line ends and the no-break and thin spaces a keyboard layout
// or a copied text brings.
bool isTypedSpace(char32_t c);

// The value of a superscript digit (⁰ … ⁹), or -1.
int superscriptDigit(char32_t c);
