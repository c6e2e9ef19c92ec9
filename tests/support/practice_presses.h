// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The presses of a circuit's buttons as a student in practice makes them: a
// press that changes the register is predicted first, right, and checked,
// which clocks the circuit. Without practice, or where the press asks for
// nothing, a plain click.

#include <optional>

#include <QAbstractButton>

#include "circuits/register_prediction.h"
#include "decoder/decoder_window.h"
#include "encoder/encoder_window.h"
#include "frame/register_practice.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/gui_support.h"

namespace practice {

inline void pressPredicting(QWidget *window, const std::optional<RegisterPrediction> &next,
                            const char *button)
{
    auto *practice = window->findChild<RegisterPractice *>();
    auto *check = window->findChild<QAbstractButton *>(QStringLiteral("PracticeCheck"));
    // The check shows only while practice is on.
    if (!next || !practice || !check || !check->isVisible()) {
        gui::click(window, button);
        return;
    }
    const std::vector<int> &stages = next->expected.stages;
    for (int j = 0; j < static_cast<int>(stages.size()); ++j)
        practice->setStage(j, stages[j]);
    practice->setOutput(next->expected.output);
    gui::click(check);
}

// "Шаг >>" or "Остаток >>" of the encoder.
inline void press(EncoderWindow *encoder, const char *button = EncoderControls::step)
{
    pressPredicting(encoder, nextEncoderPrediction(encoder->engine()), button);
}

// "Шаг >>" of the decoder.
inline void press(DecoderWindow *decoder)
{
    pressPredicting(decoder, nextDecoderPrediction(decoder->engine()), DecoderControls::step);
}

} // namespace practice
