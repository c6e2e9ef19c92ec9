// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bch_correction.h"
#include "model/bit_string.h"
#include "model/correction_walk.h"
#include "model/exercise.h"
#include "model/own_code.h"
#include "model/lab_wording.h"
#include "model/practice_score.h"
#include "model/register_history.h"

// One row of the Berlekamp–Massey table as the record writes it: μ, σ(x),
// d_μ (empty in the last row), l_μ and 2μ − l_μ.
struct LabCorrectionRow
{
    std::string mu;
    std::string sigma;
    std::string discrepancy;
    std::string length;
    std::string twiceMuMinusLength;
};

// The correction as the student worked it: only what the walk had reached
// when the record was made, so that a teacher sees where the student stopped.
// Field elements are written as the correction window writes them.
struct LabCorrection
{
    bool cosetLeaders = false;
    std::vector<std::string> syndromes; // S_1 .. S_2t; empty when not reached
    std::vector<LabCorrectionRow> rows;
    std::optional<std::string> locator; // once the table is complete
    std::optional<std::vector<std::string>> roots;
    // From 1 in the order of the word, and the power of x each stands for.
    std::optional<std::vector<ErrorLocation>> errors;
    std::optional<CorrectionOutcome> outcome;
    // The coset leaders' syndrome s(x) and leader e(x).
    BitString cosetSyndrome;
    BitString cosetLeader;
    // Once the word is reached: the corrected word ("" where none can be had)
    // and how it compares with the word sent (none where that is unknown).
    std::optional<BitString> corrected;
    std::optional<CorrectionVerdict> verdict;
};

// What of the walk the student has reached.
LabCorrection labCorrectionOf(const CorrectionWalk &walk);

// The run of the correcting circuit as far as the student took it.
struct LabCorrectingRun
{
    int n = 0;
    int k = 0;
    int t = 0;
    bool trapping = false; // the error trap's run, not the Meggitt decoder's
    int b = 0; // the bursts' length an error trap for bursts corrects, else 0
    BitString received;
    int clocks = 0; // clocks made, of 2n
    std::vector<int> firedClocks; // where the detector's (the gate's) output was 1
    // Those of them whose pattern reached past the end of a shortened word.
    std::vector<int> pastEndClocks;
    BitString output; // the corrected symbols put out so far
    // At the end, the output beside the word sent.
    std::optional<CorrectionComparison> comparison;
    // The tallies of the steps practised at the circuit, by kind; empty where
    // none was.
    std::vector<std::pair<StepKind, StepTally>> practice;
};

// Everything a student hands in of one exercise: the code, the words on both
// sides of the channel, the decoder's remainder and verdict, and the clock
// tables of both circuits.
struct LabRecord
{
    // Whose record it is, as the student gave it, and when the exercise was
    // begun, as the view writes a date and time.
    std::string student;
    std::string group;
    std::string exerciseTime;
    int m = 0;
    int t = 0;
    int n = 0;
    int k = 0;
    int dmin = 0;
    bool extraRoot = false;
    // A code of one's own: no field, no m, t or extra root; the name of the
    // known generator it was picked as ("" when typed).
    bool ownCode = false;
    std::string ownCodeName;
    // The minimal functions whose product is g(x) (times x + 1 with the extra
    // root); empty where the code has no such factor.
    BitString m1;
    BitString m3;
    BitString m5;
    BitString g;
    BitString info;
    BitString sent;
    std::vector<int> flippedPositions; // from 1, the first symbol sent
    BitString received;
    BitString decoderRemainder; // r(x) mod g(x), nk digits, highest power first
    std::optional<Verdict> verdict; // none while the decoding is not over
    std::vector<ClockRow> encoderClocks;
    std::vector<ClockRow> decoderClocks;
    // The score of practice, where the student practised in the exercise; its
    // table follows the clock tables.
    std::optional<PracticeScore> practice;
    // The correction, where the student opened it in this exercise; its
    // section follows the clock tables.
    std::optional<LabCorrection> correction;
    // The Meggitt decoder's run, where the student began it in this exercise;
    // its section follows the correction's.
    std::optional<LabCorrectingRun> meggitt;
    // The error trap's run, where the student stepped it; after the Meggitt
    // decoder's.
    std::optional<LabCorrectingRun> trapping;
    int variant = 0; // the teacher's variant the exercise is, 0 for none

