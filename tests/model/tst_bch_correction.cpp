// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Correction of the words of the 21 codes: the syndromes, the Berlekamp–Massey
// table, the Chien search and the decision, against tables worked out by hand
// and against a bounded-distance decoder that knows nothing of fields.

#include <QTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/bch_correction.h"
#include "oracle/bounded_distance.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

Q_DECLARE_METATYPE(CorrectionVerdict)
Q_DECLARE_METATYPE(UncorrectableReason)

namespace {

BchDecoder decoderOf(const CatalogueCode &code)
{
    return *BchDecoder::create(code.m, code.t, code.even);
}

// Every choice of `count` positions out of 1 .. n, in lexicographic order.
class Combinations
{
public:
    Combinations(int n, int count) : m_n(n), m_positions(count)
    {
        for (int i = 0; i < count; ++i)
            m_positions[i] = i + 1;
    }
    const std::vector<int> &positions() const { return m_positions; }
    bool next()
    {
        const int count = static_cast<int>(m_positions.size());
        int i = count - 1;
        while (i >= 0 && m_positions[i] == m_n - count + i + 1)
            --i;
        if (i < 0)
            return false;
        ++m_positions[i];
        for (int j = i + 1; j < count; ++j)
            m_positions[j] = m_positions[j - 1] + 1;
        return true;
    }

private:
    int m_n;
    std::vector<int> m_positions;
};

long long binomial(int n, int k)
{
    long long value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

std::vector<int> randomPositions(std::mt19937 &random, int n, int count)
{
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i)
        all[i] = i + 1;
    std::shuffle(all.begin(), all.end(), random);
    all.resize(count);
    std::sort(all.begin(), all.end());
    return all;
}

std::string flipped(std::string word, const std::vector<int> &positions)
{
    for (int position : positions)
        word[position - 1] = word[position - 1] == '1' ? '0' : '1';
    return word;
}

std::string randomCodeWord(std::mt19937 &random, const CatalogueCode &code)
{
    return gf2::encode(randomBits(random, code.k()), code.g);
}

std::vector<int> positionsOf(const std::vector<ErrorLocation> &errors)
{
    std::vector<int> positions;
    for (const ErrorLocation &error : errors)
        positions.push_back(error.position);
    return positions;
}

QString describe(const std::vector<int> &positions)
{
    QStringList texts;
    for (int position : positions)
        texts << QString::number(position);
    return texts.join(QLatin1Char(' '));
}

// The table as a textbook prints it: μ | σ^(μ)(x) | d_μ | l_μ | 2μ − l_μ.
QStringList tableText(const GaloisField &field, const std::vector<BerlekampMasseyRow> &table)
{
    QStringList rows;
    for (const BerlekampMasseyRow &row : table)
        rows << QString::fromStdString(
                formatMu(row.twiceMu) + " | " + formatPolynomial(field, row.sigma) + " | "
                + (row.discrepancy ? formatElement(field, *row.discrepancy) : std::string("—")) + " | "
                + std::to_string(row.length) + " | " + std::to_string(row.twiceMuMinusLength()));
    return rows;
}

void addCodeRows(bool plain, bool extraRoot)
{
    QTest::addColumn<QString>("code");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.even ? extraRoot : plain)
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

const CatalogueCode &fetchedCode()
{
    QFETCH(QString, code);
    return catalogueCode(code.toStdString());
}

} // namespace

class TestBchCorrection : public QObject
{
    Q_OBJECT

private slots:
    void decodersOfTheCatalogue();
    void codesOutsideTheCatalogue_data();
    void codesOutsideTheCatalogue();
    void malformedWords_data();
    void malformedWords();

    void workedTables_data();
    void workedTables();
    void polynomialTexts_data();
    void polynomialTexts();

