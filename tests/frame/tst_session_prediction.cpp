// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in the circuits, held by the session: a script of the student's
// actions against what is asked, what the prediction holds, what is said and
// the signals the last action sent. The answers come from the tests' own
// GF(2) arithmetic, not from the engines.

#include <QTest>

#include "frame/exercise_session.h"
#include "oracle/bounded_distance.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"
#include "support/session_setup.h"
#include "support/session_signals.h"

Q_DECLARE_METATYPE(StepTally)

namespace {

using Message = PredictionPractice::Message;
using Lead = PredictionPractice::Lead;

// The (7, 4) code, g(x) = x^3 + x + 1, and the word 1011 to encode.
const BitString kG = "1011";
const BitString kInfo = "1011";

void prepare(ExerciseSession &session, const BitString &g)
{
    prepareExercise(session, [&g](Exercise &exercise) {
        exercise.code.m = 3;
        exercise.code.n = 7;
        exercise.code.t = 1;
        exercise.code.dmin = 3;
        exercise.code.g = g;
        exercise.code.nk = g.empty() ? 0 : static_cast<int>(g.size()) - 1;
        exercise.code.k = 7 - exercise.code.nk;
        exercise.info = kInfo;
        exercise.sent = gf2::encode(kInfo, kG);
        exercise.received = exercise.sent;
    });
}

// The encoder's register (stage j holds the coefficient of x^j) after the
// first `clocks` information symbols were clocked in, and the symbol that
// went to the line at the last of them: the remainder of i(x) x^(n-k) so far.
RegisterState encoderAfter(int clocks)
{
    const BitString fed = kInfo.substr(0, static_cast<std::size_t>(clocks)) + "000";
    RegisterState state;
    for (char stage : gf2::remainderStages(fed, kG))
        state.stages.push_back(stage == '1' ? 1 : 0);
    state.output = kInfo[static_cast<std::size_t>(clocks - 1)] == '1' ? 1 : 0;
    return state;
}

constexpr auto kCorrecting = ExerciseSession::Run::Correcting;

// A catalogue code's exercise with the word sent and the flips (from 1) made
// in it, and the correcting circuit begun on it.
void beginCorrecting(ExerciseSession &session, const CatalogueCode &code, const QList<int> &flips)
{
    prepareExercise(session, [&](Exercise &exercise) {
        exercise.code = codeStateOf(code);
        exercise.info = std::string(static_cast<std::size_t>(code.k()), '0');
        exercise.info[0] = '1';
        exercise.sent = gf2::encode(exercise.info, code.g);
        exercise.received = exercise.sent;
        for (int flip : flips)
            exercise.received[static_cast<std::size_t>(flip - 1)] ^= 1;
    });
    session.beginMeggitt();
}

std::vector<int> stagesOf(const std::string &stages)
{
    std::vector<int> values;
    for (char stage : stages)
        values.push_back(stage == '1' ? 1 : 0);
    return values;
}

// The Meggitt decoder's register of a cyclic code after `clocks` clocks, for
// a received word within t of the code word `decoded`. Loading, it holds
// x^(n-k) times the symbols in so far, mod g. Correcting, the detector adds
// x^(n-k) as it puts a symbol right, and x^n = 1 mod g: after j clocks it
// holds x^(n-k+j) times the received word with the first j corrections made.
std::vector<int> correctingRegisterAfter(int clocks, const std::string &g,
                                         const std::string &received, const std::string &decoded)
{
    const int n = static_cast<int>(received.size());
    const std::string checks(g.size() - 1, '0');
    if (clocks <= n)
        return stagesOf(gf2::remainderStages(received.substr(0, clocks) + checks, g));
    const int j = clocks - n;
    std::string word = received;
    for (int q = 0; q < j; ++q)
        word[static_cast<std::size_t>(q)] = decoded[static_cast<std::size_t>(q)];
    return stagesOf(gf2::remainderStages(word + checks + std::string(j, '0'), g));
}

// The encoder's clocks made so far, while the run is in its information phase.
int clocksDone(const ExerciseSession &session)
{
    return static_cast<int>(session.encoder().history().size()) / 2;
}

// Sets the prediction of the clock asked: "right", "wrong" (stage 0 flipped)
// or "nooutput" (the stages right, the output not set).
void predictEncoderClock(ExerciseSession &session, const QString &action)
{
    const RegisterState expected = encoderAfter(clocksDone(session) + 1);
    for (int j = 0; j < 3; ++j) {
        const bool flip = action == QLatin1String("wrong") && j == 0;
        session.predictStage(ExerciseSession::Run::Encoder, j,
                             flip ? 1 - expected.stages[j] : expected.stages[j]);
    }
    if (action != QLatin1String("nooutput"))
        session.predictOutput(ExerciseSession::Run::Encoder, expected.output);
}

} // namespace

