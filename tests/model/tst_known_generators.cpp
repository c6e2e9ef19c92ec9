// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <numeric>
#include <set>
#include <string>

#include "model/any_code.h"
#include "model/bursts.h"
#include "model/known_generators.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

namespace {

// Returns the list's own entry, matched on the whole name, or nullptr when there is none, which
// the caller has to check before use.
const KnownGenerator *known(const QString &name)
{
    for (const KnownGenerator &g : knownGenerators())
        if (name == QLatin1String(g.name))
            return &g;
    return nullptr;
}

// Shifts the digits in from the highest power, so bit i ends as the coefficient of x^i: "10011"
// goes 1, 2, 4, 9, 19. A character other than '1' counts as 0.
GeneratorEntry::Polynomial polynomialOf(std::string_view bits)
{
    GeneratorEntry::Polynomial p = 0;
    for (char c : bits)
        p = (p << 1) | (c == '1' ? 1 : 0);
    return p;
}

} // namespace

class TestKnownGenerators : public QObject
{
    Q_OBJECT

private slots:
    void eachIsAGenerator_data();
    void eachIsAGenerator();
    void namedOnce();
    void fireCodesCorrectTheirBursts();
    void recognisesTheCatalogue_data();
    void recognisesTheCatalogue();
    void recognisesNothingElse();
    void eachIsFoundByItsPolynomial();
};

void TestKnownGenerators::eachIsAGenerator_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("degree");
    QTest::addColumn<qulonglong>("period"); // 0: not checked
    QTest::addColumn<int>("distance"); // at the period; 0: not checked
    QTest::newRow("CRC-4/ITU") << "CRC-4/ITU" << 4 << 15ULL << 0;
    QTest::newRow("CRC-5/USB") << "CRC-5/USB" << 5 << 31ULL << 0;
    QTest::newRow("CRC-6/ITU") << "CRC-6/ITU" << 6 << 63ULL << 0;
    QTest::newRow("CRC-7") << "CRC-7" << 7 << 127ULL << 0;
    // 127 is 2^7 - 1, not 2^8 - 1: this generator has the factor x + 1, and what is left of it has
    // degree 7. The same holds for CRC-16/ITU-T, with 32767 = 2^15 - 1.
    QTest::newRow("CRC-8/ITU-T") << "CRC-8/ITU-T" << 8 << 127ULL << 0;
    QTest::newRow("CRC-8/AUTOSAR") << "CRC-8/AUTOSAR" << 8 << 0ULL << 0;
    QTest::newRow("CRC-8/DARC") << "CRC-8/DARC" << 8 << 0ULL << 0;
    QTest::newRow("CRC-10") << "CRC-10" << 10 << 0ULL << 0;
    QTest::newRow("CRC-12") << "CRC-12" << 12 << 0ULL << 0;
    QTest::newRow("CRC-16/ITU-T") << "CRC-16/ITU-T" << 16 << 32767ULL << 0;
    // The period is 2^32 - 1, the longest that degree 32 allows.
    QTest::newRow("CRC-32") << "CRC-32" << 32 << 4294967295ULL << 0;
    QTest::newRow("Golay") << "Golay (23, 12)" << 11 << 23ULL << 7;
    QTest::newRow("BCH (15, 5)") << "BCH (15, 5)" << 10 << 15ULL << 7;
    QTest::newRow("BCH (31, 16)") << "BCH (31, 16)" << 15 << 31ULL << 7;
    QTest::newRow("Fire (21, 15)") << "Fire (21, 15)" << 6 << 21ULL << 4;
    QTest::newRow("Fire (35, 27)") << "Fire (35, 27)" << 8 << 35ULL << 4;
}

void TestKnownGenerators::eachIsAGenerator()
{
    QFETCH(QString, name);
    QFETCH(int, degree);
    QFETCH(qulonglong, period);
    QFETCH(int, distance);
    const KnownGenerator *g = known(name);
    QVERIFY(g);
    const GeneratorEntry::Result parsed = GeneratorEntry::parse(g->polynomial);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.degree(), degree);
    // Written back, the polynomial must give the list's own text, so an entry cannot carry leading
    // zeros or another notation.
    QCOMPARE(GeneratorEntry::toBits(parsed.polynomial), std::string(g->polynomial));
    // Of the rows above, CRC-32 alone passes degree 20; the next highest degree is 16.
    QCOMPARE(g->propertiesOnly, degree > 20);
    if (period != 0)
        QCOMPARE(AnyCode::period(parsed.polynomial), std::optional<std::uint64_t>(period));
    if (distance != 0) {
        // An entry whose distance is checked has its period as its length; the others have no
        // length of their own and hold 0.
        QCOMPARE(g->length, static_cast<int>(period));
        const std::optional<AnyCode::Weights> w = AnyCode::weights(parsed.polynomial, g->length);
        QVERIFY(w);
        QCOMPARE(w->minimumDistance(), distance);
    } else {
        QCOMPARE(g->length, 0);
    }
}

