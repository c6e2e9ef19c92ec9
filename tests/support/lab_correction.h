// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exercise's correction walked as far as a student took it, and what the
// record of it must say as the tests' oracle works it out: for the tests of
// the record's correction, its CSV and its PDF.

#include <QMetaType>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/answer_key.h"
#include "model/correction_walk.h"
#include "model/exercise.h"
#include "model/lab_record.h"
#include "oracle/gf2.h"
#include "oracle/gf2m.h"
#include "support/catalogue_codes.h"

// At most t flips, so that the word sent comes back.
struct CorrectionCase
{
    const CatalogueCode *code = nullptr;
    std::string info;
    std::vector<int> flips; // from 1
    bool practice = false;
    // In practice, the stage the student stopped at, every earlier one
    // entered right; outside practice, how many times "Шаг" was pressed (-1:
    // "Все шаги").
    CorrectionWalk::Stage stopAt = CorrectionWalk::Stage::Done;
    int steps = -1;

    std::string sent() const { return gf2::encode(info, code->g); }
    std::string received() const
    {
        std::string word = sent();
        for (int position : flips)
            word[position - 1] = word[position - 1] == '1' ? '0' : '1';
        return word;
    }

    LabCorrection record() const
    {
        Exercise exercise;
        exercise.code = codeStateOf(*code);
        exercise.info = info;
        exercise.sent = sent();
        receive(exercise, received());
        CorrectionWalk walk(exercise, std::nullopt, practice);
        if (practice) {
            while (walk.stage() != stopAt)
                walk.reveal();
        } else if (steps < 0) {
            walk.showAllSteps();
        } else {
            for (int i = 0; i < steps; ++i)
                walk.step();
        }
        return labCorrectionOf(walk);
    }

    // What the record's correction lines must be, name and value, words of
    // bits without spaces.
    std::vector<std::pair<std::string, std::string>> expectedLines(const LabWording &w) const
    {
        const gf2::SmallField oracle(code->m1);
        const GaloisField field = *GaloisField::forDegree(code->m);
        const std::vector<int> s = gf2::syndromes(oracle, received(), 2 * code->t);
        const std::vector<gf2::BmRow> rows = gf2::berlekampMasseyRows(oracle, s, code->t);
        std::vector<std::pair<std::string, std::string>> lines;
        if (practice && stopAt == CorrectionWalk::Stage::Syndromes)
            return lines;
        for (std::size_t j = 0; j < s.size(); ++j)
            lines.emplace_back("S" + std::to_string(j + 1), formatElement(field, s[j]));
        if (rowsReached() < static_cast<int>(rows.size()))
            return lines;
        lines.emplace_back(w(LabText::Locator), formatPolynomial(field, rows.back().sigma));
        if (practice && stopAt == CorrectionWalk::Stage::Roots)
            return lines;
        const std::vector<int> roots = gf2::roots(oracle, rows.back().sigma);
        std::string rootsText;
        for (int root : roots)
            rootsText += (rootsText.empty() ? "" : ", ") + formatElement(field, root);
        lines.emplace_back(w(LabText::LocatorRoots), roots.empty() ? w(LabText::None) : rootsText);
        if (practice && stopAt == CorrectionWalk::Stage::Positions)
            return lines;
        std::vector<int> positions = flips;
        std::sort(positions.begin(), positions.end());
        std::string places;
        for (int position : positions)
            places += (places.empty() ? "" : ", ") + std::to_string(position) + " (x^"
                    + std::to_string(code->n() - position) + ")";
        lines.emplace_back(w(LabText::ErrorPositions), flips.empty() ? w(LabText::None) : places);
        if (practice && stopAt == CorrectionWalk::Stage::Word)
            return lines;
        lines.emplace_back(w(LabText::Corrected), sent());
        lines.emplace_back(w(LabText::Correction),
                           w(flips.empty() ? LabText::NoErrors : LabText::CorrectedExactly));
        return lines;
    }

    // The rows of the Berlekamp–Massey table reached: μ, σ(x), d_μ, l_μ, 2μ − l_μ.
    std::vector<std::vector<std::string>> expectedRows() const
    {
        const gf2::SmallField oracle(code->m1);
        const GaloisField field = *GaloisField::forDegree(code->m);
        const std::vector<gf2::BmRow> rows = gf2::berlekampMasseyRows(
                oracle, gf2::syndromes(oracle, received(), 2 * code->t), code->t);
        std::vector<std::vector<std::string>> table;
        for (int r = 0; r < rowsReached(); ++r) {
            const gf2::BmRow &row = rows[static_cast<std::size_t>(r)];
            const int twiceMu = r == 0 ? -1 : 2 * (r - 1);
            const int slack = twiceMu - row.length;
            table.push_back({ r == 0 ? "−1/2" : std::to_string(r - 1),
                              formatPolynomial(field, { row.sigma.begin(), row.sigma.end() }),
                              row.discrepancy ? formatElement(field, *row.discrepancy) : "",
                              std::to_string(row.length),
                              slack < 0 ? "−" + std::to_string(-slack) : std::to_string(slack) });
        }
        return table;
    }

    int rowsReached() const
    {
        const int all = code->t + 2;
        if (practice)
            return stopAt == CorrectionWalk::Stage::Syndromes ? 0
                    : stopAt == CorrectionWalk::Stage::Table  ? 2
                                                              : all;
        return steps < 0 ? all : std::min(all, 2 + steps);
    }
};

Q_DECLARE_METATYPE(CorrectionCase)
