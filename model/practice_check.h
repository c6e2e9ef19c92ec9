// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "model/bch_correction.h"
#include "model/bit_string.h"
#include "model/galois_field.h"
#include "model/practice_entry.h"

// The checks of practice: what the student predicts or enters for a step
// against what the step really gives. The expected values come as plain
// data (from the engines, the division and the correction); the checks only
// compare, and say which parts are wrong. A malformed entry is named as
// such and is never a wrong answer.

enum class CheckVerdict { Right, Wrong, Malformed };

struct CheckResult
{
    CheckVerdict verdict = CheckVerdict::Right;
    // The parts that differ from the expected ones, ascending; what a part
    // is depends on the check (see each one).
    std::vector<int> wrongParts;
    // For a polynomial part (σ(x) of a Berlekamp–Massey row): the powers of
    // x whose coefficients differ, ascending.
    std::vector<int> wrongTerms;
    // For the roots: how many roots of the locator were not entered.
    int missing = 0;
    // Malformed: the part whose entry could not be read, and why.
    int malformedPart = -1;
    std::optional<EntryProblem> problem;

    bool right() const { return verdict == CheckVerdict::Right; }
    bool partWrong(int part) const
    {
        return std::find(wrongParts.begin(), wrongParts.end(), part) != wrongParts.end();
    }
};

// --- The register -------------------------------------------------------------

// A register as the circuit shows it after a clock: its stages (stage j the
// coefficient of x^j, each 0 or 1) and the symbol it sends out to the line,
// kNoSymbol (register_history.h) when the line takes none.
struct RegisterState
{
    std::vector<int> stages;
    int output = -1;

    bool operator==(const RegisterState &) const = default;
};

// A clock of either circuit and a push of the encoder's remainder are checked
// alike. Parts: stage j is part j; the output symbol is part registerOutputPart(nk).
// An expected output of kNoSymbol is not asked for. A prediction of another
// number of stages, or with a value other than 0 and 1, is malformed (part
// -1 for the number of stages).
constexpr int registerOutputPart(int stages)
{
    return stages;
}
CheckResult checkRegister(const RegisterState &predicted, const RegisterState &expected);

// The same typed: the stages as a binary word, stage 0 first, in the order
// the drawing numbers them, and the output symbol; an empty output text where
// none is asked for.
CheckResult checkRegisterEntry(std::string_view stagesText, std::string_view outputText,
                               const RegisterState &expected);

// --- The division -------------------------------------------------------------

// The next step of the long division: the partial remainder it leaves (nk
// digits, highest power first, as the division writes it) and its quotient
// digit; -1 where the step has none (the decoder's load clocks).
struct DivisionExpectation
{
    BitString remainder;
    int quotientDigit = -1;
};

// Parts: digit i of the remainder (from the left) is part i; the quotient
// digit is part divisionQuotientPart(nk). An empty quotient text where none
// is asked for.
constexpr int divisionQuotientPart(int nk)
{
    return nk;
}
CheckResult checkDivisionStep(std::string_view remainderText, std::string_view quotientText,
                              const DivisionExpectation &expected);

// --- The correction -----------------------------------------------------------

// S_1 .. S_2t, one entry each, as elements (a^5, 101, x^2+1). Part j - 1 is
// S_j.
CheckResult checkSyndromes(const std::vector<std::string_view> &entries,
                           const std::vector<GfElement> &expected, const GaloisField &field);

// A row of the Berlekamp–Massey table: σ^(μ)(x), d_μ, l_μ. Parts:
// kBmSigma, kBmDiscrepancy, kBmLength; the differing powers of σ(x) in
// wrongTerms. A row without a discrepancy (the last) asks for none, and its
// entry is not read.
inline constexpr int kBmSigma = 0;
inline constexpr int kBmDiscrepancy = 1;
inline constexpr int kBmLength = 2;
CheckResult checkBerlekampMasseyRow(std::string_view sigmaText, std::string_view discrepancyText,
                                    std::string_view lengthText, const BerlekampMasseyRow &expected,
                                    const GaloisField &field);

// The roots of the locator among α^0 .. α^(n-1), in one text separated by
// commas or semicolons, in any order. Part i is the i-th root entered: wrong
// when it is no root, or one entered before. `missing` counts the roots not
// entered. `expected` are the roots as elements.
CheckResult checkRoots(std::string_view text, const std::vector<GfElement> &expected,
                       const GaloisField &field);

// The positions of the errors in a word of n symbols, after the roots, in one
// text separated by commas or semicolons, in any order, each in either
// numbering parseErrorPosition reads. Part i is the i-th place entered: wrong
// when no error is there, or when it was entered before. `missing` counts
// the errors not entered. `expected` are positions, 1 .. n.
CheckResult checkErrorPositions(std::string_view text, const std::vector<int> &expected, int n);

// The corrected word, n symbols. Part i is symbol i (from 0, the first
// symbol).
CheckResult checkCorrectedWord(std::string_view text, const BitString &expected);
