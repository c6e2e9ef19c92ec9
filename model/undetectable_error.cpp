// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/undetectable_error.h"

#include <unordered_map>

#include "model/cyclic_word.h"

using CyclicWord::Word;

namespace {

// Every set of `count` positions among 1 .. n - 1, as words, in turn.
template<typename Visit>
bool forEachSubset(int n, int count, Visit visit)
{
    if (count == 0)
        return visit(Word{ 0 });
    if (count > n - 1)
        return false;
    // Gosper's step: the next larger number with as many bits set.
    const Word limit = Word{ 1 } << (n - 1);
    for (Word set = (Word{ 1 } << count) - 1; set < limit;) {
        if (visit(set << 1))
            return true;
        const Word lowest = set & (~set + 1);
        const Word ripple = set + lowest;
        set = (((ripple ^ set) >> 2) / lowest) | ripple;
    }
    return false;
}

// A code word of weight d that holds x^0; every code word of least weight has
// a shift that does. Meet in the middle: 1 + a(x) and b(x), with a and b of
// about (d - 1) / 2 positions each, have equal remainders. Two that overlap
// would add to a nonzero code word lighter than d, which a code of minimum
// distance d has not, so any match is a word of weight d.
std::optional<Word> codeWordOfWeight(int n, const CyclicWord::CheckTable &table, int d)
{
    const int half = (d - 1) / 2;
    std::unordered_map<Word, Word> byRemainder;
    forEachSubset(n, half, [&](Word set) {
        byRemainder.emplace(table.remainderOf(set | 1), set | 1);
        return false;
    });
    std::optional<Word> found;
    forEachSubset(n, d - 1 - half, [&](Word set) {
        const auto match = byRemainder.find(table.remainderOf(set));
        if (match == byRemainder.end() || (match->second & set) != 0)
            return false;
        found = match->second | set;
        return true;
    });
    return found;
}

} // namespace

namespace UndetectableError {

std::vector<int> minimumWeightFlips(int n, std::string_view g, int shift)
{
    const std::optional<Word> generator = CyclicWord::cyclicGenerator(n, g);
    if (!generator)
        return {};
    const int nk = CyclicWord::degree(*generator);
    if (nk < 1 || nk >= n)
        return {};
    const CyclicWord::CheckTable table(*generator, n - nk);
    // The generator itself is a code word; lighter ones are looked for from
    // weight 1 up, so the first found is of least weight.
    Word word = *generator;
    const int generatorWeight = CyclicWord::weight(word);
    for (int d = 1; d < generatorWeight; ++d)
        if (const std::optional<Word> lighter = codeWordOfWeight(n, table, d)) {
            word = *lighter;
            break;
        }
    word = CyclicWord::rotate(word, n, shift);
    std::vector<int> flips;
    for (int power = n - 1; power >= 0; --power)
        if ((word >> power) & 1)
            flips.push_back(n - 1 - power);
    return flips;
}

std::optional<BitString> quotient(std::string_view error, std::string_view g)
{
    Word e = 0;
    Word generator = 0;
    if (!CyclicWord::fromBits(error, e) || !CyclicWord::fromBits(g, generator) || e == 0
        || generator == 0)
        return std::nullopt;
    const CyclicWord::Division division = CyclicWord::divide(e, generator);
    if (division.remainder != 0)
        return std::nullopt;
    return CyclicWord::toBits(division.quotient, CyclicWord::degree(division.quotient) + 1);
}

std::optional<int> generatorShift(std::string_view error, std::string_view g)
{
    const std::optional<BitString> q = quotient(error, g);
    if (!q || q->find('1', 1) != BitString::npos)
        return std::nullopt;
    return static_cast<int>(q->size()) - 1;
}

} // namespace UndetectableError
