// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <random>
#include <string>

#include "model/big_count.h"
#include "model/gf2_polynomial.h"
#include "oracle/gf2.h"

namespace {

// A random polynomial of degree exactly `degree` (zero for -1), highest power first.
std::string randomBits(std::mt19937_64 &random, int degree)
{
    if (degree < 0)
        return "0";
    // The string has degree + 1 digits with the top one forced to 1, so the degree is exact and
    // just the lower digits are drawn; degree 0 gives "1" with nothing drawn.
    std::string bits(static_cast<std::size_t>(degree) + 1, '0');
    bits[0] = '1';
    for (std::size_t i = 1; i < bits.size(); ++i)
        bits[i] = random() & 1 ? '1' : '0';
    return bits;
}

// Aborts the program on text that fromBits refuses. QVERIFY cannot stand here, as it leaves the
// function without a return value.
Gf2Polynomial polynomialOf(const std::string &bits)
{
    Gf2Polynomial p;
    if (!Gf2Polynomial::fromBits(bits, p))
        qFatal("not bits: %s", bits.c_str());
    return p;
}

// Zero has degree -1, which would ask toBits for no digits at all; both overloads write it as "0",
// so results from either side compare as plain text.
QString bitsOf(const Gf2Polynomial &p)
{
    return QString::fromStdString(p.isZero() ? std::string("0") : p.toBits(p.degree() + 1));
}

QString bitsOf(const gf2::Poly &p)
{
    return QString::fromStdString(p.empty() ? std::string("0") : gf2::toBits(p));
}

} // namespace

class TestGf2Polynomial : public QObject
{
    Q_OBJECT

private slots:
    void againstTheOracle_data();
    void againstTheOracle();
    void shiftsAcrossWords();
    void bigCountsInDecimal_data();
    void bigCountsInDecimal();
    void bigCountsMultiplied_data();
    void bigCountsMultiplied();
};

// Products and divisions of random polynomials on both sides of each 64-bit
// boundary, against the oracle's one-coefficient-at-a-time arithmetic.
void TestGf2Polynomial::againstTheOracle_data()
{
    QTest::addColumn<int>("degreeA");
    QTest::addColumn<int>("degreeB");
    // Degree 63 fills the last bit of the first word and 64 opens the second. Pairs such as 0 by
    // 129 have a divisor of higher degree, where the quotient is zero and the dividend itself is
    // the remainder. The divisor's degree is 0 at least, so it is never zero.
    for (int a : { 0, 63, 64, 65, 127, 128, 300 })
        for (int b : { 0, 1, 63, 64, 129 })
            QTest::addRow("deg %d by deg %d", a, b) << a << b;
}

void TestGf2Polynomial::againstTheOracle()
{
    QFETCH(int, degreeA);
    QFETCH(int, degreeB);
    // The seed differs from pair to pair, 64 by 1 giving 64001, so a failing row can be run alone
    // with the same operands.
    std::mt19937_64 random(static_cast<std::uint64_t>(degreeA * 1000 + degreeB));
    for (int round = 0; round < 5; ++round) {
        const std::string a = randomBits(random, degreeA);
        const std::string b = randomBits(random, degreeB);
        const Gf2Polynomial pa = polynomialOf(a);
        const Gf2Polynomial pb = polynomialOf(b);
        QCOMPARE(pa.degree(), degreeA);
        QCOMPARE(pa.weight(), static_cast<int>(std::count(a.begin(), a.end(), '1')));
        QCOMPARE(bitsOf(pa * pb), bitsOf(gf2::multiply(gf2::fromBits(a), gf2::fromBits(b))));
        QCOMPARE(bitsOf(pa ^ pb), bitsOf(gf2::add(gf2::fromBits(a), gf2::fromBits(b))));
        const Gf2Polynomial::Division division = Gf2Polynomial::divide(pa, pb);
        const gf2::Division expected = gf2::divide(gf2::fromBits(a), gf2::fromBits(b));
        QCOMPARE(bitsOf(division.quotient), bitsOf(expected.quotient));
        QCOMPARE(bitsOf(division.remainder), bitsOf(expected.remainder));
        // The product binds tighter than ^, so this reads q b + r = a, a check that does not lean
        // on the oracle.
        QCOMPARE(division.quotient * pb ^ division.remainder, pa);
    }
}

