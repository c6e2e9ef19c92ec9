// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The division practice of the session against the student's actions, with no
// window open: the step asked, how it stands, the score and whether the last
// action was announced. The answers come from the tests' own GF(2) division.

#include <QSignalSpy>
#include <QTest>

#include "frame/exercise_session.h"
#include "oracle/gf2.h"

namespace {

using Run = ExerciseSession::Run;
using Stage = DivisionPractice::Stage;

// m = 3, t = 1: g(x) = x^3 + x + 1, four information digits.
const std::string kInfo = "1011";

// The encoder's step of clock `clock`: x^3 times the first `clock` digits,
// divided by g(x).
std::string remainderAtClock(const std::string &g, int clock)
{
    const int nk = static_cast<int>(g.size()) - 1;
    // The zeros make room for the check digits, one per degree of g. For g = 1011 and clock 2 the
    // dividend is 10000, that is x^4. Dividing from scratch at each clock keeps the expected
    // answer independent of the session's own register.
    const gf2::Poly dividend = gf2::fromBits(kInfo.substr(0, clock) + std::string(nk, '0'));
    // The remainder is padded to nk digits, so leading zeros survive: clock 1 divides 1000 by 1011
    // and gives 011, not 11.
    return gf2::toBits(gf2::divide(dividend, gf2::fromBits(g)).remainder, nk);
}

// The quotient digit produced at this clock is the constant term of the quotient so far, since
// each further clock multiplies the dividend by x. With g = 1011 the digits run 1, 0, 0, 0 for
// clocks 1 to 4.
char quotientAtClock(const std::string &g, int clock)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const gf2::Poly dividend = gf2::fromBits(kInfo.substr(0, clock) + std::string(nk, '0'));
    const gf2::Poly quotient = gf2::divide(dividend, gf2::fromBits(g)).quotient;
    // The emptiness test comes first because a quotient without terms has no element 0 to read; it
    // stands for the digit 0.
    return !quotient.empty() && quotient[0] ? '1' : '0';
}

// These names are one half of the comparison with the "stage" column, so a change here must be
// made in the rows too.
QString stageName(Stage stage)
{
    switch (stage) {
    case Stage::Off:
        return QStringLiteral("off");
    case Stage::Loading:
        return QStringLiteral("loading");
    case Stage::Finished:
        return QStringLiteral("finished");
    case Stage::Asked:
        return QStringLiteral("asked");
    case Stage::Right:
        return QStringLiteral("right");
    case Stage::Revealed:
        return QStringLiteral("revealed");
    }
    // With no default case, a compiler can warn when a stage is added to the enum. A value outside
    // it gives an empty name, which matches no row.
    return {};
}

} // namespace

class TestSessionDivisionPractice : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the _data slot first, then runs followsTheStudent once for each row with a
    // fresh session.
    void followsTheStudent_data();
    void followsTheStudent();
};

