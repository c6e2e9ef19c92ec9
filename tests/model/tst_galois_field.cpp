// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields GF(2^m) the correction works in, against the independent GF(2)
// arithmetic of the tests: α^i is x^i modulo m1(x).

#include <QTest>

#include <set>
#include <string>

#include "model/galois_field.h"
#include "oracle/gf2.h"

// Tests the tables and the arithmetic of GF(2^m) for m = 2 to 6 by setting each result beside one
// computed with polynomials over GF(2). Elements are compared in binary form, highest power of α
// first, which is the form the gf2 oracle gives for a remainder modulo m1(x). One table of degrees
// and primitive polynomials feeds both the walk through the powers and the check of products,
// quotients and powers. A shorter table of values worked out by hand stands apart from the oracle,
// so a mistake shared by field and oracle would still show.
class TestGaloisField : public QObject
{
    Q_OBJECT

private slots:
    void degreesOutsideTheCatalogue_data();
    void degreesOutsideTheCatalogue();

    void tableOfPowers_data();
    void tableOfPowers();
    void handWrittenPowers_data();
    void handWrittenPowers();
    // Qt Test finds the data of a test by its name with _data added, so this forwards to the table
    // the two tests share.
    void arithmeticAgreesWithPolynomials_data() { tableOfPowers_data(); }
    void arithmeticAgreesWithPolynomials();
};

void TestGaloisField::degreesOutsideTheCatalogue_data()
{
    QTest::addColumn<int>("m");
    // The values lie on both sides of the degrees 2 to 6 that have a field, with 1 and 7 right at
    // the borders.
    for (int m : { -1, 0, 1, 7, 8 })
        QTest::addRow("m = %d", m) << m;
}

void TestGaloisField::degreesOutsideTheCatalogue()
{
    QFETCH(int, m);
    QVERIFY(!GaloisField::forDegree(m));
}

// m1(x) is written highest power first, so 10011 is x^4 + x + 1. Its length is m + 1.
void TestGaloisField::tableOfPowers_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("m1");
    QTest::newRow("GF(4)") << 2 << "111";
    QTest::newRow("GF(8)") << 3 << "1011";
    QTest::newRow("GF(16)") << 4 << "10011";
    QTest::newRow("GF(32)") << 5 << "100101";
    QTest::newRow("GF(64)") << 6 << "1000011";
}

// Every power of α in binary form is x^i mod m1(x); the powers 0 .. 2^m − 2
// are every nonzero element once, and the next one is 1 again.
void TestGaloisField::tableOfPowers()
{
    QFETCH(int, m);
    QFETCH(QString, m1);
    const std::optional<GaloisField> field = GaloisField::forDegree(m);
    QVERIFY(field);
    QCOMPARE(field->degree(), m);
    // The order counts the nonzero elements, 15 for m = 4, and not the 16 elements of the field.
    QCOMPARE(field->order(), (1 << m) - 1);
    QCOMPARE(QString::fromStdString(field->primitivePolynomial()), m1);

    const gf2::Poly modulus = gf2::fromBits(m1.toStdString());
    std::set<GfElement> seen;
    // Runs beside the table: multiplied by α once per round, it must equal the table's entry for
    // the same power, which ties `multiply` to `alphaPower`.
    GfElement product = 1;
    for (int power = 0; power < field->order(); ++power) {
        const GfElement element = field->alphaPower(power);
        QCOMPARE(field->binaryForm(element), gf2::toBits(gf2::powerOfXMod(power, modulus), m));
        QCOMPARE(element, product);
        QCOMPARE(field->logarithm(element), power);
        QVERIFY(element != 0);
        seen.insert(element);
        product = field->multiply(product, field->alphaPower(1));
    }
    // A set drops duplicates, so this size is reached only if no power came up twice.
    QCOMPARE(static_cast<int>(seen.size()), field->order());
    QCOMPARE(product, 1);
    QCOMPARE(gf2::toBits(gf2::powerOfXMod(field->order(), modulus), m), field->binaryForm(1));
    // Zero is no power of α, and -1 cannot be mistaken for a real exponent, as those start at 0.
    QCOMPARE(field->logarithm(0), -1);
    // A negative exponent wraps round the cycle: in GF(8) α^-1 is α^6, since α · α^6 = α^7 = 1.
    QCOMPARE(field->alphaPower(-1), field->alphaPower(field->order() - 1));
}

