// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/register_prediction.h"

#include "circuits/trapping_engine.h"

#include <algorithm>

namespace {

// Works out what the next press of a circuit will do to its register, and keeps a student's
// prediction of it. The prediction functions take the half-step on a copy of the engine, so the
// run itself stays where it is, and return nothing when that press asks no question.
// PredictionPractice::follow receives their result, the setters change the student's values, and
// check compares these with the expected ones. A right check or a reveal does not advance the run:
// it leaves a pending lead, which follow shows once it is given another step or none.
template<typename Engine>
RegisterState stagesOf(const Engine &engine)
{
    RegisterState state;
    state.stages.assign(engine.cells().begin(), engine.cells().begin() + engine.nk());
    return state;
}

// The engine's own arithmetic gives the answer: a copy takes the half-step,
// and its last record is the register and the symbol it sent.
template<typename Engine, typename Step>
RegisterPrediction predictionOf(const Engine &engine, StepKind kind, Step step)
{
    // The step must add a record to the copy's history, because the last record is read as its
    // result; the callers ensure this by testing the phase first. The half-step count comes from
    // the original, so it excludes the step being predicted.
    Engine after = engine;
    step(after);
    RegisterPrediction prediction{ kind, stagesOf(engine), {}, static_cast<int>(engine.history().size()) };
    const HalfStepRecord &record = after.history().back();
    prediction.expected.stages = record.stages;
    prediction.expected.output = record.output;
    return prediction;
}

} // namespace

std::optional<RegisterPrediction> nextEncoderPrediction(const EncoderEngine &engine)
{
    using Phase = EncoderEngine::Phase;
    if (engine.nk() == 0)
        return std::nullopt;
    if (engine.phase() == Phase::RemainderPhase)
        return predictionOf(engine, StepKind::RemainderPush,
                            [](EncoderEngine &e) { e.pushRemainder(); });
    // An odd count means the input half is done and the clock half comes next: at 0 half-steps
    // nothing is asked, at 1 the register is.
    if (engine.phase() == Phase::InformationPhase && engine.stepCount() % 2 == 1)
        return predictionOf(engine, StepKind::Register, [](EncoderEngine &e) { e.step(); });
    return std::nullopt;
}

std::optional<RegisterPrediction> nextDecoderPrediction(const DecoderEngine &engine)
{
    if (engine.nk() == 0 || engine.phase() != DecoderEngine::Phase::DecodingPhase
        || engine.stepCount() % 2 == 0)
        return std::nullopt;
    return predictionOf(engine, StepKind::Register, [](DecoderEngine &e) { e.step(); });
}

std::optional<RegisterPrediction> nextCorrectingPrediction(const CorrectingEngine &engine)
{
    using Phase = CorrectingEngine::Phase;
    if (!engine.circuit() || engine.phase() == Phase::Finished)
        return std::nullopt;
    const int halfSteps = engine.stepCount();
    const bool clockNext = engine.pending();
    // The first n clocks take the word in and the later ones correct. For n = 7, 12 half-steps
    // give 12 / 2 + 1 = 7, still loading, while 14 give 8, the first correcting clock.
    const bool correctingNext = halfSteps / 2 + 1 > engine.n();
    if (!clockNext && !correctingNext)
        return std::nullopt;
    CorrectingEngine after = engine;
    after.step();
    const CorrectingEngine::HalfStep &half = after.history().back();
    RegisterPrediction prediction;
    prediction.halfSteps = halfSteps;
    // The error trap's steps are scored apart from the Meggitt decoder's.
    const bool trap = dynamic_cast<const TrappingCircuit *>(engine.circuit()) != nullptr;
    if (clockNext) {
        prediction.kind = trap ? StepKind::TrappingClock : StepKind::CorrectingClock;
        // Bit j of the packed record is stage j, so both lists run from stage 0 upwards and can be
        // compared place by place.
        for (int j = 0; j < engine.nk(); ++j) {
            prediction.before.stages.push_back(engine.stage(j));
            prediction.expected.stages.push_back(static_cast<int>((half.stages >> j) & 1));
        }
    } else {
        // Both stage lists stay empty here, so the output is the only thing to answer and setStage
        // refuses every index.
        prediction.kind = trap ? StepKind::Gate : StepKind::Detector;
        prediction.expected.output = half.detector;
    }
    return prediction;
}

