// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "circuits/meggitt_engine.h"
#include "model/bch_correction.h"
#include "model/coset_decoder.h"
#include "model/own_code.h"
#include "oracle/bounded_distance.h"
#include "oracle/brute_distance.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

using Word = MeggittCircuit::Word;
using Kind = MeggittEngine::HalfStep::Kind;
using Circuit = std::shared_ptr<const MeggittCircuit>;

Q_DECLARE_METATYPE(MeggittRefusal)
Q_DECLARE_METATYPE(CorrectionVerdict)
Q_DECLARE_METATYPE(MeggittEngine::Outcome)
Q_DECLARE_METATYPE(CodeState)

namespace {

// The (23, 12) Golay code's generator.
constexpr const char *kGolay = "110001110101";

// Bit i the coefficient of x^i of a word written highest power first.
Word wordOf(std::string_view bits)
{
    Word word = 0;
    for (char c : bits)
        word = (word << 1) | (c == '1' ? 1 : 0);
    return word;
}

std::string textOf(Word word, int n)
{
    std::string s(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i)
        if ((word >> (n - 1 - i)) & 1)
            s[static_cast<std::size_t>(i)] = '1';
    return s;
}

std::uint64_t generatorWord(std::string_view g)
{
    return wordOf(g);
}

// The period of g by the oracle: the least p with x^p = 1 mod g.
int periodOf(std::string_view g)
{
    const gf2::Poly generator = gf2::fromBits(g);
    gf2::Poly r{ 1 };
    for (int p = 1;; ++p) {
        r.insert(r.begin(), 0);
        r = gf2::remainder(r, generator);
        if (r == gf2::Poly{ 1 })
            return p;
    }
}

// An own code's distance as the oracle counts it, and the t it corrects.
int correctedBy(std::string_view g, int n)
{
    const int k = n - static_cast<int>(g.size()) + 1;
    return (oracle::bruteMinimumDistance(generatorWord(g), k) - 1) / 2;
}

Circuit circuitOf(std::string_view g, int n, int t)
{
    const MeggittCircuit::Creation creation = MeggittCircuit::create(g, n, t);
    if (!creation.circuit)
        qFatal("no circuit for %s at %d", std::string(g).c_str(), n);
    return creation.circuit;
}

Circuit circuitOf(const CatalogueCode &code)
{
    return circuitOf(code.g, code.n(), code.t);
}

// A code of one's own that the tests shorten or run whole, with the errors it
// corrects: ⌊(d − 1)/2⌋, counted by the oracle where it can try every word.
struct OwnCodeCase
{
    const char *name;
    const char *g;
    int n;
    int t;
};

constexpr OwnCodeCase kOwnCodes[] = {
    { "Golay (23, 12)", kGolay, 23, 3 },
    { "Golay shortened to 18", kGolay, 18, 3 },
    { "(15, 7) shortened to 12", "111010001", 12, 2 },
    { "(15, 5) shortened to 13", "10100110111", 13, 3 },
    { "(31, 21) shortened to 24", "11101101001", 24, 2 },
    { "Hamming (63, 57) shortened to 40", "1000011", 40, 1 },
    { "CRC-8 at 20", "100000111", 20, 1 },
    { "(63, 51) shortened to 45", "1010100111001", 45, 2 },
};

std::string randomCodeWord(std::mt19937 &random, std::string_view g, int n)
{
    return gf2::encode(randomBits(random, n - static_cast<int>(g.size()) + 1), g);
}

// Every set of `left` more positions from `from` on, each passed to `visit`.
void everyPattern(int n, int left, int from, std::vector<int> &positions,
                  const std::function<void(const std::vector<int> &)> &visit)
{
    visit(positions);
    if (left == 0)
        return;
    for (int p = from; p < n; ++p) {
        positions.push_back(p);
        everyPattern(n, left - 1, p + 1, positions, visit);
        positions.pop_back();
    }
}

std::string flipped(std::string word, const std::vector<int> &positions)
{
    for (int p : positions)
        word[static_cast<std::size_t>(p)] = word[static_cast<std::size_t>(p)] == '1' ? '0' : '1';
    return word;
}

// The whole run of the stepped engine.
struct SteppedRun
{
    std::string output;
    Word stages = 0;
    Word fired = 0; // bit i: fired as the symbol at x^i left
    bool reachedPastEnd = false;
};

SteppedRun stepped(MeggittEngine &engine, const Circuit &circuit, const std::string &received)
{
    engine.reset(circuit, received);
    engine.runToEnd();
    SteppedRun run{ engine.outputWord(), engine.stages(), 0, false };
    for (const MeggittEngine::Firing &firing : engine.firings()) {
        run.fired |= Word{ 1 } << (circuit->n() - 1 - firing.position);
        run.reachedPastEnd |= firing.reachedPastEnd;
    }
    return run;
}

// The circuit's run on one word against a bounded-distance decoder's answer:
// within t it fires exactly on the errors and ends at zero; beyond t it never
// fires on a cyclic code, and on any code ends nonzero, a shortened code's
// detector having fired, if at all, on a pattern reaching past the word.
QString faultAgainstOracle(const MeggittCircuit &circuit, Word received, Word output, Word stages,
                           Word fired, bool reachedPastEnd, const std::optional<Word> &error)
{
    const int n = circuit.n();
    if ((output ^ received) != fired)
        return QStringLiteral("the output differs from the word elsewhere than where it fired");
    if (error) {
        if (output != (received ^ *error))
            return QStringLiteral("%1 corrected to %2, not %3")
                    .arg(QString::fromStdString(textOf(received, n)),
                         QString::fromStdString(textOf(output, n)),
                         QString::fromStdString(textOf(received ^ *error, n)));
        if (stages != 0)
            return QStringLiteral("a correctable word left the register nonzero");
        return {};
    }
    if (stages == 0)
        return QStringLiteral("%1, farther than t, left the register zero")
                .arg(QString::fromStdString(textOf(received, n)));
    if (!circuit.shortened() && fired != 0)
        return QStringLiteral("the detector fired on %1, farther than t from every code word")
                .arg(QString::fromStdString(textOf(received, n)));
    if (fired != 0 && !reachedPastEnd)
        return QStringLiteral("the detector fired on %1 on a pattern within the word")
                .arg(QString::fromStdString(textOf(received, n)));
    return {};
}

std::optional<Word> oracleError(const gf2::BoundedDistanceDecoder &oracle, const std::string &received)
{
    const std::optional<std::string> decoded = oracle.decode(received);
    if (!decoded)
        return std::nullopt;
    return wordOf(received) ^ wordOf(*decoded);
}

#ifdef NDEBUG
constexpr int kRandomWords = 1000000;
#else
// Unoptimised and under the sanitizers a tenth, to keep the suite's time.
constexpr int kRandomWords = 100000;
#endif

} // namespace

