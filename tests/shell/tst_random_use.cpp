// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random use of the whole program: a seeded walk of thousands of actions, each
// one a student could take at that moment in a window that takes input (only
// the modal one while a modal window is open, only keys to a combo box's list
// while it is open): a click on an enabled button or
// a clickable panel or label, a close box, restoring a minimised window, Tab,
// Enter, Space and Escape to the focused control, Ctrl+G and F10, a main-menu
// item, an "&" accelerator, the key of a window's command (Ctrl+K opens the
// code properties, whose experiments of 10^6 words take a moment; Ctrl+Shift+G in
// the setup window the own code, where generators and lengths good and bad are
// typed and the known ones picked; Ctrl+B in the error window a burst of
// errors, its length and first symbol typed in and out of range). Message
// boxes are answered by the recorder, the
// exit question with a random yes or no; when the program ends, it starts
// again. After every action (and after every change of the
// active window that comes before a click) the shared state, the four engines
// and the visible encoder and decoder windows are checked.
//
// TARVELIN_RANDOM_SEED (default 1) and TARVELIN_RANDOM_ACTIONS (default 10000)
// choose the walk ("chosen"). A failure names the seed, the action and what it
// was; the same seed with the action's number + 1 as the count replays the walk
// up to it, on any machine and at any load: the walk waits for conditions, not
// for times, and the moments the program's work off the thread arrives are its
// own random choices. Beside it the walks that once found a fault are kept, each
// up to the action that found it.
//
// The state rules of code_state_invariants.h hold at every moment, but of the
// setup test's own rules only some: the pickers and the entry window are not
// modal, so they stay usable beside the encoder and decoder windows, and
//   - n = 2^m - 1, or n is what a decoder's "Ошибки" wrote (the length of its
//     received word) and nothing has written n since: with the m picker left
//     open the student can change m under a running exercise;
//   - k changes only by a derivation, when the setup window becomes active (then
//     k = n - nk), or by the reset; it can be negative, when a derivation meets
//     a shorter n (m = 2 from the picker, or the n "Ошибки" wrote);
//   - several exercise windows can be shown at once: the result window stays
//     open beside its decoder window, and its "Завершить работу" hides only the
//     decoder windows, so an encoder window reached meanwhile by "Кодер" stays
//     beside the main window (and the setup window that "&Запуск" opens).

#include <QApplication>
#include <QTest>

#include "support/random_walk.h"

namespace {

quint64 fromEnvironment(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestRandomUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RandomWalk::prepareApplication(); }
    void walk_data();
    void walk();
};

void TestRandomUse::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint64>("actions");
    QTest::newRow("chosen") << static_cast<quint32>(fromEnvironment("TARVELIN_RANDOM_SEED", 1))
                            << static_cast<qint64>(fromEnvironment("TARVELIN_RANDOM_ACTIONS", 10000));
    // The walks that found a fault, to the action that found it: "Повторить"
    // leaving its window without the activation offscreen; the coset table the
    // session builds off the thread, once held back for good; the result
    // window taking the activation back from the main window, whose
    // activation had restarted the exercise and so hidden the correction
    // the result window had opened; a circuit window minimised when its
    // exercise ended, opened minimised in the next one.
    const struct
    {
        quint32 seed;
        qint64 actions;
    } kept[] = { { 1, 125 }, { 1, 7939 }, { 1, 35891 }, { 5, 643 } };
    for (const auto &[seed, actions] : kept)
        QTest::addRow("seed %u to %lld", seed, static_cast<long long>(actions)) << seed << actions;
}

void TestRandomUse::walk()
{
    QFETCH(quint32, seed);
    QFETCH(qint64, actions);
    qInfo("random walk: seed %u, %lld actions (TARVELIN_RANDOM_SEED, TARVELIN_RANDOM_ACTIONS)",
          seed, actions);
    RandomWalk walk(seed);
    walk.start();
    while (walk.actionsTaken() < actions)
        if (const QString failure = walk.step(); !failure.isEmpty())
            QFAIL(qPrintable(failure));

    std::map<QString, int> counts = walk.counts();
    QStringList said;
    for (const auto &[what, count] : counts)
        said << QStringLiteral("%1 %2").arg(what).arg(count);
    qInfo("%s", qPrintable(said.join(QStringLiteral(", "))));
    // A chosen walk of the usual length must have got through whole exercises.
    if (actions >= 3000 && QTest::currentDataTag() == QByteArrayLiteral("chosen")) {
        QVERIFY(counts["encoder runs handed to the decoder"] > 0);
        QVERIFY(counts["decoder runs to the result"] > 0);
        QVERIFY(counts["received symbols flipped"] > 0);
        QVERIFY(counts["program ended and started again"] > 0);
        QVERIFY(counts["actions with the code properties shown"] > 0);
        QVERIFY(counts["protocols opened"] > 0);
        QVERIFY(counts["actions in a protocol"] > 0);
        QVERIFY(counts["actions with the correction shown"] > 0);
        QVERIFY(counts["own codes' properties shown"] > 0);
        QVERIFY(counts["own codes' correction shown"] > 0);
        QVERIFY(counts["actions on an own code"] > 0);
        QVERIFY(counts["practice switched"] > 0);
        QVERIFY(counts["practice: predictions right"] > 0);
        QVERIFY(counts["practice: predictions wrong"] > 0);
        QVERIFY(counts["practice: answers shown"] > 0);
        QVERIFY(counts["variant numbers typed"] > 0);
        QVERIFY(counts["actions with a variant chosen"] > 0);
    }
}

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
