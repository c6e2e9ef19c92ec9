// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error-trapping decoder against the oracle's window decoder: every error
// within the trap's window (bursts of up to b on the Fire codes, up to t
// errors within n - k places on the catalogue codes) is put right, and every
// other error ends as a decoder that knows only those would end it.

#include <QTest>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "circuits/trapping_engine.h"
#include "model/bursts.h"
#include "oracle/gf2.h"
#include "oracle/window_decoder.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

// Runs the trapping circuit beside the oracle's window decoder on the same received words and
// demands the same ending of both. Words are 64-bit integers with bit i as the coefficient of x^i,
// and strings are written highest power first. The enumerators supply error patterns,
// someCodeWords the words sent, and checkError adds the two and compares the runs. The remaining
// tests cover creation and the stepwise engine: when its trap holds, that it ends as
// circuit.decode does, and that its presses can be undone. The metatypes let the data tables carry
// these enums.
Q_DECLARE_METATYPE(CorrectingRefusal)
Q_DECLARE_METATYPE(TrappingCircuit::Test)

namespace {

using Word = std::uint64_t;

// Bit n - 1 comes first, so textOf(6, 5) gives "00110". Bits at n and above do not appear in the
// text.
std::string textOf(Word word, int n)
{
    std::string text(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i)
        if ((word >> (n - 1 - i)) & 1)
            text[static_cast<std::size_t>(i)] = '1';
    return text;
}

// Undoes textOf: the first character ends in the highest place, so "1010011" gives 83. A character
// other than '1' counts as 0.
Word wordOf(const std::string &bits)
{
    Word word = 0;
    for (char c : bits)
        word = (word << 1) | (c == '1' ? 1 : 0);
    return word;
}

// Code words to send: zero, g(x) itself shifted, and a few at random.
std::vector<Word> someCodeWords(const std::string &g, int n)
{
    // Seeding with n gives the same words on each run, so a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(n));
    const int k = n - static_cast<int>(g.size()) + 1;
    // k - 1 is the largest shift that keeps g(x) within n places: for "1010011" and n = 21, k is
    // 15 and the top bit moves from 6 to 20.
    std::vector<Word> words{ 0, wordOf(g) << (k - 1) };
    for (int i = 0; i < 3; ++i)
        words.push_back(wordOf(gf2::encode(randomBits(random, k), g)));
    return words;
}

// Every burst of length 1 .. most at every start, end-around ones included.
std::vector<Word> everyBurst(int n, int most)
{
    std::vector<Word> bursts;
    // Shifting a 64-bit word by 64 is undefined, so n = 64 takes its mask another way.
    const Word all = n == 64 ? ~Word{ 0 } : (Word{ 1 } << n) - 1;
    for (int length = 1; length <= most; ++length) {
        // Both ends of a burst are 1 and only the places between them vary. Length 4 gives 1 << 2
        // = 4 shapes: 1001, 1011, 1101 and 1111.
        const int middles = length <= 2 ? 1 : 1 << (length - 2);
        for (int middle = 0; middle < middles; ++middle) {
            Word burst = 1;
            if (length >= 2)
                burst |= (Word{ 1 } << (length - 1)) | (static_cast<Word>(middle) << 1);
            // The right shift brings back at the bottom what the left shift pushes past n. With n
            // = 21, the burst 11 at start 20 becomes bits 20 and 0.
            for (int start = 0; start < n; ++start)
                bursts.push_back(((burst << start) | (burst >> (n - start))) & all);
        }
    }
    return bursts;
}

// Visits each nonzero pattern of up to t ones in n places exactly once, because a new bit is set
// only below the previous one. Callers pass the first three arguments; the others carry the
// recursion, and a negative left marks the outermost call. For n = 21 and t = 3 that is 21 + 210 +
// 1330 = 1561 visits. The visitor is copied at each level, so it must gather its results by
// reference.
template<typename Visit>
void forEveryWeightUpTo(int n, int t, Visit visit, Word pattern = 0, int below = -1, int left = -1)
{
    if (left < 0) {
        left = t;
        below = n;
    }
    if (pattern != 0)
        visit(pattern);
    if (left == 0)
        return;
    for (int i = below - 1; i >= 0; --i)
        forEveryWeightUpTo(n, t, visit, pattern | (Word{ 1 } << i), i, left - 1);
}

// One error on one code word: the circuit's run beside the oracle's.
void checkError(const TrappingCircuit &circuit, const oracle::WindowDecoder &oracle, Word sent, Word error)
{
    const Word received = sent ^ error;
    const CorrectingRegister::Decoding decoding = circuit.decode(received);
    const std::optional<Word> expected = oracle.decode(received);
    const QByteArray what = QByteArray::fromStdString(textOf(error, circuit.n()));
    // The circuit's own claim is held to the oracle both ways: an error it claims must be known
    // there, and one it does not claim must be unknown.
    if (circuit.corrects(error)) {
        QVERIFY2(oracle.knows(error), what);
        QVERIFY2(decoding.output == sent && decoding.stages == 0, what);
        return;
    }
    QVERIFY2(!oracle.knows(error), what);
    QCOMPARE(decoding.stages == 0, expected.has_value());
    // An unclaimed error may still end with stages at 0, in a code word that need not be the one
    // sent, and then the oracle must give the same word. Where the oracle gives none, the output
    // is not compared.
    if (expected)
        QVERIFY2(decoding.output == *expected, what);
}

} // namespace

