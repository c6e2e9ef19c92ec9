// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <set>
#include <string>

#include "model/any_code.h"
#include "model/known_generators.h"
#include "support/catalogue_codes.h"

namespace {

const KnownGenerator *known(const QString &name)
{
    for (const KnownGenerator &g : knownGenerators())
        if (name == QLatin1String(g.name))
            return &g;
    return nullptr;
}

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
    void recognisesTheCatalogue_data();
    void recognisesTheCatalogue();
    void recognisesNothingElse();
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
    QTest::newRow("CRC-8/ITU-T") << "CRC-8/ITU-T" << 8 << 127ULL << 0;
    QTest::newRow("CRC-8/AUTOSAR") << "CRC-8/AUTOSAR" << 8 << 0ULL << 0;
    QTest::newRow("CRC-8/DARC") << "CRC-8/DARC" << 8 << 0ULL << 0;
    QTest::newRow("CRC-10") << "CRC-10" << 10 << 0ULL << 0;
    QTest::newRow("CRC-12") << "CRC-12" << 12 << 0ULL << 0;
    QTest::newRow("CRC-16/ITU-T") << "CRC-16/ITU-T" << 16 << 32767ULL << 0;
    QTest::newRow("CRC-32") << "CRC-32" << 32 << 4294967295ULL << 0;
    QTest::newRow("Golay") << "Golay (23, 12)" << 11 << 23ULL << 7;
    QTest::newRow("BCH (15, 5)") << "BCH (15, 5)" << 10 << 15ULL << 7;
    QTest::newRow("BCH (31, 16)") << "BCH (31, 16)" << 15 << 31ULL << 7;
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
    QCOMPARE(GeneratorEntry::toBits(parsed.polynomial), std::string(g->polynomial));
    QCOMPARE(g->propertiesOnly, degree > 20);
    if (period != 0)
        QCOMPARE(AnyCode::period(parsed.polynomial), std::optional<std::uint64_t>(period));
    if (distance != 0) {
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
    QCOMPARE(names.size(), std::size_t{ 14 });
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
    QCOMPARE(*found, (CatalogueBch{ code.m, code.t, code.even }));
}

void TestKnownGenerators::recognisesNothingElse()
{
    // The Golay code, a catalogue generator at a length not its own, the
    // reciprocal of the catalogue's m4 t1 generator (not narrow sense in the
    // catalogue's field), and a shortened BCH code.
    QVERIFY(!recogniseCatalogueBch(polynomialOf("110001110101"), 23));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("10011"), 14));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("11001"), 15));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("10100110111"), 13));
    QVERIFY(!recogniseCatalogueBch(polynomialOf("1000011"), 63 * 2));
}

QTEST_APPLESS_MAIN(TestKnownGenerators)
#include "tst_known_generators.moc"
