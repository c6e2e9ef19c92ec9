// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "model/any_code.h"
#include "model/weight_distribution.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

using AnyCode::Form;
using AnyCode::Polynomial;

// Lets a Form be stored in a column of test data, as shape_data() does. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(AnyCode::Form)

namespace {

Polynomial polynomialOf(std::string_view bits)
{
    // The highest power comes first in the text: "1011" becomes binary 1011, which is x^3 + x + 1,
    // with bit i as the coefficient of x^i. Any character other than '1' counts as 0.
    Polynomial p = 0;
    for (char c : bits)
        p = (p << 1) | (c == '1' ? 1 : 0);
    return p;
}

gf2::Poly oracleOf(Polynomial p)
{
    // The oracle keeps the coefficient of x^i at index i, so binary 1011 becomes { 1, 1, 0, 1 }.
    // All 64 bits are copied first and trim() then removes the zeros above the leading term.
    gf2::Poly poly;
    for (int i = 0; i < 64; ++i)
        poly.push_back(static_cast<std::uint8_t>((p >> i) & 1));
    gf2::trim(poly);
    return poly;
}

// x^e mod g by squaring, on the oracle's arithmetic.
gf2::Poly powerOfX(std::uint64_t e, const gf2::Poly &g)
{
    // The base runs through x, x^2, x^4 and so on, and the result takes those whose bit is set in
    // e: for e = 5 it is x times x^4. Reducing after every product keeps the polynomials below the
    // degree of g, so even exponents near 2^32 take few steps.
    gf2::Poly result{ 1 };
    gf2::Poly base = gf2::remainder(gf2::monomial(1), g);
    for (; e != 0; e >>= 1) {
        if (e & 1)
            result = gf2::remainder(gf2::multiply(result, base), g);
        base = gf2::remainder(gf2::multiply(base, base), g);
    }
    return result;
}

std::vector<std::uint64_t> primeFactors(std::uint64_t value)
{
    // Trial division with a shrinking value: 12 gives 2 and leaves 3, the loop stops as 3 * 3 > 3,
    // and the 3 left over is itself prime. Each prime is listed once whatever its power. The value
    // 1 has no primes and gives an empty list.
    std::vector<std::uint64_t> primes;
    for (std::uint64_t q = 2; q * q <= value; ++q)
        if (value % q == 0) {
            primes.push_back(q);
            while (value % q == 0)
                value /= q;
        }
    if (value > 1)
        primes.push_back(value);
    return primes;
}

// The least weight of a nonzero word u(x) g(x), deg u < k, summing every u
// afresh from the oracle's rows x^i g(x). Words of up to 64 symbols.
int bruteDistance(Polynomial g, int k)
{
    // Each row x^i g(x) is packed into one 64-bit word, so deg g + k may not go above 64. Adding
    // rows is then a plain XOR.
    std::vector<std::uint64_t> rows;
    for (int i = 0; i < k; ++i) {
        const gf2::Poly row = gf2::multiply(gf2::monomial(i), oracleOf(g));
        std::uint64_t word = 0;
        for (std::size_t j = 0; j < row.size(); ++j)
            word |= static_cast<std::uint64_t>(row[j]) << j;
        rows.push_back(word);
    }
    // No word of 64 symbols weighs more, so the first one tried can only keep or lower this start.
    // The loop begins at u = 1 because u = 0 gives the zero word, whose weight would always win.
    // For g = 1011 and k = 2 the words 1011, 10110 and 11101 weigh 3, 3 and 4, so the distance is
    // 3.
    int best = 64;
    for (std::uint64_t u = 1; u < (std::uint64_t{ 1 } << k); ++u) {
        std::uint64_t word = 0;
        for (int i = 0; i < k; ++i)
            if ((u >> i) & 1)
                word ^= rows[static_cast<std::size_t>(i)];
        best = std::min(best, std::popcount(word));
    }
    return best;
}

// Every word of a code of n <= 64 symbols counted by weight, the same way.
std::vector<std::uint64_t> bruteWeights(Polynomial g, int n)
{
    // The bracket is the number of the highest set bit, which is the degree: for 1011 it is 63 -
    // 60 = 3. A zero g has no such bit and must not be passed.
    const int k = n - (63 - std::countl_zero(g));
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(n) + 1, 0);
    // The products u(x) g(x) with deg u < k are all the code words, each met once, so the count
    // does not depend on how a message is encoded. It starts at u = 0, which gives the single word
    // of weight 0. The work doubles with each symbol of k.
    for (std::uint64_t u = 0; u < (std::uint64_t{ 1 } << k); ++u) {
        const gf2::Poly word = gf2::multiply(oracleOf(u), oracleOf(g));
        ++counts[static_cast<std::size_t>(std::count(word.begin(), word.end(), 1))];
    }
    return counts;
}

