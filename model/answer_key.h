// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/bch_correction.h"
#include "model/bit_string.h"
#include "model/exercise.h"
#include "model/lab_record.h"
#include "model/variant.h"

// The key to a variant: every value a student's record of it holds, worked
// out the way the program's circuits and correction work it, so that a
// teacher checks the record against the key line by line.
struct AnswerKey
{
    Variant variant;
    BitString sent; // the information word and its check symbols
    BitString received; // sent with the variant's error
    std::vector<int> flippedPositions; // from 1, the first symbol sent
    // r(x) mod g(x), nk digits, highest power first, as the lab record writes
    // the decoder's remainder.
    BitString remainder;
    // The same as the decoder's register shows it after its run and as the
    // exercise keeps it: stage 0 (the coefficient of x^0) first.
    BitString decoderStages;
    Verdict verdict = Verdict::NoError;
    CorrectionRun correction; // syndromes, the Berlekamp–Massey table, the locator, roots, corrected word
    CorrectionComparison comparison{ CorrectionVerdict::NoErrors, 0 };
    // The roots of the locator as elements, as a student enters them.
    std::vector<GfElement> roots;
};

// The key to the variant of that number; no value outside the variants.
std::optional<AnswerKey> answerKeyOf(int number);

// The text of what the correction ends with.
LabText labText(CorrectionVerdict verdict);

// The key of one variant line by line, in the record's order and words where
// the record has the line (words and polynomials are `digits`).
std::vector<LabField> answerKeyFields(const AnswerKey &key, const LabWording &words);

// The keys of a range of variants as a spreadsheet: one line per variant, the
// columns named by answerKeyCsvHeadings. The syndromes S1 .. S6 and the rows
// of the Berlekamp–Massey table (μ = −1/2 .. 3) each have a column; a code
// of a smaller t leaves the rest empty.
std::vector<std::string> answerKeyCsvHeadings(const LabWording &words);
std::vector<std::string> answerKeyCsvCells(const AnswerKey &key, const LabWording &words);

// The whole CSV of variants first .. last (clamped to the variants): UTF-8
// with a byte-order mark, RFC 4180, lines ended by CR LF, as the lab record;
// a title line, the heading line and a line per variant.
std::string answerKeyCsv(int first, int last, const LabWording &words);
