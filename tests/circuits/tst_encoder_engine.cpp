// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include <random>
#include <string>

#include "circuits/encoder_engine.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

using Phase = EncoderEngine::Phase;
using Switch = EncoderEngine::Switch;

namespace {

// Gives the phases names that a failed comparison can print, and that the data tables can hold as
// plain text.
const char *phaseName(Phase p)
{
    switch (p) {
    case Phase::Ready:
        return "ready";
    case Phase::InformationPhase:
        return "information";
    case Phase::RemainderPhase:
        return "remainder";
    case Phase::Finished:
        return "finished";
    }
    return "?";
}

// Switch::None leaves the switch statement and ends as "?", like an unknown value. No row expects
// that name, so an engine that reports None after a reset fails.
const char *switchName(Switch s)
{
    switch (s) {
    case Switch::None:
        break;
    case Switch::Open:
        return "open";
    case Switch::Feedback:
        return "feedback";
    case Switch::Line:
        return "line";
    }
    return "?";
}

// Stages 0..nk-1 in drawing order, "0 1 1".
QString stages(const EncoderEngine &e)
{
    // The stages are listed from the lowest power up, while the line sends them from the highest
    // down. Stages "0 1 1" therefore leave as 1, 1, 0.
    QStringList out;
    for (int j = 0; j < e.nk(); ++j)
        out << QString::number(e.cells()[j]);
    return out.join(' ');
}

// Looks at the stages from nk to the end of the fixed array. They belong to no cell of the current
// circuit, so a 1 there means that a shift or a feedback went too far.
bool upperStagesZero(const EncoderEngine &e)
{
    for (int j = e.nk(); j < EncoderEngine::kStages; ++j)
        if (e.cells()[j] != 0)
            return false;
    return true;
}

// What every press must keep: the line text is the record of lineSym, and the
// stages the circuit does not have stay 0.
bool consistent(const EncoderEngine &e)
{
    // The lengths are compared first, so the loop below cannot index past the end of the text.
    // lineSym is read from 0 here, in step with the string.
    if (e.sentCount() != static_cast<int>(e.lineText().size()))
        return false;
    for (int i = 0; i < e.sentCount(); ++i)
        if (e.lineText()[i] != char('0' + e.lineSym()[i]))
            return false;
    return upperStagesZero(e);
}

// 'S' = "Шаг >>", 'R' = "Остаток >>".
void press(EncoderEngine &e, QChar button)
{
    // Every character other than 'S' counts as a push of the remainder, so the button strings must
    // hold only these two letters.
    if (button == 'S')
        e.step();
    else
        e.pushRemainder();
}

// Runs a whole encoding the way the window allows it and returns the text sent.
std::string encodeWith(EncoderEngine &e, const std::string &info, const std::string &g)
{
    // The two failure texts can never equal a word of 0s and 1s. A caller that compares the result
    // with an expected word fails and prints the reason.
    if (e.reset(info, g))
        return "rejected";
    // The window's order is kept: two steps for each information symbol, then one push for each
    // stage. With an empty word the first loop does nothing and the pushes start at once.
    for (int i = 0; i < 2 * e.k(); ++i)
        e.step();
    for (int i = 0; i < e.nk(); ++i)
        e.pushRemainder();
    if (e.phase() != Phase::Finished)
        return "not finished";
    return e.lineText();
}

} // namespace

// Drives the encoder through its two buttons and checks what a window would show, then compares
// whole runs with gf2. The step button acts in the information phase and the push button in the
// remainder phase. Many tests copy the engine before a press that must be ignored and compare it
// afterwards. remainderLeft is the one value that a reset may carry over from an earlier run, and
// several tests are arranged around that.
class TestEncoderEngine : public QObject
{
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void runs_data();
    void runs();
    void remainderLeftSetByEveryClock_data();
    void remainderLeftSetByEveryClock();
    void resetRestartsIdentically_data();
    void resetRestartsIdentically();
    void emptyInformationWord();
    void nothingToRunBeforeAReset();
    void rejectsBadInput_data();
    void rejectsBadInput();
    void largestCodesFit_data();
    void largestCodesFit();
    void catalogueAgainstGf2_data();
    void catalogueAgainstGf2();
};

