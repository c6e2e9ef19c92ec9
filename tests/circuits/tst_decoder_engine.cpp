// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include <random>
#include <string>

#include "circuits/decoder_engine.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

using Phase = DecoderEngine::Phase;

namespace {

// Comparing names instead of enumerators makes a failed QCOMPARE print a readable phase. Qt Test
// compares two const char pointers by their text, not by address.
const char *phaseName(Phase p)
{
    switch (p) {
    case Phase::Ready:
        return "ready";
    case Phase::DecodingPhase:
        return "decoding";
    case Phase::Finished:
        return "finished";
    }
    // No expected name is "?", so an unknown phase fails the comparison instead of passing
    // unnoticed.
    return "?";
}

// Stages 0..nk-1 in drawing order, "0 1 1".
QString stages(const DecoderEngine &d)
{
    QStringList out;
    for (int j = 0; j < d.nk(); ++j)
        out << QString::number(d.cells()[j]);
    return out.join(' ');
}

// The stages as a polynomial, highest power first, to compare with gf2::toBits.
std::string remainderBits(const DecoderEngine &d)
{
    // Stage j holds the coefficient of x^j, so the loop runs downwards to put the highest power
    // first. Stages "0 0 1" become "100", that is x^2.
    std::string s;
    for (int j = d.nk() - 1; j >= 0; --j)
        s += char('0' + d.cells()[j]);
    return s;
}

// Guards the part of the fixed-size stage array that the current generator does not use. A shift
// that ran past stage nk - 1 would leave a 1 there, which the readers of the first nk stages would
// miss.
bool upperStagesZero(const DecoderEngine &d)
{
    for (int j = d.nk(); j < DecoderEngine::kStages; ++j)
        if (d.cells()[j] != 0)
            return false;
    return true;
}

// Steps until the engine says the run is over; false if that takes other
// than 2n half-steps.
bool runToEnd(DecoderEngine &d)
{
    // Each symbol takes two half-steps, one to show it and one to clock it. The comparison inside
    // the loop fails on an early end as well as on a late one. An engine with n = 0 makes no step
    // and is judged by its phase alone.
    const int presses = 2 * d.n();
    for (int p = 1; p <= presses; ++p)
        if (d.step().finished != (p == presses))
            return false;
    return d.phase() == Phase::Finished;
}

// The feedback of clocks nk+1..n as a polynomial of degree below n - nk,
// highest power first.
std::string quotientBits(const DecoderEngine &d)
{
    // outSym is indexed by clock, counting from 1. In the worked example the feedback 0001010
    // gives "1010" for clocks 4 to 7, the quotient x^3 + x of 1001110 by 1011. With n not above nk
    // the loop does not run and the quotient is empty.
    std::string s;
    for (int c = d.nk() + 1; c <= d.n(); ++c)
        s += char('0' + d.outSym()[c]);
    return s;
}

// During the first nk clocks the symbols only fill the stages, so nothing can have reached the
// feedback yet.
bool quietFirstClocks(const DecoderEngine &d)
{
    // The smaller bound keeps the check to clocks that took place when the word is shorter than
    // the generator's degree.
    for (int c = 1; c <= std::min(d.nk(), d.n()); ++c)
        if (d.outSym()[c] != 0)
            return false;
    return true;
}

} // namespace

// Checks the decoder's division circuit in three ways: against a run worked by hand, against its
// limits and refusals, and against the separate polynomial arithmetic in gf2. Tests of calls that
// must change nothing copy the engine first and compare the copy with operator== afterwards, so
// they cover whatever state that operator compares.
class TestDecoderEngine : public QObject
{
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void wordsShorterThanTheGenerator_data();
    void wordsShorterThanTheGenerator();
    void emptyWordIsFinishedAtOnce();
    void lastReceivedWordDecides();
    void resetDropsTheAlteredWord();
    void stepAfterTheEndDoesNothing();
    void nothingToRunBeforeAReset();
    void rejectsBadReset_data();
    void rejectsBadReset();
    void rejectsBadReceivedWord_data();
    void rejectsBadReceivedWord();
    void largestWordsFit_data();
    void largestWordsFit();
    void catalogueAgainstGf2_data();
    void catalogueAgainstGf2();
};