void TestSessionDivisionPractice::followsTheStudent_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("stage"); // of the encoder's run, with the clock asked
    QTest::addColumn<QString>("tally"); // steps, right first, retries, reveals
    QTest::addColumn<bool>("announced"); // the last action, for the run acted on

    QTest::newRow("asked at the start") << "practice start"
                                        << "asked 1"
                                        << "0 0 0 0" << true;
    // The first clock was already made when practice came on, so the question is about clock 2 and
    // clock 1 leaves no trace in the score.
    QTest::newRow("practice turned on during a run") << "start clock practice"
                                                     << "asked 2"
                                                     << "0 0 0 0" << true;
    QTest::newRow("right at the first try") << "practice start right"
                                            << "right 1"
                                            << "1 1 0 0" << true;
    // A wrong try adds a retry at once, but the step itself is not counted until it is answered,
    // shown or left.
    QTest::newRow("a wrong try stays asked") << "practice start wrong"
                                             << "asked 1"
                                             << "0 0 1 0" << true;
    QTest::newRow("right after a wrong try") << "practice start wrong right"
                                             << "right 1"
                                             << "1 0 1 0" << true;
    // The action sends "12" as the remainder: two characters where three are due, one of them no
    // binary digit. It costs no retry, unlike a wrong answer.
    QTest::newRow("malformed changes nothing") << "practice start bad"
                                               << "asked 1"
                                               << "0 0 0 0" << false;
    QTest::newRow("revealed") << "practice start reveal"
                              << "revealed 1"
                              << "1 0 0 1" << true;
    QTest::newRow("nothing to check once revealed") << "practice start reveal right"
                                                    << "revealed 1"
                                                    << "1 0 0 1" << false;
    QTest::newRow("an input half asks nothing new") << "practice start half"
                                                    << "asked 1"
                                                    << "0 0 0 0" << false;
    QTest::newRow("a step never tried counts for nothing") << "practice start clock"
                                                           << "asked 2"
                                                           << "0 0 0 0" << true;
    // The wrong try gives 0 0 1 0; leaving the step then adds one step and one reveal, hence 1 0 1
    // 1.
    QTest::newRow("a step left after a wrong try counts as shown") << "practice start wrong clock"
                                                                   << "asked 2"
                                                                   << "1 0 1 1" << true;
    QTest::newRow("the same, by a run begun again") << "practice start wrong start"
                                                    << "asked 1"
                                                    << "1 0 1 1" << true;
    QTest::newRow("after a right answer, the next clock's step") << "practice start right clock"
                                                                 << "asked 2"
                                                                 << "1 1 0 0" << true;
    // Four clocks use up the four digits of kInfo. No clock is asked any more, so the stage
    // carries no number.
    QTest::newRow("past the last information digit") << "practice start clock clock clock clock"
                                                     << "finished"
                                                     << "0 0 0 0" << true;
    // Unlike leaving by a clock, switching practice off keeps the retry but adds neither a step
    // nor a reveal.
    QTest::newRow("practice off forgets the step") << "practice start wrong off"
                                                   << "off"
                                                   << "0 0 1 0" << true;
    QTest::newRow("with practice off nothing is asked") << "start clock"
                                                        << "off"
                                                        << "0 0 0 0" << false;
    // The retry is gone as well, so restart clears the score. The stage is off although the script
    // never turns practice off.
    QTest::newRow("a new exercise: no wrong try of it") << "practice start wrong restart"
                                                        << "off"
                                                        << "0 0 0 0" << true;
    // Sending the word takes the encoder past its four steps untried, so the tally is still zero.
    // The load clocks are announced even though they ask nothing.
    QTest::newRow("the decoder's load clocks ask nothing")
            << "practice start send decode dclock dclock"
            << "decoder loading"
            << "0 0 0 0" << true;
    // Three clocks load as many digits as g has check digits, so the first division step belongs
    // to clock 4.
    QTest::newRow("the decoder's first step") << "practice start send decode dclock dclock dclock"
                                              << "decoder asked 4"
                                              << "0 0 0 0" << true;
    // A step back to before a clock asks its step again, which is scored once.
    QTest::newRow("a step taken back is asked again") << "practice start right clock back"
                                                      << "asked 1"
                                                      << "1 1 0 0" << true;
    QTest::newRow("asked again, it is scored once") << "practice start right clock back right"
                                                    << "right 1"
                                                    << "1 1 0 0" << true;
    QTest::newRow("a wrong try at it again counts for nothing")
            << "practice start right clock back wrong"
            << "asked 1"
            << "1 1 0 0" << true;
    QTest::newRow("its answer shown again counts for nothing")
            << "practice start reveal clock back reveal"
            << "revealed 1"
            << "1 0 0 1" << true;
    // Step 1 answered right gives 1 1 0 0, the wrong try at step 2 makes it 1 1 1 0, and stepping
    // back closes step 2 as shown: 2 1 1 1.
    QTest::newRow("left after a wrong try by a step back, it counts as shown")
            << "practice start right clock wrong back"
            << "asked 1"
            << "2 1 1 1" << true;
    // One "back" undoes a half-step, so the "clock" after it finishes clock 1 and then makes the
    // input half of clock 2. Step 2 is therefore the one answered again.
    QTest::newRow("and is not scored again") << "practice start right clock wrong back clock right"
                                             << "right 2"
                                             << "2 1 1 1" << true;
    QTest::newRow("a step the circuit made first is scored at its first check")
            << "practice start clock back right"
            << "right 1"
            << "1 1 0 0" << true;
    // Neither half-step moves the question, so the last action must stay silent.
    QTest::newRow("an input half taken back keeps the step asked") << "practice start half back"
                                                                   << "asked 1"
                                                                   << "0 0 0 0" << false;
    QTest::newRow("the decoder's step taken back")
            << "practice start send decode dclock dclock dclock dback"
            << "decoder loading"
            << "0 0 0 0" << true;
}

