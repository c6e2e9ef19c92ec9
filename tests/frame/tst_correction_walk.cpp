// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk through the correction in the session, against the student's
// actions: the commands of the correction window, the entries of practice, and
// the actions elsewhere that end the exercise the walk was of. The right
// entries come from the tests' own GF(2^m) arithmetic.

#include <QSignalSpy>
#include <QTest>

#include "frame/exercise_session.h"
#include "model/code_catalogue.h"
#include "oracle/gf2.h"
#include "oracle/gf2m.h"

namespace {

// The code (15, 7), t = 2, its word sent with symbols 2 and 9 flipped: the
// table has four rows, μ = −1/2 … 2.
constexpr int kM = 4;
// The oracle's syndromes and table in rightEntry are worked out for this t, so its entries fit
// only the code that prepare picks. A row must not put "right" after "t3".
constexpr int kT = 2;
// One symbol for each of the k = 7 information places of the code; another m or t needs a word of
// another length.
const std::string kInfo = "1101001";

// Positions count from 1 at the left, so { 2, 9 } turns over the symbols at index 1 and 8.
// Position 0 or one past the end would index outside the word, and a position given twice turns
// its symbol back. The word is taken by value, so the caller's own stays as it was.
std::string flipped(std::string word, std::initializer_list<int> positions)
{
    for (int position : positions) {
        char &symbol = word[static_cast<std::size_t>(position - 1)];
        symbol = symbol == '1' ? '0' : '1';
    }
    return word;
}

// Brings the session to a received word without running either circuit. The picks come first
// because the copy of the exercise carries the code they name, and its g is needed to encode;
// takeUp then hands the filled copy back.
void prepare(ExerciseSession &session)
{
    session.pickM(kM);
    session.pickT(kT);
    Exercise exercise = session.exercise();
    exercise.info = kInfo;
    exercise.sent = gf2::encode(kInfo, exercise.code.g);
    // Symbol p is the coefficient of x^(15 − p), so the two errors stand at x^13 and x^6.
    exercise.received = flipped(exercise.sent, { 2, 9 });
    session.takeUp(exercise);
}

// Writes p, whose element i is the coefficient of x^i, from the constant term up, as "(c) x^i"
// joined by " + ". Zero coefficients are left out, so a zero polynomial gives an empty text.
QString polynomialText(const gf2::SmallField &field, const std::vector<int> &p)
{
    QStringList terms;
    for (std::size_t power = 0; power < p.size(); ++power)
        if (p[power] != 0)
            terms << QStringLiteral("(%1) x^%2")
                             .arg(QString::fromStdString(field.powerText(p[power])))
                             .arg(power);
    return terms.join(QStringLiteral(" + "));
}

// The right entry of the stage asked, by the oracle.
std::vector<std::string> rightEntry(const ExerciseSession &session)
{
    // There must be a walk: act asks for the right entry only after testing session.correction().
    const CorrectionWalk &walk = *session.correction();
    const gf2::SmallField field(session.code().m1);
    const std::vector<int> s = gf2::syndromes(field, walk.received(), 2 * kT);
    // The whole table is worked out afresh at each call, and the stage alone decides which part is
    // returned. An entry therefore never depends on what was entered before it.
    const std::vector<gf2::BmRow> rows = gf2::berlekampMasseyRows(field, s, kT);
    // Several elements go into one field of the entry, separated by commas; the syndromes and the
    // roots are both entered so.
    const auto elements = [&field](const std::vector<int> &values) {
        QStringList texts;
        for (int value : values)
            texts << QString::fromStdString(field.powerText(value));
        return texts.join(QStringLiteral(", ")).toStdString();
    };
    switch (walk.stage()) {
    case CorrectionWalk::Stage::Syndromes:
        return { elements(s) };
    case CorrectionWalk::Stage::Table: {
        // The count of rows on view is also the index of the next one: with two shown, rows[2],
        // which is μ = 1, is asked. The index stays inside the table because the walk leaves this
        // stage once all four rows are shown.
        const gf2::BmRow &row = rows[static_cast<std::size_t>(walk.rowsShown())];
        std::vector<std::string> texts{ polynomialText(field, row.sigma).toStdString() };
        // A row without a discrepancy is answered with two fields instead of three. The length
        // comes last either way, and the wrong entry made in act relies on that.
        if (row.discrepancy)
            texts.push_back(field.powerText(*row.discrepancy));
        texts.push_back(std::to_string(row.length));
        return texts;
    }
    case CorrectionWalk::Stage::Roots:
        // The last row holds the finished locator polynomial, so its roots are the ones asked.
        return { elements(gf2::roots(field, rows.back().sigma)) };
    case CorrectionWalk::Stage::Positions: {
        // Where the word received differs from the one sent, as powers of x.
        std::string places;
        // Index i is the coefficient of x^(n − 1 − i). With n = 15 the flipped symbols at index 1
        // and 8 give "x^13, x^6".
        const int n = static_cast<int>(walk.sent().size());
        for (int i = 0; i < n; ++i)
            if (walk.sent()[i] != walk.received()[i])
                places += (places.empty() ? "x^" : ", x^") + std::to_string(n - 1 - i);
        return { places };
    }
    case CorrectionWalk::Stage::Word:
        return { walk.sent() };
    case CorrectionWalk::Stage::Done:
        // Nothing is asked after the end; act turns the empty list into the entry "1".
        break;
    }
    return {};
}

// One word per action: "begin" is the command that opens the correction,
// "step", "all" and "again" its buttons, "right", "wrong", "malformed" and
// "reveal" entries of practice, "practice" and "noPractice" the mode;
// "restart" ends the work, "word" takes up another received word, "t3" picks
// another code, "decode" runs the decoder again and "errors" flips a symbol
// before its first step.
void act(ExerciseSession &session, const QString &actions)
{
    for (const QString &action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (action == QLatin1String("begin")) {
            session.beginCorrection();
        } else if (action == QLatin1String("step")) {
            session.stepCorrection();
        } else if (action == QLatin1String("all")) {
            session.showAllCorrectionSteps();
        } else if (action == QLatin1String("again")) {
            session.restartCorrection();
        } else if (action == QLatin1String("right") || action == QLatin1String("wrong")
                   || action == QLatin1String("malformed")) {
            std::vector<std::string> entry =
                    session.correction() ? rightEntry(session) : std::vector<std::string>{};
            // With no walk, or after its end, something is still handed over, so that a row can
            // show the session taking no notice of it.
            if (entry.empty())
                entry = { "1" };
            // Each stage gets an entry that reads well but is false. One that could not be read
            // would not be counted, and the rows for wrong tries expect a retry in the score.
            if (action == QLatin1String("wrong") && session.correction()) {
                std::string &last = entry.back();
                switch (session.correction()->stage()) {
                case CorrectionWalk::Stage::Syndromes:
                    // The right number of syndromes, 2t = 4, but all zero, as for a code word. Two
                    // flips in a code of distance 5 cannot lead to another code word, so this is
                    // wrong.
                    last = "0, 0, 0, 0";
                    break;
                case CorrectionWalk::Stage::Table:
                    // The last field of a row is its length, a plain number: a length of 1 is
                    // entered as 2.
                    last = std::to_string(std::stoi(last) + 1);
                    break;
                case CorrectionWalk::Stage::Roots:
                    // The element 1 = a^0 would belong to an error at x^0. The errors are at x^13
                    // and x^6, so the added root is false.
                    last += ", 1";
                    break;
                case CorrectionWalk::Stage::Positions:
                    // The right places, each named twice: "x^13, x^6, x^13, x^6". The row of wrong
                    // positions expects this to count as a wrong try, not as malformed.
                    last += ", " + last;
                    break;
                default:
                    // The corrected word keeps its length and differs in its first symbol. After
                    // the end this turns the entry "1" into "0".
                    last[0] = last[0] == '1' ? '0' : '1';
                    break;
                }
            }
            // An unclosed parenthesis in the last field alone; in a table row the fields before it
            // stay right, and still the entry must not be counted.
            if (action == QLatin1String("malformed"))
                entry.back() = "(a^2";
            session.checkCorrectionStep(entry);
        } else if (action == QLatin1String("reveal")) {
            session.revealCorrectionStep();
        } else if (action == QLatin1String("practice") || action == QLatin1String("noPractice")) {
            session.setPracticeMode(action == QLatin1String("practice"));
        } else if (action == QLatin1String("restart")) {
            session.restart();
        } else if (action == QLatin1String("word")) {
            Exercise exercise = session.exercise();
            // Starts from the word sent, so the new word has exactly one error, at position 5,
            // whatever was flipped before.
            exercise.received = flipped(exercise.sent, { 5 });
            session.takeUp(exercise);
        } else if (action == QLatin1String("t3")) {
            session.pickT(3);
        } else if (action == QLatin1String("decode")) {
            QVERIFY(session.startDecoding());
        } else if (action == QLatin1String("errors")) {
            // Needs "decode" earlier in the row: the session takes errors only until the decoder's
            // first step.
            session.setErrors(flipped(session.exercise().received, { 1 }));
        } else {
            // A misspelt action fails its row here instead of being passed over.
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }
}

// "none", or the rows shown and the stage: "rows 3 Table".
QString describe(const CorrectionWalk *walk)
{
    // A missing walk and a walk begun without a word are told apart, since the rows expect "none"
    // after a restart but "no word" when the correction is begun after it.
    if (!walk)
        return QStringLiteral("none");
    if (!walk->run())
        return QStringLiteral("no word");
    // Indexed by the value of the stage, so the names must stand in the order of the enumerators
    // of CorrectionWalk::Stage.
    static const char *const stages[] = { "Syndromes", "Table", "Roots", "Positions", "Word", "Done" };
    return QStringLiteral("rows %1 %2")
            .arg(walk->rowsShown())
            .arg(QLatin1String(stages[static_cast<int>(walk->stage())]));
}

// The correction's steps in the score: "steps first-try retries reveals".
QString scoreOf(const PracticeScore &score)
{
    // Only the five kinds of step that belong to the correction are added up; a step recorded
    // under another kind would not show in this text.
    StepTally sum;
    for (StepKind kind : { StepKind::Syndromes, StepKind::BerlekampMassey, StepKind::Roots,
                           StepKind::ErrorPositions, StepKind::CorrectedWord }) {
        const StepTally &tally = score.tally(kind);
        sum.steps += tally.steps;
        sum.firstTry += tally.firstTry;
        sum.retries += tally.retries;
        sum.reveals += tally.reveals;
    }
    return QStringLiteral("%1 %2 %3 %4").arg(sum.steps).arg(sum.firstTry).arg(sum.retries).arg(sum.reveals);
}

} // namespace

// Drives the session directly, with no window. The table of actions covers stage, signals and
// score; the other two tests look at what describe leaves out, the word the walk is of and the
// table of coset leaders.
class TestCorrectionWalk : public QObject
{
    Q_OBJECT
private slots:
    void actions_data();
    void actions();
    void aNewWalkShowsTheNewExercise();
    void aLargeTableComesOnceFromOffTheThread();
};

// Each row starts where prepare ends: two errors in the received word, no walk, practice off. The
// announced count takes in the actions that changed the walk, so "begin step step step" gives 3
// and not 4, its last step finding no row left.
void TestCorrectionWalk::actions_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("walk");
    QTest::addColumn<int>("announced"); // correctionChanged
    QTest::addColumn<QString>("score");

