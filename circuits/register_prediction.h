// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "circuits/correcting_run.h"
#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "model/practice_check.h"
#include "model/practice_score.h"

// What a student predicts in practice before the next press of a circuit: the
// register after the half-step that changes it, and the symbol that leaves.
// Only the clock half of "Шаг >>" and a push of "Остаток >>" change the
// register; the input half only shows the next symbol, so it asks nothing and
// the prediction is asked once that symbol stands at the input.
struct RegisterPrediction
{
    StepKind kind = StepKind::Register;
    RegisterState before; // the register as it stands, the prediction's start
    RegisterState expected; // after the half-step, from a copy of the engine
    int halfSteps = 0; // the run's half-steps before it, which tells the steps apart
};

// The prediction the next press of the encoder asks for; none while that
// press is an input half, or the run is over.
std::optional<RegisterPrediction> nextEncoderPrediction(const EncoderEngine &engine);
// The same for the decoder, whose output is the symbol fed back from the last
// stage.
std::optional<RegisterPrediction> nextDecoderPrediction(const DecoderEngine &engine);
// The same for a correcting circuit, whichever test it has: the register
// after every clock, which sends nothing to a line (its corrected symbol was
// shown with the clock's inputs); and, before the first half of a correcting
// clock, the test's output that half shows, asked as the output of a
// register of no stages.
std::optional<RegisterPrediction> nextCorrectingPrediction(const CorrectingEngine &engine);

// The student's prediction of the next half-step of a circuit that changes
// its register, and how the tries at it went: what is asked, what the student
// has set, what the last check found wrong and what is said about it. The
// exercise session holds one per circuit; the circuit windows show it.
class PredictionPractice
{
public:
    // What stands above the practice's buttons.
    enum class Message {
        NothingToPredict, // the next press changes no cell
        Predict, // the step is asked for
        OutputMissing, // a check without the symbol that leaves
        Wrong, // the last check found parts wrong
    };
    // What the last check or answer shown did, said before the next message.
    enum class Lead { None, Right, Revealed };

    // Follows the run: `next` is the prediction its next press asks for, none
    // where that press asks nothing. A new step starts the prediction from
    // the register as it stands; the same step keeps what the student set.
    void follow(std::optional<RegisterPrediction> next);

    bool asking() const { return m_step.has_value(); }
    // The step asked for, while one is.
    const std::optional<RegisterPrediction> &step() const { return m_step; }
    const RegisterState &predicted() const { return m_predicted; }
    // The parts the last check found wrong that the student has not changed since.
    bool stageMarked(int stage) const;
    bool outputMarked() const { return m_outputMarked; }

    Message message() const { return m_message; }
    Lead lead() const { return m_lead; }
    // The stages the last wrong check named, ascending, and whether it named
    // the output.
    const std::vector<int> &wrongStages() const { return m_wrongStages; }
    bool wrongOutput() const { return m_wrongOutput; }

    // The student's settings; false where nothing is asked or there is no
    // such stage or output.
    bool setStage(int stage, int value);
    bool flipStage(int stage);
    bool setOutput(int value);
    // Unset, then 1, 0, 1, ...
    bool flipOutput();

    // "Проверить": the verdict, none while nothing is asked. A right one is
    // the step to be taken; a wrong one marks the wrong parts.
    std::optional<CheckResult> check();
    // "Показать ответ": the step to be taken; false while nothing is asked.
    bool reveal();

private:
    std::optional<RegisterPrediction> m_step;
    RegisterState m_predicted;
    std::vector<bool> m_stageMarks;
    bool m_outputMarked = false;
    Message m_message = Message::NothingToPredict;
    Lead m_lead = Lead::None;
    // What the step taken by the last check or answer leads the next message with.
    Lead m_pendingLead = Lead::None;
    std::vector<int> m_wrongStages;
    bool m_wrongOutput = false;
};
