// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/code_state.h"
#include "model/register_history.h"

// The register-level model of the decoding circuit: nk stages and modulo-2
// adders dividing the received word r(x) by g(x), half a clock per press. After
// the last symbol the stages hold r(x) mod g(x); any 1 there means an error was
// detected. Nothing is corrected.
//
// The state is read-only from outside, so the capacities checked by reset hold
// for the whole run: no operation can index past an array.
class DecoderEngine
{
public:
    static constexpr int kStages = 100; // register capacity, so nk <= 100
    static constexpr int kCoefficients = 101; // g(x) up to degree 100
    static constexpr int kWordSymbols = 100; // longest received word

    enum class Phase { Ready, DecodingPhase, Finished };

    // What a half-step did, so the window knows what to redraw.
    struct StepResult
    {
        bool clocked = false; // this half-step was a clock: the stages changed
        bool finished = false; // the run is over
    };

    // Starts a new run on the sent word (first symbol first) and the generator
    // (highest power first); n is the length of `sent`, nk = length(g) - 1.
    //
    // Rejected with an error text, the engine left exactly as it was, when:
    // g is empty, is only "1" (no stage to divide with), does not begin with
    // '1', or is longer than 101 symbols; either text holds a character other
    // than '0' and '1'; or the word is longer than 100 symbols.
    //
    // A word shorter than nk + 1 is accepted: the register then simply holds
    // the word itself, which is its remainder. An empty word is accepted as a
    // run that is finished at once, with every stage 0.
    std::optional<std::string> reset(std::string_view sent, std::string_view g);

    // Replaces the received word before the first step. Rejected, engine
    // unchanged, outside the ready phase, for a word of another length than
    // the current one, or for a character other than '0' and '1'.
    std::optional<std::string> setReceivedWord(std::string_view word);

    // One press of "Шаг >>". Acts in the ready and decoding phases; once the
    // run is finished, or before a reset has loaded one, it does nothing and
    // reports finished.
    StepResult step();

    // "Шаг назад": takes back the last half-step, and the run stands exactly
    // as it stood before it, a finished one decoding again. False, and
    // nothing changes, at the start of the run.
    bool stepBack();

    Phase phase() const { return m_state.phase; }
    int n() const { return static_cast<int>(m_receivedWord.size()); }
    int nk() const { return m_nk; }
    // At least one of cells[0..nk-1] is 1.
    bool errorDetected() const;

    const BitString &receivedWord() const { return m_receivedWord; } // Label4
    // recvSym[i]: the symbol entering at clock i, i = 1..n; zero elsewhere.
    const std::array<int, kWordSymbols + 2> &recvSym() const { return m_recvSym; }
    // genCoef[a]: coefficient of x^a in g(x); zero above nk.
    const std::array<int, kCoefficients> &genCoef() const { return m_genCoef; }
    // cells[j]: stage j, the coefficient of x^j of the running remainder;
    // stage 0 is next to the input, stage nk-1 next to the output; stages from
    // nk on stay 0.
    const std::array<int, kStages> &cells() const { return m_state.cells; }
    // outSym[c]: the feedback, and output symbol, of clock c, c = 1..clockCount.
    const std::array<int, kWordSymbols + 1> &outSym() const { return m_state.outSym; }
    int clockCount() const { return m_state.clockCount; }
    int stepCount() const { return m_state.stepCount; }
    const std::string &inputShown() const { return m_state.inputShown; } // Panelvh
    const std::string &outputShown() const { return m_state.outputShown; } // Panelvyh
    bool pointerVisible() const { return m_state.pointerVisible; }
    // Character of receivedWord under the pointer Label5, counted from 0.
    int pointerIndex() const { return m_state.pointerIndex; }
    // Every half-step of the run since reset, in order: an input half-step
    // and a clock for each received symbol. The feedback of a clock is the
    // symbol that leaves the last stage, which is also its output.
    const std::vector<HalfStepRecord> &history() const { return m_history; }
    // g(x) as reset() took it: with receivedWord(), what the history divides.
    const BitString &generator() const { return m_g; }

    bool operator==(const DecoderEngine &) const = default;

private:
    // The received word and g(x) into the symbol and coefficient arrays.
    void loadWords();
    // The two halves of a press of "Шаг >>": the next received symbol to the
    // input, then the clock that takes it into the register.
    void loadInput();
    void clock();
    void recordHalfStep(HalfStepRecord::Kind kind, int clock, int input, int feedback);

    // What a half-step changes: everything the window shows, and the
    // counts behind it.
    struct State
    {
        std::array<int, kStages> cells{};
        std::array<int, kWordSymbols + 1> outSym{};
        int clockCount = 0;
        int stepCount = 0;
        std::string inputShown;
        std::string outputShown;
        bool pointerVisible = false;
        int pointerIndex = 0;
        Phase phase = Phase::Ready;

        bool operator==(const State &) const = default;
    };

    BitString m_receivedWord;
    std::array<int, kWordSymbols + 2> m_recvSym{};
    std::array<int, kCoefficients> m_genCoef{};
    State m_state;
    int m_nk = 0;
    BitString m_g;
    std::vector<HalfStepRecord> m_history;
    // The state before each half-step of m_history, which a step back puts back.
    std::vector<State> m_before;
};
