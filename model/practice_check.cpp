// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/practice_check.h"

#include <algorithm>

#include "model/register_history.h"

namespace {

// Builds the result for input that could not be read, as opposed to input that was read and is
// wrong. `part` says which entry is at fault; checkRegister passes -1 when the fault is the number
// of stages and belongs to no single part.
CheckResult malformed(int part, const EntryProblem &problem)
{
    CheckResult result;
    result.verdict = CheckVerdict::Malformed;
    result.malformedPart = part;
    result.problem = problem;
    return result;
}

// Right when nothing was marked wrong.
CheckResult decided(CheckResult result)
{
    // Only wrongParts and missing count here, not wrongTerms, so a check that fills wrongTerms
    // must mark a part as well.
    result.verdict = result.wrongParts.empty() && result.missing == 0 ? CheckVerdict::Right
                                                                      : CheckVerdict::Wrong;
    return result;
}

// Marks each expected digit that `given` lacks or has differently, numbering the parts from
// firstPart: "1011" against "1001" from part 0 marks part 2. Digits of `given` beyond the expected
// length are not looked at, so callers first parse the text against that length.
void compareDigits(std::string_view given, std::string_view expected, int firstPart,
                   std::vector<int> &wrong)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i >= given.size() || given[i] != expected[i])
            wrong.push_back(firstPart + static_cast<int>(i));
}

// A single symbol 0 or 1.
Entry<BitString> parseSymbol(std::string_view text)
{
    return parseBinaryWord(text, 1);
}

// The index is the power of x, and a power past the end counts as 0, so polynomials stored with
// different numbers of leading zeros still compare equal.
GfElement coefficient(const GfPolynomial &polynomial, std::size_t power)
{
    return power < polynomial.size() ? polynomial[power] : 0;
}

// Several values in one text, in any order, each read by `parse`: a part
// is wrong when it is not among `expected` or was entered before.
template<typename T, typename Parse>
CheckResult checkSetEntry(std::string_view text, const std::vector<T> &expected, Parse parse)
{
    const std::vector<EntryPiece> pieces = splitEntries(text);
    std::vector<T> given;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Entry<T> entry = parse(pieces[i].text);
        if (!entry.ok()) {
            // The parser counts positions from the start of the piece; adding the piece's offset
            // makes the position count from the start of the whole text.
            entry.problem.position += pieces[i].offset;
            // One unreadable piece ends the check before any value is judged, so a malformed
            // result carries no wrong parts.
            return malformed(static_cast<int>(i), entry.problem);
        }
        given.push_back(*entry.value);
    }
    CheckResult result;
    std::vector<T> found;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const bool right = std::find(expected.begin(), expected.end(), given[i]) != expected.end();
        // `found` holds only right values, each once, so the first entry of a value is accepted
        // and later ones are wrong.
        const bool repeated = std::find(found.begin(), found.end(), given[i]) != found.end();
        if (!right || repeated)
            result.wrongParts.push_back(static_cast<int>(i));
        else
            found.push_back(given[i]);
    }
    // The difference cannot go negative, as `found` is a subset of `expected` without repeats. It
    // counts properly only if `expected` has no repeats itself. With 3 and 7 expected and 3, 3, 5
    // entered, parts 1 and 2 are wrong and one value is missing.
    result.missing = static_cast<int>(expected.size() - found.size());
    return decided(std::move(result));
}

} // namespace

CheckResult checkRegister(const RegisterState &predicted, const RegisterState &expected)
{
    // The loops below index both registers by the same j, so the sizes must agree first.
    if (predicted.stages.size() != expected.stages.size())
        return malformed(-1,
                         { EntryError::WrongLength, static_cast<int>(predicted.stages.size()),
                           static_cast<int>(expected.stages.size()) });
    for (std::size_t j = 0; j < predicted.stages.size(); ++j)
        if (predicted.stages[j] != 0 && predicted.stages[j] != 1)
            return malformed(static_cast<int>(j), { EntryError::NotBinaryDigit, 0, 0 });
    // An expected output of kNoSymbol means the output is not asked for; whatever was predicted
    // for it is then ignored.
    const bool outputAsked = expected.output != kNoSymbol;
    if (outputAsked && predicted.output != 0 && predicted.output != 1)
        return malformed(registerOutputPart(static_cast<int>(expected.stages.size())),
                         { EntryError::Empty, 0, 0 });
    CheckResult result;
    for (std::size_t j = 0; j < expected.stages.size(); ++j)
        if (predicted.stages[j] != expected.stages[j])
            result.wrongParts.push_back(static_cast<int>(j));
    if (outputAsked && predicted.output != expected.output)
        result.wrongParts.push_back(registerOutputPart(static_cast<int>(expected.stages.size())));
    return decided(std::move(result));
}

CheckResult checkRegisterEntry(std::string_view stagesText, std::string_view outputText,
                               const RegisterState &expected)
{
    const int stages = static_cast<int>(expected.stages.size());
    const Entry<BitString> word = parseBinaryWord(stagesText, stages);
    if (!word.ok())
        return malformed(0, word.problem);
    RegisterState predicted;
    // The first character typed becomes stage 0, the next stage 1, and so on.
    for (char symbol : *word.value)
        predicted.stages.push_back(digit(symbol));
    // The output text is read only when an output is expected, so text left in that field
    // otherwise cannot make the entry malformed.
    if (expected.output != kNoSymbol) {
        const Entry<BitString> output = parseSymbol(outputText);
        if (!output.ok())
            return malformed(registerOutputPart(stages), output.problem);
        predicted.output = digit(output.value->front());
    }
    return checkRegister(predicted, expected);
}

