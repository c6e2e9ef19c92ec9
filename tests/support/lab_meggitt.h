// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Meggitt decoder run on an exercise's received word as far as a student
// took it, and what the record of it must say as the tests' oracle works it
// out: for the tests of the record's section, its CSV and its PDF.

#include <QMetaType>

#include <string>
#include <utility>
#include <vector>

#include "circuits/correcting_record.h"
#include "circuits/meggitt_engine.h"
#include "model/lab_record.h"
#include "oracle/bounded_distance.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

struct MeggittCase
{
    const CatalogueCode *code = nullptr;
    std::string info;
    std::vector<int> flips; // from 1
    int presses = -1; // of "Шаг >>"; -1: to the end
    // Steps practised at the circuit: register clocks right at once, and
    // detector outputs revealed after a wrong try.
    int clocksRight = 0;
    int detectorsRevealed = 0;

    std::string sent() const { return gf2::encode(info, code->g); }
    std::string received() const
    {
        std::string word = sent();
        for (int position : flips)
            word[position - 1] = word[position - 1] == '1' ? '0' : '1';
        return word;
    }

    LabCorrectingRun record() const
    {
        const MeggittCircuit::Creation made = MeggittCircuit::create(codeStateOf(*code));
        MeggittEngine run;
        run.reset(made.circuit, received());
        if (presses < 0)
            run.runToEnd();
        for (int press = 0; press < presses; ++press)
            run.step();
        PracticeScore score;
        for (int i = 0; i < clocksRight; ++i)
            score.record(StepKind::CorrectingClock, CheckVerdict::Right);
        for (int i = 0; i < detectorsRevealed; ++i) {
            score.record(StepKind::Detector, CheckVerdict::Wrong);
            score.reveal(StepKind::Detector);
        }
        // A step of another kind stays in the score's own table.
        score.record(StepKind::Register, CheckVerdict::Right);
        return labCorrectingRunOf(run, code->t, sent(), &score);
    }

    // What the record's lines must be, name and value, words of bits without
    // spaces. The oracle's bounded-distance decoder says where the detector
    // fires: on the errors of a word within t of a code word, else never.
    std::vector<std::pair<std::string, std::string>> expectedLines(const LabWording &w) const
    {
        const int n = code->n();
        const std::string word = received();
        const std::optional<std::string> decoded =
                gf2::BoundedDistanceDecoder(code->g, n, code->t).decode(word);
        const std::string output = decoded ? *decoded : word;
        const int clocks = presses < 0 ? 2 * n : presses / 2;
        const int out = std::max(0, clocks - n);
        std::string fired;
        for (int position = 0; position < out; ++position)
            if (output[static_cast<std::size_t>(position)] != word[static_cast<std::size_t>(position)])
                fired += (fired.empty() ? "" : ", ") + std::to_string(n + 1 + position);
        std::vector<std::pair<std::string, std::string>> lines{
            { w(LabText::Code),
              "(" + std::to_string(n) + ", " + std::to_string(code->k())
                      + "), t = " + std::to_string(code->t) },
            { w(LabText::Received), word },
            { w(LabText::ClocksMade), std::to_string(clocks) + " / " + std::to_string(2 * n) },
            { w(LabText::DetectorFired), fired.empty() ? w(LabText::None) : fired },
        };
        if (clocks < 2 * n) {
            if (out > 0)
                lines.emplace_back(w(LabText::DecoderOutput),
                                   output.substr(0, static_cast<std::size_t>(out)));
            lines.emplace_back(w(LabText::Correction), w(LabText::DecodingUnfinished));
            return lines;
        }
        int differences = 0;
        for (int i = 0; i < n; ++i)
            differences +=
                    output[static_cast<std::size_t>(i)] != sent()[static_cast<std::size_t>(i)] ? 1 : 0;
        const LabText verdict = !decoded ? LabText::DetectedOnly
                : *decoded != sent()     ? LabText::WrongCodeWord
                : flips.empty()          ? LabText::NoErrors
                                         : LabText::CorrectedExactly;
        lines.emplace_back(w(LabText::Corrected), output);
        lines.emplace_back(w(LabText::Correction), w(verdict));
        lines.emplace_back(w(LabText::DiffersFromSent), std::to_string(differences));
        return lines;
    }

    // The rows of its practice table: the kind, steps, at once, after
    // retries, retries, reveals.
    std::vector<std::vector<std::string>> expectedPractice(const LabWording &w) const
    {
        std::vector<std::vector<std::string>> rows;
        if (clocksRight > 0)
            rows.push_back({ w(LabText::CorrectingClockSteps), std::to_string(clocksRight),
                             std::to_string(clocksRight), "0", "0", "0" });
        if (detectorsRevealed > 0)
            rows.push_back({ w(LabText::DetectorSteps), std::to_string(detectorsRevealed), "0", "0",
                             std::to_string(detectorsRevealed), std::to_string(detectorsRevealed) });
        return rows;
    }
};

Q_DECLARE_METATYPE(MeggittCase)