    const QString none = QStringLiteral("0 0 0 0");
    QTest::newRow("nothing begun") << "step right"
                                   << "none" << 0 << none;
    // Outside practice nothing is asked, so the stage is Done from the start, and only the rows
    // shown change. The rows μ = −1/2 and 0 are there at once.
    QTest::newRow("begun") << "begin"
                           << "rows 2 Done" << 1 << none;
    QTest::newRow("a step") << "begin step"
                            << "rows 3 Done" << 2 << none;
    QTest::newRow("no step past the last row") << "begin step step step"
                                               << "rows 4 Done" << 3 << none;
    QTest::newRow("all, then from the first rows") << "begin all again"
                                                   << "rows 2 Done" << 3 << none;
    QTest::newRow("the command again keeps the walk") << "begin step begin"
                                                      << "rows 3 Done" << 2 << none;
    QTest::newRow("the work ended") << "begin step restart"
                                    << "none" << 3 << none;
    QTest::newRow("another received word") << "begin word"
                                           << "none" << 2 << none;
    QTest::newRow("another code") << "begin t3"
                                  << "none" << 2 << none;
    QTest::newRow("the decoder again") << "begin decode"
                                       << "none" << 2 << none;
    // Starting the decoder with no walk open announces nothing here; the two signals are the begin
    // and the errors that end the walk.
    QTest::newRow("errors set") << "decode begin errors"
                                << "none" << 2 << none;
    QTest::newRow("begun after the work ended: no word, nothing kept") << "begin all restart begin"
                                                                       << "no word" << 4 << none;