class TestMeggittEngine : public QObject
{
    Q_OBJECT

private slots:
    void workedByHand_data();
    void workedByHand();
    void detectorTable_data();
    void detectorTable();
    void ownCodesTakeTheirPatternsFromTheCosetLeaders_data();
    void ownCodesTakeTheirPatternsFromTheCosetLeaders();
    void refusals_data();
    void refusals();
    void exerciseCodes_data();
    void exerciseCodes();
    void everyWordOfTheShortCatalogueCodes_data();
    void everyWordOfTheShortCatalogueCodes();
    void golayWordsOfUpToFourErrors();
    void randomWordsOfTheLongCodes_data();
    void randomWordsOfTheLongCodes();
    void ownCodes_data();
    void ownCodes();
    void bulkDecodingIsTheSteppedRun_data();
    void bulkDecodingIsTheSteppedRun();
    void agreesWithTheCorrection_data();
    void agreesWithTheCorrection();
    void verdicts_data();
    void verdicts();
    void shortenedCodeFiresPastTheEnd();
    void stepBackRestoresEveryState_data();
    void stepBackRestoresEveryState();
    void rejectsBadReset();
};

void TestMeggittEngine::workedByHand_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("stages"); // after each clock, stage 0 first
    QTest::addColumn<QString>("outgoing"); // clocks n + 1 .. 2n
    QTest::addColumn<QString>("detector");
    QTest::addColumn<QString>("corrected");

    // 1001110 sent, the third symbol flipped. The register's feedback is the
    // last stage plus the entering symbol, into stages 0 and 1 (x^3 = x + 1).
    QTest::newRow("(7, 4), one error")
            << "1011"
            << "1011110" << QStringList{ "110", "011", "001", "000", "110", "101", "100",
                                         "010", "001", "000", "000", "000", "000", "000" }
            << "1011110"
            << "0010000"
            << "1001110";
    // 101100100011110 sent, the third and the tenth symbols flipped.
    QTest::newRow("(15, 7), two errors")
            << "111010001"
            << "100100100111110"
            << QStringList{ "10001011", "11001110", "01100111", "00110011", "10010010", "01001001",
                            "00100100", "00010010", "00001001", "00000100", "10001001", "01000100",
                            "10101001", "01010100", "00101010", "00010101", "10000001", "01000000",
                            "00100000", "00010000", "00001000", "00000100", "00000010", "00000001",
                            "00000000", "00000000", "00000000", "00000000", "00000000", "00000000" }
            << "100100100111110"
            << "001000000100000"
            << "101100100011110";
}