    void correctsEveryPatternUpToT_data() { addCodeRows(true, true); }
    void correctsEveryPatternUpToT();
    void extraRootDetectsEveryPatternOfTPlusOne_data() { addCodeRows(false, true); }
    void extraRootDetectsEveryPatternOfTPlusOne();
    void plainCodesAtTPlusOneAsBoundedDistance_data() { addCodeRows(true, false); }
    void plainCodesAtTPlusOneAsBoundedDistance();
    void randomWordsAsBoundedDistance_data() { addCodeRows(true, true); }
    void randomWordsAsBoundedDistance();

    void uncorrectableReasons_data();
    void uncorrectableReasons();
    void verdictAgainstTheSentWord_data();
    void verdictAgainstTheSentWord();
};

void TestBchCorrection::decodersOfTheCatalogue()
{
    for (const CatalogueCode &code : kCatalogueCodes) {
        const std::optional<BchDecoder> decoder = BchDecoder::create(code.m, code.t, code.even);
        QVERIFY2(decoder, code.name);
        QCOMPARE(decoder->length(), code.n());
        QCOMPARE(decoder->t(), code.t);
        QCOMPARE(decoder->extraRoot(), code.even);
        QCOMPARE(decoder->field().degree(), code.m);
    }
}

void TestBchCorrection::codesOutsideTheCatalogue_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("extraRoot");
    QTest::newRow("m2 t2") << 2 << 2 << false;
    QTest::newRow("m3 t3") << 3 << 3 << false;
    QTest::newRow("m2 t1 +1") << 2 << 1 << true;
    QTest::newRow("m4 t0") << 4 << 0 << false;
    QTest::newRow("m4 t4") << 4 << 4 << false;
    QTest::newRow("m1 t1") << 1 << 1 << false;
    QTest::newRow("m7 t1") << 7 << 1 << false;
}

void TestBchCorrection::codesOutsideTheCatalogue()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(bool, extraRoot);
    QVERIFY(!BchDecoder::create(m, t, extraRoot));
}

void TestBchCorrection::malformedWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << "";
    QTest::newRow("one short") << "00000000000000";
    QTest::newRow("one long") << "0000000000000000";
    QTest::newRow("not a symbol") << "000000020000000";
    QTest::newRow("a space") << "0000000 0000000";
}

void TestBchCorrection::malformedWords()
{
    QFETCH(QString, word);
    QVERIFY(!decoderOf(catalogueCode("m4 t2")).correct(word.toStdString()));
}