void TestEncoderEngine::workedExample_data()
{
    // The buttons pressed since the reset. Every row starts from a new engine, so the rows can run
    // alone and in any order.
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("stageText");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("pointerVisible");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("switchState");
    // The pushes still to come. It stays 0 until the first clock, because reset does not set it
    // here.
    QTest::addColumn<int>("remainderLeft");

    // g = 1011, info = 1001.
    QTest::newRow("reset") << "" << 0 << ""
                           << ""
                           << "0 0 0"
                           << "" << false << 0 << "ready"
                           << "open" << 0;
    // The odd press shows the symbol, puts the pointer on it and moves the switch from open to
    // feedback. Nothing is sent and no stage changes.
    QTest::newRow("press 1") << "S" << 1 << "1"
                             << ""
                             << "0 0 0"
                             << "" << true << 0 << "information"
                             << "feedback" << 0;
    // The even press sends the symbol and clocks it. The feedback is the symbol plus the last
    // stage, 1 + 0 = 1, and goes to stages 0 and 1, giving 1 1 0. The clock also sets
    // remainderLeft to 3.
    QTest::newRow("press 2") << "SS" << 2 << ""
                             << "1"
                             << "1 1 0"
                             << "1" << true << 0 << "information"
                             << "feedback" << 3;
    QTest::newRow("press 3") << "SSS" << 3 << "0"
                             << ""
                             << "1 1 0"
                             << "1" << true << 1 << "information"
                             << "feedback" << 3;
    QTest::newRow("press 4") << "SSSS" << 4 << ""
                             << "0"
                             << "0 1 1"
                             << "10" << true << 1 << "information"
                             << "feedback" << 3;
    QTest::newRow("press 5") << "SSSSS" << 5 << "0"
                             << ""
                             << "0 1 1"
                             << "10" << true << 2 << "information"
                             << "feedback" << 3;
    // Here the symbol is 0 and the last stage is 1, so the feedback is 1. The stages 0 1 1 shift
    // to 0 0 1, and adding it to stages 0 and 1 gives 1 1 1.
    QTest::newRow("press 6") << "SSSSSS" << 6 << ""
                             << "0"
                             << "1 1 1"
                             << "100" << true << 2 << "information"
                             << "feedback" << 3;
    QTest::newRow("press 7") << "SSSSSSS" << 7 << "1"
                             << ""
                             << "1 1 1"
                             << "100" << true << 3 << "information"
                             << "feedback" << 3;
    // The last information symbol is sent, and the same clock turns the switch to the line. The
    // stages 0 1 1 now hold the check symbols x^2 + x.
    QTest::newRow("press 8") << "SSSSSSSS" << 8 << ""
                             << "1"
                             << "0 1 1"
                             << "1001" << true << 3 << "remainder"
                             << "line" << 3;
    // A push sends the last stage and shifts a 0 in behind. The step count stays at 8, since it
    // counts only the step button, and remainderLeft falls by one.
    QTest::newRow("press 9") << "SSSSSSSSR" << 8 << ""
                             << "1"
                             << "0 0 1"
                             << "10011" << true << 3 << "remainder"
                             << "line" << 2;
    QTest::newRow("press 10") << "SSSSSSSSRR" << 8 << ""
                              << "1"
                              << "0 0 0"
                              << "100111" << true << 3 << "remainder"
                              << "line" << 1;
    // The third push sends the final 0 and ends the run. The switch stays on the line and the
    // pointer on the last information symbol.
    QTest::newRow("press 11") << "SSSSSSSSRRR" << 8 << ""
                              << "0"
                              << "0 0 0"
                              << "1001110" << true << 3 << "finished"
                              << "line" << 0;
}

