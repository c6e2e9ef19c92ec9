// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bch_correction.h"
#include "model/bit_string.h"
#include "model/code_state.h"
#include "model/exercise.h"
#include "model/generator_entry.h"
#include "model/register_history.h"

// Why a code gets no correcting circuit.
enum class MeggittRefusal {
    None,
    // g(x) is not a generator: empty, no '1' at either end, a character other
    // than '0' and '1', or degree 0.
    NotAGenerator,
    TooManyCheckSymbols, // more than MeggittCircuit::kMaxCheckSymbols
    // n is not above deg g, or above MeggittCircuit::kMaxLength.
    BadLength,
    // t = 0: the code corrects nothing. A code longer than the period of g is
    // one of these, as x^p + 1 is a word of weight 2.
    CorrectsNothing,
    // A t larger than the distance allows: two errors of weight up to t share
    // a syndrome, so the detector could not tell which one to put right.
    TooManyErrors,
};

// The fixed part of the correcting circuit of one code: the divider by g(x)
// with the received word entering through ρ(x), and the error-pattern
// detector. Built once per code and shared by every run on it.
//
// Polynomials are machine words, bit i the coefficient of x^i; the register's
// stage j holds the coefficient of x^j. A word of n symbols has its first
// symbol, the first to enter, at x^(n-1).
//
// The word enters multiplied by ρ(x) = x^(n-k+p-n) mod g(x), p the period of
// g: after the n symbols the register holds x^(n-k) x^(p-n) r(x) mod g(x), the
// syndrome of r(x) placed at the top of the cyclic code of length p. For a
// cyclic code (n = p) that is x^(n-k), the word entering at the register's high
// end. Either way the symbol leaving the buffer stands at x^(p-1) of that
// frame, so one set of patterns, each with an error there, serves every clock.
class MeggittCircuit
{
public:
    using Word = std::uint64_t;
    // The widest register the circuit windows draw and the longest word.
    static constexpr int kMaxCheckSymbols = kEvenCircuitMaxDegree;
    static constexpr int kMaxLength = GeneratorEntry::kMaxCircuitLength;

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

    int n() const { return m_n; }
    int k() const { return m_n - m_nk; }
    int nk() const { return m_nk; }
    int t() const { return m_t; }
    std::uint64_t period() const { return m_period; }
    bool shortened() const { return m_period > static_cast<std::uint64_t>(m_n); }
    Word generator() const { return m_g; }
    // Where the received symbol enters: ρ(x), x^(n-k) mod g for a cyclic code.
    Word inputTaps() const { return m_rho; }
    // Where the detector's output goes back: the register's high end, x^(n-k)
    // mod g, where the corrected symbol stands once shifted, whatever ρ is.
    Word correctionTaps() const { return m_highEnd; }

    // Every pattern: by weight, then by the places of the other errors,
    // nearest the highest first. For n = 63, t = 3 there are 1 + 62 + 1,891.
    const std::vector<Pattern> &patterns() const { return m_patterns; }
    // The index in patterns() of the pattern whose syndrome the register
    // holds, or -1: the detector's output is 1 exactly when it is not -1.
    int patternOf(Word stages) const
    {
        return stages < m_detector.size() ? m_detector[stages] : -1;
    }
    // The register after the whole word `error` has entered.
    Word syndromeOf(Word error) const;

    // One clock of the register, as the engine and decode() both step it:
    // while loading the received symbol enters through ρ; while correcting the
    // detector's output enters at the high end.
    Word load(Word stages, int symbol) const { return shifted(stages) ^ (symbol ? m_rho : 0); }
    Word correct(Word stages, int fired) const { return shifted(stages) ^ (fired ? m_highEnd : 0); }

    // Whether pattern `index`, firing as the symbol at x^power leaves, puts
    // errors below x^0: past the end of the word, which a shortened code's
    // detector may do on a word farther than t from every code word.
    bool reachesPastEnd(int index, int power) const
    {
        return m_patterns[static_cast<std::size_t>(index)].span > power;
    }

    // The 2n clocks of a whole run at once, for words in bulk.
    struct Decoding
    {
        Word output = 0; // the corrected word
        Word stages = 0; // the register at the end: 0 exactly when output is a code word
        Word fired = 0; // bit i: the detector fired as the symbol at x^i left
        bool reachedPastEnd = false; // some firing's pattern reached past the end
    };
    Decoding decode(Word received) const;

private:
    MeggittCircuit() = default;
    Word shifted(Word stages) const
    {
        stages <<= 1;
        return (stages >> m_nk) & 1 ? stages ^ m_g : stages;
    }
    bool buildDetector();
    bool patternsOfUpToTAreDistinct(const std::vector<Word> &column) const;

    int m_n = 0;
    int m_nk = 0;
    int m_t = 0;
    std::uint64_t m_period = 0;
    Word m_g = 0;
    Word m_rho = 0;
    Word m_highEnd = 0;
    std::vector<Pattern> m_patterns;
    // By syndrome, the index of its pattern or -1: 2^(n-k) entries.
    std::vector<std::int32_t> m_detector;
};

