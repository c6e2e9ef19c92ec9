// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <bit>
#include <cmath>
#include <string>

#include "model/bursts.h"
#include "oracle/bursts.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

using Bursts::Departure;

// Lets the expected form be a column of the test tables.
Q_DECLARE_METATYPE(AnyCode::Form)

namespace {

// Reads the text with the highest power first, shifting one digit in at a time: "10011" becomes
// 0b10011, x^4 + x + 1. The CRC-32 row has 33 digits, so the result type must be wider than 32
// bits.
AnyCode::Polynomial polynomialOf(std::string_view bits)
{
    AnyCode::Polynomial p = 0;
    for (char c : bits)
        p = (p << 1) | (c == '1' ? 1 : 0);
    return p;
}

// The theorem's count of undetected bursts of length b at one start.
std::uint64_t theoremPerStart(int r, int b)
{
    // An undetected burst is a multiple of g, and no nonzero multiple of g has a degree below r,
    // so a burst needs at least r + 1 places to go unseen.
    if (b <= r)
        return 0;
    // At length r + 1 only g itself fits. Beyond that the pattern is g times a polynomial of
    // degree b - r - 1 whose two end coefficients must be 1, which leaves b - r - 2 free: for r =
    // 4 and b = 7 that is 2^1 = 2 patterns.
    return b == r + 1 ? 1 : std::uint64_t{ 1 } << (b - r - 2);
}

// The columns shared by two tables. Rows stream their values in this order, and a column added
// afterwards, such as maxLength, comes last.
void addCodes()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<AnyCode::Form>("form");
}

// The burst-correcting Fire codes that fit the circuits: (x^3 + 1)(x^3 + x + 1)
// and (x^5 + 1)(x^3 + x + 1).
constexpr const char *kFire21 = "1010011";
// The period of g is the least common multiple of 5 and 7, so the code is cyclic at 35. As x^5 + 1
// is x^(2l-1) + 1 with l = 3, Fire's construction corrects bursts up to length 3, while r / 2 is
// 4.
constexpr const char *kFire35 = "101101011";

} // namespace

// The results of Bursts::detection and Bursts::correction are held against three things: an oracle
// that tries bursts one by one where the word is short enough, the closed formula of
// theoremPerStart, and logarithms where the counts outgrow machine integers.
class TestBursts : public QObject
{
    Q_OBJECT

private slots:
    void countsAgainstEveryBurst_data();
    void countsAgainstEveryBurst();
    void catalogueAsTheorem();
    void longShortenedCodes_data();
    void longShortenedCodes();
    void abilityAgainstEveryBurst_data();
    void abilityAgainstEveryBurst();
    void abilityAtEveryLength_data();
    void abilityAtEveryLength();
    void refusesWhatHasNoShape();
};

void TestBursts::countsAgainstEveryBurst_data()
{
    addCodes();
    QTest::addColumn<int>("maxLength");
    // The oracle walks through every pattern, about 2^(b-2) at each start, so only the short
    // catalogue codes are tried here in full; catalogueAsTheorem covers all of them by formula.
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.n() <= 15)
            QTest::newRow(code.name) << code.g << code.n() << AnyCode::Form::Cyclic << code.n();
    // Past 20 places the bursts of 31 symbols are 2^29 and more at each start.
    QTest::newRow("m5 t1, to 20") << "100101" << 31 << AnyCode::Form::Cyclic << 20;
    QTest::newRow("m5 t2 +1, to 20") << "100110111011" << 31 << AnyCode::Form::Cyclic << 20;
    QTest::newRow("Golay (23, 12)") << "110001110101" << 23 << AnyCode::Form::Cyclic << 23;
    QTest::newRow("Fire (21, 15)") << kFire21 << 21 << AnyCode::Form::Cyclic << 21;
    // The smallest r, 1: x + 1 divides x^n + 1 for every n, so the code is cyclic at any length.
    QTest::newRow("x + 1 at 5") << "11" << 5 << AnyCode::Form::Cyclic << 5;
    QTest::newRow("CRC-4/ITU at 10") << "10011" << 10 << AnyCode::Form::Shortened << 10;
    QTest::newRow("CRC-5/USB at 11") << "100101" << 11 << AnyCode::Form::Shortened << 11;
    QTest::newRow("CRC-6/ITU at 20") << "1000011" << 20 << AnyCode::Form::Shortened << 20;
    QTest::newRow("CRC-8/ITU-T at 24, to 20") << "100000111" << 24 << AnyCode::Form::Shortened << 20;
    // One information symbol, n = r + 1, so g is the only nonzero code word and only the longest
    // length has an undetected burst.
    QTest::newRow("CRC-8/DARC at 9") << "100111001" << 9 << AnyCode::Form::Shortened << 9;
    QTest::newRow("Fire (35, 27) at 16") << kFire35 << 16 << AnyCode::Form::Shortened << 16;
    // x^4 + x + 1 has period 15: lengths below it are shortened, while 17 and 20 lie beyond it.
    QTest::newRow("CRC-4/ITU at 20") << "10011" << 20 << AnyCode::Form::BeyondPeriod << 20;
    QTest::newRow("CRC-4/ITU at 17") << "10011" << 17 << AnyCode::Form::BeyondPeriod << 17;
    QTest::newRow("x^3 + 1 at 7") << "1001" << 7 << AnyCode::Form::BeyondPeriod << 7;
    // 30 is twice the period, so x^4 + x + 1 divides x^30 + 1 and the form is cyclic again.
    QTest::newRow("CRC-4/ITU at 30, to 20") << "10011" << 30 << AnyCode::Form::Cyclic << 20;
}

