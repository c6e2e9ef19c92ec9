// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <random>
#include <string>

#include "model/undetectable_error.h"
#include "model/weight_distribution.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

using namespace UndetectableError;

// Checks error patterns that a cyclic code cannot detect, which are the nonzero multiples of its
// generator g(x), and the text form of a polynomial. Bit strings have the highest power on the
// left, so position 0 stands for x^(n-1). The flips and the quotients are checked over all
// catalogue codes against the arithmetic in gf2, the other functions against small polynomials
// worked out by hand. Data rows pass strings as QString and the tests convert them to std::string
// before the call.
class TestUndetectableError : public QObject
{
    Q_OBJECT

private slots:
    void minimumWeightFlips_data();
    void minimumWeightFlips();
    void noFlipsForANonCode();

    void quotient_data();
    void quotient();
    void notAMultiple_data();
    void notAMultiple();
    void generatorShift_data();
    void generatorShift();

    void polynomialText_data();
    void polynomialText();
};

void TestUndetectableError::minimumWeightFlips_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// Flipped into any code word, the symbols are a nonzero multiple of g(x): the
// remainder is zero. There are as many as the code's true distance, and each
// shift lands them elsewhere. (m6 t3 has g of weight 11 and distance 7, so
// g(x) itself would not do.)
void TestUndetectableError::minimumWeightFlips()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const int n = code.n();
    // The distance is taken from the weight distribution, as the designed distance is just a lower
    // bound.
    const int dmin = weightDistribution(n, code.g)->minimumDistance();
    // Seeding with n gives the same word and the same last shift on each run.
    std::mt19937 random(static_cast<unsigned>(n));
    const std::string word = gf2::encode(randomBits(random, code.k()), code.g);
    // Shifts 0 and n - 1 are the ends of one turn, and n goes a full turn round.
    for (int shift : { 0, 1, n - 1, n, static_cast<int>(random() % n) }) {
        // The qualifier is needed: inside the class the plain name finds the test method, which
        // hides the function.
        const std::vector<int> flips = UndetectableError::minimumWeightFlips(n, code.g, shift);
        QCOMPARE(static_cast<int>(flips.size()), dmin);
        std::string received = word;
        for (int position : flips) {
            // Checked before the position is used, since indexing the string outside its length
            // would be undefined.
            QVERIFY(position >= 0 && position < n);
            received[position] = received[position] == '1' ? '0' : '1';
        }
        // A position listed twice would undo its own flip. If all of them cancelled, the untouched
        // code word would still pass the remainder check below.
        QVERIFY(received != word);
        QVERIFY2(gf2::remainder(gf2::fromBits(received), gf2::fromBits(code.g)).empty(),
                 received.c_str());
    }
    const std::vector<int> unshifted = UndetectableError::minimumWeightFlips(n, code.g, 0);
    std::vector<int> shifted = UndetectableError::minimumWeightFlips(n, code.g, 1);
    // One place towards the higher powers: every position one to the left, around the end.
    for (int &position : shifted)
        position = (position + 1) % n;
    // The wrap moves position n - 1 to 0 and so breaks the order; sorting restores the ascending
    // order in which the unshifted flips are expected.
    std::sort(shifted.begin(), shifted.end());
    QCOMPARE(shifted, unshifted);
}

void TestUndetectableError::noFlipsForANonCode()
{
    // x^3 + x + 1 divides x^7 - 1 but not x^15 - 1, so it generates no cyclic code of length 15.
    QVERIFY(UndetectableError::minimumWeightFlips(15, "1011", 0).empty());
    // Here g(x) is x^7 + 1 itself, which leaves k = 0: the zero word is the sole code word and
    // there is nothing to flip into.
    QVERIFY(UndetectableError::minimumWeightFlips(7, "10000001", 0).empty());
}

// e(x) = q(x) g(x) by the oracle's product, for random q and every code.
void TestUndetectableError::quotient_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n();
}

