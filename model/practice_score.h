// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "model/lab_wording.h"
#include "model/practice_check.h"

// The kinds of step a student predicts in practice.
enum class StepKind {
    Register, // a clock of the encoder or the decoder
    RemainderPush, // a push of the encoder's remainder out to the line
    Division, // a step of the long division
    Syndromes,
    BerlekampMassey, // a row of the table
    Roots,
    ErrorPositions,
    CorrectedWord,
    CorrectingClock, // a clock of the Meggitt decoder's syndrome register
    Detector, // the output of the Meggitt decoder's detector as a symbol leaves
    TrappingClock, // a clock of the error trap's syndrome register
    Gate, // the output of the error trap's gate as a symbol leaves
};
inline constexpr int kStepKinds = 12;

// How the predictions of one kind went. Every step ends either right (at the
// first try, or after wrong tries) or with its answer revealed; each wrong
// try is a retry. Malformed entries count for nothing.
struct StepTally
{
    int steps = 0; // steps ended
    int firstTry = 0; // right at the first try
    int retries = 0; // wrong tries
    int reveals = 0; // answers shown

    int rightAfterRetries() const { return steps - firstTry - reveals; }
    bool operator==(const StepTally &) const = default;
};

// The score of one exercise in practice. The time is given by the caller (the
// session measures it); the model reads no clock.
class PracticeScore
{
public:
    // A check of the current step of that kind: right ends the step, wrong
    // is a retry, malformed changes nothing.
    void record(StepKind kind, CheckVerdict verdict);
    // The student asked for the answer: the step ends revealed.
    void reveal(StepKind kind);

    void setElapsed(std::chrono::milliseconds elapsed) { m_elapsed = elapsed; }
    std::chrono::milliseconds elapsed() const { return m_elapsed; }

    const StepTally &tally(StepKind kind) const { return m_tallies[index(kind)]; }
    StepTally total() const;
    // A step of that kind has had a wrong try and is not yet over.
    bool stepMissed(StepKind kind) const { return m_missed[index(kind)]; }

private:
    static std::size_t index(StepKind kind) { return static_cast<std::size_t>(kind); }

    std::array<StepTally, kStepKinds> m_tallies{};
    std::array<bool, kStepKinds> m_missed{};
    std::chrono::milliseconds m_elapsed{ 0 };
};

// The text that names a kind of step in the score's rows.
LabText labText(StepKind kind);

// The time as the record writes it: "m:ss", or "h:mm:ss" from an hour on.
std::string elapsedText(std::chrono::milliseconds elapsed);

// The column headings of the score's table: the kind of step, steps, right at
// the first try, right after retries, retries, reveals.
std::vector<std::string> practiceScoreHeadings(const LabWording &words);

// One row of that table: the name of the kind of step, then the tally's cells.
std::vector<std::string> practiceTallyCells(const std::string &name, const StepTally &tally);

// Its rows: the kinds that had steps, in the order of StepKind, then the
// total.
std::vector<std::vector<std::string>> practiceScoreRows(const PracticeScore &score,
                                                        const LabWording &words);

// The score as a table of the lab record's CSV, to follow its other tables:
// an empty line, the title, the time line, the heading line and the rows,
// each ended by CR LF (no byte-order mark: it goes after the record's).
std::string practiceScoreCsv(const PracticeScore &score, const LabWording &words);