void TestBchCorrection::workedTables_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<QStringList>("syndromes");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QList<int>>("roots");
    QTest::addColumn<QList<int>>("positions");

    // Worked out on paper from the tables of powers of α, S_j = e(α^j) since
    // the sent word contributes nothing, and σ^(μ+1) = σ^(μ) + d_μ/d_ρ
    // x^(2(μ−ρ)) σ^(ρ) for the earlier row ρ with d_ρ ≠ 0 and the largest
    // 2ρ − l_ρ. A root α^i puts the error at x^(n−i), position i (n for i = 0).

    // GF(4): α^2 = α + 1. The last symbol flipped: e(x) = 1.
    QTest::newRow("m2 t1") << "m2 t1"
                           << "111" << QList<int>{ 3 } << QStringList{ "1", "1" }
                           << QStringList{ "−1/2 | 1 | 1 | 0 | -1", "0 | 1 | 1 | 0 | 0",
                                           "1 | 1 + x | — | 1 | 1" }
                           << QList<int>{ 0 } << QList<int>{ 3 };

    // GF(8): α^3 = α + 1. The sent word is x^2 g(x); e(x) = x^3.
    QTest::newRow("m3 t1 +1") << "m3 t1 +1"
                              << "1110100" << QList<int>{ 4 } << QStringList{ "α^3", "α^6" }
                              << QStringList{ "−1/2 | 1 | 1 | 0 | -1", "0 | 1 | α^3 | 0 | 0",
                                              "1 | 1 + α^3 x | — | 1 | 1" }
                              << QList<int>{ 4 } << QList<int>{ 4 };

    // GF(16): α^4 = α + 1. The sent word is x^4 g(x); e(x) = x^2 + x^7 + x^9, so
    // S1 = α^2 + α^7 + α^9 = α^8, S3 = α^6 + α^6 + α^12, S5 = α^10 + α^5 + 1 = 0.
    // d1 = S3 + α^8 S2 = α^12 + α^9 = α^8; d2 = S5 + α^8 S4 + S3 = α^10 + α^12
    // = α^3; σ^(3) = σ^(2) + α^3/α^8 x^2 (1 + α^8 x), and 1 + α^10 = α^5.
    QTest::newRow("m4 t3") << "m4 t3"
                           << "101001101110000" << QList<int>{ 6, 8, 13 }
                           << QStringList{ "α^8", "α", "α^12", "α^2", "0", "α^9" }
                           << QStringList{ "−1/2 | 1 | 1 | 0 | -1", "0 | 1 | α^8 | 0 | 0",
                                           "1 | 1 + α^8 x | α^8 | 1 | 1",
                                           "2 | 1 + α^8 x + x^2 | α^3 | 2 | 2",
                                           "3 | 1 + α^8 x + α^5 x^2 + α^3 x^3 | — | 3 | 3" }
                           << QList<int>{ 6, 8, 13 } << QList<int>{ 6, 8, 13 };

    // GF(32): α^5 = α^2 + 1. Two errors for a code of t = 3, so the last
    // discrepancy vanishes and σ stays. The sent word is x^3 g(x); e(x) = x^4 +
    // x^20: S1 = α^13, S3 = α^12 + α^29 = α^11, S5 = α^20 + α^7 = α^21.
    // d1 = α^11 + α^13 α^26 = α^6; σ^(2) = 1 + α^13 x + α^6/α^13 x^2;
    // d2 = α^21 + α^13 α^21 + α^24 α^11 = α^21 + α^3 + α^4 = 0.
    QTest::newRow("m5 t3") << "m5 t3"
                           << "0000000000001000111110101111000" << QList<int>{ 11, 27 }
                           << QStringList{ "α^13", "α^26", "α^11", "α^21", "α^21", "α^22" }
                           << QStringList{ "−1/2 | 1 | 1 | 0 | -1", "0 | 1 | α^13 | 0 | 0",
                                           "1 | 1 + α^13 x | α^6 | 1 | 1",
                                           "2 | 1 + α^13 x + α^24 x^2 | 0 | 2 | 2",
                                           "3 | 1 + α^13 x + α^24 x^2 | — | 2 | 4" }
                           << QList<int>{ 11, 27 } << QList<int>{ 11, 27 };

    // GF(64): α^6 = α + 1. The sent word is g(x); e(x) = x + x^12 + x^50:
    // S1 = α^30, S3 = α^3 + α^36 + α^24 = α^18, S5 = α^5 + α^60 + α^61 = α^15.
    // d1 = α^18 + α^30 α^60 = 1; d2 = α^15 + α^30 α^57 + α^33 α^18 = α^33;
    // σ^(3) = σ^(2) + α^33 x^2 (1 + α^30 x): the x^2 terms cancel.
    QTest::newRow("m6 t3") << "m6 t3"
                           << "000000000000000000000000000000000000000000001111000001011001111"
                           << QList<int>{ 13, 51, 62 }
                           << QStringList{ "α^30", "α^60", "α^18", "α^57", "α^15", "α^36" }
                           << QStringList{ "−1/2 | 1 | 1 | 0 | -1", "0 | 1 | α^30 | 0 | 0",
                                           "1 | 1 + α^30 x | 1 | 1 | 1",
                                           "2 | 1 + α^30 x + α^33 x^2 | α^33 | 2 | 2",
                                           "3 | 1 + α^30 x + x^3 | — | 3 | 3" }
                           << QList<int>{ 13, 51, 62 } << QList<int>{ 13, 51, 62 };
}