// Every count, within the word and end-around, against the bursts tried one
// by one; the fractions as the counts give them; and a departure from the
// theorem named exactly where the end-around count is not the theorem's, by
// the code's form.
void TestBursts::countsAgainstEveryBurst()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(AnyCode::Form, form);
    QFETCH(int, maxLength);
    const std::optional<Bursts::Detection> detection =
            Bursts::detection(polynomialOf(g.toStdString()), n);
    QVERIFY(detection);
    QCOMPARE(detection->form, form);
    QCOMPARE(detection->form, AnyCode::shape(polynomialOf(g.toStdString()), n)->form);
    // There is a row for every length 1 .. n, even where the oracle stops at maxLength; the row of
    // length b is at index b - 1.
    QCOMPARE(static_cast<int>(detection->rows.size()), n);
    const int r = detection->checkSymbols;
    const std::vector<oracle::BurstCount> brute =
            oracle::bruteBurstCounts(gf2::fromBits(g.toStdString()), n, maxLength);
    // The departure expected of a row whose end-around count is not the theorem's; the rows that
    // agree must say None.
    const Departure reason = form == AnyCode::Form::Shortened ? Departure::EndAroundShortened
                                                              : Departure::EndAroundBeyondPeriod;
    int firstDeparture = 0;
    for (int b = 1; b <= maxLength; ++b) {
        const Bursts::Row &row = detection->rows[static_cast<std::size_t>(b - 1)];
        const oracle::BurstCount &count = brute[static_cast<std::size_t>(b - 1)];
        const QByteArray where = "b = " + QByteArray::number(b);
        QCOMPARE(row.length, b);
        QVERIFY2(row.bursts == BigCount(count.bursts), where);
        QVERIFY2(row.undetected == BigCount(count.undetected), where);
        QVERIFY2(row.endAround == BigCount(count.endAround), where);
        QVERIFY2(row.endAroundUndetected == BigCount(count.endAroundUndetected), where);
        // QCOMPARE allows doubles a small relative error, but where the expected fraction is 0
        // only 0 passes.
        QCOMPARE(row.fraction,
                 static_cast<double>(count.undetected) / static_cast<double>(count.bursts));
        // A start has 2^(b-2) patterns, as both ends are 1; lengths 1 and 2 have one each, hence
        // the max. For r = 4, length 5 gives 1/8 and length 7 gives 2/32 = 1/16.
        QCOMPARE(row.theorem,
                 static_cast<double>(theoremPerStart(r, b)) / std::ldexp(1.0, std::max(0, b - 2)));
        QCOMPARE(row.fraction, row.theorem);
        // A burst of length 1 cannot cross the end of the word, so its end-around count is 0 and
        // there is nothing to divide by.
        if (count.endAround != 0)
            QVERIFY2(std::abs(row.endAroundFraction
                              - static_cast<double>(count.endAroundUndetected)
                                      / static_cast<double>(count.endAround))
                             < 1e-15,
                     where);
        // A burst of length b runs over the end from b - 1 starts, so the theorem expects b - 1
        // times its count for one start.
        const bool departs = count.endAroundUndetected != (b - 1) * theoremPerStart(r, b);
        QCOMPARE(row.departure, departs ? reason : Departure::None);
        if (departs && firstDeparture == 0)
            firstDeparture = b;
    }
    // Where the oracle stopped short of n without a departure, one could still lie at a greater
    // length, so nothing is compared.
    if (firstDeparture != 0 || maxLength == n)
        QCOMPARE(detection->firstDeparture(), firstDeparture);
}

