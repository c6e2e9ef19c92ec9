// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole exercise run on the engines alone, as the lab record of it: for the
// tests of the record, its CSV and its PDF.

#include <QMetaType>
#include <QtGlobal>

#include <string>
#include <vector>

#include "decoder/decoder_engine.h"
#include "encoder/encoder_engine.h"
#include "model/lab_record.h"
#include "model/long_division.h"
#include "model/register_history.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

// One exercise as a student runs it: encode, flip, decode; `encoderPresses`
// and `decoderPresses` stop either run early (-1: to the end).
struct Exercise
{
    const CatalogueCode *code = nullptr;
    std::string info;
    std::vector<int> flips; // from 1
    int encoderPresses = -1;
    int decoderPresses = -1;

    LabRecord run() const
    {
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
        const std::string sent = gf2::encode(info, code->g);
        std::string received = sent;
        for (int position : flips)
            received[position - 1] = received[position - 1] == '1' ? '0' : '1';
        DecoderEngine decoder;
        if (decoder.reset(received, code->g))
            qFatal("the decoder refused the exercise");
        presses = decoderPresses < 0 ? 2 * code->n() : decoderPresses;
        for (int p = 0; p < presses; ++p)
            decoder.step();

        LabRecord record;
        record.m = code->m;
        record.t = code->t;
        record.n = code->n();
        record.k = code->k();
        record.dmin = code->dmin();
        record.extraRoot = code->even;
        record.g = code->g;
        record.info = info;
        record.sent = sent;
        record.flippedPositions = flippedPositions(sent, received);
        record.received = received;
        record.decoderRemainder = registerPolynomial(
                std::vector<int>(decoder.cells().begin(), decoder.cells().begin() + code->nk()));
        record.verdict = flips.empty() ? "Ошибки не было"
                : record.decoderRemainder.find('1') != std::string::npos
                ? "Все ошибки обнаружены"
                : "НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !";
        record.encoderClocks = clockTable(encoder.history());
        record.decoderClocks = clockTable(decoder.history());
        return record;
    }
};

Q_DECLARE_METATYPE(Exercise)
