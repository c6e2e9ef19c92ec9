// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/meggitt_engine.h"

#include <algorithm>
#include <bit>

#include "model/any_code.h"
#include "model/cyclic_word.h"

MeggittCircuit::Creation MeggittCircuit::create(std::string_view g, int n, int t)
{
    Creation creation;
    std::shared_ptr<MeggittCircuit> circuit(new MeggittCircuit);
    creation.refusal = circuit->setUp(g, n);
    if (creation.refusal == MeggittRefusal::None && t <= 0)
        creation.refusal = MeggittRefusal::CorrectsNothing;
    if (creation.refusal != MeggittRefusal::None)
        return creation;
    circuit->m_t = t;
    if (!circuit->buildDetector()) {
        creation.refusal = MeggittRefusal::TooManyErrors;
        return creation;
    }
    creation.circuit = std::move(circuit);
    return creation;
}

MeggittCircuit::Creation MeggittCircuit::create(const CodeState &code)
{
    if (code.m > 0)
        return create(code.g, code.n, code.t);
    int distance = code.dmin;
    if (distance == 0) {
        Word g = 0;
        if (CyclicWord::fromBits(code.g, g) && !code.g.empty())
            if (const std::optional<AnyCode::Weights> weights = AnyCode::weights(g, code.n))
                distance = weights->minimumDistance();
    }
    return create(code.g, code.n, distance > 0 ? (distance - 1) / 2 : 0);
}

bool MeggittCircuit::buildDetector()
{
    // What a single error at x^i leaves in the register, x^i ρ(x) mod g(x);
    // a pattern's syndrome is the sum of its errors'.
    std::vector<Word> column(static_cast<std::size_t>(n()));
    column[0] = inputTaps();
    for (int i = 1; i < n(); ++i)
        column[static_cast<std::size_t>(i)] = shifted(column[static_cast<std::size_t>(i - 1)]);

    const int top = n() - 1;
    const Pattern highest{ Word{ 1 } << top, column[static_cast<std::size_t>(top)], 1, 0 };
    m_patterns.clear();
    m_patterns.push_back(highest);
    // The patterns of one weight from those of the weight below, each with one
    // more error below its lowest: nearest the highest first, as promised.
    std::size_t from = 0;
    for (int weight = 2; weight <= std::min(m_t, n()); ++weight) {
        const std::size_t to = m_patterns.size();
        for (std::size_t p = from; p < to; ++p) {
            const Pattern base = m_patterns[p];
            for (int i = top - base.span - 1; i >= 0; --i)
                m_patterns.push_back({ base.error | (Word{ 1 } << i),
                                       base.syndrome ^ column[static_cast<std::size_t>(i)], weight,
                                       top - i });
        }
        from = to;
    }

    if (!patternsOfUpToTAreDistinct(column))
        return false;
    m_detector.assign(std::size_t{ 1 } << nk(), -1);
    for (std::size_t p = 0; p < m_patterns.size(); ++p)
        m_detector[m_patterns[p].syndrome] = static_cast<std::int32_t>(p);
    return true;
}

bool MeggittCircuit::patternsOfUpToTAreDistinct(const std::vector<Word> &column) const
{
    // Each error of weight up to t must leave a syndrome of its own, or the
    // detector would put right a pattern that is not the error: the t asked
    // for is more than the code's distance corrects. Every pattern is visited
    // once, adding errors below its lowest; the first syndrome met twice ends
    // the search, so it visits at most 2^(n-k) of them.
    std::vector<std::uint64_t> seen(((std::size_t{ 1 } << nk()) + 63) / 64, 0);
    const auto visit = [&](const auto &self, int left, int below, Word syndrome) -> bool {
        std::uint64_t &block = seen[syndrome >> 6];
        const std::uint64_t bit = std::uint64_t{ 1 } << (syndrome & 63);
        if (block & bit)
            return false;
        block |= bit;
        for (int i = below - 1; left > 0 && i >= 0; --i)
            if (!self(self, left - 1, i, syndrome ^ column[static_cast<std::size_t>(i)]))
                return false;
        return true;
    };
    return visit(visit, m_t, n(), 0);
}

CorrectingRegister::Detection MeggittCircuit::detect(Word stages, int power) const
{
    Detection detection;
    detection.pattern = patternOf(stages);
    detection.output = detection.pattern >= 0 ? 1 : 0;
    detection.reachedPastEnd = detection.output == 1 && reachesPastEnd(detection.pattern, power);
    return detection;
}

bool MeggittCircuit::sameTest(const CorrectingRegister &other) const
{
    const auto *meggitt = dynamic_cast<const MeggittCircuit *>(&other);
    return meggitt && meggitt->m_t == m_t;
}