// Clock by clock as worked by hand, with what each half-step shows: the
// symbol at the input while loading; the outgoing symbol, the detector and
// the adder before the clock that moves them; the buffer filling and emptying.
void TestMeggittEngine::workedByHand()
{
    QFETCH(QString, g);
    QFETCH(QString, received);
    QFETCH(QStringList, stages);
    QFETCH(QString, outgoing);
    QFETCH(QString, detector);
    QFETCH(QString, corrected);
    const int n = static_cast<int>(received.size());
    const Circuit circuit = circuitOf(g.toStdString(), n, correctedBy(g.toStdString(), n));
    QVERIFY(!circuit->shortened());

    MeggittEngine engine;
    QVERIFY(!engine.reset(circuit, received.toStdString()));
    QCOMPARE(engine.phase(), MeggittEngine::Phase::Ready);
    QVERIFY(!engine.current());
    for (int clock = 1; clock <= 2 * n; ++clock) {
        const Word before = engine.stages();
        QVERIFY(!engine.step().clocked);
        const MeggittEngine::HalfStep shown = *engine.current();
        QCOMPARE(shown.kind, Kind::Input);
        QCOMPARE(shown.clock, clock);
        QCOMPARE(shown.stages, before);
        QVERIFY(engine.pending());
        if (clock <= n) {
            QCOMPARE(engine.phase(), MeggittEngine::Phase::Loading);
            QCOMPARE(shown.input, received[clock - 1].digitValue());
            QCOMPARE(shown.detector, kNoSymbol);
            QCOMPARE(engine.bufferCell(clock - 2), clock > 1 ? received[0].digitValue() : kNoSymbol);
        } else {
            const int j = clock - n - 1;
            QCOMPARE(engine.phase(), MeggittEngine::Phase::Correcting);
            QCOMPARE(shown.input, kNoSymbol);
            QCOMPARE(shown.outgoing, outgoing[j].digitValue());
            QCOMPARE(engine.bufferCell(n - 1), outgoing[j].digitValue());
            QCOMPARE(shown.detector, detector[j].digitValue());
            QCOMPARE(shown.corrected, corrected[j].digitValue());
            QCOMPARE(shown.pattern >= 0, shown.detector == 1);
        }

        const MeggittEngine::StepResult result = engine.step();
        QVERIFY(result.clocked);
        QCOMPARE(result.finished, clock == 2 * n);
        QCOMPARE(engine.clockCount(), clock);
        QString held;
        for (int j = 0; j < engine.nk(); ++j)
            held += QString::number(engine.stage(j));
        QCOMPARE(held, stages[clock - 1]);
        if (clock == n) {
            for (int cell = 0; cell < n; ++cell)
                QCOMPARE(engine.bufferCell(cell), received[n - 1 - cell].digitValue());
        }
        if (clock > n)
            QCOMPARE(QString::fromStdString(engine.outputWord()), corrected.left(clock - n));
    }
    QCOMPARE(engine.phase(), MeggittEngine::Phase::Finished);
    QCOMPARE(engine.outcome(), MeggittEngine::Outcome::Corrected);
    for (int cell = 0; cell < n; ++cell)
        QCOMPARE(engine.bufferCell(cell), kNoSymbol);
    QVERIFY(!engine.step().clocked);

    // The protocol's rows: one a clock, the last one pending after an input half.
    const std::vector<MeggittClockRow> rows = meggittClockTable(engine.history(), engine.nk());
    QCOMPARE(int(rows.size()), 2 * n);
    QCOMPARE(rows[n].outgoing, outgoing[0].digitValue());
    QVERIFY(!rows.back().pending);
    engine.stepBack();
    const std::vector<MeggittClockRow> pendingRows = meggittClockTable(engine.history(), engine.nk());
    QVERIFY(pendingRows.back().pending);
    QCOMPARE(pendingRows.back().clock, 2 * n);
    QCOMPARE(pendingRows.back().detector, detector.back().digitValue());
}

void TestMeggittEngine::detectorTable_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n() << code.t;
    for (const OwnCodeCase &code : kOwnCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n << code.t;
}