class TestTrappingEngine : public QObject
{
    Q_OBJECT

private slots:
    void creation_data();
    void creation();
    void trapsWhenTheBurstIsInTheRegister_data();
    void trapsWhenTheBurstIsInTheRegister();
    void fireCodesAgainstTheOracle_data();
    void fireCodesAgainstTheOracle();
    void catalogueCodesAgainstTheOracle_data();
    void catalogueCodesAgainstTheOracle();
    void steppedRunIsTheBulkRun();
    void stepBackRestoresEveryPress();
};

void TestTrappingEngine::creation_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<TrappingCircuit::Test>("test");
    QTest::addColumn<int>("strength");
    QTest::addColumn<CorrectingRefusal>("refusal");
    using T = TrappingCircuit::Test;
    using R = CorrectingRefusal;
    QTest::newRow("Fire (21, 15), b = 2") << "1010011" << 21 << T::Burst << 2 << R::None;
    QTest::newRow("Fire (35, 27), b = 3") << "101101011" << 35 << T::Burst << 3 << R::None;
    QTest::newRow("Fire (35, 27), b = 4") << "101101011" << 35 << T::Burst << 4 << R::TooManyErrors;
    QTest::newRow("b = 0") << "1010011" << 21 << T::Burst << 0 << R::CorrectsNothing;
    QTest::newRow("b = n - k") << "1010011" << 21 << T::Burst << 6 << R::CorrectsNothing;
    QTest::newRow("m6 t3, t = 3") << "1111000001011001111" << 63 << T::Weight << 3 << R::None;
    QTest::newRow("m4 t2, t = 3") << "111010001" << 15 << T::Weight << 3 << R::TooManyErrors;
    QTest::newRow("t = 0") << "10011" << 15 << T::Weight << 0 << R::CorrectsNothing;
    QTest::newRow("shortened") << "10011" << 12 << T::Weight << 1 << R::BadLength;
    QTest::newRow("past the period") << "10011" << 16 << T::Weight << 1 << R::CorrectsNothing;
    // The constant term is 0, so x divides this polynomial and it cannot divide x^15 + 1.
    QTest::newRow("not a generator") << "10010" << 15 << T::Weight << 1 << R::NotAGenerator;
}

void TestTrappingEngine::creation()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(TrappingCircuit::Test, test);
    QFETCH(int, strength);
    QFETCH(CorrectingRefusal, refusal);
    const std::string generator = g.toStdString();
    const TrappingCircuit::Creation creation = test == TrappingCircuit::Test::Burst
            ? TrappingCircuit::forBursts(generator, n, strength)
            : TrappingCircuit::forErrors(generator, n, strength);
    QCOMPARE(creation.refusal, refusal);
    QCOMPARE(creation.circuit != nullptr, refusal == CorrectingRefusal::None);
}