    int nk() const { return n - k; }
};

// The record of the exercise as it stands: the code, the words and the flips
// from the exercise, the clock tables from the histories of the two circuits
// (none: the circuit has not run), and once the decoder's run has ended (its
// remainder is known) the remainder and the verdict.
// `ownCode` is the code of one's own the exercise runs on, if any.
LabRecord labRecordOf(const Exercise &exercise, const std::vector<HalfStepRecord> *encoderHistory,
                      const std::vector<HalfStepRecord> *decoderHistory,
                      const OwnCode *ownCode = nullptr);

// The text of the result window's verdict.
LabText labText(Verdict verdict);

// One line of the record's first table. A word or polynomial is `digits`: a
// spreadsheet would read a bare string of digits as one number and drop its
// leading zeros, so the CSV spaces them.
struct LabField
{
    std::string name;
    std::string value;
    bool digits = false;
};

// The code and the exercise, line by line, as the saved and printed record
// shows them.
std::vector<LabField> labRecordFields(const LabRecord &record, const LabWording &words);

// The sizes of a code as a record or an answer key writes them.
struct LabCodeSizes
{
    int m = 0;
    int n = 0;
    int t = 0;
    int dmin = 0;
    int nk = 0;
    int k = 0;
    bool extraRoot = false;
    // A code of one's own has no field: its lines of m, t and the extra root
    // are left out, and a line names it.
    bool ownCode = false;
    std::string ownCodeName;
};

// The first lines of a record or an answer key: the code's sizes, so that a
// student's record and the teacher's key read the same line for line.
std::vector<LabField> codeSizeFields(const LabCodeSizes &code, const LabWording &words);

// The correction's lines besides its table: the syndromes, the locator, its
// roots and the error positions, or the coset leader; the corrected word and
// the outcome. Only those reached.
std::vector<LabField> labCorrectionFields(const LabCorrection &correction, const LabWording &words);

// The correcting circuit's lines: the code, the received word, the clocks
// made and where the detector fired; the output, and at the end the verdict
// and the symbols in which the output differs from the word sent.
std::vector<LabField> labCorrectingRunFields(const LabCorrectingRun &run, const LabWording &words);

// The headings of the Berlekamp–Massey table, as the textbooks write them.
std::vector<std::string> berlekampMasseyHeadings();

// The column headings of a clock table with `stages` stages: the clock, the
// input, the feedback, the switch (the encoder only), each stage by the name
// the circuit drawing gives it, and the output.
std::vector<std::string> clockTableHeadings(bool encoder, int stages, const LabWording &words);

// The column of those headings where the stages begin.
constexpr int clockTableFirstStage(bool encoder)
{
    return encoder ? 4 : 3;
}

// A row of a clock table as the texts of the columns above: "0" and "1" for
// symbols, an empty text where a wire carries none.
std::vector<std::string> clockTableCells(const ClockRow &row, bool encoder, const LabWording &words);

// The whole record as CSV (RFC 4180): UTF-8 with a byte-order mark, lines
// ended by CR LF, its tables (the code and exercise, the encoder's clocks,
// the decoder's clocks) and, where the correction was opened, its lines and
// its Berlekamp–Massey table, each a line with its title, its heading line and its
// rows, separated by an empty line.
std::string labRecordCsv(const LabRecord &record, const LabWording &words);

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, with every quote doubled.
std::string csvField(std::string_view text);

// What every CSV the program writes shares: it begins with the byte-order
// mark, so that a spreadsheet reads it as UTF-8, and ends its lines with CR LF.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// One line of fields, each as csvField writes it, with its line end.
std::string csvLine(const std::vector<std::string> &fields);

// A word or polynomial as the CSV writes it, its symbols separated by spaces:
// a spreadsheet would take a bare string of digits for one number and drop
// its leading zeros.
std::string spacedDigits(std::string_view digits);