void TestEncoderEngine::workedExample()
{
    QFETCH(QString, buttons);

    EncoderEngine e;
    QVERIFY(!e.reset("1001", "1011"));
    for (QChar b : buttons) {
        press(e, b);
        // Checked after every press, so a fault on the way is seen even if the final state happens
        // to be right.
        QVERIFY(consistent(e));
    }

    // QTEST fetches the named column itself, which is why only the buttons are fetched above. The
    // types of the value and the column must agree, hence the conversions to QString.
    QTEST(e.stepCount(), "stepCount");
    QTEST(QString::fromStdString(e.inputShown()), "input");
    QTEST(QString::fromStdString(e.outputShown()), "output");
    QTEST(stages(e), "stageText");
    QTEST(QString::fromStdString(e.lineText()), "line");
    QTEST(e.pointerVisible(), "pointerVisible");
    QTEST(e.pointerIndex(), "pointer");
    QTEST(QString(phaseName(e.phase())), "phase");
    QTEST(QString(switchName(e.switchState())), "switchState");
    QTEST(e.remainderLeft(), "remainderLeft");
}

void TestEncoderEngine::runs_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("expected");

    QTest::newRow("m=2, info 1") << "111"
                                 << "1"
                                 << "111";
    QTest::newRow("m=2, info 0") << "111"
                                 << "0"
                                 << "000";
    QTest::newRow("m=3, info 1001") << "1011"
                                    << "1001"
                                    << "1001110";
    QTest::newRow("m=3, info 0110") << "1011"
                                    << "0110"
                                    << "0110001";
    // Dividing 1010000 by 11101 leaves 11, which is padded to the four check symbols 0011.
    QTest::newRow("even m=3, info 101") << "11101"
                                        << "101"
                                        << "1010011";
    QTest::newRow("all zero") << "10011"
                              << "00000000000"
                              << "000000000000000";
}

// The run takes exactly 2k steps and nk pushes, and neither button acts
// outside its phase.
void TestEncoderEngine::runs()
{
    QFETCH(QString, g);
    QFETCH(QString, info);
    QFETCH(QString, expected);
    const int k = info.size();
    const int nk = g.size() - 1;
    const bool allZero = !info.contains('1');

    EncoderEngine e;
    QVERIFY(!e.reset(info.toStdString(), g.toStdString()));
    QCOMPARE(e.k(), k);
    QCOMPARE(e.nk(), nk);
    EncoderEngine before = e;
    // Pushing before the first step must do nothing, as the stages do not hold a remainder yet.
    e.pushRemainder();
    QVERIFY(e == before);

    for (int press = 1; press <= 2 * k; ++press) {
        e.step();
        QVERIFY(consistent(e));
        // An all-zero word never puts a 1 into the stages, so the feedback must stay 0 at every
        // press.
        if (allZero)
            QCOMPARE(e.feedback(), 0);
        // The last of the 2k steps is left out because it opens the remainder phase, where a push
        // does act. Up to then each push must leave the engine equal to its copy.
        if (press < 2 * k) {
            QCOMPARE(phaseName(e.phase()), "information");
            before = e;
            e.pushRemainder();
            QVERIFY(e == before);
        }
    }
    QCOMPARE(phaseName(e.phase()), "remainder");
    QCOMPARE(e.remainderLeft(), nk);
    QCOMPARE(QString::fromStdString(e.lineText()), info);
    before = e;
    // The step button is dead once the information word is sent. Without this a further press
    // could clock the remainder away.
    e.step();
    QVERIFY(e == before);

    for (int push = 1; push <= nk; ++push) {
        e.pushRemainder();
        QVERIFY(consistent(e));
        // Only the last of the nk pushes may finish the run.
        QCOMPARE(phaseName(e.phase()), push < nk ? "remainder" : "finished");
    }
    QCOMPARE(QString::fromStdString(e.lineText()), expected);
    QCOMPARE(e.sentCount(), k + nk);
    // Each push shifts a 0 in, so after nk of them all stages are empty.
    QCOMPARE(stages(e), QStringList(nk, "0").join(' '));

    before = e;
    // After the end both buttons must be without effect.
    e.step();
    e.pushRemainder();
    QVERIFY(e == before);
}