// A run of the correcting circuit on one received word, half a clock per
// press, as the encoder and the decoder step: n clocks load the buffer and the
// register, then n clocks shift the word out of the buffer, corrected. A clock
// is two half-steps: first what stands at its inputs (the received symbol;
// then, while correcting, the symbol leaving the buffer, the detector's output
// and the adder's sum), then the clock itself.
//
// Every half-step is kept whole, so a step back drops the last one and the run
// stands as it stood before it, nothing recomputed.
class MeggittEngine
{
public:
    using Word = MeggittCircuit::Word;

    enum class Phase { Ready, Loading, Correcting, Finished };
    enum class Outcome {
        Running,
        NoError, // the register ended zero and the detector never fired
        Corrected, // the register ended zero after the detector fired
        Uncorrectable, // the register ended nonzero: an error the code cannot correct
    };

    struct HalfStep
    {
        enum class Kind { Input, Clock };
        Kind kind = Kind::Input;
        int clock = 0; // 1 .. 2n
        int input = kNoSymbol; // the received symbol at the input; none while correcting
        // While correcting: the symbol leaving the buffer, the detector's
        // output and the symbol the adder puts out; none while loading.
        int outgoing = kNoSymbol;
        int detector = kNoSymbol;
        int corrected = kNoSymbol;
        int pattern = -1; // the index of the detector's pattern that fired
        bool reachedPastEnd = false; // that pattern put errors past the word's end
        Word stages = 0; // the register after the half-step
        Word output = 0; // the corrected symbols put out so far, at their powers

        bool operator==(const HalfStep &) const = default;
    };

    struct StepResult
    {
        bool clocked = false;
        bool finished = false;
    };

    // A new run of `circuit` on the received word (first symbol first).
    // Rejected with an error text, the engine left as it was, without a
    // circuit, or for a word of other than n symbols '0' and '1'.
    std::optional<std::string> reset(std::shared_ptr<const MeggittCircuit> circuit,
                                     std::string_view received);

    // One press of "Шаг >>"; nothing once the run is over or before a reset.
    StepResult step();
    // The rest of the current clock: one half-step, or two at its start.
    StepResult stepClock();
    void runToEnd();
    // Takes back the last half-step; false at the start of the run.
    bool stepBack();

    const MeggittCircuit *circuit() const { return m_circuit.get(); }
    int n() const { return m_circuit ? m_circuit->n() : 0; }
    int nk() const { return m_circuit ? m_circuit->nk() : 0; }
    Phase phase() const;
    int stepCount() const { return static_cast<int>(m_history.size()); }
    int clockCount() const { return (stepCount() + 1) / 2 - (pending() ? 1 : 0); }
    // The last half-step showed a clock's inputs and its clock is still to come.
    bool pending() const
    {
        return !m_history.empty() && m_history.back().kind == HalfStep::Kind::Input;
    }

    const BitString &receivedWord() const { return m_received; }
    Word stages() const { return m_history.empty() ? 0 : m_history.back().stages; }
    int stage(int j) const { return static_cast<int>((stages() >> j) & 1); }
    // The last half-step, or none at the start: what the inputs, the detector
    // and the adder show.
    const HalfStep *current() const { return m_history.empty() ? nullptr : &m_history.back(); }

    // Buffer cell 0 is where the received symbols enter, cell n-1 where they
    // leave; the symbol in a cell, or kNoSymbol where it is empty.
    int bufferCell(int cell) const;
    // The corrected symbols put out so far, first symbol first.
    BitString outputWord() const;

    // Where the detector fired so far, by clock.
    struct Firing
    {
        int clock = 0;
        int position = 0; // the symbol corrected, from 0 in the order of the word
        int pattern = 0;
        bool reachedPastEnd = false;
    };
    std::vector<Firing> firings() const;

    Outcome outcome() const;
    // At the end of the run, the corrected word beside the word that was
    // sent: the sent word back, an error detected, or another code word; the
    // differences are the output's. No value before the end or for a sent
    // word of another length.
    std::optional<CorrectionComparison> compareWithSent(std::string_view sent) const;

    const std::vector<HalfStep> &history() const { return m_history; }

    bool operator==(const MeggittEngine &other) const;

private:
    std::shared_ptr<const MeggittCircuit> m_circuit;
    BitString m_received;
    Word m_receivedWord = 0;
    std::vector<HalfStep> m_history;
};

// One row of the clock table of a run: the clock's inputs and the register
// after it; the last row is pending while its clock is still to come, and
// then holds the register of the clock before.
struct MeggittClockRow
{
    int clock = 0;
    int input = kNoSymbol;
    int outgoing = kNoSymbol;
    int detector = kNoSymbol;
    int corrected = kNoSymbol;
    std::vector<int> stages; // stage j first
    bool pending = false;

    bool operator==(const MeggittClockRow &) const = default;
};

std::vector<MeggittClockRow> meggittClockTable(const std::vector<MeggittEngine::HalfStep> &history,
                                               int nk);
