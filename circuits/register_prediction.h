// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "model/practice_check.h"
#include "model/practice_score.h"

// The two circuits of an exercise.
enum class CircuitKind { Encoder, Decoder };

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