// A catalogue code is cyclic: its counts are the theorem's, end-around too.
void TestBursts::catalogueAsTheorem()
{
    // No bursts are enumerated here, so the longer catalogue codes are included as well.
    for (const CatalogueCode &code : kCatalogueCodes) {
        const std::optional<Bursts::Detection> detection =
                Bursts::detection(polynomialOf(code.g), code.n());
        QVERIFY(detection);
        QCOMPARE(detection->firstDeparture(), 0);
        for (const Bursts::Row &row : detection->rows) {
            QCOMPARE(row.fraction, row.theorem);
            // Length 1 is left out because it has no end-around burst.
            if (row.length >= 2)
                QCOMPARE(row.endAroundFraction, row.theorem);
        }
        // The theorem's three regions, at their edges.
        const int r = code.nk();
        // Index r - 1 is the row of length r, the longest length at which every burst is detected.
        // For r = 4 the three rows checked here hold 0, 1/8 and 1/16.
        QCOMPARE(detection->rows[static_cast<std::size_t>(r - 1)].fraction, 0.0);
        QCOMPARE(detection->rows[static_cast<std::size_t>(r)].fraction, std::ldexp(1.0, 1 - r));
        // A code with one information symbol has n = r + 1, so its table ends before length r + 2.
        if (r + 1 < code.n())
            QCOMPARE(detection->rows[static_cast<std::size_t>(r + 1)].fraction, std::ldexp(1.0, -r));
    }
}

void TestBursts::longShortenedCodes_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::newRow("CRC-32 at 4,128") << "100000100110000010001110110110111" << 4128;
    QTest::newRow("CRC-16/ITU-T at 4,112") << "10001000000100001" << 4112;
    QTest::newRow("CRC-8/ITU-T beyond the period") << "100000111" << 1000;
}

// Counts past 64 bits: each row's counts keep the theorem's ratio, and the
// bursts of the longest length are the 2^(n-2) patterns at one start.
void TestBursts::longShortenedCodes()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    const std::optional<Bursts::Detection> detection =
            Bursts::detection(polynomialOf(g.toStdString()), n);
    QVERIFY(detection);
    const int r = detection->checkSymbols;
    for (const Bursts::Row &row : detection->rows) {
        QCOMPARE(row.fraction, row.theorem);
        // Only from length r + 2 on is the ratio 2^-r. Up to r the undetected count is 0 and has
        // no logarithm, and at r + 1 the ratio is 2^-(r-1).
        if (row.length >= r + 2)
            QVERIFY(std::abs(row.bursts.log() - row.undetected.log() - r * std::log(2.0)) < 1e-9);
    }
    const Bursts::Row &longest = detection->rows.back();
    // Compared as natural logarithms, since a count such as 2^4126 is beyond the range of a double
    // as well. A burst as long as the word has one start.
    QVERIFY(std::abs(longest.bursts.log() - (n - 2) * std::log(2.0)) < 1e-9);
    // End-around the longest burst has n - 1 starts, which adds log(n - 1).
    QVERIFY(std::abs(longest.endAround.log() - std::log(n - 1.0) - (n - 2) * std::log(2.0)) < 1e-9);
}

void TestBursts::abilityAgainstEveryBurst_data()
{
    addCodes();
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << code.g << code.n() << AnyCode::Form::Cyclic;
    QTest::newRow("Golay (23, 12)") << "110001110101" << 23 << AnyCode::Form::Cyclic;
    QTest::newRow("Fire (21, 15)") << kFire21 << 21 << AnyCode::Form::Cyclic;
    QTest::newRow("Fire (35, 27)") << kFire35 << 35 << AnyCode::Form::Cyclic;
    // The same g as the row before, but in a shortened word bursts over the end are not asked for,
    // so the ability is that of the bursts inside the word.
    QTest::newRow("Fire (35, 27) at 20") << kFire35 << 20 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-8/ITU-T at 20") << "100000111" << 20 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-8/ITU-T at 100") << "100000111" << 100 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-10 at 60") << "11000110011" << 60 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-12 at 300") << "1100000001111" << 300 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-16/ITU-T at 40") << "10001000000100001" << 40 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-16/ITU-T at 1,000") << "10001000000100001" << 1000 << AnyCode::Form::Shortened;
    QTest::newRow("CRC-4/ITU at 20") << "10011" << 20 << AnyCode::Form::BeyondPeriod;
    // Here x^15 + 1 is a code word, so single errors 15 places apart share a syndrome: the ability
    // is 0, though r / 2 is 2.
    QTest::newRow("CRC-4/ITU at 30") << "10011" << 30 << AnyCode::Form::Cyclic;
    // With r = 1 the bound is 0, so the ability meets it and the test ends at the ReigerBound
    // check.
    QTest::newRow("x + 1 at 5") << "11" << 5 << AnyCode::Form::Cyclic;
}