// Counts are compared as decimal text because those of long codes do not fit 64 bits. The two
// overloads bring the big numbers and the plain ones to the same form.
std::vector<std::string> decimal(const std::vector<BigCount> &counts)
{
    std::vector<std::string> text;
    for (const BigCount &c : counts)
        text.push_back(c.toString());
    return text;
}

std::vector<std::string> decimal(const std::vector<std::uint64_t> &counts)
{
    std::vector<std::string> text;
    for (std::uint64_t c : counts)
        text.push_back(std::to_string(c));
    return text;
}

struct Named
{
    const char *name;
    const char *bits;
};

// Generators of several kinds: primitive, with the factor x + 1, reducible,
// of low and of high weight.
constexpr Named kGenerators[] = {
    { "CRC-4/ITU", "10011" },
    { "CRC-5/USB", "100101" },
    { "CRC-6/ITU", "1000011" },
    { "CRC-7", "10001001" },
    { "CRC-8/ITU-T", "100000111" },
    { "CRC-8/AUTOSAR", "100101111" },
    { "CRC-8/DARC", "100111001" },
    { "CRC-10", "11000110011" },
    { "CRC-12", "1100000001111" },
    { "CRC-16/ITU-T", "10001000000100001" },
    { "CRC-16 0x1755B", "10111010101011011" },
    { "CRC-16/DNP", "10011110101100101" },
    { "Golay", "110001110101" },
    { "BCH (15, 5)", "10100110111" },
    { "BCH (31, 16)", "1000111110101111" },
    { "(x + 1)^3", "1111" },
    { "x^6 + 1", "1000001" },
    { "CRC-32", "100000100110000010001110110110111" },
};

// Serves several tests. The column must be called "bits", as generatorOfRow() fetches it by that
// name from the current row.
void addGeneratorRows()
{
    QTest::addColumn<QString>("bits");
    for (const Named &g : kGenerators)
        QTest::newRow(g.name) << QString::fromLatin1(g.bits);
}

Polynomial generatorOfRow()
{
    QFETCH(QString, bits);
    return polynomialOf(bits.toStdString());
}

} // namespace

class TestAnyCode : public QObject
{
    Q_OBJECT

private slots:
    void periodOfEverySmallGenerator();
    // Qt Test finds the rows of a test by its name with _data added. A test that shares its rows
    // with others therefore needs this small function of its own.
    void periodIsTheOrderOfX_data() { addGeneratorRows(); }
    void periodIsTheOrderOfX();
    void periodOfRandomGenerators();
    void shape_data();
    void shape();

    void golay();
    void sameAsTheCatalogue_data();
    void sameAsTheCatalogue();
    void catalogueDistanceAtItsLength_data() { sameAsTheCatalogue_data(); }
    void catalogueDistanceAtItsLength();
    void againstEnumeration_data();
    void againstEnumeration();
    void longCodeFromItsDual_data();
    void longCodeFromItsDual();
    void beyondTheEnumerationLimit();

    void distanceByLengthAgainstEnumeration_data() { addGeneratorRows(); }
    void distanceByLengthAgainstEnumeration();
    void publishedDistances_data();
    void publishedDistances();
};

// Every generator of degree 1 .. 9 with g(0) = 1, against the first n at which
// the oracle finds x^n mod g = 1.
void TestAnyCode::periodOfEverySmallGenerator()
{
    // Stepping by two from 3 keeps the constant term at 1, and stopping below 2^10 keeps the
    // degree at 9 or less. The constant term matters to the loop inside: without it no power of x
    // is ever 1 modulo g, and the loop would not end.
    for (Polynomial g = 3; g < (1U << 10); g += 2) {
        const gf2::Poly poly = oracleOf(g);
        gf2::Poly power{ 1 };
        std::uint64_t n = 0;
        do {
            // A zero put in front moves every coefficient one power up, which multiplies by x. For
            // g = 1011 the remainder comes back to 1 after 7 such steps.
            power.insert(power.begin(), 0);
            power = gf2::remainder(power, poly);
            ++n;
        } while (power != gf2::Poly{ 1 });
        QCOMPARE(AnyCode::period(g), std::optional<std::uint64_t>(n));
    }
}