void TestDecoderEngine::workedExample_data()
{
    QTest::addColumn<QString>("sent");
    // Empty means the sent word is decoded as it is, without a call to setReceivedWord.
    QTest::addColumn<QString>("altered"); // set before the first step, if any
    QTest::addColumn<QString>("feedback"); // clock by clock
    // The stages after each clock, lowest power first, one entry for each of the seven symbols.
    QTest::addColumn<QStringList>("stageTexts");
    QTest::addColumn<bool>("detected");

    // Each clock shifts the stages right, brings the next symbol into stage 0 and adds the
    // feedback, the old last stage, to stages 0 and 1. At clock 4 the stages 0 0 1 feed back 1:
    // stage 0 gets 1 + 1 = 0, stage 1 gets 0 + 1 = 1, and the result is 0 1 0. The word ends with
    // all stages 0, so it is a multiple of g.
    const QStringList clean{ "1 0 0", "0 1 0", "0 0 1", "0 1 0", "1 0 1", "0 0 0", "0 0 0" };
    // The fifth symbol is flipped, so the two runs part at clock 5. What remains is 0 0 1, or x^2,
    // which is x^(7-5) for a flip at position 5.
    const QStringList flipped{ "1 0 0", "0 1 0", "0 0 1", "0 1 0", "0 0 1", "0 1 0", "0 0 1" };
    QTest::newRow("1001110 as sent") << "1001110"
                                     << ""
                                     << "0001010" << clean << false;
    QTest::newRow("1001010 as sent") << "1001010"
                                     << ""
                                     << "0001010" << flipped << true;
    // Loading the altered word directly and setting it over the sent one must give the same run,
    // so this row expects what the row above does.
    QTest::newRow("1001010 set over 1001110") << "1001110"
                                              << "1001010"
                                              << "0001010" << flipped << true;
}

// g = 1011, press by press: the odd press shows the symbol under the pointer,
// the even press clocks it in.
void TestDecoderEngine::workedExample()
{
    QFETCH(QString, sent);
    QFETCH(QString, altered);
    QFETCH(QString, feedback);
    QFETCH(QStringList, stageTexts);
    QFETCH(bool, detected);

    DecoderEngine d;
    // reset returns an optional error text, so the negation reads as "accepted".
    QVERIFY(!d.reset(sent.toStdString(), "1011"));
    QCOMPARE(phaseName(d.phase()), "ready");
    QVERIFY(!d.pointerVisible());
    // The replacement must come before the first step, as later ones are refused.
    if (!altered.isEmpty())
        QVERIFY(!d.setReceivedWord(altered.toStdString()));
    const QString word = altered.isEmpty() ? sent : altered;
    QCOMPARE(QString::fromStdString(d.receivedWord()), word);
    QCOMPARE(d.n(), 7);
    QCOMPARE(d.nk(), 3);

    // The loop makes two presses per symbol. With i counted from 1, press 2i - 1 shows symbol i
    // and press 2i clocks it.
    for (int i = 1; i <= 7; ++i) {
        auto r = d.step();
        // The odd press changes only what is shown: the step count grows, the clock count stays at
        // i - 1, and the output of the previous clock is cleared.
        QVERIFY(!r.clocked);
        QVERIFY(!r.finished);
        QCOMPARE(phaseName(d.phase()), "decoding");
        QCOMPARE(d.stepCount(), 2 * i - 1);
        QCOMPARE(d.clockCount(), i - 1);
        QCOMPARE(QString::fromStdString(d.inputShown()), QString(word[i - 1]));
        QVERIFY(d.outputShown().empty());
        QVERIFY(d.pointerVisible());
        QCOMPARE(d.pointerIndex(), i - 1);

        r = d.step();
        // The even press does the work. It moves the stages, records the feedback for clock i and
        // clears the shown input. Only the seventh of these ends the run.
        QVERIFY(r.clocked);
        QCOMPARE(r.finished, i == 7);
        QCOMPARE(phaseName(d.phase()), i == 7 ? "finished" : "decoding");
        QCOMPARE(d.stepCount(), 2 * i);
        QCOMPARE(d.clockCount(), i);
        QCOMPARE(d.outSym()[i], feedback[i - 1].digitValue());
        QCOMPARE(QString::fromStdString(d.outputShown()), QString(feedback[i - 1]));
        QVERIFY(d.inputShown().empty());
        // The pointer stays on the symbol just clocked and moves on with the next odd press.
        QCOMPARE(d.pointerIndex(), i - 1);
        QCOMPARE(stages(d), stageTexts[i - 1]);
        QVERIFY(upperStagesZero(d));
    }
    QCOMPARE(d.errorDetected(), detected);
}