// Every error of weight up to t with one in the highest symbol, once, with its
// syndrome as the register holds it: x^(n-k) x^(p-n) e(x) mod g(x), by the
// oracle's division; the detector finds each by its syndrome and nothing else.
void TestMeggittEngine::detectorTable()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const Circuit circuit = circuitOf(g.toStdString(), n, t);
    const std::string bits = g.toStdString();
    const int nk = static_cast<int>(bits.size()) - 1;
    const int p = periodOf(bits);
    QCOMPARE(circuit->period(), std::uint64_t(p));
    QCOMPARE(circuit->shortened(), p > n);
    const gf2::Poly generator = gf2::fromBits(bits);
    QCOMPARE(textOf(circuit->inputTaps(), nk), gf2::toBits(gf2::powerOfXMod(nk + p - n, generator), nk));
    QCOMPARE(textOf(circuit->correctionTaps(), nk), gf2::toBits(gf2::powerOfXMod(nk, generator), nk));

    long expected = 0;
    long choose = 1; // C(n - 1, w - 1)
    for (int w = 1; w <= t; ++w) {
        expected += choose;
        choose = choose * (n - w) / w;
    }
    const std::vector<MeggittCircuit::Pattern> &patterns = circuit->patterns();
    QCOMPARE(long(patterns.size()), expected);
    if (n == 63 && t == 3)
        QCOMPARE(int(patterns.size()), 1 + 62 + 1891);

    std::vector<Word> errors;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const MeggittCircuit::Pattern &pattern = patterns[i];
        QVERIFY((pattern.error >> (n - 1)) == 1);
        QCOMPARE(pattern.weight, std::popcount(pattern.error));
        QVERIFY(pattern.weight <= t);
        QCOMPARE(pattern.span, n - 1 - std::countr_zero(pattern.error));
        const gf2::Poly held = gf2::remainder(
                gf2::multiply(gf2::fromBits(textOf(pattern.error, n)), gf2::monomial(nk + p - n)),
                generator);
        QCOMPARE(textOf(pattern.syndrome, nk), gf2::toBits(held, nk));
        QCOMPARE(circuit->syndromeOf(pattern.error), pattern.syndrome);
        QCOMPARE(circuit->patternOf(pattern.syndrome), int(i));
        if (i > 0)
            QVERIFY(patterns[i - 1].weight <= pattern.weight);
        errors.push_back(pattern.error);
    }
    std::sort(errors.begin(), errors.end());
    QVERIFY(std::adjacent_find(errors.begin(), errors.end()) == errors.end());
    int firing = 0;
    for (Word s = 0; s < (Word{ 1 } << nk); ++s)
        firing += circuit->patternOf(s) >= 0 ? 1 : 0;
    QCOMPARE(long(firing), expected);
}

void TestMeggittEngine::ownCodesTakeTheirPatternsFromTheCosetLeaders_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const OwnCodeCase &code : kOwnCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n << code.t;
}

// A code of one's own, set up as the exercise holds it: t from its true
// distance, and each pattern the leader of its coset.
void TestMeggittEngine::ownCodesTakeTheirPatternsFromTheCosetLeaders()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const std::string bits = g.toStdString();
    if (n - static_cast<int>(bits.size()) + 1 <= 24)
        QCOMPARE(correctedBy(bits, n), t);
    const std::optional<CodeState> state = ownCodeState(OwnCode{ generatorWord(bits), n, "" });
    QVERIFY(state);
    const MeggittCircuit::Creation creation = MeggittCircuit::create(*state);
    QVERIFY(creation.circuit);
    QCOMPARE(creation.circuit->t(), t);
    CodeState uncounted = *state;
    uncounted.dmin = 0;
    QCOMPARE(MeggittCircuit::create(uncounted).circuit->t(), creation.circuit->t());

    const std::optional<CosetDecoder> coset = CosetDecoder::create(generatorWord(bits), n);
    QVERIFY(coset);
    for (const MeggittCircuit::Pattern &pattern : creation.circuit->patterns())
        QCOMPARE(coset->leader(coset->syndrome(pattern.error)), pattern.error);
}

void TestMeggittEngine::refusals_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<MeggittRefusal>("refusal");

    QTest::newRow("empty") << "" << 7 << 1 << MeggittRefusal::NotAGenerator;
    QTest::newRow("degree 0") << "1" << 7 << 1 << MeggittRefusal::NotAGenerator;
    QTest::newRow("x divides g") << "1010" << 7 << 1 << MeggittRefusal::NotAGenerator;
    QTest::newRow("leading zero") << "01011" << 7 << 1 << MeggittRefusal::NotAGenerator;
    QTest::newRow("not binary") << "1021" << 7 << 1 << MeggittRefusal::NotAGenerator;
    QTest::newRow("20 check symbols")
            << "100000000000000000011" << 40 << 1 << MeggittRefusal::TooManyCheckSymbols;
    QTest::newRow("64 symbols") << "1000011" << 64 << 1 << MeggittRefusal::BadLength;
    QTest::newRow("no information symbol") << "1011" << 3 << 1 << MeggittRefusal::BadLength;
    QTest::newRow("t = 0") << "1011" << 7 << 0 << MeggittRefusal::CorrectsNothing;
    // x^7 + 1 is a word at length 10: distance 2.
    QTest::newRow("beyond the period") << "1011" << 10 << 1 << MeggittRefusal::CorrectsNothing;
    QTest::newRow("t above the distance") << "1011" << 7 << 2 << MeggittRefusal::TooManyErrors;
    QTest::newRow("Golay with t = 4") << kGolay << 23 << 4 << MeggittRefusal::TooManyErrors;
    QTest::newRow("19 check symbols") << "10001000011101010001" << 63 << 3 << MeggittRefusal::None;
}