// x^p = 1 and, for every prime q of p, x^(p/q) != 1: p is the order of x.
void TestAnyCode::periodIsTheOrderOfX()
{
    const Polynomial g = generatorOfRow();
    const std::optional<std::uint64_t> p = AnyCode::period(g);
    QVERIFY(p);
    const gf2::Poly poly = oracleOf(g);
    QCOMPARE(powerOfX(*p, poly), gf2::Poly{ 1 });
    // If the true order were a proper divisor of p, it would also divide p / q for some prime q of
    // p, and that power would be 1. Testing the primes is therefore enough; for p = 15 the
    // exponents tried are 5 and 3. For p = 1 there is nothing to try.
    for (std::uint64_t q : primeFactors(*p))
        QVERIFY(powerOfX(*p / q, poly) != gf2::Poly{ 1 });
}

void TestAnyCode::periodOfRandomGenerators()
{
    // The seed is fixed, so a failure comes back on the next run with the same generators.
    std::mt19937_64 random(3);
    for (int round = 0; round < 200; ++round) {
        // Degrees run from 10 to 32 and start again, so 200 rounds meet each of the 23 degrees at
        // least eight times.
        const int degree = 10 + round % 23;
        // The top bit fixes the degree, the mask keeps the random part below it, and the last 1
        // sets the constant term, without which there is no period.
        const Polynomial g =
                (Polynomial{ 1 } << degree) | (random() & ((Polynomial{ 1 } << degree) - 1)) | 1;
        const std::optional<std::uint64_t> p = AnyCode::period(g);
        // Powers of x run through nonzero remainders, and there are 2^degree - 1 of these, so a
        // period can never reach 2^degree.
        QVERIFY(p && *p < (std::uint64_t{ 1 } << degree));
        const gf2::Poly poly = oracleOf(g);
        QCOMPARE(powerOfX(*p, poly), gf2::Poly{ 1 });
        for (std::uint64_t q : primeFactors(*p))
            QVERIFY(powerOfX(*p / q, poly) != gf2::Poly{ 1 });
    }
    // Three generators with no answer: x has a zero constant term, 1 has degree 0, and x^33 + 1 is
    // one degree above the largest drawn in the loop.
    QVERIFY(!AnyCode::period(0b10));
    QVERIFY(!AnyCode::period(1));
    QVERIFY(!AnyCode::period(Polynomial{ 1 } << 33 | 1));
}

void TestAnyCode::shape_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qulonglong>("period");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("k");
    // In the rows marked false, the period, form and k are fillers that shape() does not read.
    QTest::newRow("Hamming at its period") << "1011" << 7 << true << 7ULL << Form::Cyclic << 4;
    QTest::newRow("Hamming shortened") << "1011" << 5 << true << 7ULL << Form::Shortened << 2;
    // Since g(x) divides x^7 + 1, it also divides x^14 + 1, so a multiple of the period is cyclic
    // again, with k = 14 - 3 = 11. The length 9 in the next row lies past the period without being
    // a multiple of it.
    QTest::newRow("Hamming at twice its period") << "1011" << 14 << true << 7ULL << Form::Cyclic << 11;
    QTest::newRow("Hamming beyond its period")
            << "1011" << 9 << true << 7ULL << Form::BeyondPeriod << 6;
    QTest::newRow("CRC-16/ITU-T shortened")
            << "10001000000100001" << 4112 << true << 32767ULL << Form::Shortened << 4096;
    QTest::newRow("x^6 + 1 at 12") << "1000001" << 12 << true << 6ULL << Form::Cyclic << 6;
    // The length must exceed the degree: at n = 3 the generator 1011 would leave k = 0.
    QTest::newRow("n = deg") << "1011" << 3 << false << 0ULL << Form::Cyclic << 0;
    QTest::newRow("n above the limit") << "1011" << 4129 << false << 0ULL << Form::Cyclic << 0;
    QTest::newRow("zero constant term") << "1010" << 7 << false << 0ULL << Form::Cyclic << 0;
}

