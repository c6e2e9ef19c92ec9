// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/answer_key.h"

#include <algorithm>

#include "model/long_division.h"

namespace {

// Works out the full solution of a numbered exercise on a cyclic code and lays it out as text.
// answerKeyOf encodes the information word, applies the variant's error and decodes the result in
// two ways: by the remainder and by algebraic correction. The finished key then goes either to
// answerKeyFields, one labelled line per value, or to answerKeyCsvCells, one spreadsheet row. The
// CSV side has fixed columns sized by kMaxT, so 3 gives 6 syndrome columns and 5 table columns,
// and headings and cells must keep the same order.
constexpr int kMaxT = 3;

// A label and its number; written out, as GCC 12 warns of a false overlap in
// "literal" + std::string.
std::string labelled(std::string_view label, const std::string &value)
{
    std::string text(label);
    text += value;
    return text;
}

// Joins the positions as "3, 7"; an empty list gives the wording for none. An empty text marks the
// first item, which works because std::to_string never returns an empty string.
std::string positionsText(const std::vector<int> &positions, const LabWording &words)
{
    if (positions.empty())
        return words(LabText::None);
    std::string text;
    for (int position : positions) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(position);
    }
    return text;
}

std::string rowText(const GaloisField &field, const BerlekampMasseyRow &row)
{
    std::string text = labelled("σ(x) = ", formatPolynomial(field, row.sigma));
    // Tests whether a discrepancy is present, not whether it is zero: a zero one is still written,
    // and a row without one goes straight on to l.
    if (row.discrepancy)
        text += "; d = " + formatElement(field, *row.discrepancy);
    text += "; l = " + std::to_string(row.length);
    return text;
}

std::string rootsText(const GaloisField &field, const std::vector<GfElement> &roots,
                      const LabWording &words)
{
    if (roots.empty())
        return words(LabText::None);
    std::string text;
    for (GfElement root : roots) {
        if (!text.empty())
            text += ", ";
        text += formatElement(field, root);
    }
    return text;
}

// An empty corrected word is the sign that correction gave no word, so the wording takes its
// place.
std::string correctedText(const AnswerKey &key, const LabWording &words)
{
    return key.correction.corrected.empty() ? words(LabText::NotCorrectable) : key.correction.corrected;
}

// The result is dereferenced unchecked, so the key's variant must hold a degree that forDegree
// accepts; a key from answerKeyOf carries the m its decoder was created with.
GaloisField fieldOf(const AnswerKey &key)
{
    return *GaloisField::forDegree(key.variant.m);
}

} // namespace

std::optional<AnswerKey> answerKeyOf(int number)
{
    std::optional<Variant> variant = variantOf(number);
    if (!variant)
        return std::nullopt;
    // The decoder is created while the variant still holds its values, as these are moved into the
    // key below.
    const std::optional<BchDecoder> decoder =
            BchDecoder::create(variant->m, variant->t, variant->extraRoot);
    if (!decoder)
        return std::nullopt;

    AnswerKey key;
    key.variant = std::move(*variant);
    const Variant &v = key.variant;
    // The code word is systematic: the information symbols come first, unchanged, and the
    // division's remainder follows as check symbols.
    key.sent = v.info + encoderDivision(v.info, v.g).remainder;
    key.received = key.sent;
    // Error digit i belongs to received symbol i, so the error must be at least as long as the
    // sent word. An error starting 0010 inverts received[2] and records position 3; positions come
    // out in rising order.
    for (std::size_t i = 0; i < key.received.size(); ++i)
        if (v.error[i] == '1') {
            key.received[i] = key.received[i] == '1' ? '0' : '1';
            key.flippedPositions.push_back(static_cast<int>(i) + 1);
        }
    key.remainder = decoderDivision(key.received, v.g).remainder;
    // Reverses the digits, since the remainder starts with the highest power and the register with
    // stage 0: 110 becomes 011.
    key.decoderStages.assign(key.remainder.rbegin(), key.remainder.rend());

    // The verdict as the result window gives it, from the exercise the
    // variant makes.
    Exercise exercise;
    exercise.code.m = v.m;
    exercise.code.t = v.t;
    exercise.code.n = v.n();
    exercise.code.nk = v.nk();
    exercise.code.k = v.k();
    exercise.code.dmin = v.dmin();
    exercise.code.g = v.g;
    exercise.info = v.info;
    exercise.sent = key.sent;
    // The received word goes in before the stages, and the verdict is read only after both. The
    // stages are passed here, not the remainder, whose order is the opposite.
    receive(exercise, key.received);
    finishDecoding(exercise, key.decoderStages);
    key.verdict = decodingResult(exercise).verdict;

    key.correction = *decoder->correct(key.received);
    // Comparing with the sent word is what separates a true correction from one that ends in
    // another code word. This verdict is kept apart from the one above, which comes from the
    // exercise.
    key.comparison = compareWithSent(key.correction, key.sent);
    // The correction holds the roots as exponents of alpha; the key also keeps the field elements,
    // in the same order.
    for (int power : key.correction.roots)
        key.roots.push_back(decoder->field().alphaPower(power));
    return key;
}

