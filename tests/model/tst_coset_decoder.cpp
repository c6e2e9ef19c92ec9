// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "model/bch_correction.h"
#include "model/coset_decoder.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

namespace {

// Checks that the coset decoder returns the sent word, and that its error leaders are the lightest
// possible, by enumerating errors instead of sampling them where the code is small enough. A word
// is encoded with the gf2 oracle, damaged by `flipped` at positions from `everyPattern`, and
// handed to `correct`, whose result is compared with the sent word, with a second decoder or with
// a brute-force search. Words are strings with the highest power of x first, while `create` takes
// the generator packed into an integer. Random words come from fixed seeds, so a failure repeats.
GeneratorEntry::Polynomial polynomialOf(std::string_view bits)
{
    // The shift comes before the new symbol, so the first character ends as the highest power:
    // "1011" passes through 1, 2 and 5 to 11, which is x^3 + x + 1.
    GeneratorEntry::Polynomial p = 0;
    for (char c : bits)
        p = (p << 1) | (c == '1' ? 1 : 0);
    return p;
}

// Draws one number per symbol and keeps its lowest bit. The generator is taken by reference, so
// successive calls go on in the same sequence and give fresh words.
std::string randomBits(std::mt19937_64 &random, int length)
{
    std::string bits;
    for (int i = 0; i < length; ++i)
        bits += random() & 1 ? '1' : '0';
    return bits;
}

// Calls `use` with every set of up to `weight` positions out of n.
template<typename Use>
void everyPattern(int n, int weight, std::vector<int> &positions, int from, Use use)
{
    // Called before the set grows, so the empty set, a word without errors, is covered too. With n
    // = 3 and weight 2 the order is {}, {0}, {0,1}, {0,2}, {1}, {1,2}, {2}.
    use(positions);
    if (static_cast<int>(positions.size()) == weight)
        return;
    for (int p = from; p < n; ++p) {
        positions.push_back(p);
        // Starting again at p + 1 keeps the positions increasing, so no set comes up twice in
        // another order.
        everyPattern(n, weight, positions, p + 1, use);
        // Takes p out again, so the shared vector is as it was before the next position is tried.
        positions.pop_back();
    }
}

// Works on its own copy of the word. Each position must lie inside it, and a position listed twice
// would flip back.
std::string flipped(std::string word, const std::vector<int> &positions)
{
    for (int p : positions)
        word[static_cast<std::size_t>(p)] = word[static_cast<std::size_t>(p)] == '1' ? '0' : '1';
    return word;
}

} // namespace

class TestCosetDecoder : public QObject
{
    Q_OBJECT

private slots:
    void golayCorrectsEveryThreeErrors();
    void golayIsPerfect();
    void agreesWithBerlekampMassey_data();
    void agreesWithBerlekampMassey();
    void leaderIsTheNearestError();
    void refused();
};

void TestCosetDecoder::golayCorrectsEveryThreeErrors()
{
    const std::string g = "110001110101";
    const std::optional<CosetDecoder> decoder = CosetDecoder::create(polynomialOf(g), 23);
    QVERIFY(decoder);
    std::mt19937_64 random(23);
    for (int round = 0; round < 4; ++round) {
        // Round 0 sends the zero word, the other three a random one: 12 information symbols and
        // the 11 check symbols of g(x) make the 23.
        const std::string sent =
                gf2::encode(round == 0 ? std::string(12, '0') : randomBits(random, 12), g);
        int patterns = 0;
        std::vector<int> positions;
        everyPattern(23, 3, positions, 0, [&](const std::vector<int> &errors) {
            const std::optional<CosetDecoder::TextCorrection> c =
                    decoder->correct(flipped(sent, errors));
            QVERIFY(c);
            QCOMPARE(c->corrected, sent);
            // The leader is the error itself, written as a word with ones at the flipped
            // positions.
            QCOMPARE(c->leader, flipped(std::string(23, '0'), errors));
            ++patterns;
        });
        // The patterns of weight 0 to 3 among 23 positions are 2048 = 2^11, one for each syndrome.
        // A pattern that fails a check above is not counted.
        QCOMPARE(patterns, 1 + 23 + 253 + 1771);
    }
}

// Every one of the 2^11 syndromes has a leader of weight up to 3, as many of
// each weight as there are patterns of it.
void TestCosetDecoder::golayIsPerfect()
{
    const std::optional<CosetDecoder> decoder = CosetDecoder::create(polynomialOf("110001110101"), 23);
    QVERIFY(decoder);
    std::vector<int> byWeight(24, 0);
    for (CosetDecoder::Word s = 0; s < (1U << 11); ++s) {
        const CosetDecoder::Word leader = decoder->leader(s);
        ++byWeight[static_cast<std::size_t>(std::popcount(leader))];
        // A leader must lie in the coset it stands for. This also makes the leaders of different
        // syndromes different words.
        QCOMPARE(decoder->syndrome(leader), s);
    }
    // The first four counts add up to 2048, the number of syndromes, so no leader is left over for
    // a weight above 3.
    QCOMPARE(std::vector<int>(byWeight.begin(), byWeight.begin() + 5),
             (std::vector<int>{ 1, 23, 253, 1771, 0 }));
}