CheckResult checkDivisionStep(std::string_view remainderText, std::string_view quotientText,
                              const DivisionExpectation &expected)
{
    // The expected remainder sets the number of digits the student must enter; its digits are
    // parts 0 to nk - 1, and the quotient digit has a part number of its own.
    const int nk = static_cast<int>(expected.remainder.size());
    const Entry<BitString> remainder = parseBinaryWord(remainderText, nk);
    if (!remainder.ok())
        return malformed(0, remainder.problem);
    CheckResult result;
    compareDigits(*remainder.value, expected.remainder, 0, result.wrongParts);
    // A negative quotient digit means this step asks for none, and quotientText is not read.
    if (expected.quotientDigit >= 0) {
        const Entry<BitString> quotient = parseSymbol(quotientText);
        if (!quotient.ok())
            return malformed(divisionQuotientPart(nk), quotient.problem);
        if (digit(quotient.value->front()) != expected.quotientDigit)
            result.wrongParts.push_back(divisionQuotientPart(nk));
    }
    return decided(std::move(result));
}

CheckResult checkSyndromes(const std::vector<std::string_view> &entries,
                           const std::vector<GfElement> &expected, const GaloisField &field)
{
    CheckResult result;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        // A missing entry is treated as an empty one, so too short a list is malformed rather than
        // wrong; entries beyond the expected ones are ignored.
        const Entry<GfElement> entry = j < entries.size()
                ? parseFieldElement(entries[j], field)
                : Entry<GfElement>{ std::nullopt, { EntryError::Empty, 0, 0 } };
        // Returning here drops the wrong parts gathered so far: an unreadable third entry hides
        // that the first was wrong until it can be read.
        if (!entry.ok())
            return malformed(static_cast<int>(j), entry.problem);
        if (*entry.value != expected[j])
            result.wrongParts.push_back(static_cast<int>(j));
    }
    return decided(std::move(result));
}

CheckResult checkBerlekampMasseyRow(std::string_view sigmaText, std::string_view discrepancyText,
                                    std::string_view lengthText, const BerlekampMasseyRow &expected,
                                    const GaloisField &field)
{
    const Entry<GfPolynomial> sigma = parseFieldPolynomial(sigmaText, field);
    if (!sigma.ok())
        return malformed(kBmSigma, sigma.problem);
    // Stays empty when the expected row has no discrepancy; discrepancyText is then neither read
    // nor compared.
    std::optional<GfElement> discrepancy;
    if (expected.discrepancy) {
        const Entry<GfElement> entry = parseFieldElement(discrepancyText, field);
        if (!entry.ok())
            return malformed(kBmDiscrepancy, entry.problem);
        discrepancy = entry.value;
    }
    const Entry<int> length = parseInteger(lengthText, 0, kMaxEntryNumber);
    if (!length.ok())
        return malformed(kBmLength, length.problem);

    CheckResult result;
    // Going up to the longer of the two polynomials catches surplus terms as well as absent ones:
    // three coefficients entered against two expected are compared at powers 0, 1 and 2, the
    // expected one at power 2 being 0.
    const std::size_t terms = std::max(sigma.value->size(), expected.sigma.size());
    for (std::size_t power = 0; power < terms; ++power)
        if (coefficient(*sigma.value, power) != coefficient(expected.sigma, power))
            result.wrongTerms.push_back(static_cast<int>(power));
    // The single terms only give detail; marking the polynomial as a part is what makes the
    // verdict wrong.
    if (!result.wrongTerms.empty())
        result.wrongParts.push_back(kBmSigma);
    // The dereference relies on the parsing above, which has set `discrepancy` whenever the
    // expected row has one.
    if (expected.discrepancy && *discrepancy != *expected.discrepancy)
        result.wrongParts.push_back(kBmDiscrepancy);
    if (*length.value != expected.length)
        result.wrongParts.push_back(kBmLength);
    return decided(std::move(result));
}

// Roots are judged as a set of field elements, so their order does not matter, while a repeated
// root is wrong and one left out counts as missing.
CheckResult checkRoots(std::string_view text, const std::vector<GfElement> &expected,
                       const GaloisField &field)
{
    return checkSetEntry(text, expected, [&field](std::string_view piece) {
        return parseFieldElement(piece, field);
    });
}

CheckResult checkErrorPositions(std::string_view text, const std::vector<int> &expected, int n)
{
    // The same set comparison as for the roots, with `n` handed to the parser of each position.
    return checkSetEntry(text, expected,
                         [n](std::string_view piece) { return parseErrorPosition(piece, n); });
}

CheckResult checkCorrectedWord(std::string_view text, const BitString &expected)
{
    const Entry<BitString> word = parseBinaryWord(text, static_cast<int>(expected.size()));
    if (!word.ok())
        return malformed(0, word.problem);
    CheckResult result;
    compareDigits(*word.value, expected, 0, result.wrongParts);
    return decided(std::move(result));
}