void TestAnyCode::shape()
{
    QFETCH(QString, bits);
    QFETCH(int, n);
    QFETCH(bool, valid);
    const std::optional<AnyCode::Shape> s = AnyCode::shape(polynomialOf(bits.toStdString()), n);
    QCOMPARE(s.has_value(), valid);
    // With no shape there is nothing to dereference, so the rows of refused input end here.
    if (!valid)
        return;
    QFETCH(qulonglong, period);
    QFETCH(Form, form);
    QFETCH(int, k);
    QCOMPARE(s->period, period);
    QCOMPARE(s->form, form);
    QCOMPARE(s->k, k);
    QCOMPARE(s->n, n);
    QCOMPARE(s->degree, bits.size() - 1);
}

void TestAnyCode::golay()
{
    // The second generator is the first one read backwards. Reversing every word keeps its weight,
    // so both codes must give the same counts.
    for (const char *g : { "110001110101", "101011100011" }) {
        const std::optional<AnyCode::Weights> w = AnyCode::weights(polynomialOf(g), 23);
        QVERIFY(w);
        std::vector<std::uint64_t> expected(24, 0);
        // The counts are symmetric because adding the word of 23 ones turns weight w into 23 - w.
        // They add up to 2 * (1 + 253 + 506 + 1288) = 4096 = 2^12, which agrees with k = 23 - 11 =
        // 12.
        expected[0] = expected[23] = 1;
        expected[7] = expected[16] = 253;
        expected[8] = expected[15] = 506;
        expected[11] = expected[12] = 1288;
        QCOMPARE(decimal(w->counts), decimal(expected));
        QCOMPARE(w->minimumDistance(), 7);
        QCOMPARE(w->k, 12);
    }
}

void TestAnyCode::sameAsTheCatalogue_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// The catalogue's codes give the counts and P_ud the catalogue's own
// distribution gives.
void TestAnyCode::sameAsTheCatalogue()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const std::optional<WeightDistribution> expected = weightDistribution(code.n(), code.g);
    const std::optional<AnyCode::Weights> w = AnyCode::weights(polynomialOf(code.g), code.n());
    // Both answers are optional, so they are checked before anything is read from them.
    QVERIFY(expected && w);
    QCOMPARE(decimal(w->counts), decimal(expected->counts));
    QCOMPARE(w->minimumDistance(), code.dmin());
    // The probabilities lie on both sides of one half, and the smallest makes the result tiny.
    // QCOMPARE allows doubles a small relative difference, so rounding in the last digits does not
    // fail the test.
    for (double p : { 1e-6, 1e-3, 0.1, 0.5, 0.9 })
        QCOMPARE(w->undetectedErrorProbability(p), expected->undetectedErrorProbability(p));
}

// The distance table at a catalogue code's own k, and the form at its n.
void TestAnyCode::catalogueDistanceAtItsLength()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const Polynomial g = polynomialOf(code.g);
    const std::optional<AnyCode::DistanceByLength> table = AnyCode::distanceByLength(g);
    // The table must reach as far as this code's k before it may be asked for the distance there.
    QVERIFY(table && table->maxMessage >= code.k());
    // The table counts distances no higher than 6, so a code with dmin = 7 must show 6.
    QCOMPARE(table->distanceAt(code.k()), std::min(6, code.dmin()));
    const std::optional<AnyCode::Shape> s = AnyCode::shape(g, code.n());
    QVERIFY(s);
    QCOMPARE(s->form, Form::Cyclic);
    QCOMPARE(s->k, code.k());
}

void TestAnyCode::againstEnumeration_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("n");
    // The code side (k <= n - k) and the dual side, shortened and beyond the
    // period, up to the 64 symbols the enumeration of the test takes.
    QTest::newRow("CRC-8/ITU-T, n = 20") << "100000111" << 20;
    QTest::newRow("CRC-8/ITU-T, n = 16") << "100000111" << 16;
    QTest::newRow("CRC-4/ITU, n = 18 (beyond the period)") << "10011" << 18;
    QTest::newRow("CRC-16/DNP, n = 30") << "10011110101100101" << 30;
    QTest::newRow("x^6 + 1, n = 20") << "1000001" << 20;
    QTest::newRow("(x + 1)^3, n = 18") << "1111" << 18;
    QTest::newRow("CRC-32, n = 46") << "100000100110000010001110110110111" << 46;
    QTest::newRow("x + 1, n = 15") << "11" << 15;
}