// The name is both the row's label and its data, as the test looks the code up again by it. Codes
// with m = 2 and `even` set get no row.
void TestCosetDecoder::agreesWithBerlekampMassey_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (!(code.m == 2 && code.even))
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// Every pattern of up to t errors on a code word of each of the catalogue's
// codes: both decoders give back the sent word.
void TestCosetDecoder::agreesWithBerlekampMassey()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const std::optional<BchDecoder> bch = BchDecoder::create(code.m, code.t, code.even);
    const std::optional<CosetDecoder> coset = CosetDecoder::create(polynomialOf(code.g), code.n());
    QVERIFY(bch && coset);
    // A seed made from n and t, such as 152 for n = 15 and t = 2, keeps the word of a code the
    // same from run to run.
    std::mt19937_64 random(static_cast<std::uint64_t>(code.n() * 10 + code.t));
    const std::string sent = gf2::encode(randomBits(random, code.k()), code.g);
    std::vector<int> positions;
    // The number of words grows quickly with t: n = 63 and t = 3 make 1 + 63 + 1953 + 39711 =
    // 41728 of them, each decoded twice.
    everyPattern(code.n(), code.t, positions, 0, [&](const std::vector<int> &errors) {
        const std::string received = flipped(sent, errors);
        const std::optional<CorrectionRun> run = bch->correct(received);
        const std::optional<CosetDecoder::TextCorrection> c = coset->correct(received);
        QVERIFY(run && c);
        QCOMPARE(run->corrected, sent);
        QCOMPARE(c->corrected, run->corrected);
    });
}

// On a shortened code the leader's weight is the distance from the received
// word to the nearest of all 2^k code words, found by trying each.
void TestCosetDecoder::leaderIsTheNearestError()
{
    const std::string g = "100000111";
    const int n = 20;
    const int k = 12;
    const std::optional<CosetDecoder> decoder = CosetDecoder::create(polynomialOf(g), n);
    QVERIFY(decoder);
    std::vector<std::string> words;
    // Counts through all 4096 information words, highest bit first, so u = 5 becomes 000000000101.
    for (int u = 0; u < (1 << k); ++u) {
        std::string info;
        for (int i = k - 1; i >= 0; --i)
            info += (u >> i) & 1 ? '1' : '0';
        words.push_back(gf2::encode(info, g));
    }
    std::mt19937_64 random(8);
    for (int round = 0; round < 300; ++round) {
        // Any 20 symbols will do here, not a code word with a few errors, so words far from the
        // code are tried as well.
        const std::string received = randomBits(random, n);
        // No distance can exceed n, so this start never hides a nearer word.
        int nearest = n;
        for (const std::string &word : words) {
            int distance = 0;
            for (int i = 0; i < n; ++i)
                distance += word[static_cast<std::size_t>(i)] != received[static_cast<std::size_t>(i)];
            nearest = std::min(nearest, distance);
        }
        const std::optional<CosetDecoder::TextCorrection> c = decoder->correct(received);
        QVERIFY(c);
        QCOMPARE(static_cast<int>(std::count(c->leader.begin(), c->leader.end(), '1')), nearest);
        // Several code words can be equally near, so the test asks for some code word and does not
        // insist on a particular one.
        QVERIFY(std::find(words.begin(), words.end(), c->corrected) != words.end());
        QCOMPARE(c->syndrome, gf2::toBits(gf2::remainder(gf2::fromBits(received), gf2::fromBits(g)), 8));
    }
}

void TestCosetDecoder::refused()
{
    // Length 63 is accepted further down with 20 check symbols, so here it is the degree that is
    // refused.
    QVERIFY(!CosetDecoder::create(polynomialOf("100000100110000010001110110110111"),
                                  63)); // 32 check symbols
    QVERIFY(!CosetDecoder::create(polynomialOf("100000111"), 64));
    // A length equal to the degree leaves no information symbol.
    QVERIFY(!CosetDecoder::create(polynomialOf("100000111"), 8));
    // The last symbol is 0, so g(x) has no constant term and x divides it.
    QVERIFY(!CosetDecoder::create(polynomialOf("100000110"), 20));
    QVERIFY(CosetDecoder::create(polynomialOf("100000000000000000001"), 63)); // 20 check symbols
    const std::optional<CosetDecoder> decoder = CosetDecoder::create(polynomialOf("1011"), 7);
    QVERIFY(decoder);
    // The first text has 3 symbols where the code needs 7; the next has the right length but a
    // letter among its symbols.
    QVERIFY(!decoder->correct(std::string_view("101")));
    QVERIFY(!decoder->correct(std::string_view("10110a1")));
}

QTEST_APPLESS_MAIN(TestCosetDecoder)
#include "tst_coset_decoder.moc"
