// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer key: for every one of the 999 variants, each value against the
// tests' own GF(2) and GF(2^m) arithmetic; its lines in the lab record's
// names and forms, so that a record is checked against it line by line; and
// the CSV of a range of variants.

#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/answer_key.h"
#include "oracle/gf2.h"
#include "oracle/gf2m.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"
#include "support/csv_reader.h"
#include "support/marked_wording.h"

namespace {

// Names the variant in failure messages: the loop over the variants runs inside one test function,
// so without it a failed check would not tell which variant broke.
std::string label(int number)
{
    return "variant " + std::to_string(number);
}

} // namespace

class TestAnswerKey : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyAgreesWithTheOracle();
    void linesAreTheLabRecords();
    void csvOfARange();
    void rangesAreClamped();
};

// Rebuilds the chain sent, received, remainder, syndromes, locator table, roots with the oracle
// and compares the key at each stage. The first mismatch ends the test, so later variants go
// unchecked until it is resolved.
void TestAnswerKey::everyKeyAgreesWithTheOracle()
{
    for (int number = Variant::kFirst; number <= Variant::kLast; ++number) {
        const std::optional<AnswerKey> key = answerKeyOf(number);
        QVERIFY(key);
        const Variant &v = key->variant;
        const CatalogueCode &code = catalogueCode(v.m, v.t, v.extraRoot);
        const std::string what = label(number);
        // Points into the buffer of `what`, which must stay alive and unmodified for the rest of
        // the iteration.
        const char *l = what.c_str();

        QVERIFY2(key->sent == gf2::encode(v.info, code.g), l);
        std::string received = key->sent;
        std::vector<int> flipped;
        for (int i = 0; i < code.n(); ++i)
            if (v.error[i] == '1') {
                received[i] = received[i] == '1' ? '0' : '1';
                // Positions count from 1 at the left of the word: index 7 is reported as position
                // 8.
                flipped.push_back(i + 1);
            }
        QVERIFY2(key->received == received, l);
        QVERIFY2(key->flippedPositions == flipped, l);
        const gf2::Poly remainder = gf2::remainder(gf2::fromBits(received), gf2::fromBits(code.g));
        QVERIFY2(key->remainder == gf2::toBits(remainder, code.nk()), l);
        // Stage j holds the coefficient of x^j, the reverse of the written remainder, which begins
        // with the highest power. The oracle's polynomial may have fewer than nk coefficients, so
        // the stages past its end must be '0'.
        for (int j = 0; j < code.nk(); ++j)
            QVERIFY2(key->decoderStages[j]
                             == (j < static_cast<int>(remainder.size()) && remainder[j] ? '1' : '0'),
                     l);

        // The kind of error fixes two separate answers: what the remainder reveals, and what the
        // correction makes of the word.
        switch (v.errorKind) {
        case Variant::ErrorKind::None:
            QVERIFY2(key->verdict == Verdict::NoError, l);
            QVERIFY2(key->comparison.verdict == CorrectionVerdict::NoErrors, l);
            break;
        // Flips always leave a nonzero remainder, but only up to t of them must be corrected
        // exactly. With t = 1 and two flips, the decoder may either give up or settle on a wrong
        // code word.
        case Variant::ErrorKind::Flips:
            QVERIFY2(key->verdict == Verdict::AllDetected, l);
            if (static_cast<int>(flipped.size()) <= code.t)
                QVERIFY2(key->comparison.verdict == CorrectionVerdict::CorrectedExactly
                                 && key->correction.corrected == key->sent,
                         l);
            else
                QVERIFY2(key->comparison.verdict == CorrectionVerdict::Detected
                                 || key->comparison.verdict == CorrectionVerdict::WrongCodeWord,
                         l);
            break;
        // Such an error turns the sent word into another code word, so the remainder is zero and
        // the decoder has nothing to correct.
        case Variant::ErrorKind::Undetectable:
            QVERIFY2(key->verdict == Verdict::NotAllDetected, l);
            QVERIFY2(key->comparison.verdict == CorrectionVerdict::WrongCodeWord, l);
            break;
        }
        // Whatever the word was corrected into is a code word.
        if (!key->correction.corrected.empty())
            QVERIFY2(gf2::remainder(gf2::fromBits(key->correction.corrected), gf2::fromBits(code.g)).empty(),
                     l);

        const gf2::SmallField field(code.m1);
        // A code of t errors needs S1 to S2t, so t = 3 gives six values. The four-iterator
        // std::equal also fails when the key holds more or fewer of them.
        const std::vector<int> syndromes = gf2::syndromes(field, received, 2 * code.t);
        QVERIFY2(std::equal(syndromes.begin(), syndromes.end(), key->correction.syndromes.begin(),
                            key->correction.syndromes.end()),
                 l);
        const std::vector<gf2::BmRow> rows = gf2::berlekampMasseyRows(field, syndromes, code.t);
        // The sizes must agree before the loop, which indexes the key's table by the oracle's row
        // number.
        QVERIFY2(rows.size() == key->correction.table.size(), l);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const BerlekampMasseyRow &row = key->correction.table[r];
            QVERIFY2(std::equal(rows[r].sigma.begin(), rows[r].sigma.end(), row.sigma.begin(),
                                row.sigma.end()),
                     l);
            QVERIFY2(rows[r].discrepancy == row.discrepancy, l);
            QVERIFY2(rows[r].length == row.length, l);
        }
        // The last row holds the final locator. The roots are compared in sequence, so their order
        // matters too.
        const std::vector<int> roots = gf2::roots(field, rows.back().sigma);
        QVERIFY2(std::equal(roots.begin(), roots.end(), key->roots.begin(), key->roots.end()), l);
    }
}