// A burst in the places x^lo .. x^hi is wholly in the register's b highest
// stages from the correction clock n - b - lo on (at once if it is there
// already), and the test's output is then 1 exactly as its errors leave.
void TestTrappingEngine::trapsWhenTheBurstIsInTheRegister_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("burst"); // highest power first
    QTest::newRow("(21, 15), the last two symbols") << "1010011" << 21 << 2 << "11";
    QTest::newRow("(21, 15), the first symbol") << "1010011" << 21 << 2 << "1" + QString(20, '0');
    QTest::newRow("(35, 27), 101 in the middle") << "101101011" << 35 << 3 << "101" + QString(17, '0');
    QTest::newRow("(35, 27), 111 at the start") << "101101011" << 35 << 3 << "111" + QString(32, '0');
}

void TestTrappingEngine::trapsWhenTheBurstIsInTheRegister()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, b);
    QFETCH(QString, burst);
    const auto circuit = TrappingCircuit::forBursts(g.toStdString(), n, b).circuit;
    QVERIFY(circuit);
    const Word error = wordOf(burst.toStdString());
    const int lo = std::countr_zero(error);
    // For 101 followed by 17 zeros, lo is 17 and the trap holds from clock 35 - 3 - 17 = 15. For
    // the first symbol of 21, 21 - 2 - 20 = -1 is raised to 0.
    const int firstTrapped = std::max(0, n - b - lo);
    TrappingEngine engine;
    // The error itself is the received word, as if the zero word had been sent, which is why the
    // output must be all zeros at the end.
    QVERIFY(!engine.reset(circuit, textOf(error, n)));
    engine.runToEnd();
    std::vector<int> fired;
    for (const CorrectingEngine::HalfStep &half : engine.history()) {
        if (half.kind != CorrectingEngine::HalfStep::Kind::Input || half.clock <= n)
            continue;
        const int c = half.clock - n - 1;
        // At clock c the symbol of power n - 1 - c leaves, so the mask keeps it and those below.
        // With errors at 19 and 17 of 35, the trap must hold at c = 15, 16 and 17, and no longer
        // at 18.
        const Word stillToLeave = error & ((Word{ 1 } << (n - c)) - 1);
        QCOMPARE(half.trapped, c >= firstTrapped && stillToLeave != 0);
        // The detector is checked apart from the trap: in that example c = 16 is trapped, but the
        // middle place holds no error and must not fire.
        if (half.detector == 1)
            fired.push_back(n - 1 - c);
    }
    std::vector<int> errors;
    for (int power = n - 1; power >= 0; --power)
        if ((error >> power) & 1)
            errors.push_back(power);
    QCOMPARE(fired, errors);
    QCOMPARE(engine.outcome(), CorrectingEngine::Outcome::Corrected);
    QCOMPARE(engine.outputWord(), std::string(static_cast<std::size_t>(n), '0'));
}

void TestTrappingEngine::fireCodesAgainstTheOracle_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("b");
    QTest::newRow("Fire (21, 15)") << "1010011" << 21 << 2;
    QTest::newRow("Fire (35, 27)") << "101101011" << 35 << 3;
}

// Every burst up to b + 3 long, end-around ones included, and every error of
// up to three symbols, on several code words. Of the bursts of up to b it
// corrects those within the word, n + (n - 1) + ... of them.
void TestTrappingEngine::fireCodesAgainstTheOracle()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, b);
    const std::string generator = g.toStdString();
    const auto circuit = TrappingCircuit::forBursts(generator, n, b).circuit;
    QVERIFY(circuit);
    // Window b with a weight limit of n: a window of b places cannot hold more than b errors, so
    // only the window restricts the patterns.
    const oracle::WindowDecoder oracle(generator, n, b, n);
    std::vector<Word> errors = everyBurst(n, b + 3);
    forEveryWeightUpTo(n, 3, [&errors](Word e) { errors.push_back(e); });
    for (Word sent : someCodeWords(generator, n))
        for (Word error : errors) {
            checkError(*circuit, oracle, sent, error);
            // A failed check returns from checkError only, so the loops have to be left here.
            if (QTest::currentTestFailed())
                return;
        }
    std::uint64_t corrected = 0;
    std::uint64_t bursts = 0;
    // For b = 3 and n = 35 there are 35 · 4 = 140 bursts, of which 35 + 34 + 2 · 33 = 135 lie
    // within the word.
    for (Word error : everyBurst(n, b)) {
        ++bursts;
        corrected += circuit->corrects(error) ? 1 : 0;
    }
    QCOMPARE(circuit->coverage().corrected, corrected);
    QCOMPARE(circuit->coverage().among, bursts);
    QCOMPARE(static_cast<std::uint64_t>(oracle.patternCount()), corrected);
}

