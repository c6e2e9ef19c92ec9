// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Every text a lab record, an answer key or a practice score holds besides
// its numbers, words of bits and polynomials: titles, headings, the names of
// the lines, the words of their values and the verdicts. The model names them;
// the view that shows or saves the table words them in the student's language.
enum class LabText {
    // Titles of the tables.
    RecordTitle,
    AnswerKeyTitle,
    EncoderTable,
    DecoderTable,
    ScoreTitle,
    CorrectionTitle,
    BerlekampMasseyTable,
    MeggittTitle,
    TrappingTitle,
    CorrectingPracticeTable,
    // The first table's heading line.
    Parameter,
    Value,
    // Whose record it is and when the exercise was made.
    Student,
    Group,
    ExerciseTime,
    // The lines of the code and the exercise.
    Variant,
    Code,
    FieldDegree, // m
    Length, // n
    Corrects, // t
    CheckSymbols, // n - k
    InformationSymbols, // k
    ExtraRoot,
    Generator,
    Information,
    Sent,
    ErrorVector,
    Flipped,
    Received,
    Remainder,
    Result,
    Locator,
    LocatorRoots,
    Corrected,
    Correction,
    ErrorPositions,
    CosetSyndrome,
    CosetLeader,
    // The correcting circuit's lines.
    ClocksMade,
    DetectorFired,
    GateFired,
    FiredPastEnd,
    DecoderOutput,
    DiffersFromSent,
    // Words of the values.
    OwnCode,
    Added,
    NotAdded,
    None,
    NotCorrectable,
    DecodingUnfinished,
    // The decoder's verdicts.
    NoError,
    AllDetected,
    NotAllDetected,
    // What the correction ends with.
    NoErrors,
    CorrectedExactly,
    DetectedOnly,
    WrongCodeWord,
    // The clock tables' headings; a stage's heading holds "%1" for its number.
    Clock,
    Input,
    Feedback,
    Switch,
    Stage,
    Output,
    // Where the encoder's switch stands.
    SwitchOpen,
    SwitchFeedback,
    SwitchLine,
    // The practice score.
    Elapsed,
    StepColumn,
    Steps,
    FirstTry,
    AfterRetries,
    Retries,
    Reveals,
    Total,
    RegisterSteps,
    RemainderPushes,
    DivisionSteps,
    Syndromes,
    BerlekampMasseyRows,
    LocatorRootSteps,
    ErrorPositionSteps,
    CorrectedWordSteps,
    CorrectingClockSteps,
    DetectorSteps,
    TrappingClockSteps,
    GateSteps,
};

// Puts one of those texts into the language the student reads.
using LabWording = std::function<std::string(LabText)>;