void TestSessionDivisionPractice::followsTheStudent()
{
    QFETCH(QString, actions);
    QFETCH(QString, stage);
    QFETCH(QString, tally);
    QFETCH(bool, announced);

    ExerciseSession session;
    session.pickM(3);
    session.pickT(1);
    session.enterInformation(kInfo);
    // The expected answers use the generator the session chose for m = 3, t = 1, so both sides
    // divide by the same polynomial.
    const std::string g = session.code().g;
    QSignalSpy changes(&session, &ExerciseSession::divisionPracticeChanged);
    Run acted = Run::Encoder;
    bool lastAnnounced = false;
    for (const QString &action : actions.split(QLatin1Char(' '))) {
        // Signals from earlier actions are dropped, so what the spy holds after the action belongs
        // to that action alone.
        changes.clear();
        // Read before the action, because the answer must fit the step now asked. It is the
        // encoder's clock; "right" and "wrong" answer that run alone.
        const int clock = session.divisionPractice(Run::Encoder).askedClock();
        if (action == QLatin1String("practice"))
            session.setPracticeMode(true);
        else if (action == QLatin1String("off"))
            session.setPracticeMode(false);
        else if (action == QLatin1String("start"))
            session.startEncoding();
        else if (action == QLatin1String("half"))
            session.stepEncoder();
        else if (action == QLatin1String("clock")) {
            // A clock is two half-steps, the input and then the register's shift; "half" makes a
            // single one.
            session.stepEncoder();
            session.stepEncoder();
        } else if (action == QLatin1String("right"))
            session.checkDivisionStep(Run::Encoder, remainderAtClock(g, clock),
                                      std::string(1, quotientAtClock(g, clock)));
        else if (action == QLatin1String("wrong")) {
            std::string wrong = remainderAtClock(g, clock);
            // Flipping one remainder digit, 011 to 111 at clock 1, guarantees a well-formed but
            // wrong answer. The quotient digit stays right, so the remainder alone must fail the
            // check.
            wrong[0] = wrong[0] == '1' ? '0' : '1';
            session.checkDivisionStep(Run::Encoder, wrong, std::string(1, quotientAtClock(g, clock)));
        } else if (action == QLatin1String("bad"))
            session.checkDivisionStep(Run::Encoder, "12", "1");
        else if (action == QLatin1String("reveal"))
            session.revealDivisionStep(Run::Encoder);
        else if (action == QLatin1String("back"))
            session.stepEncoderBack();
        else if (action == QLatin1String("dback"))
            session.stepDecoderBack();
        else if (action == QLatin1String("restart"))
            session.restart();
        else if (action == QLatin1String("send")) {
            // Two half-steps for each of the four information digits bring the encoder to the
            // point where the remainder can be pushed out.
            for (int press = 0; press < 2 * 4; ++press)
                session.stepEncoder();
            // One push for each of the three check digits completes the seven-digit word before it
            // is sent.
            for (int press = 0; press < 3; ++press)
                session.pushRemainder();
            session.sendWord();
        } else if (action == QLatin1String("decode")) {
            session.startDecoding();
            // Set before the signals are examined below, so the start of decoding is already
            // judged by the decoder's announcements.
            acted = Run::Decoder;
        } else if (action == QLatin1String("dclock")) {
            session.stepDecoder();
            session.stepDecoder();
        } else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        lastAnnounced = false;
        // One action may send several signals, for either run. It counts as announced if at least
        // one carries the run acted on, whatever their order.
        for (const QList<QVariant> &change : changes)
            lastAnnounced = lastAnnounced || change.at(0).value<Run>() == acted;
    }

    const DivisionPractice &practice = session.divisionPractice(acted);
    QString shown = stageName(practice.stage());
    // The clock is negative while none is asked, as when off, loading or finished, and the number
    // is then left out.
    if (practice.askedClock() >= 0)
        shown += QStringLiteral(" %1").arg(practice.askedClock());
    if (acted == Run::Decoder)
        shown.prepend(QStringLiteral("decoder "));
    QCOMPARE(shown, stage);
    // The tally is taken for division steps alone, since practice mode also drives the register
    // predictions, which are scored under other kinds.
    const StepTally division = session.score().tally(StepKind::Division);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(division.steps)
                     .arg(division.firstTry)
                     .arg(division.retries)
                     .arg(division.reveals),
             tally);
    QCOMPARE(lastAnnounced, announced);
}

QTEST_MAIN(TestSessionDivisionPractice)
#include "tst_session_division_practice.moc"