void TestMeggittEngine::refusals()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(MeggittRefusal, refusal);
    const MeggittCircuit::Creation creation = MeggittCircuit::create(g.toStdString(), n, t);
    QCOMPARE(creation.refusal, refusal);
    QCOMPARE(creation.circuit == nullptr, refusal != MeggittRefusal::None);
}

void TestMeggittEngine::exerciseCodes_data()
{
    QTest::addColumn<CodeState>("code");
    QTest::addColumn<int>("t"); // 0: no circuit
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << codeStateOf(code) << code.t;
    // Parity alone, distance 2: nothing to correct.
    QTest::newRow("own x + 1") << *ownCodeState(OwnCode{ 0b11, 9, "" }) << 0;
    QTest::newRow("own CRC-8 at 20")
            << *ownCodeState(OwnCode{ 0b100000111, 20, "" }) << correctedBy("100000111", 20);
    QTest::newRow("own (7, 4) at 12, beyond the period")
            << *ownCodeState(OwnCode{ 0b1011, 12, "" }) << 0;
    QTest::newRow("no code yet") << CodeState{} << 0;
}

void TestMeggittEngine::exerciseCodes()
{
    QFETCH(CodeState, code);
    QFETCH(int, t);
    const MeggittCircuit::Creation creation = MeggittCircuit::create(code);
    if (t == 0) {
        QVERIFY(!creation.circuit);
        QVERIFY(creation.refusal == MeggittRefusal::CorrectsNothing
                || creation.refusal == MeggittRefusal::NotAGenerator);
        return;
    }
    QVERIFY(creation.circuit);
    QCOMPARE(creation.circuit->t(), t);
    QCOMPARE(creation.circuit->n(), code.n);
    QCOMPARE(creation.circuit->nk(), code.nk);
}

void TestMeggittEngine::everyWordOfTheShortCatalogueCodes_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.n() <= 15)
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// Every received word, through the stepped engine, against the search of
// every error pattern of weight up to t.
void TestMeggittEngine::everyWordOfTheShortCatalogueCodes()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const Circuit circuit = circuitOf(code);
    const gf2::BoundedDistanceDecoder oracle(code.g, code.n(), code.t);
    MeggittEngine engine;
    int corrected = 0;
    for (Word r = 0; r < (Word{ 1 } << code.n()); ++r) {
        const std::string received = textOf(r, code.n());
        const SteppedRun run = stepped(engine, circuit, received);
        const std::optional<Word> error = oracleError(oracle, received);
        corrected += error ? 1 : 0;
        const QString fault = faultAgainstOracle(*circuit, r, wordOf(run.output), run.stages,
                                                 run.fired, run.reachedPastEnd, error);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
    }
    QVERIFY(corrected > 0);
}

// Every error of up to four symbols on a code word of the perfect Golay code:
// up to three corrected, four taken to the code word three away, as the
// search takes them.
void TestMeggittEngine::golayWordsOfUpToFourErrors()
{
    const Circuit circuit = circuitOf(kGolay, 23, 3);
    const gf2::BoundedDistanceDecoder oracle(kGolay, 23, 3);
    std::mt19937 random(23);
    MeggittEngine engine;
    for (int word = 0; word < 3; ++word) {
        const std::string sent = word == 0 ? std::string(23, '0') : randomCodeWord(random, kGolay, 23);
        std::vector<int> positions;
        int wrong = 0;
        everyPattern(23, 4, 0, positions, [&](const std::vector<int> &errors) {
            const std::string received = flipped(sent, errors);
            const SteppedRun run = stepped(engine, circuit, received);
            const std::optional<Word> error = oracleError(oracle, received);
            QVERIFY(error);
            const QString fault = faultAgainstOracle(*circuit, wordOf(received), wordOf(run.output),
                                                     run.stages, run.fired, run.reachedPastEnd, error);
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault));
            const CorrectionVerdict verdict = engine.compareWithSent(sent)->verdict;
            if (errors.size() == 4) {
                QCOMPARE(verdict, CorrectionVerdict::WrongCodeWord);
                ++wrong;
            } else {
                QCOMPARE(run.output, sent);
            }
        });
        QCOMPARE(wrong, 8855);
    }
}

