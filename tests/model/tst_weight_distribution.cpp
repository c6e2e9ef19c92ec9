// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/weight_distribution.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

Q_DECLARE_METATYPE(std::vector<std::uint64_t>)

namespace {

using Counts = std::vector<std::uint64_t>;

std::uint64_t wordOf(const gf2::Poly &p)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i])
            word |= std::uint64_t{ 1 } << i;
    return word;
}

// Every code word u(x) g(x), u of degree below k, counted by weight: the rows
// x^i g(x) come from the oracle's product, and each u is summed afresh.
Counts bruteForce(const CatalogueCode &code)
{
    const gf2::Poly g = gf2::fromBits(code.g);
    std::vector<std::uint64_t> rows;
    for (int i = 0; i < code.k(); ++i)
        rows.push_back(wordOf(gf2::multiply(gf2::monomial(i), g)));
    Counts counts(code.n() + 1, 0);
    for (std::uint64_t u = 0; u < (std::uint64_t{ 1 } << code.k()); ++u) {
        std::uint64_t word = 0;
        for (int i = 0; i < code.k(); ++i)
            if ((u >> i) & 1)
                word ^= rows[i];
        ++counts[std::popcount(word)];
    }
    return counts;
}

WeightDistribution of(const CatalogueCode &code)
{
    const std::optional<WeightDistribution> d = weightDistribution(code.n(), code.g);
    if (!d)
        qFatal("no distribution for %s", code.name);
    return *d;
}

// The Hamming code of length n = 2^m - 1: A(z) = ((1 + z)^n + n (1 - z)(1 - z^2)^((n-1)/2)) / (n + 1).
Counts hamming(int n)
{
    std::vector<std::int64_t> left(n + 1, 0);
    left[0] = 1;
    for (int i = 0; i < n; ++i)
        for (int w = i + 1; w >= 1; --w)
            left[w] += left[w - 1];
    std::vector<std::int64_t> right(n + 1, 0);
    right[0] = n;
    right[1] = -n;
    for (int i = 0; i < (n - 1) / 2; ++i)
        for (int w = n; w >= 2; --w)
            right[w] -= right[w - 2];
    Counts counts(n + 1);
    for (int w = 0; w <= n; ++w)
        counts[w] = static_cast<std::uint64_t>((left[w] + right[w]) / (n + 1));
    return counts;
}

void addCatalogueRows()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

const CatalogueCode &codeOfRow()
{
    QFETCH(QString, name);
    return catalogueCode(name.toStdString());
}

} // namespace

class TestWeightDistribution : public QObject
{
    Q_OBJECT

private slots:
    void oracleHammingFormula();

    void againstEnumeration_data();
    void againstEnumeration();
    void wholeCatalogue_data() { addCatalogueRows(); }
    void wholeCatalogue();
    void extraRootKeepsTheEvenWords_data();
    void extraRootKeepsTheEvenWords();
    void writtenOut_data();
    void writtenOut();
    void notACyclicCode_data();
    void notACyclicCode();

    void undetectedProbability_data() { addCatalogueRows(); }
    void undetectedProbability();
};

// The formula the n = 63 check relies on gives the (7,4) code's known counts.
void TestWeightDistribution::oracleHammingFormula()
{
    QCOMPARE(hamming(7), (Counts{ 1, 0, 0, 7, 7, 0, 0, 1 }));
}

void TestWeightDistribution::againstEnumeration_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.k() <= 21)
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// Both routes: codes with k <= n - k are enumerated, the others come from
// their duals, (7,4) and (31,21) among them.
void TestWeightDistribution::againstEnumeration()
{
    const CatalogueCode &code = codeOfRow();
    QCOMPARE(of(code).counts, bruteForce(code));
}

