// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/register_prediction.h"

namespace {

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
