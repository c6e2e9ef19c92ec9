// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole exercise run on the engines alone, as the lab record of it: for the
// tests of the record, its CSV and its PDF.

#include <QMetaType>
#include <QtGlobal>

#include <string>
#include <vector>

#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "model/exercise.h"
#include "model/lab_record.h"
#include "model/long_division.h"
#include "model/register_history.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

// One exercise as a student runs it: encode, flip, decode; `encoderPresses`
// and `decoderPresses` stop either run early (-1: to the end).
struct LabExercise
{
    const CatalogueCode *code = nullptr;
    std::string info;
    std::vector<int> flips; // from 1
    int encoderPresses = -1;
    int decoderPresses = -1;

    LabRecord run() const
    {
        Exercise exercise;
        exercise.code = codeStateOf(*code);
        exercise.info = info;

        EncoderEngine encoder;
        if (encoder.reset(info, code->g))
            qFatal("the encoder refused the exercise");
        int presses = encoderPresses < 0 ? 2 * code->k() + code->nk() : encoderPresses;
        for (int p = 0; p < presses; ++p) {
            if (encoder.phase() == EncoderEngine::Phase::RemainderPhase)
                encoder.pushRemainder();
            else
                encoder.step();
        }
        exercise.sent = gf2::encode(info, code->g);
        std::string received = exercise.sent;
        for (int position : flips)
            received[position - 1] = received[position - 1] == '1' ? '0' : '1';
        receive(exercise, received);

        DecoderEngine decoder;
        if (decoder.reset(received, code->g))
            qFatal("the decoder refused the exercise");
        presses = decoderPresses < 0 ? 2 * code->n() : decoderPresses;
        for (int p = 0; p < presses; ++p)
            decoder.step();
        if (decoder.phase() == DecoderEngine::Phase::Finished) {
            std::string stages;
            for (int j = 0; j < code->nk(); ++j)
                stages += char('0' + decoder.cells()[j]);
            finishDecoding(exercise, stages);
        }
        return labRecordOf(exercise, &encoder.history(), &decoder.history());
    }
};

Q_DECLARE_METATYPE(LabExercise)
