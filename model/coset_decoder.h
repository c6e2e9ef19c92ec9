// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/bit_string.h"
#include "model/generator_entry.h"

// Correction of any code by a table of coset leaders: for every syndrome
// s(x) = r(x) mod g(x), the error of least weight that leaves it. Whatever the
// code corrects, this corrects, and where several errors of least weight share
// a syndrome it takes the first one met (the fewest flips, then the lowest
// powers reached first). Words of up to kMaxCircuitLength symbols, with at most
// kMaxCheckSymbols check symbols: 2^20 syndromes.
class CosetDecoder
{
public:
    using Word = std::uint64_t; // bit i is the coefficient of x^i
    static constexpr int kMaxCheckSymbols = 20;

    // No value unless g is a generator GeneratorEntry accepts of degree up to
    // kMaxCheckSymbols, and n passes GeneratorEntry::checkLength against
    // kMaxCircuitLength. Builds the whole table: 2^deg syndromes.
    static std::optional<CosetDecoder> create(GeneratorEntry::Polynomial g, int n);

    int length() const { return m_n; }
    int checkSymbols() const { return m_degree; }

    // r(x) mod g(x) of a word of length n.
    Word syndrome(Word received) const;
    // The least-weight error with this syndrome (below 2^deg).
    Word leader(Word syndrome) const { return m_leaders[syndrome]; }

    struct Correction
    {
        Word syndrome = 0;
        Word leader = 0;
        Word corrected = 0;
    };
    Correction correct(Word received) const
    {
        const Word s = syndrome(received);
        const Word e = m_leaders[s];
        return { s, e, received ^ e };
    }

    // The same on a word written as the program writes words: its first symbol
    // the highest power. No value unless `received` is n symbols '0' and '1'.
    struct TextCorrection
    {
        BitString syndrome; // deg g symbols
        BitString leader; // n symbols
        BitString corrected;
    };
    std::optional<TextCorrection> correct(std::string_view received) const;

private:
    CosetDecoder() = default;

    int m_n = 0;
    int m_degree = 0;
    // x^(deg + 8 i + j) mod g for each byte i above the check symbols and each
    // byte value: the syndrome of a word by one look-up per byte.
    std::vector<std::vector<Word>> m_byteRemainders;
    std::vector<Word> m_leaders;
};
