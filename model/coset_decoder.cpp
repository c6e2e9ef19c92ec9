// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coset_decoder.h"

#include <bit>

#include "model/cyclic_word.h"

// Corrects a received word by table look-up, with the costly work done once in create. That
// function checks g and n, works out the remainder of each single power of x, and builds from
// these both the byte tables behind syndrome and the leader table behind correct. The remainder of
// a sum is the sum of the remainders, so both tables are filled by XOR alone. The text form of
// correct converts to a word, runs the word form and converts back.
std::optional<CosetDecoder> CosetDecoder::create(GeneratorEntry::Polynomial g, int n)
{
    const int d = g == 0 ? -1 : 63 - std::countl_zero(g);
    if (d < 1 || d > kMaxCheckSymbols || (g & 1) == 0
        || GeneratorEntry::checkLength(d, n, GeneratorEntry::kMaxCircuitLength)
                != GeneratorEntry::LengthFault::None)
        return std::nullopt;
    CosetDecoder decoder;
    decoder.m_n = n;
    decoder.m_degree = d;

    // The syndrome of each single error x^i.
    std::vector<Word> column(static_cast<std::size_t>(n));
    Word power = 1;
    for (int i = 0; i < n; ++i) {
        column[static_cast<std::size_t>(i)] = power;
        // Multiplying by x can only bring in x^d, which adding g cancels. With g = x^3 + x + 1 the
        // powers run 1, 2, 4, then 8 ^ 11 = 3.
        power <<= 1;
        if ((power >> d) & 1)
            power ^= g;
    }
    // Rounded up so that a partly used last byte has its table too: n = 15 and d = 4 leave 11 high
    // bits, hence 2 bytes.
    const int highBytes = (n - d + 7) / 8;
    decoder.m_byteRemainders.assign(static_cast<std::size_t>(highBytes), std::vector<Word>(256, 0));
    for (int byte = 0; byte < highBytes; ++byte)
        for (int value = 1; value < 256; ++value) {
            const int low = std::countr_zero(static_cast<unsigned>(value));
            const int i = d + 8 * byte + low;
            // Bits of the last byte at or past n have no column, so they add nothing to the
            // syndrome.
            const Word single = i < n ? column[static_cast<std::size_t>(i)] : 0;
            decoder.m_byteRemainders[byte][value] =
                    decoder.m_byteRemainders[byte][value & (value - 1)] ^ single;
        }

    // Breadth first by weight: every syndrome first reached from a leader of
    // weight w by one more flip has a leader of weight w + 1.
    const std::size_t syndromes = std::size_t{ 1 } << d;
    // Zero cannot mark an unreached syndrome, because it is the true leader of syndrome 0.
    constexpr Word kUnset = ~Word{ 0 };
    decoder.m_leaders.assign(syndromes, kUnset);
    decoder.m_leaders[0] = 0;
    std::vector<std::uint32_t> layer{ 0 };
    std::vector<std::uint32_t> next;
    std::size_t reached = 1;
    while (reached < syndromes && !layer.empty()) {
        next.clear();
        for (std::uint32_t s : layer) {
            const Word e = decoder.m_leaders[s];
            for (int i = 0; i < n; ++i) {
                // If e already has bit i, t belongs to a lighter error and is set by now, so the
                // OR below only ever adds a new bit.
                const auto t = static_cast<std::uint32_t>(s ^ column[static_cast<std::size_t>(i)]);
                if (decoder.m_leaders[t] == kUnset) {
                    decoder.m_leaders[t] = e | (Word{ 1 } << i);
                    next.push_back(t);
                }
            }
        }
        reached += next.size();
        layer.swap(next);
    }
    return decoder;
}

CosetDecoder::Word CosetDecoder::syndrome(Word received) const
{
    // The low m_degree bits are their own remainder; only the bits above need the tables.
    Word s = received & ((Word{ 1 } << m_degree) - 1);
    Word high = received >> m_degree;
    for (const std::vector<Word> &table : m_byteRemainders) {
        s ^= table[high & 0xFF];
        high >>= 8;
    }
    return s;
}

std::optional<CosetDecoder::TextCorrection> CosetDecoder::correct(std::string_view received) const
{
    CyclicWord::Word word = 0;
    if (received.size() != static_cast<std::size_t>(m_n) || !CyclicWord::fromBits(received, word))
        return std::nullopt;
    const Correction c = correct(word);
    return TextCorrection{ CyclicWord::toBits(c.syndrome, m_degree),
                           CyclicWord::toBits(c.leader, m_n), CyclicWord::toBits(c.corrected, m_n) };
}