    QTest::newRow("practice asks the syndromes") << "practice begin"
                                                 << "rows 0 Syndromes" << 1 << none;
    QTest::newRow("syndromes right: the first two rows") << "practice begin right"
                                                         << "rows 2 Table" << 2 << "1 1 0 0";
    QTest::newRow("wrong: nothing moves") << "practice begin wrong wrong"
                                          << "rows 0 Syndromes" << 1 << "0 0 2 0";
    QTest::newRow("malformed: not even counted") << "practice begin right malformed"
                                                 << "rows 2 Table" << 2 << "1 1 0 0";
    // Two steps done, but the row that first had a wrong try counts as a retry and not as a first
    // try: 2 1 1 0.
    QTest::newRow("a row right after a wrong try") << "practice begin right wrong right"
                                                   << "rows 3 Table" << 3 << "2 1 1 0";
    QTest::newRow("the last row: on to the roots") << "practice begin right right right"
                                                   << "rows 4 Roots" << 4 << "3 3 0 0";
    QTest::newRow("the roots right: on to the positions")
            << "practice begin right right right right"
            << "rows 4 Positions" << 5 << "4 4 0 0";
    QTest::newRow("positions wrong: nothing moves")
            << "practice begin right right right right wrong"
            << "rows 4 Positions" << 5 << "4 4 1 0";
    QTest::newRow("positions malformed: not counted")
            << "practice begin right right right right malformed"
            << "rows 4 Positions" << 5 << "4 4 0 0";
    QTest::newRow("positions right: on to the word")
            << "practice begin right right right right right"
            << "rows 4 Word" << 6 << "5 5 0 0";
    // A reveal completes the step without being a first try: one reveal and five right entries
    // make six steps. With the begin that is seven signals.
    QTest::newRow("to the end, the syndromes shown")
            << "practice begin reveal right right right right right"
            << "rows 4 Done" << 7 << "6 5 0 1";
    // Six right entries reach the end: the syndromes, two rows, the roots, the positions and the
    // word. The seventh, the reveal and the wrong entry change neither signals nor score.
    QTest::newRow("nothing asked after the end")
            << "practice begin right right right right right right right reveal wrong"
            << "rows 4 Done" << 7 << "6 6 0 0";
    QTest::newRow("no step by the buttons in practice") << "practice begin step all"
                                                        << "rows 0 Syndromes" << 1 << none;
    // Beginning again takes the walk back to its first question, but the steps already scored
    // stay.
    QTest::newRow("again: the syndromes again") << "practice begin right right again"
                                                << "rows 0 Syndromes" << 4 << "2 2 0 0";
    QTest::newRow("practice switched on begins again") << "begin step practice"
                                                       << "rows 0 Syndromes" << 3 << none;
    QTest::newRow("practice switched off shows the first rows") << "practice begin right noPractice"
                                                                << "rows 2 Done" << 3 << "1 1 0 0";
    // Ending the work clears the score along with the walk, although one step was right.
    QTest::newRow("the work ended in practice") << "practice begin right restart"
                                                << "none" << 3 << none;
}