void TestBchCorrection::workedTables()
{
    QFETCH(QString, sent);
    QFETCH(QList<int>, flips);
    QFETCH(QStringList, syndromes);
    QFETCH(QStringList, table);
    QFETCH(QList<int>, roots);
    QFETCH(QList<int>, positions);
    const CatalogueCode &code = fetchedCode();
    QVERIFY2(gf2::divides(gf2::fromBits(code.g), gf2::fromBits(sent.toStdString())),
             "the sent word of the example is a code word");

    const BchDecoder decoder = decoderOf(code);
    const std::string received = flipped(sent.toStdString(), { flips.begin(), flips.end() });
    const std::optional<CorrectionRun> run = decoder.correct(received);
    QVERIFY(run);

    QStringList syndromeTexts;
    for (GfElement syndrome : run->syndromes)
        syndromeTexts << QString::fromStdString(formatElement(decoder.field(), syndrome));
    QCOMPARE(syndromeTexts, syndromes);
    QCOMPARE(tableText(decoder.field(), run->table), table);
    QCOMPARE(run->locator, run->table.back().sigma);
    QCOMPARE(QList<int>(run->roots.begin(), run->roots.end()), roots);

    QCOMPARE(run->outcome, CorrectionOutcome::Corrected);
    const std::vector<int> found = positionsOf(run->errors);
    QCOMPARE(QList<int>(found.begin(), found.end()), positions);
    for (const ErrorLocation &error : run->errors) {
        QCOMPARE(error.power, code.n() - error.position);
        QCOMPARE(decoder.field().multiply(decoder.field().alphaPower(error.chienPower),
                                          decoder.field().alphaPower(error.power)),
                 1);
    }
    QCOMPARE(run->corrected, sent.toStdString());
}

void TestBchCorrection::polynomialTexts_data()
{
    QTest::addColumn<QList<int>>("powers"); // of each coefficient, lowest first; -1 for 0
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << QList<int>{} << "0";
    QTest::newRow("one") << QList<int>{ 0 } << "1";
    QTest::newRow("a constant α") << QList<int>{ 1 } << "α";
    QTest::newRow("a one coefficient is not written") << QList<int>{ 0, 0 } << "1 + x";
    QTest::newRow("as an accessible name reads it") << QList<int>{ 0, 3 } << "1 + α^3 x";
    QTest::newRow("α at x") << QList<int>{ 0, 1 } << "1 + α x";
    QTest::newRow("zero coefficients are left out") << QList<int>{ -1, -1, 0, 14 } << "x^2 + α^14 x^3";
}

void TestBchCorrection::polynomialTexts()
{
    QFETCH(QList<int>, powers);
    QFETCH(QString, text);
    const GaloisField field = *GaloisField::forDegree(4);
    GfPolynomial polynomial;
    for (int power : powers)
        polynomial.push_back(power < 0 ? 0 : field.alphaPower(power));
    QCOMPARE(QString::fromStdString(formatPolynomial(field, polynomial)), text);
}

// All C(n, w) patterns of every weight w ≤ t on a random code word: the sent
// word comes back, and the errors found are the symbols flipped.
void TestBchCorrection::correctsEveryPatternUpToT()
{
    const CatalogueCode &code = fetchedCode();
    const BchDecoder decoder = decoderOf(code);
    std::mt19937 random(code.n() * 10 + code.t);
    const std::string sent = randomCodeWord(random, code);
    for (int weight = 0; weight <= code.t; ++weight) {
        Combinations flips(code.n(), weight);
        do {
            const std::optional<CorrectionRun> run = decoder.correct(flipped(sent, flips.positions()));
            QVERIFY(run);
            QVERIFY2(run->corrected == sent && positionsOf(run->errors) == flips.positions(),
                     qPrintable(QStringLiteral("flips %1, found %2")
                                        .arg(describe(flips.positions()),
                                             describe(positionsOf(run->errors)))));
            QCOMPARE(run->outcome,
                     weight == 0 ? CorrectionOutcome::NoError : CorrectionOutcome::Corrected);
        } while (flips.next());
    }
}