// Covers words shorter than the generator's degree and words of exactly that length. The expected
// stages list the word backwards, since the last symbol received sits in stage 0.
void TestDecoderEngine::wordsShorterThanTheGenerator_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("stageText");

    QTest::newRow("two symbols, nk 3") << "11"
                                       << "1011"
                                       << "1 1 0";
    QTest::newRow("three symbols, nk 3") << "101"
                                         << "1011"
                                         << "1 0 1";
    QTest::newRow("one symbol, nk 2") << "1"
                                      << "111"
                                      << "1 0";
    QTest::newRow("one zero, nk 4") << "0"
                                    << "11101"
                                    << "0 0 0 0";
}

// Fewer symbols than stages: the word itself is its remainder.
void TestDecoderEngine::wordsShorterThanTheGenerator()
{
    QFETCH(QString, word);
    QFETCH(QString, g);
    QFETCH(QString, stageText);

    DecoderEngine d;
    QVERIFY(!d.reset(word.toStdString(), g.toStdString()));
    QVERIFY(runToEnd(d));
    QCOMPARE(stages(d), stageText);
    // With no division taking place the remainder is zero only for an all-zero word, so a single 1
    // must be reported as an error.
    QCOMPARE(d.errorDetected(), word.contains('1'));
    QVERIFY(quietFirstClocks(d));
}

// With no symbols there is nothing to clock, so reset goes straight to the finished phase. The
// zero stages count as no error, and a further step reports the end without touching the engine.
void TestDecoderEngine::emptyWordIsFinishedAtOnce()
{
    DecoderEngine d;
    QVERIFY(!d.reset("", "1011"));
    QCOMPARE(phaseName(d.phase()), "finished");
    QVERIFY(!d.errorDetected());

    const DecoderEngine before = d;
    const auto r = d.step();
    QVERIFY(r.finished);
    QVERIFY(!r.clocked);
    QVERIFY(d == before);
}

// The error window may be closed several times before the first step.
void TestDecoderEngine::lastReceivedWordDecides()
{
    DecoderEngine d;
    QVERIFY(!d.reset("1001110", "1011"));
    QVERIFY(!d.setReceivedWord("0000001"));
    QVERIFY(!d.setReceivedWord("1001010"));
    // Replacing the word is not a step: the phase and the count stay as reset left them, which is
    // why it can be repeated.
    QCOMPARE(phaseName(d.phase()), "ready");
    QCOMPARE(d.stepCount(), 0);
    QCOMPARE(d.receivedWord(), std::string("1001010"));
    // recvSym counts positions from 1, while the string literal counts from 0.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(d.recvSym()[i], int("1001010"[i - 1] - '0'));

    d.step();
    // The first replacement began with 0, so a shown 1 tells that the engine reads the last word
    // set.
    QCOMPARE(d.inputShown(), std::string("1"));
    // The first of the fourteen half-steps was made above, so thirteen are left.
    for (int i = 1; i < 14; ++i)
        d.step();
    QCOMPARE(phaseName(d.phase()), "finished");
    QCOMPARE(stages(d), QString("0 0 1"));
}