void TestCorrectionWalk::actions()
{
    QFETCH(QString, actions);
    QFETCH(QString, walk);
    QFETCH(int, announced);
    QFETCH(QString, score);
    ExerciseSession session;
    prepare(session);
    // Made after prepare, so that only the signals of the row's own actions are counted.
    QSignalSpy changed(&session, &ExerciseSession::correctionChanged);
    act(session, actions);
    QCOMPARE(describe(session.correction()), walk);
    QCOMPARE(changed.count(), announced);
    QCOMPARE(scoreOf(session.score()), score);
}

// The walk of the next exercise is of its word, not a copy of the last one.
void TestCorrectionWalk::aNewWalkShowsTheNewExercise()
{
    ExerciseSession session;
    prepare(session);
    session.beginCorrection();
    session.showAllCorrectionSteps();
    QCOMPARE(session.correction()->run()->errors.size(), std::size_t{ 2 });
    act(session, QStringLiteral("word begin"));
    // Taken only now, because the action "word" ended the walk looked at above.
    const CorrectionWalk &walk = *session.correction();
    QCOMPARE(walk.received(), session.exercise().received);
    QCOMPARE(walk.rowsShown(), 2);
    session.showAllCorrectionSteps();
    QCOMPARE(walk.run()->errors.size(), std::size_t{ 1 });
    // The position counts from 1, as in flipped, so it is the 5 that the action "word" turned
    // over.
    QCOMPARE(walk.run()->errors.front().position, 5);
}