void TestEncoderEngine::remainderLeftSetByEveryClock_data()
{
    QTest::addColumn<QString>("earlierG");
    QTest::addColumn<QString>("earlierInfo");
    QTest::addColumn<QString>("earlierButtons");
    QTest::addColumn<int>("leftOver");

    QTest::newRow("fresh engine") << ""
                                  << ""
                                  << "" << 0;
    QTest::newRow("after a finished run") << "1011"
                                          << "1001"
                                          << "SSSSSSSSRRR" << 0;
    // The clocks set the value to 3 and one push takes it to 2, where the next reset finds it.
    QTest::newRow("one push into a remainder") << "1011"
                                               << "1001"
                                               << "SSSSSSSSR" << 2;
    // The degree is 19 and the word has 44 symbols, so 88 steps end the information phase and five
    // pushes leave 19 - 5 = 14. That is more than the 4 of the following run, which would then
    // expect too many pushes if the clocks did not set the value afresh.
    QTest::newRow("larger code, remainder not pushed")
            << "10001000011101010001"
            << "1" + QString(43, '0') << QString(88, 'S') + "RRRRR" << 14;
}

// Whatever an earlier run left in remainderLeft, reset keeps it and every
// clock of the new run sets it to nk.
void TestEncoderEngine::remainderLeftSetByEveryClock()
{
    QFETCH(QString, earlierG);
    QFETCH(QString, earlierInfo);
    QFETCH(QString, earlierButtons);
    QFETCH(int, leftOver);

    EncoderEngine e;
    // An empty generator stands for the engine that has had no run. Its button string is empty
    // too, so it goes on as constructed.
    if (!earlierG.isEmpty())
        QVERIFY(!e.reset(earlierInfo.toStdString(), earlierG.toStdString()));
    for (QChar b : earlierButtons)
        press(e, b);
    QCOMPARE(e.remainderLeft(), leftOver);

    QVERIFY(!e.reset("101", "11101"));
    QCOMPARE(e.remainderLeft(), leftOver);
    for (int press = 1; press <= 6; ++press) {
        e.step();
        // Only the even presses clock, so the value is checked there. Each must give 4, the degree
        // of 11101, and not only the first one.
        if (press % 2 == 0)
            QCOMPARE(e.remainderLeft(), 4);
    }
    for (int push = 1; push <= 4; ++push) {
        QCOMPARE(phaseName(e.phase()), "remainder");
        e.pushRemainder();
        // The count falls by one with each push and reaches 0 together with the finished phase.
        QCOMPARE(e.remainderLeft(), 4 - push);
    }
    QCOMPARE(phaseName(e.phase()), "finished");
    QCOMPARE(e.lineText(), std::string("1010011"));
}

void TestEncoderEngine::resetRestartsIdentically_data()
{
    QTest::addColumn<QString>("buttonsBeforeReset");

    QTest::newRow("finished") << "SSSSSSSSRRR";
    QTest::newRow("middle of the information phase") << "SSSSS";
    QTest::newRow("middle of the remainder phase") << "SSSSSSSSR";
}

void TestEncoderEngine::resetRestartsIdentically()
{
    QFETCH(QString, buttonsBeforeReset);

    // The reference engine, reset once and never pressed. The other engine must be brought back to
    // the same behaviour from wherever it stopped.
    EncoderEngine fresh;
    QVERIFY(!fresh.reset("0110", "1011"));

    EncoderEngine e;
    QVERIFY(!e.reset("0110", "1011"));
    for (QChar b : buttonsBeforeReset)
        press(e, b);
    QVERIFY(!e.reset("0110", "1011"));

    // Only remainderLeft may remember the earlier run.
    QCOMPARE(phaseName(e.phase()), "ready");
    // The fields are compared one by one here instead of with operator==, because remainderLeft
    // may differ. After the nine-button row it is still 2, while the fresh engine has 0.
    QCOMPARE(switchName(e.switchState()), "open");
    QVERIFY(!e.pointerVisible());
    QCOMPARE(e.pointerIndex(), 0);
    QVERIFY(e.lineText().empty());
    QVERIFY(e.inputShown().empty());
    QVERIFY(e.outputShown().empty());
    QCOMPARE(e.stepCount(), 0);
    QCOMPARE(e.sentCount(), 0);
    QCOMPARE(e.cells(), fresh.cells());

    // From the first clock on, which sets remainderLeft, the runs are identical.
    const QString buttons = QStringLiteral("SSSSSSSSRRR");
    for (int i = 0; i < buttons.size(); ++i) {
        press(e, buttons[i]);
        press(fresh, buttons[i]);
        // The first press, i = 0, only shows a symbol and leaves remainderLeft as it was. The
        // second is the first clock and sets it to 3 in both engines, so from there on they must
        // be fully equal.
        if (i >= 1)
            QVERIFY(e == fresh);
    }
    QCOMPARE(e.lineText(), std::string("0110001"));
}