// The ability against bursts tried one by one (end-around exactly for a cyclic
// code), Reiger's bound above it, and the pair that stops it one further: two
// bursts of that length at most, in the word, with one syndrome.
void TestBursts::abilityAgainstEveryBurst()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(AnyCode::Form, form);
    const std::optional<Bursts::Correction> correction =
            Bursts::correction(polynomialOf(g.toStdString()), n);
    QVERIFY(correction);
    const bool endAround = form == AnyCode::Form::Cyclic;
    QCOMPARE(correction->endAround, endAround);
    // The oracle gets its own form of g, built from the same text, so that the two sides do not
    // share the conversion.
    const gf2::Poly generator = gf2::fromBits(g.toStdString());
    QCOMPARE(correction->ability, oracle::bruteBurstAbility(generator, n, endAround));
    const int r = gf2::degree(generator);
    QCOMPARE(correction->reigerBound, r / 2);
    QVERIFY(correction->ability <= correction->reigerBound);
    // At the bound no longer burst could be corrected by any code with r check symbols, so there
    // is no pair to examine.
    if (correction->ability == correction->reigerBound) {
        QCOMPARE(correction->limit, Bursts::Correction::Limit::ReigerBound);
        return;
    }
    QCOMPARE(correction->limit, Bursts::Correction::Limit::SharedSyndrome);
    // Entry i is the syndrome of a single error at place i; that of a burst is the XOR over its
    // places.
    const std::vector<std::uint64_t> syndrome = oracle::monomialSyndromes(generator, n);
    std::uint64_t sum = 0;
    std::vector<int> places[2];
    int side = 0;
    for (const Bursts::Correction::Burst &burst : { correction->first, correction->second }) {
        // Bit 0 must be set so that start is the burst's first wrong place and bit_width is its
        // true length: 0b101 has length 3 and hits start and start + 2.
        QVERIFY(burst.pattern & 1);
        const int length = std::bit_width(burst.pattern);
        QVERIFY(length <= correction->ability + 1);
        QVERIFY(burst.start >= 0 && burst.start < n);
        // Without end-around bursts the pair must lie inside the word; otherwise the places are
        // taken modulo n below.
        if (!endAround)
            QVERIFY(burst.start + length <= n);
        for (int i = 0; i < length; ++i)
            if ((burst.pattern >> i) & 1) {
                places[side].push_back((burst.start + i) % n);
                // Both bursts go into one sum, which is 0 exactly when their syndromes are equal.
                sum ^= syndrome[static_cast<std::size_t>((burst.start + i) % n)];
            }
        // A wrapped burst lists its places out of order, and the same set could be listed from
        // another start; sorting makes the comparison below one of sets.
        std::sort(places[side].begin(), places[side].end());
        ++side;
    }
    QCOMPARE(sum, std::uint64_t{ 0 });
    // Two equal bursts would also sum to 0, so the pair proves something only if its places
    // differ.
    QVERIFY(places[0] != places[1]);
}

void TestBursts::abilityAtEveryLength_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("longest");
    QTest::newRow("CRC-8/ITU-T") << "100000111" << 60;
    // Shortened, cyclic at 35, beyond the period, cyclic again at 70.
    QTest::newRow("Fire (35, 27)") << kFire35 << 72;
}

// Where the ability falls as the word grows, the pair that lowers it has a
// burst ending at the word's last place: each length against the oracle.
void TestBursts::abilityAtEveryLength()
{
    QFETCH(QString, g);
    QFETCH(int, longest);
    const gf2::Poly generator = gf2::fromBits(g.toStdString());
    // Starts at r + 1, the shortest word with an information symbol, and takes every length, so
    // that each step where the ability falls is met on both sides.
    for (int n = gf2::degree(generator) + 1; n <= longest; ++n) {
        const std::optional<Bursts::Correction> correction =
                Bursts::correction(polynomialOf(g.toStdString()), n);
        QVERIFY(correction);
        // The oracle follows the endAround the result reports, because the form changes along the
        // way: Fire (35, 27) counts end-around bursts at 35 and 70 only.
        QVERIFY2(correction->ability == oracle::bruteBurstAbility(generator, n, correction->endAround),
                 qPrintable(QStringLiteral("n = %1").arg(n)));
    }
}

// A refusal is an empty optional. A word of 4 symbols is as long as the degree of x^4 + x + 1, so
// both functions turn it down; 5 would be the shortest with an information symbol.
void TestBursts::refusesWhatHasNoShape()
{
    QVERIFY(!Bursts::detection(0b110, 10)); // g(0) = 0
    QVERIFY(!Bursts::detection(0b10011, 4)); // no information symbol
    QVERIFY(!Bursts::correction(0b10011, 4));
    QVERIFY(!Bursts::correction(1, 10)); // no check symbol
}

QTEST_APPLESS_MAIN(TestBursts)
#include "tst_bursts.moc"