void TestTrappingEngine::catalogueCodesAgainstTheOracle_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    for (const CatalogueCode &code : kCatalogueCodes)
        QTest::newRow(code.name) << QString::fromLatin1(code.g) << code.n() << code.t;
}

// Every error of up to t symbols, and words with more errors at random.
void TestTrappingEngine::catalogueCodesAgainstTheOracle()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, t);
    const std::string generator = g.toStdString();
    const auto circuit = TrappingCircuit::forErrors(generator, n, t).circuit;
    QVERIFY(circuit);
    const int nk = static_cast<int>(generator.size()) - 1;
    const oracle::WindowDecoder oracle(generator, n, nk, t);
    std::uint64_t corrected = 0;
    std::uint64_t all = 0;
    std::vector<Word> errors;
    forEveryWeightUpTo(n, t, [&](Word e) {
        errors.push_back(e);
        ++all;
        // Counted from the oracle, so the circuit's coverage is compared with a figure it did not
        // produce itself.
        corrected += oracle.knows(e) ? 1 : 0;
    });
    std::mt19937_64 random(static_cast<unsigned>(n + t));
    const Word mask = (Word{ 1 } << n) - 1;
    for (int i = 0; i < 3000; ++i)
        errors.push_back(random() & mask);
    for (Word sent : someCodeWords(generator, n))
        for (Word error : errors) {
            checkError(*circuit, oracle, sent, error);
            if (QTest::currentTestFailed())
                return;
        }
    QCOMPARE(circuit->coverage().corrected, corrected);
    QCOMPARE(circuit->coverage().among, all);
}

// The engine stepped half a clock at a time ends where the bulk run does.
void TestTrappingEngine::steppedRunIsTheBulkRun()
{
    const auto circuit = TrappingCircuit::forBursts("101101011", 35, 3).circuit;
    QVERIFY(circuit);
    std::mt19937_64 random(35);
    const Word mask = (Word{ 1 } << 35) - 1;
    for (int i = 0; i < 300; ++i) {
        // The first 35 words slide 101 up the word; at i = 33 and 34 the mask cuts off the upper 1
        // and leaves a single error. The rest are random, so runs that end uncorrected can be
        // compared too.
        const Word received = i < 35 ? (Word{ 0b101 } << i) & mask : random() & mask;
        TrappingEngine engine;
        QVERIFY(!engine.reset(circuit, textOf(received, 35)));
        engine.runToEnd();
        const CorrectingRegister::Decoding decoding = circuit->decode(received);
        QCOMPARE(engine.outputWord(), textOf(decoding.output, 35));
        QCOMPARE(engine.stages(), decoding.stages);
    }
}

// Pressed back to the start, the run stands at every press as it stood then.
void TestTrappingEngine::stepBackRestoresEveryPress()
{
    const auto circuit = TrappingCircuit::forErrors("111010001", 15, 2).circuit;
    QVERIFY(circuit);
    TrappingEngine engine;
    QVERIFY(!engine.reset(circuit, "000000110000000"));
    // Copies of the engine serve as snapshots, starting with the state before the first press.
    std::vector<TrappingEngine> kept{ engine };
    while (!engine.step().finished)
        kept.push_back(engine);
    // The loop ends on the finishing press without storing it, so that state is added here.
    kept.push_back(engine);
    QCOMPARE(engine.outcome(), CorrectingEngine::Outcome::Corrected);
    // One row a clock: 15 to take the word in and 15 to correct it.
    QCOMPARE(correctingClockTable(engine.history(), engine.nk()).size(), std::size_t{ 30 });
    // The newest snapshot is the present state, so the comparison starts with the one before it.
    for (auto state = kept.rbegin() + 1; state != kept.rend(); ++state) {
        QVERIFY(engine.stepBack());
        QVERIFY(engine == *state);
    }
    QVERIFY(!engine.stepBack());
}

QTEST_APPLESS_MAIN(TestTrappingEngine)
#include "tst_trapping_engine.moc"