// A second reset must discard both the replaced word and the progress of the run. Equality with an
// engine that never had either is the strictest form of that check.
void TestDecoderEngine::resetDropsTheAlteredWord()
{
    DecoderEngine fresh;
    QVERIFY(!fresh.reset("1001110", "1011"));

    DecoderEngine d;
    QVERIFY(!d.reset("1001110", "1011"));
    QVERIFY(!d.setReceivedWord("0110001"));
    // Nine half-steps stop in the middle of a symbol: four are clocked and the fifth is only
    // shown. Stages, shown input and pointer all have something to clear.
    for (int i = 0; i < 9; ++i)
        d.step();
    QVERIFY(!d.reset("1001110", "1011"));

    QVERIFY(d == fresh);
    // 0110001 is itself a multiple of 1011, so the error flag at the end would read the same for
    // both words. The text and the comparison with fresh tell them apart.
    QCOMPARE(d.receivedWord(), std::string("1001110"));
    QCOMPARE(stages(d), QString("0 0 0"));
    QVERIFY(d.inputShown().empty());
    QVERIFY(d.outputShown().empty());
    QVERIFY(!d.pointerVisible());
    QVERIFY(runToEnd(d));
    QVERIFY(!d.errorDetected());
}

// Pressing on after the sixth half-step of a three-symbol run must leave counts, stages and shown
// text alone, while still reporting the end to the caller.
void TestDecoderEngine::stepAfterTheEndDoesNothing()
{
    DecoderEngine d;
    QVERIFY(!d.reset("111", "111"));
    QVERIFY(runToEnd(d));
    const DecoderEngine before = d;
    const auto r = d.step();
    QVERIFY(r.finished);
    QVERIFY(!r.clocked);
    QVERIFY(d == before);
}

// A window may be asked to step before it has loaded a run: nothing moves,
// and the run reads as over, as the run of the empty word does.
void TestDecoderEngine::nothingToRunBeforeAReset()
{
    DecoderEngine e;
    const DecoderEngine before = e;
    for (int press = 0; press < 3; ++press)
        QVERIFY(e.step().finished);
    QVERIFY(e == before);
    QVERIFY(e.history().empty());
}

// Each row breaks one rule and keeps the other argument acceptable, so a refusal can only come
// from the rule named.
void TestDecoderEngine::rejectsBadReset_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("g");

    QTest::newRow("empty generator") << "1001110"
                                     << "";
    QTest::newRow("generator of degree 0") << "1001110"
                                           << "1";
    QTest::newRow("generator not beginning with 1") << "1001110"
                                                    << "01011";
    QTest::newRow("letter in the generator") << "1001110"
                                             << "10a1";
    QTest::newRow("letter in the word") << "10011x0"
                                        << "1011";
    QTest::newRow("digit 2 in the word") << "1002110"
                                         << "1011";
    // The degree is 101, one above the largest that largestWordsFit runs. The word is kept to one
    // symbol so that its length plays no part.
    QTest::newRow("generator of 102 symbols") << "1"
                                              << "1" + QString(100, '0') + "1";
    QTest::newRow("word of 101 symbols") << QString(101, '0') << "1011";
}

// A rejected reset leaves a run in progress exactly as it stood.
void TestDecoderEngine::rejectsBadReset()
{
    QFETCH(QString, word);
    QFETCH(QString, g);

    DecoderEngine d;
    QVERIFY(!d.reset("1001010", "1011"));
    // Five half-steps leave the third symbol shown but not clocked, a state that a partly applied
    // reset would disturb.
    for (int i = 0; i < 5; ++i)
        d.step();
    const DecoderEngine before = d;

    const auto error = d.reset(word.toStdString(), g.toStdString());
    QVERIFY(error.has_value());
    QVERIFY(!error->empty());
    QVERIFY(d == before);

    // The remaining nine half-steps finish the old run. Its usual remainder x^2 shows that the
    // refused call left the run usable, not just equal to the copy.
    for (int i = 5; i < 14; ++i)
        d.step();
    QCOMPARE(stages(d), QString("0 0 1"));
}