LabText labText(CorrectionVerdict verdict)
{
    switch (verdict) {
    case CorrectionVerdict::NoErrors:
        return LabText::NoErrors;
    case CorrectionVerdict::CorrectedExactly:
        return LabText::CorrectedExactly;
    case CorrectionVerdict::Detected:
        return LabText::DetectedOnly;
    case CorrectionVerdict::WrongCodeWord:
        return LabText::WrongCodeWord;
    }
    // Reached only by a value that matches none of the cases above.
    return LabText::NoErrors;
}

std::vector<LabField> answerKeyFields(const AnswerKey &key, const LabWording &words)
{
    const LabWording &w = words;
    const Variant &v = key.variant;
    const GaloisField field = fieldOf(key);
    LabCodeSizes sizes;
    sizes.m = v.m;
    sizes.n = v.n();
    sizes.t = v.t;
    sizes.dmin = v.dmin();
    sizes.nk = v.nk();
    sizes.k = v.k();
    sizes.extraRoot = v.extraRoot;
    std::vector<LabField> fields{ { w(LabText::Variant), std::to_string(v.number) } };
    const std::vector<LabField> code = codeSizeFields(sizes, words);
    fields.insert(fields.end(), code.begin(), code.end());
    // The third member marks a value as a string of digits; where it is left out, the value is
    // ordinary text.
    const std::vector<LabField> exercise{
        { w(LabText::Generator), v.g, true },
        { "g(x)", polynomialTerms(v.g) },
        { w(LabText::Information), v.info, true },
        { w(LabText::Sent), key.sent, true },
        { w(LabText::ErrorVector), v.error, true },
        { w(LabText::Flipped), positionsText(key.flippedPositions, words) },
        { w(LabText::Received), key.received, true },
        { w(LabText::Remainder), key.remainder, true },
        { w(LabText::Result), w(labText(key.verdict)) },
    };
    fields.insert(fields.end(), exercise.begin(), exercise.end());
    // Indices start at 0 but the labels at S1. Unlike the CSV, this list has lines only for the
    // syndromes and table rows that exist.
    for (std::size_t j = 0; j < key.correction.syndromes.size(); ++j)
        fields.push_back({ labelled("S", std::to_string(j + 1)),
                           formatElement(field, key.correction.syndromes[j]) });
    for (const BerlekampMasseyRow &row : key.correction.table)
        fields.push_back({ labelled("μ = ", formatMu(row.twiceMu)), rowText(field, row) });
    fields.push_back({ w(LabText::Locator), formatPolynomial(field, key.correction.locator) });
    fields.push_back({ w(LabText::LocatorRoots), rootsText(field, key.roots, words) });
    // Marked as digits only when there is a word, since otherwise the value is a phrase.
    fields.push_back({ w(LabText::Corrected), correctedText(key, words),
                       !key.correction.corrected.empty() });
    fields.push_back({ w(LabText::Correction), w(labText(key.comparison.verdict)) });
    return fields;
}

