// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A decoder that knows only the errors lying within a window of w consecutive
// places of the word (not running past its end), of weight up to a bound: it
// lists every one of them with its syndrome, summed from the oracle's own
// remainders of x^i, and puts right the one whose syndrome the received word
// has. What an error-trapping decoder should do, found by brute force.

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "oracle/bursts.h"
#include "oracle/gf2.h"

namespace oracle {

class WindowDecoder
{
public:
    using Word = std::uint64_t;

    WindowDecoder(std::string_view g, int n, int window, int maxWeight)
        : m_syndromes(monomialSyndromes(gf2::fromBits(g), n))
    {
        for (int first = 0; first < n; ++first)
            for (int length = 1; length <= window && first + length <= n; ++length) {
                // Both ends in error, any middle.
                const int middles = length <= 2 ? 1 : 1 << (length - 2);
                for (int middle = 0; middle < middles; ++middle) {
                    Word error = Word{ 1 } << first;
                    if (length >= 2)
                        error |= (Word{ 1 } << (first + length - 1))
                                | (static_cast<Word>(middle) << (first + 1));
                    if (std::popcount(error) > maxWeight)
                        continue;
                    m_patterns.emplace(syndromeOf(error), error);
                }
            }
    }

    Word syndromeOf(Word word) const
    {
        Word syndrome = 0;
        for (std::size_t i = 0; i < m_syndromes.size(); ++i)
            if ((word >> i) & 1)
                syndrome ^= m_syndromes[i];
        return syndrome;
    }

    // The patterns it knows, by syndrome; two sharing one would be a fault of
    // the code, which the tests check is not there.
    std::size_t patternCount() const { return m_patterns.size(); }
    bool knows(Word error) const
    {
        const auto found = m_patterns.find(syndromeOf(error));
        return found != m_patterns.end() && found->second == error;
    }

    // The corrected word, or none when the received word's syndrome is
    // neither zero nor a known error's.
    std::optional<Word> decode(Word received) const
    {
        const Word syndrome = syndromeOf(received);
        if (syndrome == 0)
            return received;
        const auto found = m_patterns.find(syndrome);
        if (found == m_patterns.end())
            return std::nullopt;
        return received ^ found->second;
    }

private:
    std::vector<Word> m_syndromes;
    std::unordered_multimap<Word, Word> m_patterns;
};

} // namespace oracle
