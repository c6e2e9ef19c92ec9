// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bit_string.h"
#include "model/galois_field.h"

// A polynomial over GF(2^m), lowest power first (index = power), without
// trailing zero coefficients: σ(x) = 1 + σ1 x + σ2 x^2 + ... is {1, σ1, σ2, ...}.
using GfPolynomial = std::vector<GfElement>;

// Symbol positions. The program numbers the symbols of a word 1 .. n in the
// order they are sent and received; the first is the coefficient of the
// highest power, so position p carries x^(n - p).
constexpr int powerOfPosition(int n, int position)
{
    return n - position;
}
constexpr int positionOfPower(int n, int power)
{
    return n - power;
}

// One row of the Berlekamp–Massey table for binary codes, in the textbook
// layout: μ, σ^(μ)(x), d_μ, l_μ, 2μ − l_μ. The first row is μ = −1/2, then
// μ = 0, 1, ..., t.
struct BerlekampMasseyRow
{
    int twiceMu; // 2μ: −1 for the row μ = −1/2
    GfPolynomial sigma;
    // The discrepancy d_μ; the last row (μ = t) has none, as nothing follows it.
    std::optional<GfElement> discrepancy;
    // l_μ: the degree of σ^(μ)(x), as the length of the shortest register
    // that produces S_1 .. S_2μ. For the codes of the catalogue the two never
    // part, as no leading terms cancel.
    int length;

    int twiceMuMinusLength() const { return twiceMu - length; }
    bool operator==(const BerlekampMasseyRow &) const = default;
};

// Where a root of the locator says an error is: the root α^chienPower, found
// by the Chien search at step chienPower, is the inverse of α^power, the
// error's place in r(x); position is the same place in the order of the word.
struct ErrorLocation
{
    int chienPower;
    int power;
    int position;
    bool operator==(const ErrorLocation &) const = default;
};

enum class CorrectionOutcome {
    NoError, // every syndrome zero (and, with the extra root, even parity)
    Corrected, // the word is within t of exactly one code word
    Uncorrectable, // detected: no code word lies within t
};

// Why a word was found uncorrectable.
enum class UncorrectableReason {
    None,
    // The locator's degree exceeds t: more errors than the code corrects.
    DegreeAboveT,
    // The locator has fewer distinct roots among α^0 .. α^(n-1) than its
    // degree: some lie outside the field, or a root is repeated.
    FewerRootsThanDegree,
    // With the extra root: the parity of the whole word disagrees with the
    // number of errors found, so t + 1 or more symbols are wrong.
    ParityDisagrees,
};

// Everything the correction of one received word went through, for the view
// to show step by step.
struct CorrectionRun
{
    BitString received;
    std::vector<GfElement> syndromes; // S_1 .. S_2t; syndromes[j - 1] is S_j
    // r(1), the parity of the whole word; with the extra root it must be even.
    int parity = 0;
    std::vector<BerlekampMasseyRow> table;
    GfPolynomial locator; // σ(x) of the last row
    std::vector<int> roots; // the powers i, ascending, with σ(α^i) = 0
    std::vector<ErrorLocation> errors; // by position, ascending; only when Corrected
    CorrectionOutcome outcome = CorrectionOutcome::NoError;
    UncorrectableReason reason = UncorrectableReason::None;
    // The received word with the errors put back; the received word itself when
    // there was no error; empty when uncorrectable.
    BitString corrected;
};

// How the decoder's result compares with the word that was sent.
enum class CorrectionVerdict {
    NoErrors, // nothing was flipped, and nothing was found
    CorrectedExactly, // the sent word is back
    Detected, // found to be wrong, and not correctable
    // Taken for another code word: either corrected into one (more than t
    // symbols were flipped) or the flips made one, leaving nothing to find.
    WrongCodeWord,
};

struct CorrectionComparison
{
    CorrectionVerdict verdict;
    // The symbols in which the decoder's word differs from the sent one; for
    // Detected, those of the received word.
    int differences;
};

// A decoder of one code of the catalogue: the plain BCH code of (m, t) over
// GF(2^m), or that code with the extra root 1.
class BchDecoder
{
public:
    // No value for a code the catalogue does not have.
    static std::optional<BchDecoder> create(int m, int t, bool extraRoot);

    const GaloisField &field() const { return m_field; }
    int length() const { return m_field.order(); }
    int t() const { return m_t; }
    bool extraRoot() const { return m_extraRoot; }

    // S_1 .. S_2t of a word of n symbols, S_j = r(α^j).
    std::vector<GfElement> syndromes(std::string_view received) const;
    // The table of the Berlekamp–Massey algorithm for binary codes, from
    // S_1 .. S_2t: rows μ = −1/2, 0, 1, ..., t.
    std::vector<BerlekampMasseyRow> berlekampMassey(const std::vector<GfElement> &syndromes) const;
    // The powers i in 0 .. n-1, ascending, with σ(α^i) = 0.
    std::vector<int> chienSearch(const GfPolynomial &locator) const;

    // The whole correction; no value when the word is not n symbols '0' and '1'.
    std::optional<CorrectionRun> correct(std::string_view received) const;

private:
    BchDecoder(GaloisField field, int t, bool extraRoot);
    // Why the locator of the run, whose register is errorCount long, does not
    // give a correction; None when it does.
    UncorrectableReason checkLocator(const CorrectionRun &run, int errorCount) const;

    GaloisField m_field;
    int m_t;
    bool m_extraRoot;
};

// σ(x) at the point x.
GfElement evaluate(const GaloisField &field, const GfPolynomial &polynomial, GfElement x);

CorrectionComparison compareWithSent(const CorrectionRun &run, std::string_view sent);

// Texts as the textbooks write them, for the view and for accessible names:
// "0", "1", "α", "α^3"; "1 + α^3 x + α^5 x^2" with the lowest power first; μ
// as "−1/2", "0", "1", ... .
std::string formatElement(const GaloisField &field, GfElement element);
std::string formatPolynomial(const GaloisField &field, const GfPolynomial &polynomial);
std::string formatMu(int twiceMu);
