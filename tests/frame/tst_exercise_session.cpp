// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise session against the student's actions: each action changes the
// session at once, whichever window would be active, and is announced.

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <map>
#include <memory>

#include "frame/exercise_session.h"
#include "oracle/gf2.h"

namespace {

// What the session announced, counted by signal.
class Announcements
{
public:
    // Counting starts here, so a test makes this object after its preparations when their signals
    // are not meant to count.
    explicit Announcements(ExerciseSession &session)
    {
        // One pointer type serves for the whole list, so only signals without parameters fit in
        // it. The correction, Meggitt and practice mode signals are not listed; the tests that
        // need them use a spy of their own.
        const std::pair<const char *, void (ExerciseSession::*)()> announcements[] = {
            { "code", &ExerciseSession::codeChanged },
            { "info", &ExerciseSession::informationEntered },
            { "encoding", &ExerciseSession::encodingStarted },
            { "encoder", &ExerciseSession::encoderStepped },
            { "sent", &ExerciseSession::wordSent },
            { "decoding", &ExerciseSession::decodingStarted },
            { "errors", &ExerciseSession::errorsSet },
            { "decoder", &ExerciseSession::decoderStepped },
            { "restart", &ExerciseSession::exerciseRestarted },
        };
        for (const auto &[name, signal] : announcements)
            m_spies.emplace(name, std::make_unique<QSignalSpy>(&session, signal));
    }