// With the extra root the distance is 2t + 2: t + 1 flips are never taken for
// fewer.
void TestBchCorrection::extraRootDetectsEveryPatternOfTPlusOne()
{
    const CatalogueCode &code = fetchedCode();
    const BchDecoder decoder = decoderOf(code);
    std::mt19937 random(code.n() * 10 + code.t);
    const std::string sent = randomCodeWord(random, code);
    Combinations flips(code.n(), code.t + 1);
    do {
        const std::optional<CorrectionRun> run = decoder.correct(flipped(sent, flips.positions()));
        QVERIFY2(run->outcome == CorrectionOutcome::Uncorrectable,
                 qPrintable(QStringLiteral("flips %1").arg(describe(flips.positions()))));
    } while (flips.next());
}

// t + 1 flips on a code of distance 2t + 1 either land within t of another
// code word, which the decoder then takes, or farther from every code word.
// Every pattern where there are not too many, a sample where there are.
void TestBchCorrection::plainCodesAtTPlusOneAsBoundedDistance()
{
    constexpr long long kExhaustiveUpTo = 50'000;
    constexpr int kSampled = 4'000;
    const CatalogueCode &code = fetchedCode();
    const BchDecoder decoder = decoderOf(code);
    const gf2::BoundedDistanceDecoder oracle(code.g, code.n(), code.t);
    std::mt19937 random(code.n() * 10 + code.t);
    const std::string sent = randomCodeWord(random, code);

    const auto agrees = [&](const std::vector<int> &positions) {
        const std::string received = flipped(sent, positions);
        const std::optional<CorrectionRun> run = decoder.correct(received);
        const std::optional<std::string> nearest = oracle.decode(received);
        if (run->outcome == CorrectionOutcome::Uncorrectable)
            return !nearest;
        return run->outcome == CorrectionOutcome::Corrected && nearest && run->corrected == *nearest;
    };
    if (binomial(code.n(), code.t + 1) <= kExhaustiveUpTo) {
        Combinations flips(code.n(), code.t + 1);
        do
            QVERIFY2(agrees(flips.positions()),
                     qPrintable(QStringLiteral("flips %1").arg(describe(flips.positions()))));
        while (flips.next());
    } else {
        for (int sample = 0; sample < kSampled; ++sample) {
            const std::vector<int> positions = randomPositions(random, code.n(), code.t + 1);
            QVERIFY2(agrees(positions),
                     qPrintable(QStringLiteral("flips %1").arg(describe(positions))));
        }
    }
}

// Words of any weight, most of them far from every code word: the decoder
// corrects exactly the words a bounded-distance decoder corrects, the same
// way, and calls every other one uncorrectable.
void TestBchCorrection::randomWordsAsBoundedDistance()
{
    const CatalogueCode &code = fetchedCode();
    const BchDecoder decoder = decoderOf(code);
    const gf2::BoundedDistanceDecoder oracle(code.g, code.n(), code.t);
    std::mt19937 random(code.n() * 10 + code.t + 1);
    for (int sample = 0; sample < 1'000; ++sample) {
        const std::string received = randomBits(random, code.n());
        const std::optional<CorrectionRun> run = decoder.correct(received);
        const std::optional<std::string> nearest = oracle.decode(received);
        QVERIFY2(nearest ? run->corrected == *nearest : run->outcome == CorrectionOutcome::Uncorrectable,
                 received.c_str());
        QCOMPARE(run->outcome == CorrectionOutcome::NoError, nearest && *nearest == received);
    }
}