void TestMeggittEngine::randomWordsOfTheLongCodes_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.n() >= 31)
            QTest::newRow(code.name) << QString::fromLatin1(code.name);
}

// Random words, half of them anywhere, half a code word with up to t + 1
// symbols flipped, against the oracle's table of every pattern of weight up
// to t; the table itself is checked against the search on the first words.
void TestMeggittEngine::randomWordsOfTheLongCodes()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const Circuit circuit = circuitOf(code);
    const gf2::SyndromeTableDecoder table(code.g, code.n(), code.t);
    const gf2::BoundedDistanceDecoder search(code.g, code.n(), code.t);
    std::mt19937 random(static_cast<unsigned>(code.n() * 100 + code.nk()));
    const Word mask = (Word{ 1 } << code.n()) - 1;
    const Word sent = wordOf(randomCodeWord(random, code.g, code.n()));
    std::vector<int> places(static_cast<std::size_t>(code.n()));
    for (int i = 0; i < code.n(); ++i)
        places[static_cast<std::size_t>(i)] = i;
    int corrected = 0;
    for (int i = 0; i < kRandomWords; ++i) {
        Word received = 0;
        if (i % 2 == 0) {
            received = ((Word{ random() } << 32) | random()) & mask;
        } else {
            received = sent;
            std::shuffle(places.begin(), places.end(), random);
            const int flips = static_cast<int>(random() % static_cast<unsigned>(code.t + 2));
            for (int f = 0; f < flips; ++f)
                received ^= Word{ 1 } << places[static_cast<std::size_t>(f)];
        }
        const std::optional<Word> error = table.error(received);
        if (i < 2000)
            QCOMPARE(error, oracleError(search, textOf(received, code.n())));
        corrected += error ? 1 : 0;
        const MeggittCircuit::Decoding d = circuit->decode(received);
        const QString fault = faultAgainstOracle(*circuit, received, d.output, d.stages, d.fired,
                                                 d.reachedPastEnd, error);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
    }
    QVERIFY(corrected > kRandomWords / 4);
}

void TestMeggittEngine::ownCodes_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const OwnCodeCase &code : kOwnCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n << code.t;
}

// Own codes, whole and shortened: every word where there are at most 2^16,
// else random ones as above. A shortened code's detector fires on some words
// farther than t, on patterns reaching past the word, and the register still
// ends nonzero. Not where t = 1: its one pattern, the highest symbol alone,
// reaches nowhere, and a firing within the word puts out a code word.
void TestMeggittEngine::ownCodes()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const std::string bits = g.toStdString();
    const Circuit circuit = circuitOf(bits, n, t);
    const gf2::SyndromeTableDecoder table(bits, n, t);
    const gf2::BoundedDistanceDecoder search(bits, n, t);
    std::mt19937 random(static_cast<unsigned>(n));
    const bool everyWord = n <= 16;
    const long words = everyWord ? 1L << n : kRandomWords / 10;
    const Word sent = wordOf(randomCodeWord(random, bits, n));
    int pastEnd = 0;
    for (long i = 0; i < words; ++i) {
        Word received = static_cast<Word>(i);
        if (!everyWord && i % 2 == 0) {
            received = ((Word{ random() } << 32) | random()) & ((Word{ 1 } << n) - 1);
        } else if (!everyWord) {
            received = sent;
            for (int f = static_cast<int>(random() % static_cast<unsigned>(t + 2)); f > 0; --f)
                received ^= Word{ 1 } << (random() % static_cast<unsigned>(n));
        }
        const std::optional<Word> error = table.error(received);
        if (i < 2000)
            QCOMPARE(error, oracleError(search, textOf(received, n)));
        const MeggittCircuit::Decoding d = circuit->decode(received);
        pastEnd += d.reachedPastEnd ? 1 : 0;
        const QString fault = faultAgainstOracle(*circuit, received, d.output, d.stages, d.fired,
                                                 d.reachedPastEnd, error);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
    }
    QCOMPARE(pastEnd > 0, circuit->shortened() && t > 1);
}

void TestMeggittEngine::bulkDecodingIsTheSteppedRun_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n() << code.t;
    for (const OwnCodeCase &code : kOwnCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n << code.t;
}