void TestAnyCode::againstEnumeration()
{
    QFETCH(QString, bits);
    QFETCH(int, n);
    const Polynomial g = polynomialOf(bits.toStdString());
    const std::optional<AnyCode::Weights> w = AnyCode::weights(g, n);
    QVERIFY(w);
    QCOMPARE(decimal(w->counts), decimal(bruteWeights(g, n)));
}

void TestAnyCode::longCodeFromItsDual_data()
{
    QTest::addColumn<int>("n");
    // Weight 4 is left out at n = 300 because of the time: there are about 331 million sets of
    // four positions, against about 3.9 million at n = 100.
    QTest::addColumn<int>("weight"); // counted up to
    QTest::addColumn<QString>("total");
    QTest::newRow("n = 100, the dual's words written out")
            << 100 << 4 << "4951760157141521099596496896"; // 2^92
    QTest::newRow("n = 300, the dual's weights by the transform")
            << 300
            << 3 << "7957171782556586274486115970349133441607298412757563479047423630290551952200534008528896"; // 2^292
}

// A long code of CRC-8/ITU-T, from its dual of 2^8 words: every count in
// multiword and big-number arithmetic. Its words number 2^k, and those of the
// lowest weights are counted here directly from the oracle's x^i mod g.
void TestAnyCode::longCodeFromItsDual()
{
    QFETCH(int, n);
    QFETCH(int, weight);
    QFETCH(QString, total);
    const Polynomial g = polynomialOf("100000111");
    const std::optional<AnyCode::Weights> w = AnyCode::weights(g, n);
    QVERIFY(w);
    // Every word has exactly one weight, so the counts must add up to 2^k: with n = 100 and 8
    // check symbols that is 2^92. The sum catches an error at the high weights, which are not
    // counted one by one below.
    BigCount sum;
    for (const BigCount &c : w->counts)
        sum += c;
    QCOMPARE(QString::fromStdString(sum.toString()), total);
    std::vector<std::uint64_t> column;
    // Entry i is x^i mod g packed into bits. A word with ones at a set of positions is a code word
    // exactly when the XOR of their entries is zero, so words of low weight can be counted without
    // listing the code.
    for (int i = 0; i < n; ++i) {
        const gf2::Poly r = gf2::remainder(gf2::monomial(i), oracleOf(g));
        std::uint64_t value = 0;
        for (std::size_t j = 0; j < r.size(); ++j)
            value |= static_cast<std::uint64_t>(r[j]) << j;
        column.push_back(value);
    }
    // The zero word is the single one of weight 0. Weight 1 stays at 0 because g(x) has a constant
    // term and more than one term, so it divides no power of x.
    std::uint64_t low[5] = { 1, 0, 0, 0, 0 };
    // The positions are taken in rising order, so each set of two, three or four is counted once.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            low[2] += (column[a] ^ column[b]) == 0;
            for (int c = b + 1; c < n; ++c) {
                low[3] += (column[a] ^ column[b] ^ column[c]) == 0;
                // The condition on weight switches this loop off when the row stops at 3. low[4]
                // is then left at 0, and the comparison below does not reach it.
                for (int d = c + 1; d < n && weight >= 4; ++d)
                    low[4] += (column[a] ^ column[b] ^ column[c] ^ column[d]) == 0;
            }
        }
    for (int v = 0; v <= weight; ++v)
        QCOMPARE(w->counts[static_cast<std::size_t>(v)].toString(), std::to_string(low[v]));
    QCOMPARE(w->counts[1].toString(), std::string("0"));
}

void TestAnyCode::beyondTheEnumerationLimit()
{
    const Polynomial crc32 = polynomialOf("100000100110000010001110110110111");
    // An enumeration can run over the code or over its dual, and here both are too large. At n =
    // 56 the code side is down to k = 24 and is accepted; at n = 57 it is 25 and refused again, so
    // the limit lies between the two.
    QVERIFY(!AnyCode::weights(crc32, 100)); // k = 68, n - k = 32
    QVERIFY(AnyCode::weights(crc32, 56)); // k = 24
    QVERIFY(!AnyCode::weights(crc32, 57));
}

