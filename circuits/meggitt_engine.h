// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/correcting_run.h"
#include "model/code_state.h"

using MeggittRefusal = CorrectingRefusal;

// The Meggitt decoder of one code: the shared divider and the error-pattern
// detector, which fires when the register holds the syndrome of a
// correctable error with an error in the symbol leaving the buffer. The
// symbol leaving stands at x^(p-1) of the register's frame at every clock, so
// one set of patterns, each with an error there, serves them all. Built once
// per code and shared by every run on it.
class MeggittCircuit : public CorrectingRegister
{
public:
    // A correctable error with an error in the highest symbol (bit n-1), and
    // its syndrome as the register holds it once the whole word has entered.
    struct Pattern
    {
        Word error = 0;
        Word syndrome = 0;
        int weight = 0;
        // How far below the highest symbol the pattern's lowest error lies.
        int span = 0;

        bool operator==(const Pattern &) const = default;
    };

    struct Creation
    {
        std::shared_ptr<const MeggittCircuit> circuit; // null when refused
        MeggittRefusal refusal = MeggittRefusal::None;
    };

    // The circuit of the code of g (highest power first) at length n that
    // corrects t errors. t must be at most ⌊(d − 1)/2⌋ of the code's distance,
    // so that every error of weight up to t is the leader of its coset; a
    // larger one is refused.
    static Creation create(std::string_view g, int n, int t);
    // The circuit of the exercise's code: a code of the catalogue (m > 0)
    // corrects its t, with the extra root too; a code of one's own (m = 0)
    // ⌊(d − 1)/2⌋ of its true distance, counted here when d min is 0.
    static Creation create(const CodeState &code);

    int t() const { return m_t; }

    // Every pattern: by weight, then by the places of the other errors,
    // nearest the highest first. For n = 63, t = 3 there are 1 + 62 + 1,891.
    const std::vector<Pattern> &patterns() const { return m_patterns; }
    // The index in patterns() of the pattern whose syndrome the register
    // holds, or -1: the detector's output is 1 exactly when it is not -1.
    int patternOf(Word stages) const
    {
        return stages < m_detector.size() ? m_detector[stages] : -1;
    }

    // Whether pattern `index`, firing as the symbol at x^power leaves, puts
    // errors below x^0: past the end of the word, which a shortened code's
    // detector may do on a word farther than t from every code word.
    bool reachesPastEnd(int index, int power) const
    {
        return m_patterns[static_cast<std::size_t>(index)].span > power;
    }

    Detection detect(Word stages, int power) const override;
    bool sameTest(const CorrectingRegister &other) const override;

private:
    MeggittCircuit() = default;
    bool buildDetector();
    bool patternsOfUpToTAreDistinct(const std::vector<Word> &column) const;

    int m_t = 0;
    std::vector<Pattern> m_patterns;
    // By syndrome, the index of its pattern or -1: 2^(n-k) entries.
    std::vector<std::int32_t> m_detector;
};

// A run of the Meggitt decoder on one received word, as CorrectingEngine
// steps it.
class MeggittEngine : public CorrectingEngine
{
public:
    std::optional<std::string> reset(std::shared_ptr<const MeggittCircuit> circuit,
                                     std::string_view received)
    {
        return CorrectingEngine::reset(std::move(circuit), received);
    }
    const MeggittCircuit *circuit() const
    {
        return static_cast<const MeggittCircuit *>(CorrectingEngine::circuit());
    }
};

using MeggittClockRow = CorrectingClockRow;

inline std::vector<MeggittClockRow>
meggittClockTable(const std::vector<MeggittEngine::HalfStep> &history, int nk)
{
    return correctingClockTable(history, nk);
}