// Gives 15 fixed columns, 6 syndromes, 5 table rows and 4 closing columns, 30 in all.
// answerKeyCsvCells must match them one for one.
std::vector<std::string> answerKeyCsvHeadings(const LabWording &words)
{
    const LabWording &w = words;
    std::vector<std::string> headings{ w(LabText::Variant),
                                       "m",
                                       "t",
                                       w(LabText::ExtraRoot),
                                       "n",
                                       "k",
                                       "d min",
                                       w(LabText::Generator),
                                       w(LabText::Information),
                                       w(LabText::Sent),
                                       w(LabText::ErrorVector),
                                       w(LabText::Flipped),
                                       w(LabText::Received),
                                       w(LabText::Remainder),
                                       w(LabText::Result) };
    for (int j = 1; j <= 2 * kMaxT; ++j)
        headings.push_back(labelled("S", std::to_string(j)));
    // Counts μ doubled, so that −1/2 stays an integer: twiceMu runs through −1, 0, 2, 4, 6, with a
    // step of 1 only from the negative start.
    for (int twiceMu = -1; twiceMu <= 2 * kMaxT; twiceMu += twiceMu < 0 ? 1 : 2)
        headings.push_back(labelled("μ = ", formatMu(twiceMu)));
    headings.push_back(w(LabText::Locator));
    headings.push_back(w(LabText::LocatorRoots));
    headings.push_back(w(LabText::Corrected));
    headings.push_back(w(LabText::Correction));
    return headings;
}

std::vector<std::string> answerKeyCsvCells(const AnswerKey &key, const LabWording &words)
{
    const LabWording &w = words;
    const Variant &v = key.variant;
    const GaloisField field = fieldOf(key);
    std::vector<std::string> cells{
        std::to_string(v.number),   std::to_string(v.m),
        std::to_string(v.t),        w(v.extraRoot ? LabText::Added : LabText::NotAdded),
        std::to_string(v.n()),      std::to_string(v.k()),
        std::to_string(v.dmin()),   spacedDigits(v.g),
        spacedDigits(v.info),       spacedDigits(key.sent),
        spacedDigits(v.error),      positionsText(key.flippedPositions, words),
        spacedDigits(key.received), spacedDigits(key.remainder),
        w(labText(key.verdict))
    };
    // Missing syndromes become empty cells, so later columns stay under their headings: with 4
    // syndromes, S5 and S6 are blank.
    for (int j = 0; j < 2 * kMaxT; ++j)
        cells.push_back(j < static_cast<int>(key.correction.syndromes.size())
                                ? formatElement(field, key.correction.syndromes[j])
                                : std::string());
    // kMaxT + 2 is 5, the number of μ headings. Shorter tables are padded in the same way.
    for (std::size_t row = 0; row < kMaxT + 2; ++row)
        cells.push_back(row < key.correction.table.size() ? rowText(field, key.correction.table[row])
                                                          : std::string());
    cells.push_back(formatPolynomial(field, key.correction.locator));
    cells.push_back(rootsText(field, key.roots, words));
    cells.push_back(key.correction.corrected.empty() ? correctedText(key, words)
                                                     : spacedDigits(key.correction.corrected));
    cells.push_back(w(labText(key.comparison.verdict)));
    return cells;
}

std::string answerKeyCsv(int first, int last, const LabWording &words)
{
    // Clamping bounds the loop for any arguments. If first then exceeds last, only the title and
    // heading lines are written.
    first = std::max(first, Variant::kFirst);
    last = std::min(last, Variant::kLast);
    // The byte-order mark has to be the very first thing in the text.
    std::string csv(kCsvByteOrderMark);
    csv += csvLine({ words(LabText::AnswerKeyTitle) });
    csv += csvLine(answerKeyCsvHeadings(words));
    // A number without a key is skipped and leaves no blank line.
    for (int number = first; number <= last; ++number)
        if (const std::optional<AnswerKey> key = answerKeyOf(number))
            csv += csvLine(answerKeyCsvCells(*key, words));
    return csv;
}