void TestGaloisField::handWrittenPowers_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("binary");
    // From the tables a student writes by hand: multiply by α, and where α^m
    // appears put the lower terms of m1(x) in its place.
    QTest::newRow("GF(4) α^2") << 2 << 2 << "11";
    // With α^3 = α + 1 = 011, α^4 is 110. Shifting again gives 1100, where the leading term is
    // replaced by 011 to leave 111 for α^5; the same step on 1110 gives 101 for α^6.
    QTest::newRow("GF(8) α^3") << 3 << 3 << "011";
    QTest::newRow("GF(8) α^5") << 3 << 5 << "111";
    QTest::newRow("GF(8) α^6") << 3 << 6 << "101";
    QTest::newRow("GF(16) α^4") << 4 << 4 << "0011";
    QTest::newRow("GF(16) α^7") << 4 << 7 << "1011";
    QTest::newRow("GF(16) α^10") << 4 << 10 << "0111";
    QTest::newRow("GF(16) α^14") << 4 << 14 << "1001";
    QTest::newRow("GF(32) α^5") << 5 << 5 << "00101";
    QTest::newRow("GF(32) α^15") << 5 << 15 << "11111";
    QTest::newRow("GF(32) α^30") << 5 << 30 << "10010";
    QTest::newRow("GF(64) α^6") << 6 << 6 << "000011";
    QTest::newRow("GF(64) α^30") << 6 << 30 << "110011";
    QTest::newRow("GF(64) α^58") << 6 << 58 << "111111";
    QTest::newRow("GF(64) α^62") << 6 << 62 << "100001";
}

void TestGaloisField::handWrittenPowers()
{
    QFETCH(int, m);
    QFETCH(int, power);
    QFETCH(QString, binary);
    const std::optional<GaloisField> field = GaloisField::forDegree(m);
    QCOMPARE(QString::fromStdString(field->binaryForm(field->alphaPower(power))), binary);
}

// Every product, quotient and power of the field, against polynomials
// multiplied modulo m1(x).
void TestGaloisField::arithmeticAgreesWithPolynomials()
{
    QFETCH(int, m);
    QFETCH(QString, m1);
    const GaloisField field = *GaloisField::forDegree(m);
    const gf2::Poly modulus = gf2::fromBits(m1.toStdString());
    // One more than the order, because the loops below take in zero as well as the powers of α.
    const int size = field.order() + 1;
    for (GfElement a = 0; a < size; ++a) {
        const gf2::Poly pa = gf2::fromBits(field.binaryForm(a));
        for (GfElement b = 0; b < size; ++b) {
            const gf2::Poly pb = gf2::fromBits(field.binaryForm(b));
            const GfElement product = field.multiply(a, b);
            QCOMPARE(field.binaryForm(product),
                     gf2::toBits(gf2::remainder(gf2::multiply(pa, pb), modulus), m));
            // Division by zero is left out. With a = 0 the product is 0, and the quotient must be
            // 0 again.
            if (b != 0)
                QCOMPARE(field.divide(product, b), a);
        }
        // The loop starts at exponent 0, so a^0 must be 1 for each a, zero included.
        GfElement repeated = 1;
        // Goes past the order to check the wrap: in GF(8) a nonzero a gives a^7 = 1 and a^8 = a.
        for (int exponent = 0; exponent <= size; ++exponent) {
            QCOMPARE(field.power(a, exponent), repeated);
            repeated = field.multiply(repeated, a);
        }
    }
}

QTEST_APPLESS_MAIN(TestGaloisField)
#include "tst_galois_field.moc"