// 2^20 syndromes are counted off the interface's thread: the walk waits, is
// told when the table comes, and the next word of the code has it at once.
void TestCorrectionWalk::aLargeTableComesOnceFromOffTheThread()
{
    ExerciseSession session;
    // The degree of the generator, 20, sets the number of syndromes; the length 63 does not.
    const OwnCode code{ (1ULL << 20) | 0b1001, 63, {} }; // x^20 + x^3 + 1
    QVERIFY(session.chooseOwnCode(code));
    Exercise exercise = session.exercise();
    // The zero word belongs to every linear code, so no encoding is needed, and a received word is
    // then its own error pattern.
    exercise.sent = std::string(63, '0');
    exercise.received = flipped(exercise.sent, { 7 });
    session.takeUp(exercise);
    QSignalSpy changed(&session, &ExerciseSession::correctionChanged);
    session.beginCorrection();
    QCOMPARE(session.correction()->method(), CorrectionWalk::Method::CosetLeaders);
    // Read before the event loop has turned: the begin must return while the table is still being
    // built.
    QCOMPARE(session.correction()->cosetTable(), CorrectionWalk::CosetTable::Building);
    // The macro keeps the event loop running while it waits, which lets the finished table reach
    // the session; it gives up after 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(session.correction()->cosetTable(), CorrectionWalk::CosetTable::Ready,
                              20000);
    // One signal for the begin and one for the table's arrival.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(session.correction()->cosetCorrection()->corrected, exercise.sent);

    exercise.received = flipped(exercise.sent, { 30 });
    session.takeUp(exercise);
    session.beginCorrection();
    // No waiting here: a walk that had to build its table again would still say Building.
    QCOMPARE(session.correction()->cosetTable(), CorrectionWalk::CosetTable::Ready);
    // With the zero word sent, the leader of the coset is the single error at position 30 itself.
    QCOMPARE(session.correction()->cosetCorrection()->leader, flipped(exercise.sent, { 30 }));
}

QTEST_MAIN(TestCorrectionWalk)
#include "tst_correction_walk.moc"
