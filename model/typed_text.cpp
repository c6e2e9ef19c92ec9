// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/typed_text.h"

// Decodes typed UTF-8 into code points that keep their byte offset and length, and classifies code
// points as spaces or superscript digits. Each pass of the loop adds one character and moves on by
// at least one byte, so any input is read to its end.
std::vector<TypedCharacter> typedCharacters(std::string_view text)
{
    std::vector<TypedCharacter> characters;
    characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t point = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            characters.push_back({ lead, i, 1 });
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            characters.push_back({ kReplacementCharacter, i, 1 });
            ++i;
            continue;
        }
        // Checked before the loop, so that text[i + j] stays inside the text.
        bool good = i + extra < text.size();
        for (std::size_t j = 1; good && j <= extra; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                good = false;
            else
                point = (point << 6) | (next & 0x3F);
        }
        // The lower bound refuses overlong forms: C1 81 would give 0x41, below 0x80.
        if (!good || point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            characters.push_back({ kReplacementCharacter, i, 1 });
            // Only the lead byte is skipped, so in CE 2B the plus sign is still read.
            ++i;
            continue;
        }
        characters.push_back({ point, i, extra + 1 });
        i += extra + 1;
    }
    return characters;
}

bool isTypedSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x2009
            || c == 0x202F;
}

int superscriptDigit(char32_t c)
{
    switch (c) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        // The digits 4 to 9 are consecutive, so 0x2075 gives 5; 0x2071 to 0x2073 fall outside and
        // give -1.
        return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}