class TestSessionPrediction : public QObject
{
    Q_OBJECT

private slots:
    void encoderActions_data();
    void encoderActions();
    void decoderClockChecked();
    void correctingRunAsksEveryClock_data();
    void correctingRunAsksEveryClock();
    void correctingStepCountsOnce_data();
    void correctingStepCountsOnce();
    void scoredOnceThroughStepsBack_data();
    void scoredOnceThroughStepsBack();
};

void TestSessionPrediction::encoderActions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("halfSteps"); // the encoder's run so far
    QTest::addColumn<QString>("sent"); // by the last action
    const auto row = [](const char *name, const char *script, bool asking, Message message,
                        Lead lead, int halfSteps, const char *sent) {
        QTest::newRow(name) << QString::fromLatin1(script) << asking << int(message) << int(lead)
                            << halfSteps << QString::fromUtf8(sent);
    };
    row("the input half asks nothing", "start", false, Message::NothingToPredict, Lead::None, 0,
        "encodingStarted");
    row("the clock is asked once its symbol stands at the input", "start in", true,
        Message::Predict, Lead::None, 1, "encoderStepped");
    row("a right prediction takes the clock", "start in right", false, Message::NothingToPredict,
        Lead::Right, 2, "encoderStepped, scoreChanged");
    row("the lead is said once", "start in right in", true, Message::Predict, Lead::None, 3,
        "encoderStepped");
    row("a wrong prediction stays", "start in wrong", true, Message::Wrong, Lead::None, 1,
        "predictionChanged, scoreChanged");
    row("a cell set after a wrong check", "start in wrong flip0", true, Message::Wrong, Lead::None,
        1, "predictionChanged");
    row("no output set", "start in nooutput", true, Message::OutputMissing, Lead::None, 1,
        "predictionChanged, scoreChanged");
    row("the answer shown takes the clock", "start in wrong reveal", false,
        Message::NothingToPredict, Lead::Revealed, 2, "encoderStepped, scoreChanged");
    row("practice off asks nothing", "start in off", false, Message::NothingToPredict, Lead::None,
        1, "practiceModeChanged");
    row("practice on again asks the same clock", "start in off on", true, Message::Predict,
        Lead::None, 1, "practiceModeChanged");
    row("another code picked keeps the run's question", "start in m4", true, Message::Predict,
        Lead::None, 1, "codeChanged");
    row("a new run asks afresh", "start in wrong start", false, Message::NothingToPredict,
        Lead::None, 0, "encodingStarted");
    row("a refused start asks nothing", "refused start in", false, Message::NothingToPredict,
        Lead::None, 0, "encoderStepped");
    row("the remainder's push is asked", "start clocks", true, Message::Predict, Lead::None, 8,
        "encoderStepped ×8");
    row("a setting with nothing asked sends nothing", "start flip0", false,
        Message::NothingToPredict, Lead::None, 0, "");
}