void PredictionPractice::follow(std::optional<RegisterPrediction> next)
{
    if (!next) {
        // The first call without a step moves the pending lead into view. A repeated call finds
        // none of these conditions true and clears the lead.
        if (m_step || m_pendingLead != Lead::None || m_message != Message::NothingToPredict) {
            m_step.reset();
            m_message = Message::NothingToPredict;
            m_lead = m_pendingLead;
            m_pendingLead = Lead::None;
        } else {
            // The next press again changes nothing: nothing more to say before it.
            m_lead = Lead::None;
        }
        return;
    }
    // An unchanged half-step count means the same question, so the student's values and marks
    // survive a repeated call.
    if (!m_step || next->halfSteps != m_step->halfSteps) {
        m_predicted = next->before;
        m_predicted.output = kNoSymbol;
        m_stageMarks.assign(m_predicted.stages.size(), false);
        m_outputMarked = false;
        m_message = Message::Predict;
        m_lead = m_pendingLead;
        m_pendingLead = Lead::None;
    }
    m_step = std::move(next);
}

bool PredictionPractice::stageMarked(int stage) const
{
    return stage >= 0 && stage < static_cast<int>(m_stageMarks.size()) && m_stageMarks[stage];
}

bool PredictionPractice::setStage(int stage, int value)
{
    if (!m_step || stage < 0 || stage >= static_cast<int>(m_predicted.stages.size()))
        return false;
    m_predicted.stages[stage] = value;
    // What the student changes is no longer known to be wrong.
    m_stageMarks[stage] = false;
    return true;
}

bool PredictionPractice::flipStage(int stage)
{
    if (!m_step || stage < 0 || stage >= static_cast<int>(m_predicted.stages.size()))
        return false;
    return setStage(stage, m_predicted.stages[stage] == 1 ? 0 : 1);
}

bool PredictionPractice::setOutput(int value)
{
    // The expected symbol also tells whether an output is asked for at all; where it is not,
    // flipOutput is refused here too.
    if (!m_step || m_step->expected.output == kNoSymbol)
        return false;
    m_predicted.output = value;
    m_outputMarked = false;
    return true;
}

bool PredictionPractice::flipOutput()
{
    return setOutput(m_predicted.output == 1 ? 0 : 1);
}

std::optional<CheckResult> PredictionPractice::check()
{
    if (!m_step)
        return std::nullopt;
    CheckResult result = checkRegister(m_predicted, m_step->expected);
    // An unset output is not judged as a wrong answer: marks from an earlier check stay, and the
    // student can set it and check again.
    if (result.verdict == CheckVerdict::Malformed) {
        m_message = Message::OutputMissing;
        m_lead = Lead::None;
        return result;
    }
    if (result.right()) {
        m_pendingLead = Lead::Right;
        return result;
    }
    const int stages = static_cast<int>(m_predicted.stages.size());
    std::fill(m_stageMarks.begin(), m_stageMarks.end(), false);
    m_outputMarked = false;
    // The setters clear only the marks, so this list goes on naming what the check found after the
    // student has started correcting it.
    m_wrongStages.clear();
    m_wrongOutput = false;
    for (int part : result.wrongParts) {
        if (part == registerOutputPart(stages)) {
            m_outputMarked = m_wrongOutput = true;
        } else if (part >= 0 && part < stages) {
            m_stageMarks[part] = true;
            m_wrongStages.push_back(part);
        }
    }
    m_message = Message::Wrong;
    m_lead = Lead::None;
    return result;
}

bool PredictionPractice::reveal()
{
    if (!m_step)
        return false;
    m_pendingLead = Lead::Revealed;
    return true;
}
