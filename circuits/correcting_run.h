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
#include "model/exercise.h"
#include "model/generator_entry.h"
#include "model/register_history.h"

// Why a code gets no correcting circuit.
enum class CorrectingRefusal {
    None,
    // g(x) is not a generator: empty, no '1' at either end, a character other
    // than '0' and '1', or degree 0.
    NotAGenerator,
    TooManyCheckSymbols, // more than CorrectingRegister::kMaxCheckSymbols
    // n is not above deg g, or above CorrectingRegister::kMaxLength.
    BadLength,
    // t = 0: the code corrects nothing. A code longer than the period of g is
    // one of these, as x^p + 1 is a word of weight 2. For a burst-trapping
    // circuit: no burst length b with 1 <= b <= n - k is corrected.
    CorrectsNothing,
    // A t (or b) larger than the code allows: two errors it should correct
    // share a syndrome, so the circuit could not tell which one to put right.
    TooManyErrors,
};

// What both correcting circuits share: the buffer of n cells and the syndrome
// register dividing by g(x), with the received word entering through ρ(x),
// and the corrected symbol fed back at the register's high end. What differs
// is the test that decides, from the register, whether the symbol leaving the
// buffer is in error: the Meggitt decoder's detector or the error trap.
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
// frame, so one test serves every clock.
class CorrectingRegister
{
public:
    using Word = std::uint64_t;
    // The widest register the circuit windows draw and the longest word.
    static constexpr int kMaxCheckSymbols = kEvenCircuitMaxDegree;
    static constexpr int kMaxLength = GeneratorEntry::kMaxCircuitLength;

    virtual ~CorrectingRegister() = default;

    int n() const { return m_n; }
    int k() const { return m_n - m_nk; }
    int nk() const { return m_nk; }
    std::uint64_t period() const { return m_period; }
    bool shortened() const { return m_period > static_cast<std::uint64_t>(m_n); }
    Word generator() const { return m_g; }
    // Where the received symbol enters: ρ(x), x^(n-k) mod g for a cyclic code.
    Word inputTaps() const { return m_rho; }
    // Where the test's output goes back: the register's high end, x^(n-k)
    // mod g, where the corrected symbol stands once shifted, whatever ρ is.
    Word correctionTaps() const { return m_highEnd; }

    // The register after the whole word `error` has entered.
    Word syndromeOf(Word error) const;

    // One clock of the register: while loading the received symbol enters
    // through ρ; while correcting the test's output enters at the high end.
    Word load(Word stages, int symbol) const { return shifted(stages) ^ (symbol ? m_rho : 0); }
    Word correct(Word stages, int fired) const { return shifted(stages) ^ (fired ? m_highEnd : 0); }

    // What the test makes of the register as the symbol at x^power leaves.
    struct Detection
    {
        int output = 0; // added to the outgoing symbol and fed back
        int pattern = -1; // the Meggitt detector's pattern that fired
        bool trapped = false; // the error trap's test holds
        bool reachedPastEnd = false; // the pattern put errors past the word's end
    };
    virtual Detection detect(Word stages, int power) const = 0;
    // Whether two circuits test alike: same kind and same strength.
    virtual bool sameTest(const CorrectingRegister &other) const = 0;

    // The 2n clocks of a whole run at once, for words in bulk.
    struct Decoding
    {
        Word output = 0; // the corrected word
        Word stages = 0; // the register at the end: 0 exactly when output is a code word
        Word fired = 0; // bit i: the test's output was 1 as the symbol at x^i left
        bool reachedPastEnd = false; // some firing's pattern reached past the end
    };
    Decoding decode(Word received) const;

protected:
    CorrectingRegister() = default;
    // Checks g and n and sets the divider up; None when it could.
    CorrectingRefusal setUp(std::string_view g, int n);
    Word shifted(Word stages) const
    {
        stages <<= 1;
        return (stages >> m_nk) & 1 ? stages ^ m_g : stages;
    }

private:
    int m_n = 0;
    int m_nk = 0;
    std::uint64_t m_period = 0;
    Word m_g = 0;
    Word m_rho = 0;
    Word m_highEnd = 0;
};

// A run of a correcting circuit on one received word, half a clock per
// press, as the encoder and the decoder step: n clocks load the buffer and the
// register, then n clocks shift the word out of the buffer, corrected. A clock
// is two half-steps: first what stands at its inputs (the received symbol;
// then, while correcting, the symbol leaving the buffer, the test's output
// and the adder's sum), then the clock itself.
//
// Every half-step is kept whole, so a step back drops the last one and the run
// stands as it stood before it, nothing recomputed.
class CorrectingEngine
{
public:
    using Word = CorrectingRegister::Word;

    enum class Phase { Ready, Loading, Correcting, Finished };
    enum class Outcome {
        Running,
        NoError, // the register ended zero and the test never fired
        Corrected, // the register ended zero after the test fired
        Uncorrectable, // the register ended nonzero: an error the circuit cannot correct
    };

    struct HalfStep
    {
        enum class Kind { Input, Clock };
        Kind kind = Kind::Input;
        int clock = 0; // 1 .. 2n
        int input = kNoSymbol; // the received symbol at the input; none while correcting
        // While correcting: the symbol leaving the buffer, the test's output
        // and the symbol the adder puts out; none while loading.
        int outgoing = kNoSymbol;
        int detector = kNoSymbol;
        int corrected = kNoSymbol;
        int pattern = -1; // the index of the detector's pattern that fired
        bool trapped = false; // the error trap's test held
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
    std::optional<std::string> reset(std::shared_ptr<const CorrectingRegister> circuit,
                                     std::string_view received);

    // One press of "Шаг >>"; nothing once the run is over or before a reset.
    StepResult step();
    // The rest of the current clock: one half-step, or two at its start.
    StepResult stepClock();
    void runToEnd();
    // Takes back the last half-step; false at the start of the run.
    bool stepBack();

    const CorrectingRegister *circuit() const { return m_circuit.get(); }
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
    // The last half-step, or none at the start: what the inputs, the test and
    // the adder show.
    const HalfStep *current() const { return m_history.empty() ? nullptr : &m_history.back(); }

    // Buffer cell 0 is where the received symbols enter, cell n-1 where they
    // leave; the symbol in a cell, or kNoSymbol where it is empty.
    int bufferCell(int cell) const;
    // The corrected symbols put out so far, first symbol first.
    BitString outputWord() const;

    // Where the test's output was 1 so far, by clock.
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

    bool operator==(const CorrectingEngine &other) const;

private:
    std::shared_ptr<const CorrectingRegister> m_circuit;
    BitString m_received;
    Word m_receivedWord = 0;
    std::vector<HalfStep> m_history;
};

// One row of the clock table of a run of either correcting circuit: the
// clock's inputs and the register after it; the last row is pending while its
// clock is still to come, and then holds the register of the clock before.
struct CorrectingClockRow
{
    int clock = 0;
    int input = kNoSymbol;
    int outgoing = kNoSymbol;
    int detector = kNoSymbol;
    int corrected = kNoSymbol;
    std::vector<int> stages; // stage j first
    bool pending = false;

    bool operator==(const CorrectingClockRow &) const = default;
};

std::vector<CorrectingClockRow>
correctingClockTable(const std::vector<CorrectingEngine::HalfStep> &history, int nk);