void TestDecoderEngine::rejectsBadReceivedWord_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("word");

    QTest::newRow("shorter") << 0 << "100111";
    QTest::newRow("longer") << 0 << "10011100";
    QTest::newRow("empty") << 0 << "";
    QTest::newRow("letter") << 0 << "100111o";
    // The word itself would be accepted before the run. One half-step, which only shows a symbol
    // and clocks nothing, is enough to close the way.
    QTest::newRow("after the first step") << 1 << "1001010";
    QTest::newRow("after a clock") << 2 << "1001010";
    QTest::newRow("finished") << 14 << "1001010";
}

// Covers both grounds for refusal, a malformed word and a run already begun. In either case an
// error text comes back and the engine, including the word it held, stays as it was.
void TestDecoderEngine::rejectsBadReceivedWord()
{
    QFETCH(int, stepsBefore);
    QFETCH(QString, word);

    DecoderEngine d;
    QVERIFY(!d.reset("1001110", "1011"));
    for (int i = 0; i < stepsBefore; ++i)
        d.step();
    const DecoderEngine before = d;

    const auto error = d.setReceivedWord(word.toStdString());
    QVERIFY(error.has_value());
    QVERIFY(!error->empty());
    QVERIFY(d == before);
}

void TestDecoderEngine::largestWordsFit_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("nk");

    // The degree equals the length here, so all 100 clocks are silent and the quotient has no
    // digits. The next row leaves one digit of quotient.
    QTest::newRow("n 100, nk 100") << 100 << 100;
    QTest::newRow("n 100, nk 99") << 100 << 99;
    QTest::newRow("n 100, nk 3") << 100 << 3;
}

void TestDecoderEngine::largestWordsFit()
{
    QFETCH(int, n);
    QFETCH(int, nk);

    // A fixed seed gives the same generator and word on every run, so a failure can be repeated.
    std::mt19937 rng(11);
    const std::string g = randomGenerator(rng, nk);
    const std::string word = randomBits(rng, n);

    DecoderEngine d;
    QVERIFY(!d.reset(word, g));
    QVERIFY(runToEnd(d));
    const gf2::Division div = gf2::divide(gf2::fromBits(word), gf2::fromBits(g));
    QCOMPARE(remainderBits(d), gf2::toBits(div.remainder, nk));
    QCOMPARE(quotientBits(d), gf2::toBits(div.quotient, n - nk));
    QVERIFY(upperStagesZero(d));
}

void TestDecoderEngine::catalogueAgainstGf2_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");

    // Every catalogue code becomes a row of its own named after its generator, so a failure names
    // the code at once.
    for (const CatalogueCode &c : kCatalogueCodes)
        QTest::newRow(c.g) << QString(c.g) << c.n();
}