// The words in bulk go through decode(), which the stepped engine must match
// clock for clock: output, register and firings.
void TestMeggittEngine::bulkDecodingIsTheSteppedRun()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const Circuit circuit = circuitOf(g.toStdString(), n, t);
    std::mt19937 random(static_cast<unsigned>(n + t));
    MeggittEngine engine;
    for (int i = 0; i < 300; ++i) {
        std::string received =
                i % 3 == 0 ? randomBits(random, n) : randomCodeWord(random, g.toStdString(), n);
        for (int f = i % 3; f > 0; --f)
            received[random() % static_cast<unsigned>(n)] ^= 1;
        const SteppedRun run = stepped(engine, circuit, received);
        const MeggittCircuit::Decoding d = circuit->decode(wordOf(received));
        QCOMPARE(run.output, textOf(d.output, n));
        QCOMPARE(run.stages, d.stages);
        QCOMPARE(run.fired, d.fired);
        QCOMPARE(run.reachedPastEnd, d.reachedPastEnd);
        QCOMPARE(engine.outcome() == MeggittEngine::Outcome::Uncorrectable, d.stages != 0);
    }
}

void TestMeggittEngine::agreesWithTheCorrection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.name) << QString::fromLatin1(code.g)
                                 << code.n() << code.t;
    for (const OwnCodeCase &code : kOwnCodes)
        QTest::newRow(code.name) << QString() << QString::fromLatin1(code.g) << code.n << code.t;
}

// Every pattern of up to t errors on a code word: the circuit's word is the
// correction window's, by Berlekamp–Massey for the catalogue's codes and by
// the coset leaders for any code.
void TestMeggittEngine::agreesWithTheCorrection()
{
    QFETCH(QString, name);
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const std::string bits = g.toStdString();
    std::optional<BchDecoder> bch;
    if (!name.isEmpty()) {
        const CatalogueCode &code = catalogueCode(name.toStdString());
        bch = BchDecoder::create(code.m, code.t, code.even);
        QVERIFY(bch);
    }
    const std::optional<CosetDecoder> coset = CosetDecoder::create(generatorWord(bits), n);
    QVERIFY(coset);
    const Circuit circuit = circuitOf(bits, n, t);
    std::mt19937 random(static_cast<unsigned>(n * 7 + t));
    const std::string sent = randomCodeWord(random, bits, n);
    std::vector<int> positions;
    everyPattern(n, t, 0, positions, [&](const std::vector<int> &errors) {
        const std::string received = flipped(sent, errors);
        const std::string output = textOf(circuit->decode(wordOf(received)).output, n);
        QCOMPARE(output, coset->correct(received)->corrected);
        if (bch)
            QCOMPARE(output, bch->correct(received)->corrected);
    });
}

void TestMeggittEngine::verdicts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<MeggittEngine::Outcome>("outcome");
    QTest::addColumn<CorrectionVerdict>("verdict");
    QTest::addColumn<int>("differences");

    using O = MeggittEngine::Outcome;
    QTest::newRow("no error") << "m4 t2" << QList<int>{} << O::NoError
                              << CorrectionVerdict::NoErrors << 0;
    QTest::newRow("two corrected") << "m4 t2" << QList<int>{ 0, 14 } << O::Corrected
                                   << CorrectionVerdict::CorrectedExactly << 0;
    // The Hamming code is perfect: two errors make the circuit put out the
    // code word at distance one, three symbols from the sent one.
    QTest::newRow("Hamming, two errors") << "m3 t1" << QList<int>{ 1, 2 } << O::Corrected
                                         << CorrectionVerdict::WrongCodeWord << 3;
    // The extra root detects t + 1.
    QTest::newRow("extra root, two errors") << "m4 t1 +1" << QList<int>{ 3, 9 } << O::Uncorrectable
                                            << CorrectionVerdict::Detected << 2;
    QTest::newRow("extra root, four errors") << "m6 t3 +1" << QList<int>{ 0, 20, 40, 62 }
                                             << O::Uncorrectable << CorrectionVerdict::Detected << 4;
    // Seven flips along a code word's ones make the zero word.
    QTest::newRow("flips make a code word") << "m3 t1" << QList<int>{ 0, 2, 3 } << O::NoError
                                            << CorrectionVerdict::WrongCodeWord << 3;
}

// The verdict at the end of a run, beside the sent word: the zero word sent.
void TestMeggittEngine::verdicts()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, flips);
    QFETCH(MeggittEngine::Outcome, outcome);
    QFETCH(CorrectionVerdict, verdict);
    QFETCH(int, differences);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    const std::string sent(static_cast<std::size_t>(code.n()), '0');
    const std::string received = flipped(sent, std::vector<int>(flips.begin(), flips.end()));
    MeggittEngine engine;
    QVERIFY(!engine.reset(circuitOf(code), received));
    QVERIFY(!engine.compareWithSent(sent));
    QCOMPARE(engine.outcome(), MeggittEngine::Outcome::Running);
    engine.runToEnd();
    QCOMPARE(engine.outcome(), outcome);
    const std::optional<CorrectionComparison> comparison = engine.compareWithSent(sent);
    QVERIFY(comparison);
    QCOMPARE(comparison->verdict, verdict);
    QCOMPARE(comparison->differences, differences);
    QVERIFY(!engine.compareWithSent(sent + "0"));
}