void TestGf2Polynomial::shiftsAcrossWords()
{
    // Two terms, x^0 and x^63, at both ends of one 64-bit word: a shift by 1 parts them over two
    // words, a shift by 64 moves them on together.
    const Gf2Polynomial one = Gf2Polynomial::monomial(0) ^ Gf2Polynomial::monomial(63);
    for (int shift : { 0, 1, 63, 64, 65, 200 }) {
        const Gf2Polynomial shifted = one.shifted(shift);
        QCOMPARE(shifted.degree(), 63 + shift);
        QCOMPARE(shifted.weight(), 2);
        QVERIFY(shifted.coefficient(shift));
        QVERIFY(!shifted.coefficient(shift + 1));
    }
    // Two equal polynomials reached two ways compare equal: no high zero words.
    Gf2Polynomial high = Gf2Polynomial::monomial(200);
    // Takes out the single term, so the degree has to fall from 200 to -1.
    high.flip(200);
    QCOMPARE(high, Gf2Polynomial());
    QCOMPARE(high.degree(), -1);
}

void TestGf2Polynomial::bigCountsInDecimal_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("2^0") << 0 << "1";
    QTest::newRow("2^64") << 64 << "18446744073709551616";
    QTest::newRow("2^128") << 128 << "340282366920938463463374607431768211456";
    QTest::newRow("2^200") << 200 << "1606938044258990275541962092341162602522202993782792835301376";
}

// 2^power by doubling, written in decimal and back in logarithms.
void TestGf2Polynomial::bigCountsInDecimal()
{
    QFETCH(int, power);
    QFETCH(QString, decimal);
    BigCount count(1);
    for (int i = 0; i < power; ++i) {
        // A copy of the value before the addition, so count is not added to itself while it
        // changes.
        const BigCount twice = count;
        count += twice;
    }
    QCOMPARE(QString::fromStdString(count.toString()), decimal);
    // The + 1 keeps the tolerance above zero at power 0, where the strict comparison could not
    // hold otherwise; at power 200 it is about 2e-7.
    QVERIFY(std::abs(count.log() - power * std::log(2.0)) < 1e-9 * (power + 1));
    QCOMPARE(BigCount(0).toString(), std::string("0"));
    QCOMPARE(BigCount::powerOfTwo(power), count);
}

void TestGf2Polynomial::bigCountsMultiplied_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<quint64>("factor");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("by zero") << 70 << quint64{ 0 } << "0";
    // The carry out of the top limb makes a new one.
    QTest::newRow("2^63 x 6") << 63 << quint64{ 6 } << "55340232221128654848";
    // ~0 is 2^64 - 1, the largest factor there is; the product is 2^191 - 2^127.
    QTest::newRow("2^127 x (2^64 - 1)")
            << 127 << ~quint64{ 0 } << "3138550867693340381747753528143363976319490418516133150720";
    QTest::newRow("2^200 x (2^64 - 1)")
            << 200 << ~quint64{ 0 }
            << "29642774844752946026827234117965114134895153982062821791578938512242968352522240";
}

void TestGf2Polynomial::bigCountsMultiplied()
{
    QFETCH(int, power);
    QFETCH(quint64, factor);
    QFETCH(QString, decimal);
    BigCount count = BigCount::powerOfTwo(power);
    count *= factor;
    QCOMPARE(QString::fromStdString(count.toString()), decimal);
    QCOMPARE(count.isZero(), factor == 0);
}

QTEST_APPLESS_MAIN(TestGf2Polynomial)
#include "tst_gf2_polynomial.moc"