// At every message length up to 14 symbols, the distance the table gives is
// the least weight of every nonzero code word summed afresh (capped at 6).
void TestAnyCode::distanceByLengthAgainstEnumeration()
{
    const Polynomial g = generatorOfRow();
    const std::optional<AnyCode::DistanceByLength> table = AnyCode::distanceByLength(g);
    QVERIFY(table);
    const int degree = 63 - std::countl_zero(g);
    QCOMPARE(table->degree, degree);
    // The distance is recomputed from 2^k words for every k, so 14 bounds the work. The term 64 -
    // degree keeps the words within the 64 bits bruteDistance() has, and maxMessage keeps to
    // lengths the table answers for.
    const int top = std::min(table->maxMessage, std::min(14, 64 - degree));
    for (int k = 1; k <= top; ++k)
        QCOMPARE(table->distanceAt(k), std::min(6, bruteDistance(g, k)));
    // longest[d - 3] is the largest k at which the distance is still at least d. The words of a
    // shorter message are also words of a longer one, so the distance cannot rise with k, and
    // checking the two sides of the border is enough.
    for (int d = 3; d <= 6; ++d) {
        const int longest = table->longest[static_cast<std::size_t>(d - 3)];
        QVERIFY(longest >= 0 && longest <= table->maxMessage);
        // A value of 0 means that no message length reaches this distance, so there is no k to ask
        // about.
        if (longest >= 1)
            QVERIFY(table->distanceAt(longest) >= d);
        // When the border is the end of the table, there is no next length to look up.
        if (longest < table->maxMessage)
            QVERIFY(table->distanceAt(longest + 1) < d);
    }
}

void TestAnyCode::publishedDistances_data()
{
    QTest::addColumn<QString>("bits");
    // Distance 3 needs different nonzero remainders at all positions, and r check symbols have 2^r
    // - 1 of them. The short rows end there: 255 - 8 = 247, 7 - 3 = 4, and 1 - 1 = 0 for x + 1.
    // The longer generators stop at 4096.
    QTest::addColumn<int>("maxMessage");
    QTest::addColumn<int>("three");
    QTest::addColumn<int>("four");
    QTest::addColumn<int>("five");
    QTest::addColumn<int>("six");
    // The longest message at each distance as tables of CRCs publish them;
    // 4,096 stands for "the whole range and beyond".
    QTest::newRow("CRC-8/ITU-T") << "100000111" << 247 << 119 << 119 << 0 << 0;
    // This generator has five ones, an odd number, and its limits for distances 3 and 4 differ,
    // 247 and 15. An even number of ones, as in the row above, means a factor x + 1: all words
    // then have even weight, so a distance of at least 3 is already 4 and the two limits are
    // equal.
    QTest::newRow("CRC-8 0x14D") << "101001101" << 247 << 247 << 15 << 6 << 0;
    QTest::newRow("CRC-16/ITU-T") << "10001000000100001" << 4096 << 4096 << 4096 << 0 << 0;
    QTest::newRow("CRC-16/DNP") << "10011110101100101" << 4096 << 135 << 135 << 135 << 135;
    QTest::newRow("CRC-32") << "100000100110000010001110110110111" << 4096 << 4096 << 4096 << 2974
                            << 268;
    // The Hamming code: distance 3 up to its length, 2 after it.
    QTest::newRow("Hamming (7, 4)") << "1011" << 4 << 4 << 0 << 0 << 0;
    QTest::newRow("x + 1") << "11" << 0 << 0 << 0 << 0 << 0;
}

void TestAnyCode::publishedDistances()
{
    QFETCH(QString, bits);
    QFETCH(int, maxMessage);
    const std::optional<AnyCode::DistanceByLength> table =
            AnyCode::distanceByLength(polynomialOf(bits.toStdString()));
    QVERIFY(table);
    QCOMPARE(table->maxMessage, maxMessage);
    // The array starts at distance 3, so index 0 belongs to "three" and index 3 to "six".
    QTEST(table->longest[0], "three");
    QTEST(table->longest[1], "four");
    QTEST(table->longest[2], "five");
    QTEST(table->longest[3], "six");
}

// Nothing here needs an event loop or an application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestAnyCode)
#include "tst_any_code.moc"