// The (15, 7) code shortened to 12, the zero word sent and three symbols
// flipped: no code word lies within two, yet as the eighth symbol leaves the
// register holds the syndrome of x^11 + x^4, which, aligned on that symbol,
// has its second error three places past the word's end. The detector puts
// the symbol wrong; the register ends nonzero, so the error is detected.
void TestMeggittEngine::shortenedCodeFiresPastTheEnd()
{
    const Circuit circuit = circuitOf("111010001", 12, 2);
    QVERIFY(circuit->shortened());
    MeggittEngine engine;
    QVERIFY(!engine.reset(circuit, "110100000000"));
    engine.runToEnd();
    const std::vector<MeggittEngine::Firing> firings = engine.firings();
    QCOMPARE(int(firings.size()), 1);
    QCOMPARE(firings[0].clock, 20);
    QCOMPARE(firings[0].position, 7);
    QVERIFY(firings[0].reachedPastEnd);
    QCOMPARE(circuit->patterns()[static_cast<std::size_t>(firings[0].pattern)].error,
             Word{ 0b100000010000 });
    QVERIFY(engine.history()[2 * 19].reachedPastEnd);
    QCOMPARE(engine.outputWord(), std::string("110100010000"));
    QCOMPARE(engine.stages(), Word{ 1 } << 5);
    QCOMPARE(engine.outcome(), MeggittEngine::Outcome::Uncorrectable);
    const CorrectionComparison comparison = *engine.compareWithSent(std::string(12, '0'));
    QCOMPARE(comparison.verdict, CorrectionVerdict::Detected);
    QCOMPARE(comparison.differences, 4);
}

void TestMeggittEngine::stepBackRestoresEveryState_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("received");
    QTest::newRow("(7, 4), one error") << "1011" << 7 << 1 << "1011110";
    QTest::newRow("Golay shortened, beyond t") << kGolay << 18 << 3 << "101110000001001110";
    QTest::newRow("m6 t3, three errors")
            << "1111000001011001111" << 63 << 3
            << "100000000000000000000000000000000000001000000000000000000000001";
}

// Pressed to the end and back to the start, the engine equals at each press a
// fresh run stepped as far; stepped on again it repeats the same run.
void TestMeggittEngine::stepBackRestoresEveryState()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(QString, received);
    const std::string bits = g.toStdString();
    const Circuit circuit = circuitOf(bits, n, t);
    MeggittEngine engine;
    QVERIFY(!engine.reset(circuit, received.toStdString()));
    QVERIFY(!engine.stepBack());
    std::vector<MeggittEngine> states{ engine };
    while (!engine.step().finished)
        states.push_back(engine);
    states.push_back(engine);
    QCOMPARE(int(states.size()), 4 * n + 1);
    for (int press = 4 * n; press > 0; --press) {
        QVERIFY(engine == states[static_cast<std::size_t>(press)]);
        QVERIFY(engine.stepBack());
        MeggittEngine fresh;
        fresh.reset(circuitOf(bits, n, t), received.toStdString());
        for (int p = 1; p < press; ++p)
            fresh.step();
        QVERIFY(engine == fresh);
        QCOMPARE(engine.outputWord(), fresh.outputWord());
        QCOMPARE(engine.clockCount(), fresh.clockCount());
        QCOMPARE(engine.phase(), fresh.phase());
    }
    QVERIFY(engine == states.front());
    QVERIFY(!engine.stepBack());
    engine.runToEnd();
    QVERIFY(engine == states.back());
    // A whole clock at a time: two half-steps, or the one left of it.
    engine.stepBack();
    QVERIFY(engine.stepClock().finished);
    engine.reset(circuit, received.toStdString());
    engine.stepClock();
    QCOMPARE(engine.stepCount(), 2);
}

void TestMeggittEngine::rejectsBadReset()
{
    const Circuit circuit = circuitOf("1011", 7, 1);
    MeggittEngine engine;
    QVERIFY(!engine.step().finished);
    QVERIFY(engine.reset(nullptr, "1011000"));
    QVERIFY(!engine.reset(circuit, "1011000"));
    engine.step();
    const MeggittEngine before = engine;
    QVERIFY(engine.reset(circuit, "101100"));
    QVERIFY(engine.reset(circuit, "10110000"));
    QVERIFY(engine.reset(circuit, "1011x00"));
    QVERIFY(engine.reset(nullptr, "1011000"));
    QVERIFY(engine == before);
}

QTEST_APPLESS_MAIN(TestMeggittEngine)
#include "tst_meggitt_engine.moc"
