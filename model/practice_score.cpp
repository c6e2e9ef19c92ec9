// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/practice_score.h"

#include "model/lab_record.h"

#include <algorithm>
#include <cstdio>

namespace {

// Counts how practice steps of each kind ended and turns the counts into table rows and CSV text.
// The recording methods write two parallel arrays, tallies and missed flags, both indexed by the
// enum's value, while the total and the row builder only read the tallies. The CSV takes its
// headings and rows from the same functions that serve the table, so the two agree cell for cell.
// The array below sets the order of the rows; a kind left out of it would still count in the total
// but get no row.
constexpr std::array<StepKind, kStepKinds> kKinds{
    StepKind::Register,       StepKind::RemainderPush,   StepKind::Division,
    StepKind::Syndromes,      StepKind::BerlekampMassey, StepKind::Roots,
    StepKind::ErrorPositions, StepKind::CorrectedWord,   StepKind::CorrectingClock,
    StepKind::Detector,       StepKind::TrappingClock,   StepKind::Gate,
};

} // namespace

void PracticeScore::record(StepKind kind, CheckVerdict verdict)
{
    StepTally &tally = m_tallies[index(kind)];
    bool &missed = m_missed[index(kind)];
    switch (verdict) {
    case CheckVerdict::Right:
        ++tally.steps;
        // The flag remembers a wrong try since the last step of this kind ended. Wrong, Wrong,
        // Right gives steps 1, retries 2 and firstTry 0, so rightAfterRetries() is 1 - 0 - 0 = 1.
        if (!missed)
            ++tally.firstTry;
        missed = false;
        break;
    case CheckVerdict::Wrong:
        ++tally.retries;
        missed = true;
        break;
    case CheckVerdict::Malformed:
        break;
    }
}

void PracticeScore::reveal(StepKind kind)
{
    StepTally &tally = m_tallies[index(kind)];
    ++tally.steps;
    ++tally.reveals;
    // Without this the next step of the kind would start as missed and could not count as a first
    // try.
    m_missed[index(kind)] = false;
}

StepTally PracticeScore::total() const
{
    StepTally sum;
    for (const StepTally &tally : m_tallies) {
        sum.steps += tally.steps;
        sum.firstTry += tally.firstTry;
        sum.retries += tally.retries;
        sum.reveals += tally.reveals;
    }
    return sum;
}

LabText labText(StepKind kind)
{
    switch (kind) {
    case StepKind::Register:
        return LabText::RegisterSteps;
    case StepKind::RemainderPush:
        return LabText::RemainderPushes;
    case StepKind::Division:
        return LabText::DivisionSteps;
    case StepKind::Syndromes:
        return LabText::Syndromes;
    case StepKind::BerlekampMassey:
        return LabText::BerlekampMasseyRows;
    case StepKind::Roots:
        return LabText::LocatorRootSteps;
    case StepKind::ErrorPositions:
        return LabText::ErrorPositionSteps;
    case StepKind::CorrectedWord:
        return LabText::CorrectedWordSteps;
    case StepKind::CorrectingClock:
        return LabText::CorrectingClockSteps;
    case StepKind::Detector:
        return LabText::DetectorSteps;
    case StepKind::TrappingClock:
        return LabText::TrappingClockSteps;
    case StepKind::Gate:
        return LabText::GateSteps;
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new kind lacks its case.
    return LabText::RegisterSteps;
}

std::string elapsedText(std::chrono::milliseconds elapsed)
{
    // Whole seconds, rounded down, and a negative time becomes zero: 59999 ms gives 59 and prints
    // as "0:59", 3661000 ms gives "1:01:01".
    const long long seconds = std::max<long long>(0, elapsed.count() / 1000);
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

std::vector<std::string> practiceTallyCells(const std::string &name, const StepTally &tally)
{
    // The order must match practiceScoreHeadings, since cells and headings are paired by position
    // alone.
    return { name,
             std::to_string(tally.steps),
             std::to_string(tally.firstTry),
             std::to_string(tally.rightAfterRetries()),
             std::to_string(tally.retries),
             std::to_string(tally.reveals) };
}

std::vector<std::string> practiceScoreHeadings(const LabWording &words)
{
    return { words(LabText::StepColumn),   words(LabText::Steps),   words(LabText::FirstTry),
             words(LabText::AfterRetries), words(LabText::Retries), words(LabText::Reveals) };
}

std::vector<std::vector<std::string>> practiceScoreRows(const PracticeScore &score,
                                                        const LabWording &words)
{
    std::vector<std::vector<std::string>> rows;
    // A kind with wrong tries but no ended step still gets a row, so that the rows' retries add up
    // to the total's.
    for (StepKind kind : kKinds)
        if (score.tally(kind).steps > 0 || score.tally(kind).retries > 0)
            rows.push_back(practiceTallyCells(words(labText(kind)), score.tally(kind)));
    rows.push_back(practiceTallyCells(words(LabText::Total), score.total()));
    return rows;
}

std::string practiceScoreCsv(const PracticeScore &score, const LabWording &words)
{
    std::string csv(kCsvLineEnd);
    csv += csvLine({ words(LabText::ScoreTitle) });
    csv += csvLine({ words(LabText::Elapsed), elapsedText(score.elapsed()) });
    csv += csvLine(practiceScoreHeadings(words));
    for (const std::vector<std::string> &row : practiceScoreRows(score, words))
        csv += csvLine(row);
    return csv;
}