    // "code 2 info 1": the signals sent at all, in the order above.
    QString text() const
    {
        // The names must match the keys given in the constructor: at() throws for a name with no
        // spy, and a signal added only there would be counted but not written. Signals that were
        // not sent are left out, so a silent session gives an empty text.
        QStringList parts;
        for (const char *name : { "code", "info", "encoding", "encoder", "sent", "decoding",
                                  "errors", "decoder", "restart" })
            if (const qsizetype count = m_spies.at(name)->count(); count > 0)
                parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(count);
        return parts.join(QLatin1Char(' '));
    }

private:
    // Held by pointer because a QSignalSpy can be neither copied nor moved.
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
};

// A code not yet named shows as zeros with nothing after "g=", which is how the rows after a
// restart or a lone pick of m read.
QString describe(const CodeState &c)
{
    return QStringLiteral("m=%1 n=%2 t=%3 dmin=%4 g=%5 nk=%6 k=%7")
            .arg(c.m)
            .arg(c.n)
            .arg(c.t)
            .arg(c.dmin)
            .arg(QString::fromStdString(c.g))
            .arg(c.nk)
            .arg(c.k);
}

// The student's actions on the setup window and its pickers, one word each:
// m4 and t2 are digits of a picker, "closeM" and "closeT" close the picker
// with what it shows, "root" clicks d min, "setup" shows the setup window,
// "info:1011" stores the information word, "restart" is the main window's
// reset. No window is involved, so nothing is activated in between.
void act(ExerciseSession &session, const QString &actions)
{
    // Each pick returns what its picker then shows, and closing hands that back to the session.
    // The last value is kept here because no picker window is there to keep it; before a pick it
    // is the default one.
    PickerValues shownM, shownT;
    for (const QString &action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The text after the five characters of "info:" goes to the session unchecked, so a row
        // must give a word of the length k it has set up.
        if (action.startsWith(QLatin1String("info:")))
            session.enterInformation(action.mid(5).toStdString());
        else if (action == QLatin1String("closeM"))
            session.closeMPicker(shownM);
        else if (action == QLatin1String("closeT"))
            session.closeTPicker(shownT);
        else if (action == QLatin1String("root"))
            session.toggleExtraRoot();
        else if (action == QLatin1String("setup"))
            session.beginCodeSetup();
        else if (action == QLatin1String("restart"))
            session.restart();
        else if (action.startsWith(QLatin1Char('m')))
            shownM = session.pickM(action.mid(1).toInt());
        else if (action.startsWith(QLatin1Char('t')))
            shownT = session.pickT(action.mid(1).toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

// Each test makes its own session and calls it as the windows would. Most begin with act to set up
// the code, then watch either the announcements or a spy from the point that matters.
class TestExerciseSession : public QObject
{
    Q_OBJECT
private slots:
    void settingUpTheCode_data();
    void settingUpTheCode();
    void theRunsOfOneExercise();
    void errorsAfterTheFirstStepAreRefused();
    void aNewCodeEndsTheRunsOfTheExercise();
    void anOwnCodeRunsLikeACatalogueCode();
    void aPickOfMLeavesTheOwnCode();
    void theScoreIsTheExercises();
    void theMeggittRunEndsWithItsExercise_data();
    void theMeggittRunEndsWithItsExercise();
    void aCodeWithoutACircuitIsRefusedAtEveryBegin();
};

// The count after "code" is smaller than the number of actions when one of them changes nothing.
// In the first row m4 and t3 make "code 2"; closing the picker with what it already shows adds
// none.
void TestExerciseSession::settingUpTheCode_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("announced");

    QTest::newRow("m, t, picker closed, with no activation")
            << "m4 t3 closeT"
            << "m=4 n=15 t=3 dmin=7 g=10100110111 nk=10 k=5"
            << "code 2";
    // A pick of m settles n = 2^5 − 1 = 31, but without t there is no generator, so the rest stays
    // zero.
    QTest::newRow("m alone names no code") << "m5"
                                           << "m=5 n=31 t=0 dmin=0 g= nk=0 k=0"
                                           << "code 1";
    QTest::newRow("the same m again changes nothing") << "m4 t2 m4"
                                                      << "m=4 n=15 t=2 dmin=5 g=111010001 nk=8 k=7"
                                                      << "code 2";
    // The extra root multiplies g by x + 1: 10011 becomes 110101. One check symbol more takes k
    // from 11 to 10, and the distance rises from 3 to 4.
    QTest::newRow("the extra root added") << "m4 t1 closeT root"
                                          << "m=4 n=15 t=1 dmin=4 g=110101 nk=5 k=10"
                                          << "code 3";
    QTest::newRow("the extra root toggled twice") << "m4 t1 closeT root root"
                                                  << "m=4 n=15 t=1 dmin=3 g=10011 nk=4 k=11"
                                                  << "code 4";
    QTest::newRow("closing the m picker drops the extra root")
            << "m3 t1 root m3 closeM"
            << "m=3 n=7 t=1 dmin=3 g=1011 nk=3 k=4"
            << "code 4";
    QTest::newRow("closing the t picker drops the extra root")
            << "m5 t2 root t2 closeT"
            << "m=5 n=31 t=2 dmin=5 g=11101101001 nk=10 k=21"
            << "code 4";
    // The t = 3 left from the larger field does not fit n = 3, so the pick of m alone settles t =
    // 1 and its code, in a single announcement.
    QTest::newRow("m = 2 after t = 3: the small field's only code")
            << "m4 t3 m2"
            << "m=2 n=3 t=1 dmin=3 g=111 nk=2 k=1"
            << "code 3";
    QTest::newRow("m = 3 after t = 2, picker open") << "m6 t2 m3"
                                                    << "m=3 n=7 t=1 dmin=3 g=1011 nk=3 k=4"
                                                    << "code 3";
    QTest::newRow("m = 2 takes no extra root") << "m2 t1 root"
                                               << "m=2 n=3 t=1 dmin=3 g=111 nk=2 k=1"
                                               << "code 2";
    // With t still 0 there is no generator to multiply, so the root is ignored and only the pick
    // of m is announced.
    QTest::newRow("no extra root before t") << "m4 root"
                                            << "m=4 n=15 t=0 dmin=0 g= nk=0 k=0"
                                            << "code 1";
    // For m = 3 the setup window takes the extra root away, which is the fourth change. The next
    // row has the same actions with m = 4, where the root stays and nothing is announced for the
    // window.
    QTest::newRow("the setup window forces a small field's code")
            << "m3 t1 root setup"
            << "m=3 n=7 t=1 dmin=3 g=1011 nk=3 k=4"
            << "code 4";
    QTest::newRow("the setup window leaves a large field's code")
            << "m4 t1 root setup"
            << "m=4 n=15 t=1 dmin=4 g=110101 nk=5 k=10"
            << "code 3";
    QTest::newRow("information stored") << "m3 t1 info:1011"
                                        << "m=3 n=7 t=1 dmin=3 g=1011 nk=3 k=4"
                                        << "code 2 info 1";
    // The code is cleared too, but this is announced as a restart alone: "code" stays at the two
    // picks.
    QTest::newRow("restart") << "m4 t2 info:1011001 restart"
                             << "m=0 n=0 t=0 dmin=0 g= nk=0 k=0"
                             << "code 2 info 1 restart 1";
}

void TestExerciseSession::settingUpTheCode()
{
    QFETCH(QString, actions);
    ExerciseSession session;
    Announcements announced(session);
    act(session, actions);
    QTEST(describe(session.code()), "code");
    // Checks silence as well as signals: one announcement too many changes the text just as a
    // missing one does.
    QTEST(announced.text(), "announced");
    // The code is settled at every moment: deriving again changes nothing.
    CodeState settled = session.code();
    CodeCatalogue::derive(settled);
    QCOMPARE(describe(settled), describe(session.code()));
}

// An exercise through both circuits: the received word is the one the
// decoder runs on at every moment.
void TestExerciseSession::theRunsOfOneExercise()
{
    ExerciseSession session;
    // The Hamming code (7, 4) with g = 1011, short enough to follow by hand: 1001 is sent as
    // 1001110.
    act(session, QStringLiteral("m3 t1 closeT info:1001"));
    Announcements announced(session);
    // The received word is held by the exercise and by the decoder, and the two must agree after
    // each action that sets it.
    const auto receivedInOnePlace = [&session] {
        QCOMPARE(session.exercise().received, session.decoder().receivedWord());
    };

    // The result counts as false when the run does begin, the other way round from startDecoding,
    // which returns true.
    QVERIFY(!session.startEncoding());
    QVERIFY(session.encoderRunIsCurrent());
    // Two presses for each of the 4 information symbols, then one push for each of the 3 check
    // symbols. Together they are the 11 encoder announcements checked below.
    for (int press = 0; press < 8; ++press)
        session.stepEncoder();
    for (int push = 0; push < 3; ++push)
        session.pushRemainder();
    QCOMPARE(session.encoder().phase(), EncoderEngine::Phase::Finished);
    session.sendWord();
    const BitString sent = gf2::encode("1001", "1011");
    QCOMPARE(session.exercise().sent, sent);
    QCOMPARE(announced.text(), QStringLiteral("encoding 1 encoder 11 sent 1"));

    QVERIFY(session.startDecoding());
    QVERIFY(session.decoderRunIsCurrent());
    // Until errors are set, the word received is the word sent.
    QCOMPARE(session.exercise().received, sent);
    receivedInOnePlace();
    BitString flipped = sent;
    // Index 2 is the coefficient of x^4, so 1001110 becomes 1011110. The exercise keeps its flips
    // as indexes from 0.
    flipped[2] = flipped[2] == '1' ? '0' : '1';
    session.setErrors(flipped);
    QCOMPARE(session.exercise().received, flipped);
    QCOMPARE(session.exercise().flips, std::vector<int>{ 2 });
    receivedInOnePlace();
    // Setting errors leaves the remainder empty; it is compared with the oracle's after the
    // decoder has finished.
    QVERIFY(session.exercise().remainder.empty());
    // All 7 symbols go in, at two presses each.
    for (int press = 0; press < 14; ++press)
        session.stepDecoder();
    QCOMPARE(session.decoder().phase(), DecoderEngine::Phase::Finished);
    // The stages hold r(x) mod g(x), stage 0 (the constant term) first.
    const std::string remainder =
            gf2::toBits(gf2::remainder(gf2::fromBits(flipped), gf2::fromBits("1011")), 3);
    // The word sent leaves no remainder, so only the error counts: x^4 mod (x^3 + x + 1) is x^2 +
    // x, or 110. Read from stage 0 this is 011, hence the reversal.
    QCOMPARE(session.exercise().remainder, BitString(remainder.rbegin(), remainder.rend()));
    QCOMPARE(decodingResult(session.exercise()).verdict, Verdict::AllDetected);
    QCOMPARE(announced.text(),
             QStringLiteral("encoding 1 encoder 11 sent 1 decoding 1 errors 1 decoder 14"));

    // "Повторить": a new run on the sent word, without the errors.
    QVERIFY(session.startDecoding());
    // Starting again overwrites the received word and also clears what belonged to the old one,
    // its flips and its remainder.
    QCOMPARE(session.exercise().received, sent);
    QVERIFY(session.exercise().flips.empty());
    QVERIFY(session.exercise().remainder.empty());
    receivedInOnePlace();
}

void TestExerciseSession::errorsAfterTheFirstStepAreRefused()
{
    ExerciseSession session;
    act(session, QStringLiteral("m3 t1 closeT info:1001"));
    // The word is put into the exercise directly, which saves running the encoder; the decoder
    // needs only a word sent.
    Exercise prepared = session.exercise();
    prepared.sent = gf2::encode("1001", "1011");
    session.takeUp(prepared);
    QVERIFY(session.startDecoding());
    // A single step is enough to close the time for setting errors.
    session.stepDecoder();
    Announcements announced(session);
    // Seven zeros differ from the word sent, 1001110, so a change let through would show in both
    // comparisons below.
    session.setErrors(BitString(7, '0'));
    QCOMPARE(session.exercise().received, prepared.sent);
    QCOMPARE(session.decoder().receivedWord(), prepared.sent);
    // A refused action is not announced either.
    QCOMPARE(announced.text(), QString());
}

// The lab record takes only runs of the exercise as it stands.
void TestExerciseSession::aNewCodeEndsTheRunsOfTheExercise()
{
    ExerciseSession session;
    act(session, QStringLiteral("m3 t1 closeT info:1001"));
    QVERIFY(!session.startEncoding());
    for (int press = 0; press < 8; ++press)
        session.stepEncoder();
    for (int push = 0; push < 3; ++push)
        session.pushRemainder();
    session.sendWord();
    QVERIFY(session.startDecoding());
    QVERIFY(session.encoderRunIsCurrent() && session.decoderRunIsCurrent());
    // The same m again is no new code, so both runs stay current.
    session.pickM(3);
    QVERIFY(session.encoderRunIsCurrent() && session.decoderRunIsCurrent());
    // New information makes the encoder's run out of date, while the decoder's run is on the word
    // already received and stays current.
    session.enterInformation("1100");
    QVERIFY(!session.encoderRunIsCurrent() && session.decoderRunIsCurrent());
    // A new m changes the code itself, which both runs were made with.
    session.pickM(4);
    QVERIFY(!session.encoderRunIsCurrent() && !session.decoderRunIsCurrent());
    // The runs themselves stay as they were: a window still on screen shows them.
    QCOMPARE(session.encoder().generator(), BitString("1011"));
    QCOMPARE(session.decoder().generator(), BitString("1011"));
}

// The own code given as the generator of a catalogue code is that code to the
// circuits; a length the generator cannot have changes nothing.
void TestExerciseSession::anOwnCodeRunsLikeACatalogueCode()
{
    ExerciseSession catalogue;
    // The catalogue's code for t = 2, kept beside the session as the one to compare with.
    act(catalogue, QStringLiteral("m4 t2 closeT"));

    ExerciseSession session;
    act(session, QStringLiteral("m3 t1 closeT info:1001"));
    Announcements refused(session);
    // The generator has degree 8, so a length of 8 would leave no information symbols. The refusal
    // must leave the earlier code in place and announce nothing.
    QVERIFY(!session.chooseOwnCode({ .g = 0b111010001, .n = 8, .name = {} }));
    QCOMPARE(refused.text(), QString());
    QVERIFY(!session.ownCode());

    Announcements announced(session);
    // The same generator with n = 15 leaves k = 15 − 8 = 7. The change from the catalogue code to
    // the own one is announced once.
    QVERIFY(session.chooseOwnCode({ .g = 0b111010001, .n = 15, .name = {} }));
    QCOMPARE(announced.text(), QStringLiteral("code 1"));
    const CodeState own = session.code();
    QCOMPARE(own.g, catalogue.code().g);
    QCOMPARE((std::array{ own.n, own.k, own.nk, own.dmin }),
             (std::array{ 15, 7, 8, catalogue.code().dmin }));
    // The word 1001 was entered for k = 4 and does not fit k = 7, so it is dropped with the old
    // code.
    QCOMPARE(session.exercise().info, BitString());

    session.enterInformation("1000001");
    QVERIFY(!session.startEncoding());
    // The circuit follows the own code's sizes: twice 7 presses for the information, then 8 pushes
    // for the check symbols.
    for (int press = 0; press < 14; ++press)
        session.stepEncoder();
    for (int push = 0; push < 8; ++push)
        session.pushRemainder();
    session.sendWord();
    QCOMPARE(session.exercise().sent, gf2::encode("1000001", own.g));

    session.leaveOwnCode();
    QVERIFY(!session.ownCode());
    // Leaving the own code does not bring back the m = 3 code chosen before it; the session has no
    // code at all.
    QCOMPARE(session.code(), CodeState{});
}

// A picker closed without a pick keeps the own code; a pick of m goes back to
// the catalogue, with the words of the own code dropped.
void TestExerciseSession::aPickOfMLeavesTheOwnCode()
{
    ExerciseSession session;
    // A generator of degree 11 and n = 23, so k = 12, and the word entered next has 12 symbols.
    QVERIFY(session.chooseOwnCode({ .g = 0b110001110101, .n = 23, .name = "Golay (23, 12)" }));
    session.enterInformation("101010101010");
    // Zeros stand for a picker in which nothing was picked.
    session.closeMPicker({ 0, 0 });
    session.closeTPicker({ 0, 0 });
    QVERIFY(session.ownCode());
    QCOMPARE(session.code().n, 23);
    QCOMPARE(session.code().dmin, 7);

    Announcements announced(session);
    session.pickM(4);
    // Leaving the own code and taking the new m are one change to the windows, so there is one
    // announcement.
    QCOMPARE(announced.text(), QStringLiteral("code 1"));
    QVERIFY(!session.ownCode());
    QCOMPARE((std::array{ session.code().m, session.code().n }), (std::array{ 4, 15 }));
    QCOMPARE(session.exercise().info, BitString());
}

// Predictions count for the exercise they were made in.
void TestExerciseSession::theScoreIsTheExercises()
{
    ExerciseSession session;
    QSignalSpy modes(&session, &ExerciseSession::practiceModeChanged);
    session.setPracticeMode(true);
    // Setting the mode it already has must not be announced.
    session.setPracticeMode(true);
    QCOMPARE(modes.count(), 1);

    // A wrong check does not complete the step; the right one after it does. Together they make
    // one step with one retry and no first try.
    session.recordCheck(StepKind::Register, CheckVerdict::Wrong);
    session.recordCheck(StepKind::Register, CheckVerdict::Right);
    session.recordReveal(StepKind::Division);
    QCOMPARE(session.score().tally(StepKind::Register),
             (StepTally{ .steps = 1, .firstTry = 0, .retries = 1, .reveals = 0 }));
    // The revealed division counts as a step as well, beside the register's.
    QCOMPARE(session.score().total().steps, 2);

    session.restart();
    QCOMPARE(session.score().total(), StepTally{});
    // The restart clears the score but not the mode, which is not part of the exercise.
    QVERIFY(session.practiceMode());
}

// Each row names one thing that ends the run. The test brings a fresh session to the same point,
// with a run finished, before it applies the ending.
void TestExerciseSession::theMeggittRunEndsWithItsExercise_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("a restart") << "restart";
    QTest::newRow("the decoder again") << "decode";
    QTest::newRow("errors set") << "errors";
    QTest::newRow("the word sent again") << "send";
    QTest::newRow("another m") << "pick";
}

// Begun by its command on the word received, stepped and taken back in the
// session, kept by the command again, and ended by whatever ends the words it
// runs on.
void TestExerciseSession::theMeggittRunEndsWithItsExercise()
{
    QFETCH(QString, ending);
    ExerciseSession session;
    act(session, QStringLiteral("m3 t1 closeT info:1001"));
    QVERIFY(!session.startEncoding());
    for (int press = 0; press < 8; ++press)
        session.stepEncoder();
    for (int push = 0; push < 3; ++push)
        session.pushRemainder();
    session.sendWord();
    QVERIFY(session.startDecoding());
    BitString flipped = session.exercise().sent;
    // One error, which this code with t = 1 can correct: index 5 turns 1001110 into 1001100. The
    // circuit must later give back the word sent.
    flipped[5] = flipped[5] == '1' ? '0' : '1';
    session.setErrors(flipped);
    for (int press = 0; press < 14; ++press)
        session.stepDecoder();

    QSignalSpy changed(&session, &ExerciseSession::meggittChanged);
    // Two questions, since a run can be begun and yet have no circuit; here neither holds before
    // the command.
    QVERIFY(!session.meggittBegun());
    QVERIFY(!session.meggitt());
    session.beginMeggitt();
    QVERIFY(session.meggitt());
    QCOMPARE(session.meggitt()->receivedWord(), flipped);
    // Three announcements, for the step, the clock and the way back, after the one for the begin.
    session.stepMeggitt();
    session.clockMeggitt();
    session.stepMeggittBack();
    QCOMPARE(session.meggitt()->stepCount(), 1);
    // Only the address is kept, to compare after the run has ended.
    const MeggittCircuit *circuit = session.meggitt()->circuit();
    // Begun already, so this keeps the run with its step count and announces nothing.
    session.beginMeggitt();
    QCOMPARE(session.meggitt()->stepCount(), 1);
    session.runMeggittToEnd();
    QCOMPARE(session.meggitt()->outputWord(), session.exercise().sent);
    // Nothing happens past the end, and nothing is announced for it.
    session.stepMeggitt();
    session.clockMeggitt();
    // Begin, step, clock, back and run to the end make five; the second begin and the two calls
    // past the end add none.
    QCOMPARE(changed.count(), 5);

    if (ending == QLatin1String("restart"))
        session.restart();
    else if (ending == QLatin1String("decode"))
        QVERIFY(session.startDecoding());
    else if (ending == QLatin1String("errors")) {
        // The decoder has already made its 14 steps and would refuse errors, so it is started
        // again, which ends the Meggitt run. A new run is begun for the errors to end, and the spy
        // is cleared to count only these two signals.
        QVERIFY(session.startDecoding());
        changed.clear();
        session.beginMeggitt();
        session.setErrors(flipped);
    } else if (ending == QLatin1String("send"))
        session.sendWord();
    else
        act(session, QStringLiteral("m4"));
    QVERIFY(!session.meggittBegun());
    QVERIFY(!session.meggitt());
    // The ending adds one signal to the five before it. After "errors" the cleared spy holds the
    // new begin and its end.
    QCOMPARE(changed.count(), ending == QLatin1String("errors") ? 2 : 6);
    // The same code's circuit is built once.
    if (ending == QLatin1String("decode")) {
        session.beginMeggitt();
        QCOMPARE(session.meggitt()->circuit(), circuit);
    }
}

// x + 1 corrects nothing: every begin says so, also when the refusal is the
// one kept from the first.
void TestExerciseSession::aCodeWithoutACircuitIsRefusedAtEveryBegin()
{
    // With g = x + 1 the code words are those of even weight. Their distance is 2, so a single
    // error is noticed but cannot be placed.
    ExerciseSession session;
    QVERIFY(session.chooseOwnCode(OwnCode{ 0b11, 9, {} }));
    for (int begin = 0; begin < 2; ++begin) {
        // The words are given anew in each round, so the second begin is a begin of its own.
        // 000000011 has even weight and is a code word; the received word has one symbol flipped.
        Exercise exercise = session.exercise();
        exercise.sent = "000000011";
        exercise.received = "000000111";
        session.takeUp(exercise);
        session.beginMeggitt();
        // A refused run still counts as begun: the refusal can be asked for, while the circuit is
        // null.
        QVERIFY(session.meggittBegun());
        QVERIFY(!session.meggitt());
        QCOMPARE(session.meggittRefusal(), MeggittRefusal::CorrectsNothing);
    }
}

// Runs with a QCoreApplication only, so no test here may create a window.
QTEST_GUILESS_MAIN(TestExerciseSession)
#include "tst_exercise_session.moc"