void TestKnownGenerators::namedOnce()
{
    std::set<std::string> names;
    std::set<std::string> polynomials;
    for (const KnownGenerator &g : knownGenerators()) {
        QVERIFY(names.insert(g.name).second);
        QVERIFY(polynomials.insert(g.polynomial).second);
    }
    // The same 16 entries have a row in eachIsAGenerator_data, so a new entry needs a row there as
    // well as a higher number here.
    QCOMPARE(names.size(), std::size_t{ 16 });
}

// A code that says it corrects bursts of length b is a Fire code,
// (x^(2b-1) + 1) p(x) with p(x) primitive of degree m >= b and 2b - 1 no
// multiple of 2^m - 1, at n = lcm(2b - 1, 2^m - 1); it corrects exactly those
// bursts, end-around too. No other generator of the list says so.
void TestKnownGenerators::fireCodesCorrectTheirBursts()
{
    int fire = 0;
    for (const KnownGenerator &known : knownGenerators()) {
        const int b = known.correctedBurst;
        if (b == 0)
            continue;
        // For Fire (21, 15), b = 2: dividing g by x^3 + 1 leaves x^3 + x + 1, so m = 3, its period
        // is 7 and n = lcm(3, 7) = 21.
        ++fire;
        const gf2::Poly g = gf2::fromBits(known.polynomial);
        const gf2::Poly factor = gf2::add(gf2::monomial(2 * b - 1), gf2::Poly{ 1 });
        const gf2::Division division = gf2::divide(g, factor);
        QVERIFY(division.remainder.empty());
        const int m = gf2::degree(division.quotient);
        QVERIFY(m >= b);
        const std::uint64_t period = (std::uint64_t{ 1 } << m) - 1;
        // A polynomial of degree m is primitive just when its period is 2^m - 1. The quotient goes
        // through its text, as the oracle keeps coefficients in a list and AnyCode takes them as
        // the bits of a number.
        QCOMPARE(AnyCode::period(polynomialOf(gf2::toBits(division.quotient))),
                 std::optional<std::uint64_t>(period));
        QVERIFY((2 * b - 1) % period != 0);
        QCOMPARE(static_cast<std::uint64_t>(known.length), std::lcm(std::uint64_t(2 * b - 1), period));
        const std::optional<Bursts::Correction> corrects =
                Bursts::correction(polynomialOf(known.polynomial), known.length);
        QVERIFY(corrects);
        QVERIFY(corrects->endAround);
        QCOMPARE(corrects->ability, b);
    }
    // Without this count the loop would pass unnoticed on a list whose entries had all lost their
    // burst length.
    QCOMPARE(fire, 2);
}

void TestKnownGenerators::recognisesTheCatalogue_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

void TestKnownGenerators::recognisesTheCatalogue()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const std::optional<CatalogueBch> found = recogniseCatalogueBch(polynomialOf(code.g), code.n());
    QVERIFY(found);
    // The brackets around the braces keep the macro from taking the commas inside as its own.
    QCOMPARE(*found, (CatalogueBch{ code.m, code.t, code.even }));
}

void TestKnownGenerators::recognisesNothingElse()
{
    // The Golay code, a catalogue generator at a length not its own, the
    // reciprocal of the catalogue's m4 t1 generator (not narrow sense in the
    // catalogue's field), and a shortened BCH code.
    QVERIFY(!recogniseCatalogueBch(polynomialOf("110001110101"), 23));
    // x^4 + x + 1 belongs to length 15, so 14 must be refused.
    QVERIFY(!recogniseCatalogueBch(polynomialOf("10011"), 14));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("11001"), 15));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("10100110111"), 13));
    // x^6 + x + 1 has period 63 and so divides x^126 + 1 too, yet 126 is two periods and not the
    // length of the catalogue's code.
    QVERIFY(!recogniseCatalogueBch(polynomialOf("1000011"), 63 * 2));
}

// A typed generator finds its own entry and no other; one symbol changed
// finds none (no two entries share a polynomial one flip apart).
void TestKnownGenerators::eachIsFoundByItsPolynomial()
{
    const std::span<const KnownGenerator> all = knownGenerators();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const GeneratorEntry::Polynomial g = polynomialOf(all[i].polynomial);
        QCOMPARE(knownGeneratorOf(g), std::optional<std::size_t>(i));
        // Flips the coefficient of x, leaving the degree and the constant term as they were.
        QCOMPARE(knownGeneratorOf(g ^ 2), std::optional<std::size_t>());
    }
    // Hexadecimal 0x107 and the bits 100000111 are one polynomial, x^8 + x^2 + x + 1, so both ways
    // of writing it must lead to the same answer.
    QCOMPARE(knownGeneratorOf(GeneratorEntry::parse("0x107").polynomial),
             knownGeneratorOf(polynomialOf("100000111")));
}

QTEST_APPLESS_MAIN(TestKnownGenerators)
#include "tst_known_generators.moc"