void TestBchCorrection::uncorrectableReasons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("received");
    QTest::addColumn<UncorrectableReason>("reason");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("roots");

    // Three flips of the zero word each time, or four.
    QTest::newRow("locator of degree 3 for t = 2")
            << "m4 t2"
            << "110000000000100" << UncorrectableReason::DegreeAboveT << 3 << 0;
    QTest::newRow("degree 4 for t = 3, with a root")
            << "m4 t3"
            << "111010000000000" << UncorrectableReason::DegreeAboveT << 4 << 1;
    QTest::newRow("degree 2, no roots in GF(16)")
            << "m4 t2"
            << "110001000000000" << UncorrectableReason::FewerRootsThanDegree << 2 << 0;
    QTest::newRow("degree 3, no roots in GF(64)")
            << "m6 t3 +1"
            << "111100000000000000000000000000000000000000000000000000000000000"
            << UncorrectableReason::FewerRootsThanDegree << 3 << 0;
    QTest::newRow("two flips look like one, the parity says two")
            << "m3 t1 +1"
            << "1100000" << UncorrectableReason::ParityDisagrees << 1 << 1;
    QTest::newRow("four flips look like three, the parity says four")
            << "m6 t3 +1"
            << "111010000000000000000000000000000000000000000000000000000000000"
            << UncorrectableReason::ParityDisagrees << 3 << 3;
    // All ones is a code word of the plain code, of odd weight.
    QTest::newRow("zero syndromes, odd parity")
            << "m3 t1 +1"
            << "1111111" << UncorrectableReason::ParityDisagrees << 0 << 0;
}

void TestBchCorrection::uncorrectableReasons()
{
    QFETCH(QString, received);
    QFETCH(UncorrectableReason, reason);
    QFETCH(int, degree);
    QFETCH(int, roots);
    const std::optional<CorrectionRun> run = decoderOf(fetchedCode()).correct(received.toStdString());
    QCOMPARE(run->outcome, CorrectionOutcome::Uncorrectable);
    QCOMPARE(run->reason, reason);
    QCOMPARE(run->table.back().length, degree);
    QCOMPARE(static_cast<int>(run->locator.size()) - 1, degree);
    QCOMPARE(static_cast<int>(run->roots.size()), roots);
    QVERIFY(run->errors.empty());
    QVERIFY(run->corrected.empty());
}

void TestBchCorrection::verdictAgainstTheSentWord_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<CorrectionVerdict>("verdict");
    QTest::addColumn<int>("differences");

    QTest::newRow("nothing flipped") << "m4 t1" << QList<int>{} << CorrectionVerdict::NoErrors << 0;
    QTest::newRow("one of t = 1") << "m4 t1" << QList<int>{ 5 }
                                  << CorrectionVerdict::CorrectedExactly << 0;
    QTest::newRow("three of t = 3")
            << "m6 t3" << QList<int>{ 1, 32, 63 } << CorrectionVerdict::CorrectedExactly << 0;
    QTest::newRow("three of t = 2, detected")
            << "m4 t2" << QList<int>{ 1, 2, 13 } << CorrectionVerdict::Detected << 3;
    // A Hamming code takes every word for one within distance 1 of a code word.
    QTest::newRow("two of t = 1, a third put wrong")
            << "m4 t1" << QList<int>{ 1, 2 } << CorrectionVerdict::WrongCodeWord << 3;
    QTest::newRow("four of t = 3, three more put wrong")
            << "m4 t3" << QList<int>{ 1, 2, 3, 8 } << CorrectionVerdict::WrongCodeWord << 7;
    // x^4 + x + 1 is itself a code word: nothing left to find.
    QTest::newRow("flips that make a code word")
            << "m4 t1" << QList<int>{ 11, 14, 15 } << CorrectionVerdict::WrongCodeWord << 3;
}

void TestBchCorrection::verdictAgainstTheSentWord()
{
    QFETCH(QList<int>, flips);
    QFETCH(CorrectionVerdict, verdict);
    QFETCH(int, differences);
    const CatalogueCode &code = fetchedCode();
    std::mt19937 random(7);
    const std::string sent = randomCodeWord(random, code);
    const std::optional<CorrectionRun> run =
            decoderOf(code).correct(flipped(sent, { flips.begin(), flips.end() }));
    const CorrectionComparison comparison = compareWithSent(*run, sent);
    QCOMPARE(comparison.verdict, verdict);
    QCOMPARE(comparison.differences, differences);
}

QTEST_APPLESS_MAIN(TestBchCorrection)
#include "tst_bch_correction.moc"