void TestSessionPrediction::encoderActions()
{
    QFETCH(QString, script);
    QFETCH(bool, asking);
    QFETCH(int, message);
    QFETCH(int, lead);
    QFETCH(int, halfSteps);
    QFETCH(QString, sent);
    ExerciseSession session;
    session.setPracticeMode(true);
    prepare(session, kG);
    const PredictionPractice &prediction = session.prediction(ExerciseSession::Run::Encoder);
    // The division practice follows the same runs; its own tests say what it
    // announces.
    SessionSignals signalsOf(session, { QStringLiteral("divisionPracticeChanged") });
    for (const QString &action : script.split(QLatin1Char(' '))) {
        signalsOf.taken();
        if (action == QLatin1String("start")) {
            session.startEncoding();
        } else if (action == QLatin1String("refused")) {
            prepare(session, BitString());
        } else if (action == QLatin1String("in")) {
            session.stepEncoder();
        } else if (action == QLatin1String("clocks")) {
            for (int press = 0; press < 2 * 4; ++press)
                session.stepEncoder();
        } else if (action == QLatin1String("right") || action == QLatin1String("wrong")
                   || action == QLatin1String("nooutput")) {
            QVERIFY(prediction.asking());
            predictEncoderClock(session, action);
            signalsOf.taken();
            session.checkPrediction(ExerciseSession::Run::Encoder);
        } else if (action == QLatin1String("flip0")) {
            session.flipPredictedStage(ExerciseSession::Run::Encoder, 0);
        } else if (action == QLatin1String("reveal")) {
            session.revealPrediction(ExerciseSession::Run::Encoder);
        } else if (action == QLatin1String("off") || action == QLatin1String("on")) {
            session.setPracticeMode(action == QLatin1String("on"));
        } else if (action == QLatin1String("m4")) {
            session.pickM(4);
        } else {
            QFAIL(qPrintable(action));
        }
    }
    QCOMPARE(signalsOf.taken(), sent);
    QCOMPARE(prediction.asking(), asking);
    QCOMPARE(int(prediction.message()), message);
    QCOMPARE(int(prediction.lead()), lead);
    QCOMPARE(int(session.encoder().history().size()), halfSteps);
    if (!asking)
        return;
    // A question starts from the register as it stands; what was set stays
    // until the step is taken, and a mark only on what is still wrong.
    const RegisterPrediction &step = *prediction.step();
    QCOMPARE(step.expected.stages,
             (step.kind == StepKind::RemainderPush ? step.expected.stages
                                                   : encoderAfter(clocksDone(session) + 1).stages));
    if (message == int(Message::Predict)) {
        QCOMPARE(prediction.predicted().stages, step.before.stages);
        QCOMPARE(prediction.predicted().output, kNoSymbol);
    }
    if (script.endsWith(QLatin1String("wrong"))) {
        QCOMPARE(prediction.wrongStages(), std::vector<int>{ 0 });
        QVERIFY(prediction.stageMarked(0));
        QVERIFY(!prediction.outputMarked());
    }
    if (script.endsWith(QLatin1String("flip0"))) {
        QCOMPARE(prediction.wrongStages(), std::vector<int>{ 0 });
        QVERIFY(!prediction.stageMarked(0));
        QCOMPARE(prediction.predicted().stages, step.expected.stages);
    }
    QCOMPARE(step.kind,
             script.endsWith(QLatin1String("clocks")) ? StepKind::RemainderPush : StepKind::Register);
}

// The decoder's clock is asked and checked alike; the score counts it, and
// the encoder's prediction is not touched.
void TestSessionPrediction::decoderClockChecked()
{
    ExerciseSession session;
    session.setPracticeMode(true);
    prepare(session, kG);
    QVERIFY(session.startDecoding());
    QVERIFY(!session.prediction(ExerciseSession::Run::Decoder).asking());
    session.stepDecoder();
    const PredictionPractice &prediction = session.prediction(ExerciseSession::Run::Decoder);
    QVERIFY(prediction.asking());
    // The first received symbol enters stage 0 of the empty register; the
    // feedback from the last stage is 0.
    const RegisterState expected{ { session.exercise().received[0] == '1' ? 1 : 0, 0, 0 }, 0 };
    QCOMPARE(prediction.step()->expected, expected);
    for (int j = 0; j < 3; ++j)
        session.predictStage(ExerciseSession::Run::Decoder, j, expected.stages[j]);
    session.predictOutput(ExerciseSession::Run::Decoder, expected.output);
    session.checkPrediction(ExerciseSession::Run::Decoder);
    QCOMPARE(session.decoder().history().size(), std::size_t(2));
    QCOMPARE(session.score().total().firstTry, 1);
    QVERIFY(!session.prediction(ExerciseSession::Run::Encoder).asking());
}

// A whole run of the correcting circuit predicted right: the input half of a
// loading clock asks nothing; each clock asks the register after it, and the
// first half of each correcting clock the detector's output. The answers are
// the oracle's: the register from the tests' own division, the detector from
// their bounded-distance decoder.
void TestSessionPrediction::correctingRunAsksEveryClock_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::newRow("(7, 4), one error") << "m3 t1" << QList<int>{ 6 };
    QTest::newRow("(15, 7), two errors") << "m4 t2" << QList<int>{ 1, 12 };
    QTest::newRow("(15, 5), three errors") << "m4 t3" << QList<int>{ 2, 3, 15 };
    QTest::newRow("(15, 11), no error") << "m4 t1" << QList<int>{};
}