void TestWeightDistribution::wholeCatalogue()
{
    const CatalogueCode &code = codeOfRow();
    const WeightDistribution d = of(code);
    QCOMPARE(d.n, code.n());
    QCOMPARE(d.k, code.k());
    QCOMPARE(d.counts.size(), std::size_t(code.n() + 1));
    QCOMPARE(d.counts[0], std::uint64_t{ 1 });
    std::uint64_t total = 0;
    for (std::uint64_t count : d.counts)
        total += count;
    QCOMPARE(total, std::uint64_t{ 1 } << code.k());

    // The all-ones word (x^n - 1)/(x - 1) is a code word unless g has the root 1.
    const bool allOnes = gf2::divides(gf2::fromBits(code.g),
                                      gf2::divide(gf2::xPowerMinusOne(code.n()), { 1, 1 }).quotient);
    QCOMPARE(allOnes, !code.even);
    QCOMPARE(d.counts[code.n()], std::uint64_t{ allOnes ? 1U : 0U });
    // Adding the all-ones word maps weight w onto n - w.
    if (allOnes)
        for (int w = 0; w <= code.n(); ++w)
            QCOMPARE(d.counts[w], d.counts[code.n() - w]);

    QVERIFY2(d.minimumDistance() >= code.dmin(), "lighter than the designed distance");
    QVERIFY(d.counts[d.minimumDistance()] > 0);
}

void TestWeightDistribution::extraRootKeepsTheEvenWords_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.even)
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// g(x)(x + 1) generates the words of the plain code of even weight: an
// independent check of the codes too long to enumerate.
void TestWeightDistribution::extraRootKeepsTheEvenWords()
{
    const CatalogueCode &extended = codeOfRow();
    const WeightDistribution plain = of(catalogueCode(extended.m, extended.t, false));
    const WeightDistribution even = of(extended);
    for (int w = 0; w <= extended.n(); ++w)
        QCOMPARE(even.counts[w], w % 2 == 0 ? plain.counts[w] : 0);
}

void TestWeightDistribution::writtenOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Counts>("counts");
    QTest::newRow("(7,4)") << "m3 t1" << Counts{ 1, 0, 0, 7, 7, 0, 0, 1 };
    QTest::newRow("(15,7)") << "m4 t2"
                            << Counts{ 1, 0, 0, 0, 0, 18, 30, 15, 15, 30, 18, 0, 0, 0, 0, 1 };
    QTest::newRow("(3,1)") << "m2 t1" << Counts{ 1, 0, 0, 1 };
    QTest::newRow("(15,11) Hamming") << "m4 t1" << hamming(15);
    QTest::newRow("(31,26) Hamming") << "m5 t1" << hamming(31);
    QTest::newRow("(63,57) Hamming") << "m6 t1" << hamming(63);
}

void TestWeightDistribution::writtenOut()
{
    QFETCH(QString, name);
    QFETCH(Counts, counts);
    QCOMPARE(of(catalogueCode(name.toStdString())).counts, counts);
}

void TestWeightDistribution::notACyclicCode_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("g");
    QTest::newRow("g does not divide x^n - 1") << 15 << "1011";
    QTest::newRow("leading zero") << 7 << "01011";
    QTest::newRow("not bits") << 7 << "10x1";
    QTest::newRow("empty g") << 7 << "";
    QTest::newRow("length 64") << 64 << "11";
    QTest::newRow("length 0") << 0 << "1";
    QTest::newRow("g longer than x^n - 1") << 3 << "110011";
}

void TestWeightDistribution::notACyclicCode()
{
    QFETCH(int, n);
    QFETCH(QString, g);
    QVERIFY(!weightDistribution(n, g.toStdString()));
}

// At p = 1/2 every error pattern is equally likely: (2^k - 1) of the 2^n
// escape. For small p the lightest words decide: P_ud is within a hair of
// A_d p^d (1 - p)^(n - d) even at p = 10^-6, where a sum that subtracts from 1
// would have nothing left.
void TestWeightDistribution::undetectedProbability()
{
    const CatalogueCode &code = codeOfRow();
    const WeightDistribution d = of(code);
    const int n = code.n();
    const double half = (std::ldexp(1.0, code.k()) - 1) / std::ldexp(1.0, n);
    QVERIFY(std::abs(d.undetectedErrorProbability(0.5) / half - 1) < 1e-12);
    QCOMPARE(d.undetectedErrorProbability(0), 0.0);

    const double p = 1e-6;
    const int dmin = d.minimumDistance();
    const double leading =
            static_cast<double>(d.counts[dmin]) * std::pow(p, dmin) * std::pow(1 - p, n - dmin);
    const double value = d.undetectedErrorProbability(p);
    QVERIFY(value > 0);
    QVERIFY2(std::abs(value / leading - 1) < 1e-3, qPrintable(QString::number(value)));
}

QTEST_APPLESS_MAIN(TestWeightDistribution)
#include "tst_weight_distribution.moc"
