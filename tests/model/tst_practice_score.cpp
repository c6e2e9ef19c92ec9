// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score of practice: how a run of checks and reveals of each kind of step
// is counted, the time as the record writes it, and the score's table in the
// lab record's CSV, worded by the caller.

#include <QTest>

#include <chrono>
#include <string>
#include <vector>

#include "model/practice_score.h"

// Plays short scripts of events into a PracticeScore and compares its tallies, its total and its
// CSV table with values worked out by hand. play() turns each letter into one record() or reveal()
// call, so a data row can hold a whole run as text. named() answers with the name of the text it
// is asked for, which makes the expected table independent of any wording. A test that needs a
// score builds its own, so nothing carries over between tests. The metatype lets StepTally be a
// column of QTest data.
Q_DECLARE_METATYPE(StepTally)

namespace {

// The events of a run of one kind of step: R right, W wrong, M malformed, S shown.
void play(PracticeScore &score, StepKind kind, std::string_view events)
{
    // A letter outside the four falls through the switch without effect, so a mistyped script
    // shows up as a wrong count and not as an error.
    for (char event : events) {
        switch (event) {
        case 'R':
            score.record(kind, CheckVerdict::Right);
            break;
        case 'W':
            score.record(kind, CheckVerdict::Wrong);
            break;
        case 'M':
            score.record(kind, CheckVerdict::Malformed);
            break;
        case 'S':
            score.reveal(kind);
            break;
        }
    }
}

// Names the texts the score's table uses.
std::string named(LabText text)
{
    // The default turns an unexpected request into "<other>", which then breaks the comparison
    // with the expected table.
    switch (text) {
    case LabText::ScoreTitle:
        return "<ScoreTitle>";
    case LabText::Elapsed:
        return "<Elapsed>";
    case LabText::StepColumn:
        return "<StepColumn>";
    case LabText::Steps:
        return "<Steps>";
    case LabText::FirstTry:
        return "<FirstTry>";
    case LabText::AfterRetries:
        return "<AfterRetries>";
    case LabText::Retries:
        return "<Retries>";
    case LabText::Reveals:
        return "<Reveals>";
    case LabText::Total:
        return "<Total>";
    case LabText::RegisterSteps:
        return "<RegisterSteps>";
    case LabText::LocatorRootSteps:
        return "<LocatorRootSteps>";
    default:
        return "<other>";
    }
}

} // namespace

class TestPracticeScore : public QObject
{
    Q_OBJECT

private slots:
    void tally_data();
    void tally();
    void kindsAreCountedApart();
    void elapsed_data();
    void elapsed();
    void csvTable();
};

void TestPracticeScore::tally_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<StepTally>("expected");

    // steps, first try, retries, reveals
    QTest::newRow("nothing") << "" << StepTally{ 0, 0, 0, 0 };
    QTest::newRow("right at once") << "RRR" << StepTally{ 3, 3, 0, 0 };
    // One step with two retries: rightAfterRetries() must come to 1 - 0 - 0 = 1.
    QTest::newRow("right after two wrong") << "WWR" << StepTally{ 1, 0, 2, 0 };
    // Without the M events this is R, W, R: a first try, then a step that took one retry.
    QTest::newRow("malformed counts for nothing") << "MMRMWMR" << StepTally{ 2, 1, 1, 0 };
    QTest::newRow("revealed at once") << "S" << StepTally{ 1, 0, 0, 1 };
    // The wrong try stays counted although the step ends in a reveal, and 1 - 0 - 1 leaves no step
    // right after retries.
    QTest::newRow("revealed after a wrong try") << "WS" << StepTally{ 1, 0, 1, 1 };
    // The S closes the step that W opened, so the R belongs to a new step and is a first try.
    QTest::newRow("a reveal ends the missed step") << "WSR" << StepTally{ 2, 1, 1, 1 };
    // A step is counted when it ends, by R or S, while a retry is counted at once; the last W
    // therefore adds to the retries alone.
    QTest::newRow("a wrong try still pending") << "RW" << StepTally{ 1, 1, 1, 0 };
}

void TestPracticeScore::tally()
{
    QFETCH(QString, events);
    QFETCH(StepTally, expected);
    PracticeScore score;
    play(score, StepKind::Register, events.toStdString());
    QCOMPARE(score.tally(StepKind::Register), expected);
    // With a single kind played, the total has to equal that kind's tally.
    QCOMPARE(score.total(), expected);
    // A finished step is right at once, right after retries or revealed, so the middle group is
    // what the other two leave over.
    QCOMPARE(score.tally(StepKind::Register).rightAfterRetries(),
             expected.steps - expected.firstTry - expected.reveals);
}

void TestPracticeScore::kindsAreCountedApart()
{
    PracticeScore score;
    play(score, StepKind::Register, "W");
    // A right syndrome is a first try, whatever the register did.
    play(score, StepKind::Syndromes, "R");
    // Ends the step opened by the W above, so it is no first try: the pending wrong try has to
    // survive the syndrome step played in between.
    play(score, StepKind::Register, "R");
    play(score, StepKind::BerlekampMassey, "WWS");
    QCOMPARE(score.tally(StepKind::Register), (StepTally{ 1, 0, 1, 0 }));
    QCOMPARE(score.tally(StepKind::Syndromes), (StepTally{ 1, 1, 0, 0 }));
    QCOMPARE(score.tally(StepKind::BerlekampMassey), (StepTally{ 1, 0, 2, 1 }));
    QCOMPARE(score.tally(StepKind::Division), StepTally{});
    // The sums over the three kinds played: steps 1 + 1 + 1, first tries 0 + 1 + 0, retries 1 + 0
    // + 2, reveals 0 + 0 + 1.
    QCOMPARE(score.total(), (StepTally{ 3, 1, 3, 1 }));
}

void TestPracticeScore::elapsed_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0:00";
    // Part seconds are cut off, not rounded up.
    QTest::newRow("under a second") << 999 << "0:00";
    // 754000 ms are 754 s, and 754 = 12 * 60 + 34.
    QTest::newRow("minutes") << 754000 << "12:34";
    // From a full hour on there is a third field, and the minutes are padded to two digits.
    QTest::newRow("an hour") << 3600000 << "1:00:00";
    QTest::newRow("more") << 3723000 << "1:02:03";
}

void TestPracticeScore::elapsed()
{
    QFETCH(int, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(elapsedText(std::chrono::milliseconds(milliseconds))), text);
}

void TestPracticeScore::csvTable()
{
    PracticeScore score;
    play(score, StepKind::Register, "RRWR");
    play(score, StepKind::Roots, "S");
    score.setElapsed(std::chrono::minutes(7) + std::chrono::seconds(5));

    // The table starts with an empty line, ends its lines with CR LF and has rows just for the two
    // kinds played. In RRWR the last two events form one step, hence 3 steps, 2 first tries, 1
    // after retries.
    const std::string expected =
            "\r\n"
            "<ScoreTitle>\r\n"
            "<Elapsed>,7:05\r\n"
            "<StepColumn>,<Steps>,<FirstTry>,<AfterRetries>,<Retries>,<Reveals>\r\n"
            "<RegisterSteps>,3,2,1,1,0\r\n"
            "<LocatorRootSteps>,1,0,0,0,1\r\n"
            "<Total>,4,2,1,1,1\r\n";
    QCOMPARE(QString::fromStdString(practiceScoreCsv(score, named)), QString::fromStdString(expected));
}

QTEST_APPLESS_MAIN(TestPracticeScore)
#include "tst_practice_score.moc"
