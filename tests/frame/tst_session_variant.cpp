// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session under a teacher's variant: the setup takes the variant's code
// and word and refuses any other choice, the extra root included, with
// nothing changed; the decoder receives the variant's error; leaving the
// variant gives the student the free choice back. The words are checked
// against the tests' own GF(2) arithmetic.

#include <QSignalSpy>
#include <QTest>

#include "frame/exercise_session.h"
#include "oracle/gf2.h"

namespace {

// The first variant of the code kind: with or without the extra root.
int firstVariant(bool extraRoot)
{
    for (int number = Variant::kFirst; number <= Variant::kLast; ++number)
        if (const auto variant = variantOf(number); variant->extraRoot == extraRoot
            && variant->m >= 4 && variant->errorKind == Variant::ErrorKind::Flips)
            return number;
    return 0;
}

} // namespace

class TestSessionVariant : public QObject
{
    Q_OBJECT

private slots:
    void wholeExercise_data();
    void wholeExercise();
    void restartStartsTheVariant_data();
    void restartStartsTheVariant();
};

void TestSessionVariant::wholeExercise_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("plain code") << firstVariant(false);
    QTest::newRow("extra root") << firstVariant(true);
}

void TestSessionVariant::wholeExercise()
{
    QFETCH(int, number);
    const Variant variant = *variantOf(number);
    ExerciseSession session;
    QSignalSpy changed(&session, &ExerciseSession::variantChanged);
    session.chooseVariant(variant);
    QCOMPARE(changed.size(), 1);
    session.restart();
    session.beginCodeSetup();
    const CodeState &code = session.code();
    QCOMPARE(code.m, variant.m);
    QCOMPARE(code.t, variant.t);
    QCOMPARE(code.dmin, variant.dmin());
    QCOMPARE(code.g, variant.g);
    QCOMPARE(session.exercise().info, variant.info);

    // Every other choice is refused and changes nothing; the variant's own
    // values are taken without a word, and closing a picker keeps the extra root.
    const CodeState set = code;
    QSignalSpy refused(&session, &ExerciseSession::choiceRefused);
    session.pickM(variant.m == 6 ? 5 : 6);
    session.pickT(variant.t == 1 ? 2 : 1);
    QCOMPARE(session.toggleExtraRoot(), ToggleOutcome::Refused);
    BitString other = variant.info;
    other.front() = other.front() == '1' ? '0' : '1';
    session.enterInformation(other);
    QCOMPARE(refused.size(), 4);
    session.closeMPicker(session.pickM(variant.m));
    session.closeTPicker(session.pickT(variant.t));
    session.enterInformation(variant.info);
    QCOMPARE(refused.size(), 4);
    QCOMPARE(session.code(), set);
    QCOMPARE(session.exercise().info, variant.info);

    // The encoder's run sends the code word, and the decoder receives it
    // with the variant's error.
    QVERIFY(!session.startEncoding());
    for (int press = 0; press < 2 * variant.k(); ++press)
        session.stepEncoder();
    for (int push = 0; push < variant.nk(); ++push)
        session.pushRemainder();
    session.sendWord();
    const BitString sent = gf2::encode(variant.info, variant.g);
    QCOMPARE(session.exercise().sent, sent);
    QVERIFY(session.startDecoding());
    BitString received = sent;
    for (std::size_t i = 0; i < received.size(); ++i)
        if (variant.error[i] == '1')
            received[i] = received[i] == '1' ? '0' : '1';
    QCOMPARE(session.exercise().received, received);
    QCOMPARE(session.decoder().receivedWord(), received);

    // Without the variant, the student chooses freely again.
    session.chooseVariant(std::nullopt);
    QVERIFY(!session.variantReceivedWord());
    session.pickM(variant.m == 6 ? 5 : 6);
    QCOMPARE(refused.size(), 4);
    QCOMPARE(session.code().m, variant.m == 6 ? 5 : 6);
}

void TestSessionVariant::restartStartsTheVariant_data()
{
    QTest::addColumn<QString>("before"); // what the student did before the restart
    QTest::addColumn<bool>("variantLeft");
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("the setup begun") << "setup" << false;
    QTest::newRow("the word sent") << "setup send" << false;
    QTest::newRow("the variant left") << "setup send" << true;
}

// A restart (the main window shown or activated) starts the variant's
// exercise at once, with no window's help: whichever activation comes
// after "Запуск", the code and the word are the variant's, and the pickers
// open on its values. Without the variant, the restart is from scratch.
void TestSessionVariant::restartStartsTheVariant()
{
    QFETCH(QString, before);
    QFETCH(bool, variantLeft);
    const Variant variant = *variantOf(firstVariant(true));
    ExerciseSession session;
    session.chooseVariant(variant);
    if (before.contains(QStringLiteral("setup")))
        session.beginCodeSetup();
    if (before.contains(QStringLiteral("send"))) {
        QVERIFY(!session.startEncoding());
        for (int press = 0; press < 2 * variant.k(); ++press)
            session.stepEncoder();
        for (int push = 0; push < variant.nk(); ++push)
            session.pushRemainder();
        session.sendWord();
        QVERIFY(!session.exercise().sent.empty());
    }
    if (variantLeft)
        session.chooseVariant(std::nullopt);
    QSignalSpy restarted(&session, &ExerciseSession::exerciseRestarted);
    session.restart();
    QCOMPARE(restarted.size(), 1);
    QVERIFY(session.exercise().sent.empty());
    QVERIFY(!session.encoderRunIsCurrent());
    if (variantLeft) {
        QCOMPARE(session.code().m, 0);
        QVERIFY(session.exercise().info.empty());
        QVERIFY(session.mPickerOpening() == (PickerValues{ 0, 0 }));
        QVERIFY(session.tPickerOpening() == (PickerValues{ 0, 0 }));
        return;
    }
    QCOMPARE(session.code().m, variant.m);
    QCOMPARE(session.code().t, variant.t);
    QCOMPARE(session.code().dmin, variant.dmin());
    QCOMPARE(session.code().g, variant.g);
    QCOMPARE(session.exercise().info, variant.info);
    QVERIFY(session.mPickerOpening() == (PickerValues{ variant.m, variant.n() }));
    QVERIFY(session.tPickerOpening() == (PickerValues{ variant.t, variant.dmin() }));
    // The setup's beginning changes nothing more.
    QSignalSpy changed(&session, &ExerciseSession::codeChanged);
    session.beginCodeSetup();
    QCOMPARE(changed.size(), 0);
}

QTEST_GUILESS_MAIN(TestSessionVariant)
#include "tst_session_variant.moc"