// Code words (every one for k <= 16, a seeded sample otherwise) leave all
// stages 0; any received word leaves r(x) mod g(x) in the stages and r(x) div
// g(x) on the output after nk silent clocks; a single flipped symbol at
// position i always shows as x^(n-i) mod g(x).
void TestDecoderEngine::catalogueAgainstGf2()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    const std::string gen = g.toStdString();
    const gf2::Poly gPoly = gf2::fromBits(gen);
    const int nk = g.size() - 1;
    const int k = n - nk;
    // A cyclic code needs g to divide x^n - 1. Checking it first keeps a wrong table entry from
    // looking like an engine error.
    QVERIFY(gf2::divides(gPoly, gf2::xPowerMinusOne(n)));

    std::mt19937 rng(4099 + n + k);
    // One engine serves all the runs below, so each reset also has to clear what the previous word
    // left.
    DecoderEngine d;

    // At k = 16 this is 65536 words. The shift is evaluated only in the exhaustive case, so it
    // stays far within an unsigned long.
    const bool exhaustive = k <= 16;
    const unsigned long codeWords = exhaustive ? 1UL << k : 300;
    const std::string zeros(nk, '0');
    for (unsigned long w = 0; w < codeWords; ++w) {
        const std::string info = exhaustive ? bitsOf(w, k) : randomBits(rng, k);
        const std::string word = gf2::encode(info, gen);
        // The word is rejected if reset returns an error, and only an accepted word is run. Plain
        // conditions are used in these loops so that the messages are built only on failure.
        if (d.reset(word, gen) || !runToEnd(d))
            QFAIL(qPrintable(QString("run on %1 failed").arg(word.c_str())));
        if (remainderBits(d) != zeros || d.errorDetected() || !upperStagesZero(d))
            QFAIL(qPrintable(
                    QString("code word %1 left %2").arg(word.c_str(), remainderBits(d).c_str())));
    }

    for (int w = 0; w < 300; ++w) {
        const std::string word = randomBits(rng, n);
        // The expected quotient and remainder come from gf2 alone and share no step with the
        // circuit.
        const gf2::Division div = gf2::divide(gf2::fromBits(word), gPoly);
        if (d.reset(word, gen) || !runToEnd(d))
            QFAIL(qPrintable(QString("run on %1 failed").arg(word.c_str())));
        const std::string rem = gf2::toBits(div.remainder, nk);
        const std::string quot = gf2::toBits(div.quotient, k);
        // An empty remainder polynomial means zero, so the error flag must be set exactly when the
        // remainder is not empty.
        if (remainderBits(d) != rem || d.errorDetected() != !div.remainder.empty())
            QFAIL(qPrintable(QString("word %1 left %2, expected %3")
                                     .arg(word.c_str(), remainderBits(d).c_str(), rem.c_str())));
        // The output must be nk zeros followed by the k digits of the quotient, which together
        // account for all n clocks.
        if (!quietFirstClocks(d) || quotientBits(d) != quot)
            QFAIL(qPrintable(QString("word %1: output %2, expected %3 after %4 zeros")
                                     .arg(word.c_str(), quotientBits(d).c_str(), quot.c_str())
                                     .arg(nk)));
        if (!upperStagesZero(d))
            QFAIL(qPrintable(QString("word %1: a stage beyond nk changed").arg(word.c_str())));
    }

    for (int sample = 0; sample < 3; ++sample) {
        // The sent word is a multiple of g and adds nothing to the remainder, so what is left
        // depends on the flipped position alone.
        const std::string sent = gf2::encode(randomBits(rng, k), gen);
        for (int i = 1; i <= n; ++i) {
            std::string word = sent;
            word[i - 1] = word[i - 1] == '0' ? '1' : '0';
            // The order matters: reset loads the sent word, the flipped one then replaces it while
            // no step has been made, and only then does the run start.
            if (d.reset(sent, gen) || d.setReceivedWord(word) || !runToEnd(d))
                QFAIL(qPrintable(QString("run on %1 failed").arg(word.c_str())));
            // Symbol i is the coefficient of x^(n-i). With n = 7 and g = 1011, a flip at 5 leaves
            // x^2, or "100". No power of x is a multiple of g, since a divisor of x^n - 1 has
            // constant term 1, so the error flag must be set for every i.
            const std::string rem = gf2::toBits(gf2::powerOfXMod(n - i, gPoly), nk);
            if (remainderBits(d) != rem || !d.errorDetected())
                QFAIL(qPrintable(QString("flip at %1 of %2 left %3, expected %4")
                                         .arg(i)
                                         .arg(sent.c_str(), remainderBits(d).c_str(), rem.c_str())));
        }
    }
}

QTEST_APPLESS_MAIN(TestDecoderEngine)
#include "tst_decoder_engine.moc"