// No information symbol: the run starts with the push of nk zeros.
void TestEncoderEngine::emptyInformationWord()
{
    EncoderEngine e;
    QVERIFY(!e.reset("1", "10011"));
    e.step(); // leaves remainderLeft at 4, not the 3 this run needs

    QVERIFY(!e.reset("", "1011"));
    // With no symbols there is no clock to set remainderLeft, so here reset itself has to set it
    // to nk and turn the switch to the line.
    QCOMPARE(phaseName(e.phase()), "remainder");
    QCOMPARE(switchName(e.switchState()), "line");
    QCOMPARE(e.remainderLeft(), 3);
    QVERIFY(!e.pointerVisible());

    const EncoderEngine before = e;
    // The engine is already in the remainder phase, so the step button must be ignored.
    e.step();
    QVERIFY(e == before);

    for (int push = 0; push < 3; ++push)
        e.pushRemainder();
    QCOMPARE(phaseName(e.phase()), "finished");
    // The remainder of the empty word is zero, so the line carries just the three check symbols.
    QCOMPARE(e.lineText(), std::string("000"));
    QVERIFY(consistent(e));
}

// A window may be asked to step before it has loaded a run: nothing moves.
void TestEncoderEngine::nothingToRunBeforeAReset()
{
    EncoderEngine e;
    // An engine that was never reset must ignore both buttons and keep no history. The presses are
    // made in a row, as a change by any of them would break the equality.
    const EncoderEngine before = e;
    e.step();
    e.step();
    e.pushRemainder();
    QVERIFY(e == before);
    QVERIFY(e.history().empty());
}

// Each row breaks a single rule. The length rows count information and check symbols together,
// since both must fit on the line.
void TestEncoderEngine::rejectsBadInput_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("g");

    QTest::newRow("empty generator") << "1001"
                                     << "";
    QTest::newRow("generator of degree 0") << "1001"
                                           << "1";
    QTest::newRow("generator not beginning with 1") << "1001"
                                                    << "01011";
    QTest::newRow("letter in the generator") << "1001"
                                             << "10a1";
    QTest::newRow("digit 2 in the generator") << "1001"
                                              << "1021";
    QTest::newRow("letter in the information word") << "10x1"
                                                    << "1011";
    QTest::newRow("space in the information word") << "100 1"
                                                   << "1011";
    // The degree is 101, more than the stages can hold. The information word is empty, so only the
    // generator can be at fault.
    QTest::newRow("generator of 102 symbols") << ""
                                              << "1" + QString(100, '0') + "1";
    // 98 information symbols and 3 check symbols make 101, one more than the line holds.
    QTest::newRow("code word of 101 symbols") << QString(98, '1') << "1011";
    // Degree 100 is accepted with an empty word, as largestCodesFit shows. One information symbol
    // brings the total to 101.
    QTest::newRow("longest generator, one information symbol") << "1"
                                                               << "1" + QString(99, '0') + "1";
}

// A rejected reset leaves a run in progress exactly as it stood.
void TestEncoderEngine::rejectsBadInput()
{
    QFETCH(QString, info);
    QFETCH(QString, g);

    EncoderEngine e;
    QVERIFY(!e.reset("1001", "1011"));
    // Five presses stop with the third symbol shown but not clocked, so a reset that wrote
    // anything before refusing would be seen.
    for (QChar b : QStringLiteral("SSSSS"))
        press(e, b);
    const EncoderEngine before = e;

    const auto error = e.reset(info.toStdString(), g.toStdString());
    QVERIFY(error.has_value());
    QVERIFY(!error->empty());
    QVERIFY(e == before);

    // Three more steps and three pushes complete the interrupted run. The right code word shows
    // that the engine still works on its old data.
    for (QChar b : QStringLiteral("SSSRRR"))
        press(e, b);
    QCOMPARE(e.lineText(), std::string("1001110"));
}