void TestSessionPrediction::correctingRunAsksEveryClock()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, flips);
    const CatalogueCode &catalogue = catalogueCode(code.toStdString());
    ExerciseSession session;
    session.setPracticeMode(true);
    beginCorrecting(session, catalogue, flips);
    const std::string received = session.exercise().received;
    const std::string decoded =
            *gf2::BoundedDistanceDecoder(catalogue.g, catalogue.n(), catalogue.t).decode(received);
    const int n = catalogue.n();
    const PredictionPractice &prediction = session.prediction(kCorrecting);
    std::string detectorSaid;
    while (session.meggitt()->phase() != MeggittEngine::Phase::Finished) {
        const int halfSteps = session.meggitt()->stepCount();
        const int clock = halfSteps / 2 + 1;
        if (halfSteps % 2 == 0 && clock <= n) {
            QVERIFY2(!prediction.asking(), qPrintable(QStringLiteral("half-step %1").arg(halfSteps)));
            session.stepMeggitt();
            continue;
        }
        QVERIFY(prediction.asking());
        const RegisterPrediction &step = *prediction.step();
        QCOMPARE(step.halfSteps, halfSteps);
        if (halfSteps % 2 == 0) {
            const int position = clock - n - 1;
            QCOMPARE(step.kind, StepKind::Detector);
            QVERIFY(step.expected.stages.empty());
            QCOMPARE(step.expected.output, decoded[position] != received[position] ? 1 : 0);
            session.predictOutput(kCorrecting, step.expected.output);
            detectorSaid += static_cast<char>('0' + step.expected.output);
        } else {
            QCOMPARE(step.kind, StepKind::CorrectingClock);
            QCOMPARE(step.expected.output, kNoSymbol);
            QCOMPARE(step.expected.stages,
                     correctingRegisterAfter(clock, catalogue.g, received, decoded));
            QCOMPARE(prediction.predicted().stages, step.before.stages);
            for (int j = 0; j < catalogue.nk(); ++j)
                session.predictStage(kCorrecting, j, step.expected.stages[static_cast<std::size_t>(j)]);
        }
        session.checkPrediction(kCorrecting);
        QCOMPARE(session.meggitt()->stepCount(), halfSteps + 1);
    }
    QVERIFY(!prediction.asking());
    QCOMPARE(session.meggitt()->outputWord(), decoded);
    QCOMPARE(session.score().tally(StepKind::CorrectingClock), (StepTally{ 2 * n, 2 * n, 0, 0 }));
    QCOMPARE(session.score().tally(StepKind::Detector), (StepTally{ n, n, 0, 0 }));
}

// A step taken back is asked again from the register as it stands, but its
// score is what its first asking made of it. Steps: "in" an unasked input
// half, "right", "wrong" and "reveal" at the step asked, "back" a half-step
// taken back; the run starts with one symbol in.
void TestSessionPrediction::correctingStepCountsOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<StepTally>("clocks");
    QTest::addColumn<int>("halfSteps");
    QTest::newRow("right, taken back, right again")
            << "right back right" << StepTally{ 1, 1, 0, 0 } << 2;
    QTest::newRow("right, taken back, wrong then right")
            << "right back wrong right" << StepTally{ 1, 1, 0, 0 } << 2;
    QTest::newRow("wrong then right, taken back, right")
            << "wrong right back right" << StepTally{ 1, 0, 1, 0 } << 2;
    QTest::newRow("revealed, taken back, right")
            << "reveal back reveal" << StepTally{ 1, 0, 0, 1 } << 2;
    QTest::newRow("two clocks back, both again")
            << "right in right back back back right in right" << StepTally{ 2, 2, 0, 0 } << 4;
    QTest::newRow("a later step still counts")
            << "right back right in wrong right" << StepTally{ 2, 1, 1, 0 } << 4;
}

void TestSessionPrediction::correctingStepCountsOnce()
{
    QFETCH(QString, script);
    QFETCH(StepTally, clocks);
    QFETCH(int, halfSteps);
    ExerciseSession session;
    session.setPracticeMode(true);
    beginCorrecting(session, catalogueCode("m3 t1"), { 3 });
    session.stepMeggitt();
    const PredictionPractice &prediction = session.prediction(kCorrecting);
    for (const QString &action : script.split(QLatin1Char(' '))) {
        if (action == QLatin1String("in")) {
            QVERIFY(!prediction.asking());
            session.stepMeggitt();
        } else if (action == QLatin1String("back")) {
            session.stepMeggittBack();
        } else if (action == QLatin1String("reveal")) {
            session.revealPrediction(kCorrecting);
        } else {
            QVERIFY(prediction.asking());
            const std::vector<int> expected = prediction.step()->expected.stages;
            for (int j = 0; j < 3; ++j) {
                const int value = expected[static_cast<std::size_t>(j)];
                session.predictStage(kCorrecting, j,
                                     action == QLatin1String("wrong") && j == 1 ? 1 - value : value);
            }
            session.checkPrediction(kCorrecting);
        }
    }
    QCOMPARE(session.score().tally(StepKind::CorrectingClock), clocks);
    QCOMPARE(session.meggitt()->stepCount(), halfSteps);
    // A new run counts its steps afresh.
    beginCorrecting(session, catalogueCode("m3 t1"), { 3 });
    session.stepMeggitt();
    session.revealPrediction(kCorrecting);
    QCOMPARE(session.score().tally(StepKind::CorrectingClock), (StepTally{ 1, 0, 0, 1 }));
}