void TestUndetectableError::quotient()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    const std::string generator = g.toStdString();
    // g has degree n - k and so n - k + 1 symbols; for 1011 and n = 7 this gives k = 7 - 4 + 1 =
    // 4.
    const int k = n - static_cast<int>(generator.size()) + 1;
    std::mt19937 random(static_cast<unsigned>(generator.size()));
    for (int i = 0; i < 20; ++i) {
        const gf2::Poly q = gf2::fromBits(randomBits(random, k));
        // A small k can draw the zero polynomial, whose product is the zero error, and that has no
        // quotient by the rule tested in notAMultiple().
        if (q.empty())
            continue;
        const std::string error = gf2::toBits(gf2::multiply(q, gf2::fromBits(generator)), n);
        // "none" can never equal a string of bits, so a missing quotient fails the comparison.
        QCOMPARE(UndetectableError::quotient(error, generator).value_or("none"), gf2::toBits(q));
    }
}

void TestUndetectableError::notAMultiple_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("g");
    // x has a lower degree than g(x), so it is its own remainder.
    QTest::newRow("remainder x") << "0000010"
                                 << "1011";
    // Zero is divisible by every g(x), yet it is no error at all, so it must be refused
    // separately.
    QTest::newRow("zero error") << "0000000"
                                << "1011";
    QTest::newRow("not bits") << "00010a1"
                              << "1011";
    QTest::newRow("longer than a machine word") << QString(65, '1') << "11";
}

void TestUndetectableError::notAMultiple()
{
    QFETCH(QString, error);
    QFETCH(QString, g);
    QVERIFY(!UndetectableError::quotient(error.toStdString(), g.toStdString()));
}

// Only x^i g(x) is a shift of the generator; other multiples, among them one
// of the same length, and non-multiples are not.
void TestUndetectableError::generatorShift_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("shift");
    QTest::newRow("g itself") << "0001011"
                              << "1011" << 0;
    QTest::newRow("x^3 g") << "1011000"
                           << "1011" << 3;
    // 30 + 7 + 26 = 63 symbols; the shift is the number of zeros to the right of g.
    QTest::newRow("x^26 g, 63 symbols")
            << QString(30, '0') + "1000011" + QString(26, '0') << "1000011" << 26;
    // (x + 1)(x^3 + x + 1) = x^4 + x^3 + x^2 + 1, a multiple of g(x) that is longer than g(x)
    // itself.
    QTest::newRow("(x + 1) g") << "0011101"
                               << "1011" << -1;
    QTest::newRow("(x^3 + 1) g, a burst of 7") << "1010011"
                                               << "1011" << -1;
    // The burst 1111 is as long as g, but 1111 + 1011 = 0100 leaves the remainder x^2.
    QTest::newRow("not a multiple") << "0001111"
                                    << "1011" << -1;
    QTest::newRow("zero") << "0000000"
                          << "1011" << -1;
}

void TestUndetectableError::generatorShift()
{
    QFETCH(QString, error);
    QFETCH(QString, g);
    QFETCH(int, shift);
    // Shifts start at 0, so -1 is free to stand for no shift in the expected column.
    QCOMPARE(UndetectableError::generatorShift(error.toStdString(), g.toStdString()).value_or(-1),
             shift);
}

void TestUndetectableError::polynomialText_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("text");
    QTest::newRow("x^3 + x + 1") << "1011"
                                 << "x^3 + x + 1";
    // Leading zeros are dropped, and the first power is written without an exponent.
    QTest::newRow("leading zeros") << "0010"
                                   << "x";
    QTest::newRow("one") << "0001"
                         << "1";
    // With no term to write, the text is "0" and not an empty string.
    QTest::newRow("zero") << "000"
                          << "0";
    // Fourteen symbols, so the leftmost one is x^13.
    QTest::newRow("two digits") << "10000000000001"
                                << "x^13 + 1";
}

void TestUndetectableError::polynomialText()
{
    QFETCH(QString, bits);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(polynomialTerms(bits.toStdString())), text);
}

QTEST_APPLESS_MAIN(TestUndetectableError)
#include "tst_undetectable_error.moc"