void TestEncoderEngine::largestCodesFit_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("nk");

    QTest::newRow("k 97, nk 3") << 97 << 3;
    QTest::newRow("k 1, nk 99") << 1 << 99;
    // Nothing is clocked in this row. The run consists of 100 pushes of zeros, which uses every
    // stage.
    QTest::newRow("k 0, nk 100") << 0 << 100;
    QTest::newRow("k 50, nk 50") << 50 << 50;
}

// Codes that fill the 100 line symbols, and the 100 stages, run to the end.
void TestEncoderEngine::largestCodesFit()
{
    QFETCH(int, k);
    QFETCH(int, nk);

    // The seed is fixed, so each run of the test meets the same generators and words.
    std::mt19937 rng(7);
    const std::string g = randomGenerator(rng, nk);
    const std::string info = randomBits(rng, k);

    EncoderEngine e;
    const std::string line = encodeWith(e, info, g);
    QCOMPARE(line, gf2::encode(info, g));
    QCOMPARE(e.n(), 100);
    // Divisibility is tested apart from the comparison with gf2::encode, so the two checks do not
    // rest on the same function.
    QVERIFY(gf2::divides(gf2::fromBits(g), gf2::fromBits(line)));
    QVERIFY(consistent(e));
}

void TestEncoderEngine::catalogueAgainstGf2_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");

    // One row per code of the catalogue, named by its generator, so that the failing code can be
    // read from the test's name.
    for (const CatalogueCode &c : kCatalogueCodes)
        QTest::newRow(c.g) << QString(c.g) << c.n();
}

// Every information word for k <= 16, a seeded sample otherwise: the line
// carries the word unchanged, then the check symbols, and the whole is the
// systematic code word, a multiple of g(x).
void TestEncoderEngine::catalogueAgainstGf2()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    const std::string gen = g.toStdString();
    const gf2::Poly gPoly = gf2::fromBits(gen);
    const int k = n - (g.size() - 1);
    // Confirms that the generator and the length belong together before the engine is judged by
    // them.
    QVERIFY(gf2::divides(gPoly, gf2::xPowerMinusOne(n)));

    const bool exhaustive = k <= 16;
    // At most 65536 words are run in full, with k = 16. For larger k the shift is not evaluated
    // and 300 random words are taken.
    const unsigned long words = exhaustive ? 1UL << k : 300;
    std::mt19937 rng(20240 + n + k);

    EncoderEngine e;
    for (unsigned long w = 0; w < words; ++w) {
        const std::string info = exhaustive ? bitsOf(w, k) : randomBits(rng, k);
        const std::string line = encodeWith(e, info, gen);
        // Catches a run that was refused or did not finish as well, since encodeWith then returns
        // a text that cannot begin with the information word, and the message prints it.
        if (line.compare(0, info.size(), info) != 0)
            QFAIL(qPrintable(QString("info %1 not sent first: %2").arg(info.c_str(), line.c_str())));
        const std::string expected = gf2::encode(info, gen);
        // At this point the information symbols are known to be right, so a difference lies in the
        // check symbols or in the length.
        if (line != expected)
            QFAIL(qPrintable(QString("info %1: sent %2, expected %3")
                                     .arg(info.c_str(), line.c_str(), expected.c_str())));
        if (!gf2::divides(gPoly, gf2::fromBits(line)))
            QFAIL(qPrintable(QString("%1 is not a multiple of g").arg(line.c_str())));
        // The engine still holds the end of the last run, so this looks at the stages after all
        // clocks and pushes of that word.
        if (!upperStagesZero(e))
            QFAIL(qPrintable(QString("info %1: a stage beyond nk changed").arg(info.c_str())));
    }
}

// The engine needs no application object or event loop, so the main function is the one that
// creates none.
QTEST_APPLESS_MAIN(TestEncoderEngine)
#include "tst_encoder_engine.moc"
