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

// The register-level model of the systematic encoder of a binary cyclic code:
// nk one-symbol stages and modulo-2 adders that multiply the information
// polynomial by x^nk and divide it by g(x) at the same time. The student drives
// it half a clock per press; the window copies the public outputs to its
// controls and to the circuit drawing.
//
// The state is read-only from outside, so the capacities checked by reset hold
// for the whole run: no operation can index past an array.
class EncoderEngine
{
public:
    static constexpr int kStages = 100; // register capacity, so nk <= 100
    static constexpr int kCoefficients = 101; // g(x) up to degree 100
    static constexpr int kInfoSymbols = 101;
    static constexpr int kLineSymbols = 100; // longest word sent: k + nk <= 100

    enum class Phase { Ready, InformationPhase, RemainderPhase, Finished };
    // Open, Feedback or Line; None belongs to the decoder, which has no switch.
    using Switch = SwitchPosition;

    // Starts a new run for the information word and the generator (highest
    // power first). k is the length of `info`, nk = length(g) - 1.
    //
    // Rejected with an error text, the engine left exactly as it was, when:
    // g is empty, is only "1" (no stage to divide with), does not begin with
    // '1', or is longer than 101 symbols; either text holds a character other
    // than '0' and '1'; or k + nk exceeds the 100 line symbols.
    //
    // An empty `info` (k = 0) is accepted: there is nothing to clock in, so the
    // run starts directly in the remainder phase with remainderLeft = nk and
    // sends nk zeros, the one word of such a code.
    //
    // remainderLeft is otherwise kept as it was; the first clock sets it.
    std::optional<std::string> reset(std::string_view info, std::string_view g);

    // One press of "Шаг >>": shows the next symbol at the input (even
    // stepCount) or clocks it in (odd). Acts in the ready and information
    // phases only, once a reset has loaded a run; elsewhere it does nothing.
    void step();

    // One press of "Остаток >>": one check symbol to the line. Acts in the
    // remainder phase only; elsewhere it does nothing.
    void pushRemainder();

    // "Шаг назад": takes back the last half-step, a press of either button,
    // and the run stands exactly as it stood before it. False, and nothing
    // changes, at the start of the run.
    bool stepBack();

    Phase phase() const { return m_state.phase; }
    int k() const { return m_k; }
    int nk() const { return m_nk; }
    int n() const { return m_k + m_nk; }

    // infoSym[i]: information symbol i, 0 = first sent; zero from k on.
    const std::array<int, kInfoSymbols> &infoSym() const { return m_infoSym; }
    // genCoef[a]: coefficient of x^a in g(x); zero above nk.
    const std::array<int, kCoefficients> &genCoef() const { return m_genCoef; }
    // cells[j]: stage j, the coefficient of x^j of the running remainder;
    // stage 0 is drawn leftmost, stage nk-1 feeds the output; stages from nk
    // on stay 0.
    const std::array<int, kStages> &cells() const { return m_state.cells; }
    // Symbols sent to the line so far, lineSym[0..sentCount-1].
    const std::array<int, kLineSymbols> &lineSym() const { return m_state.lineSym; }
    int sentCount() const { return m_state.sentCount; }
    int stepCount() const { return m_state.stepCount; }
    // Check symbols still to push out; the window mirrors it in CodeState.
    int remainderLeft() const { return m_state.remainderLeft; }
    int feedback() const { return m_state.feedback; }
    const BitString &lineText() const { return m_state.lineText; } // Panel1
    const std::string &inputShown() const { return m_state.inputShown; } // Panelvh
    const std::string &outputShown() const { return m_state.outputShown; } // Panelvyh
    bool pointerVisible() const { return m_state.pointerVisible; }
    // Information symbol under the pointer Label5, counted from 0.
    int pointerIndex() const { return m_state.pointerIndex; }
    Switch switchState() const { return m_state.switchState; }
    // Every half-step of the run since reset, in order: an input half-step
    // and a clock for each information symbol, then one push for each check
    // symbol. The feedback of a push is none, the switch being at the line.
    const std::vector<HalfStepRecord> &history() const { return m_history; }
    // The words of the run, as reset() took them: what its history divides.
    const BitString &information() const { return m_information; }
    const BitString &generator() const { return m_generator; }

    // The run as it stands, with its history. The states kept for a step
    // back are left out: a run reset over another keeps what remainderLeft
    // was, which only a step back to its start shows.
    bool operator==(const EncoderEngine &other) const;

private:
    // The words into the symbol and coefficient arrays.
    void loadWords(std::string_view info, std::string_view g);
    // The two halves of a press of "Шаг >>": the next information symbol to
    // the input, then the clock that takes it into the register and the line.
    void loadInput();
    void clock();
    void recordHalfStep(HalfStepRecord::Kind kind, int clock, int input, int feedback, int output);

    // What a half-step changes: everything the window shows, and the
    // counts behind it.
    struct State
    {
        std::array<int, kStages> cells{};
        std::array<int, kLineSymbols> lineSym{};
        int sentCount = 0;
        int stepCount = 0;
        int remainderLeft = 0;
        int feedback = 0;
        BitString lineText;
        std::string inputShown;
        std::string outputShown;
        bool pointerVisible = false;
        int pointerIndex = 0;
        Switch switchState = Switch::Open;
        Phase phase = Phase::Ready;

        bool operator==(const State &) const = default;
    };

    std::array<int, kInfoSymbols> m_infoSym{};
    std::array<int, kCoefficients> m_genCoef{};
    State m_state;
    int m_k = 0;
    int m_nk = 0;
    BitString m_information;
    BitString m_generator;
    std::vector<HalfStepRecord> m_history;
    // The state before each half-step of m_history, which a step back puts back.
    std::vector<State> m_before;
};