// A step back asks the clock taken back again; each clock is scored once, at
// the tries of its first time through. A clock left by a step back after a
// wrong try counts as shown, as a division step the circuit made first does.
void TestSessionPrediction::scoredOnceThroughStepsBack_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<bool>("scored"); // the clock asked, before
    QTest::addColumn<int>("halfSteps");
    QTest::addColumn<QString>("tally"); // steps, right first, retries, reveals
    const auto row = [](const char *name, const char *script, bool asking, bool scored,
                        int halfSteps, const char *tally) {
        QTest::newRow(name) << QString::fromLatin1(script) << asking << scored << halfSteps
                            << QString::fromLatin1(tally);
    };
    row("the clock taken back is asked again", "in right back", true, true, 1, "1 1 0 0");
    row("asked again, a right check is not scored", "in right back right", false, false, 2, "1 1 0 0");
    row("nor a wrong one", "in right back wrong", true, true, 1, "1 1 0 0");
    row("nor the answer shown", "in reveal back reveal", false, false, 2, "1 0 0 1");
    row("its input taken back asks nothing", "in right back back", false, false, 0, "1 1 0 0");
    row("left after a wrong try, it counts as shown", "in wrong back", false, false, 0, "1 0 1 1");
    row("and is not scored again", "in wrong back in right", false, false, 2, "1 0 1 1");
    row("a wrong try at the next clock still counts", "in right back right in wrong", true, false,
        3, "1 1 1 0");
    row("a clock made with practice off is scored at its first check", "off in in on back right",
        false, false, 2, "1 1 0 0");
    row("a new run scores its clocks afresh", "in right back start in right", false, false, 2,
        "2 2 0 0");
}

void TestSessionPrediction::scoredOnceThroughStepsBack()
{
    QFETCH(QString, script);
    QFETCH(bool, asking);
    QFETCH(bool, scored);
    QFETCH(int, halfSteps);
    QFETCH(QString, tally);
    ExerciseSession session;
    session.setPracticeMode(true);
    prepare(session, kG);
    session.startEncoding();
    for (const QString &action : script.split(QLatin1Char(' '))) {
        if (action == QLatin1String("start")) {
            session.startEncoding();
        } else if (action == QLatin1String("in")) {
            session.stepEncoder();
        } else if (action == QLatin1String("back")) {
            session.stepEncoderBack();
        } else if (action == QLatin1String("right") || action == QLatin1String("wrong")) {
            predictEncoderClock(session, action);
            session.checkPrediction(ExerciseSession::Run::Encoder);
        } else if (action == QLatin1String("reveal")) {
            session.revealPrediction(ExerciseSession::Run::Encoder);
        } else if (action == QLatin1String("off") || action == QLatin1String("on")) {
            session.setPracticeMode(action == QLatin1String("on"));
        } else {
            QFAIL(qPrintable(action));
        }
    }
    const PredictionPractice &prediction = session.prediction(ExerciseSession::Run::Encoder);
    QCOMPARE(prediction.asking(), asking);
    QCOMPARE(session.predictionScored(ExerciseSession::Run::Encoder), scored);
    QCOMPARE(int(session.encoder().history().size()), halfSteps);
    if (script.endsWith(QLatin1String("back")) && asking) {
        // Asked afresh, from the register as it stands.
        QCOMPARE(prediction.predicted().stages, prediction.step()->before.stages);
        QCOMPARE(prediction.step()->expected.stages, encoderAfter(clocksDone(session) + 1).stages);
    }
    const StepTally score = session.score().tally(StepKind::Register);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(score.steps).arg(score.firstTry).arg(score.retries).arg(score.reveals),
             tally);
}

QTEST_GUILESS_MAIN(TestSessionPrediction)
#include "tst_session_prediction.moc"
