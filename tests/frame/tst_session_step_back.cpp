// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Шаг назад" in the three circuits, as the session runs them: each circuit
// stepped to its end and taken back press by press to its start, where at
// every press the runs and the exercise stand as they stood when the run
// first got there. At the start a step back does nothing and says nothing.

#include <QTest>

#include <functional>
#include <optional>

#include "frame/exercise_session.h"
#include "support/session_signals.h"

namespace {

// What the session holds of the three runs and of the words they work on.
struct Snapshot
{
    EncoderEngine encoder;
    DecoderEngine decoder;
    std::optional<MeggittEngine> meggitt;
    BitString sent;
    BitString received;
    BitString remainder;

    static Snapshot of(const ExerciseSession &session)
    {
        const Exercise &exercise = session.exercise();
        std::optional<MeggittEngine> meggitt;
        if (session.meggitt())
            meggitt = *session.meggitt();
        return { session.encoder(), session.decoder(), meggitt,
                 exercise.sent,     exercise.received, exercise.remainder };
    }
    bool operator==(const Snapshot &) const = default;
};

// Presses the circuit's buttons until its run is over, then takes every press
// back; the run, the other runs and the words match the snapshot of that
// press each time.
void stepAndTakeBack(ExerciseSession &session, const std::function<bool()> &press,
                     const std::function<void()> &back, const char *circuit)
{
    std::vector<Snapshot> shown{ Snapshot::of(session) };
    while (press())
        shown.push_back(Snapshot::of(session));
    QVERIFY2(shown.size() > 1, circuit);
    SessionSignals signalsOf(session, { QStringLiteral("divisionPracticeChanged") });
    for (std::size_t at = shown.size() - 1; at-- > 0;) {
        back();
        QVERIFY2(Snapshot::of(session) == shown[at],
                 qPrintable(QStringLiteral("%1, press %2").arg(QLatin1String(circuit)).arg(at)));
    }
    signalsOf.taken();
    back();
    QCOMPARE(signalsOf.taken(), QString());
    QVERIFY(Snapshot::of(session) == shown.front());
    // On again from the start, it is the same run.
    for (std::size_t at = 1; at < shown.size(); ++at) {
        QVERIFY(press());
        QVERIFY2(Snapshot::of(session) == shown[at],
                 qPrintable(QStringLiteral("%1 on again, press %2").arg(QLatin1String(circuit)).arg(at)));
    }
    QVERIFY(!press());
}

} // namespace

class TestSessionStepBack : public QObject
{
    Q_OBJECT

private slots:
    void everyPressTakenBack_data();
    void everyPressTakenBack();
};

void TestSessionStepBack::everyPressTakenBack_data()
{
    QTest::addColumn<int>("m"); // 0: the own code of g and n
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("extraRoot");
    QTest::addColumn<qulonglong>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("flips");
    QTest::newRow("(7, 4), one error") << 3 << 1 << false << 0ull << 0 << QList<int>{ 2 };
    QTest::newRow("(15, 7), two errors") << 4 << 2 << false << 0ull << 0 << QList<int>{ 0, 9 };
    QTest::newRow("(15, 10) with the extra root, three errors")
            << 4 << 1 << true << 0ull << 0 << QList<int>{ 1, 5, 14 };
    // x^4 + x + 1 at 12 of its 15 symbols.
    QTest::newRow("a shortened own code (12, 8), one error")
            << 0 << 0 << false << 0b10011ull << 12 << QList<int>{ 11 };
}

void TestSessionStepBack::everyPressTakenBack()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(bool, extraRoot);
    QFETCH(qulonglong, g);
    QFETCH(int, n);
    QFETCH(QList<int>, flips);

    ExerciseSession session;
    if (m > 0) {
        session.pickM(m);
        session.pickT(t);
        if (extraRoot)
            session.toggleExtraRoot();
    } else {
        QVERIFY(session.chooseOwnCode({ .g = g, .n = n, .name = {} }));
    }
    const int k = session.code().k;
    BitString info;
    for (int i = 0; i < k; ++i)
        info += i % 3 == 0 ? '1' : '0';
    session.enterInformation(info);
    QVERIFY(!session.startEncoding());

    const auto encode = [&session] {
        if (session.encoder().phase() == EncoderEngine::Phase::Finished)
            return false;
        if (session.encoder().phase() == EncoderEngine::Phase::RemainderPhase)
            session.pushRemainder();
        else
            session.stepEncoder();
        return true;
    };
    stepAndTakeBack(
            session, encode, [&session] { session.stepEncoderBack(); }, "encoder");
    if (QTest::currentTestFailed())
        return;
    session.sendWord();

    QVERIFY(session.startDecoding());
    BitString received = session.exercise().sent;
    for (int position : flips)
        received[static_cast<std::size_t>(position)] ^= '0' ^ '1';
    session.setErrors(received);
    const auto decode = [&session] {
        if (session.decoder().phase() == DecoderEngine::Phase::Finished)
            return false;
        session.stepDecoder();
        return true;
    };
    stepAndTakeBack(
            session, decode, [&session] { session.stepDecoderBack(); }, "decoder");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session.exercise().remainder.size(), static_cast<std::size_t>(session.code().nk));

    session.beginMeggitt();
    QVERIFY(session.meggitt());
    const auto correct = [&session] {
        if (session.meggitt()->phase() == MeggittEngine::Phase::Finished)
            return false;
        session.stepMeggitt();
        return true;
    };
    stepAndTakeBack(
            session, correct, [&session] { session.stepMeggittBack(); }, "Meggitt decoder");
}

QTEST_GUILESS_MAIN(TestSessionStepBack)
#include "tst_session_step_back.moc"