void TestAnswerKey::linesAreTheLabRecords()
{
    // The exercise a student works through the windows on variant 6, and the
    // record it hands in.
    const AnswerKey key = *answerKeyOf(6);
    const Variant &v = key.variant;
    const CatalogueCode &code = catalogueCode(v.m, v.t, v.extraRoot);
    Exercise exercise;
    exercise.code = codeStateOf(code);
    exercise.code.m1 = code.m1;
    exercise.code.m3 = code.m3;
    exercise.code.m5 = code.m5;
    exercise.info = v.info;
    exercise.sent = gf2::encode(v.info, v.g);
    receive(exercise, key.received);
    // The decoder's stages, stage 0 (the coefficient of x^0) first.
    const gf2::Poly remainder = gf2::remainder(gf2::fromBits(key.received), gf2::fromBits(v.g));
    std::string stages = gf2::toBits(remainder, v.nk());
    std::reverse(stages.begin(), stages.end());
    finishDecoding(exercise, stages);
    const std::vector<LabField> record =
            labRecordFields(labRecordOf(exercise, nullptr, nullptr), kMarked);

    // Keyed by name, so the order of lines in the key may differ from the record's.
    std::map<std::string, std::string> keyLines;
    for (const LabField &field : answerKeyFields(key, kMarked))
        keyLines[field.name] = field.value;
    int shared = 0;
    for (const LabField &field : record) {
        const auto line = keyLines.find(field.name);
        // A record line that the key lacks is passed over here; the count at the end catches one
        // that went missing or was renamed.
        if (line == keyLines.end())
            continue;
        ++shared;
        QCOMPARE(line->second, field.value);
    }
    // Every line but whose record it is and when (the key has no name) and
    // the minimal functions: the code, g(x), the words, the flips, the
    // remainder and the verdict.
    const int student = 3;
    // One function for t = 1, two for t = 2, three from t = 3.
    const int minimalFunctions = 1 + (v.t >= 2 ? 1 : 0) + (v.t >= 3 ? 1 : 0);
    QCOMPARE(shared, static_cast<int>(record.size()) - student - minimalFunctions);
}

void TestAnswerKey::csvOfARange()
{
    const std::string csv = answerKeyCsv(Variant::kFirst, Variant::kLast, kMarked);
    // The file must begin with the UTF-8 byte order mark. Its three bytes are cut off before
    // parsing, or they would stick to the first cell.
    QVERIFY(csv.rfind("\xEF\xBB\xBF", 0) == 0);
    const auto lines = readCsv(std::string_view(csv).substr(3));
    // Two lines come before the variants, the second being the headings, so variant v stands at
    // lines[v + 1].
    QCOMPARE(lines.size(), std::size_t(2 + Variant::kLast));
    const std::vector<std::string> headings = answerKeyCsvHeadings(kMarked);
    QCOMPARE(lines[1], headings);
    // Equal widths let a heading's index serve as the cell's index in the rows below.
    for (std::size_t i = 2; i < lines.size(); ++i)
        QCOMPARE(lines[i].size(), headings.size());
    const auto column = [&headings](std::string_view name) {
        return std::find(headings.begin(), headings.end(), name) - headings.begin();
    };
    const auto columnOf = [&column](LabText text) { return column(marked(text)); };
    // Variant 3: m = 5, t = 3, one flip at position 8.
    const std::vector<std::string> &third = lines[4];
    QCOMPARE(third[columnOf(LabText::Variant)], std::string("3"));
    QCOMPARE(third[columnOf(LabText::Flipped)], std::string("8"));
    QCOMPARE(third[columnOf(LabText::Remainder)], spacedDigits("000100101101010"));
    // Position 8 of 31 symbols is the coefficient of x^(31 - 8), so a single flip there gives S1 =
    // α^23.
    QCOMPARE(third[column("S1")], std::string("α^23"));
    QCOMPARE(third[column("μ = 1")], std::string("σ(x) = 1 + α^23 x; d = 0; l = 1"));
    // The root of 1 + α^23 x is α^-23, which is α^8 because α^31 = 1.
    QCOMPARE(third[columnOf(LabText::LocatorRoots)], std::string("α^8"));
    // Variant 1 has t = 1: the columns of larger t stay empty.
    QVERIFY(lines[2][column("S3")].empty());
    QVERIFY(lines[2][column("μ = 2")].empty());
}

void TestAnswerKey::rangesAreClamped()
{
    // Counts the variants' rows alone, leaving out the two lines above them.
    const auto rows = [](int first, int last) {
        return static_cast<int>(readCsv(answerKeyCsv(first, last, kMarked)).size()) - 2;
    };
    // The range is cut to 1..3, and the next one to 998..999.
    QCOMPARE(rows(-5, 3), 3);
    QCOMPARE(rows(998, 5000), 2);
    // A reversed range is not swapped: it yields the two opening lines and no variants.
    QCOMPARE(rows(5, 4), 0);
    // A single number is not clamped as a range is: just outside 1..999 there is no key.
    QVERIFY(!answerKeyOf(0));
    QVERIFY(!answerKeyOf(1000));
}

QTEST_APPLESS_MAIN(TestAnswerKey)
#include "tst_answer_key.moc"
