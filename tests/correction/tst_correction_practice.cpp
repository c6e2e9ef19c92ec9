// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in the correction window: the student enters the syndromes, the
// rows of the Berlekamp–Massey table, the roots of the locator and the
// corrected word, by keys, and each entry is checked when Enter is pressed.
// The answers come from the tests' own GF(2^m) arithmetic.

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "correction/correction_window.h"
#include "correction/word_strip.h"
#include "decoder/decoder_test_support.h"
#include "frame/practice_box.h"
#include "oracle/gf2m.h"
#include "support/catalogue_codes.h"

using namespace decoder_test;
using Stage = CorrectionWalk::Stage;

// Drives the correction window by keys and clicks, and checks what it says, which stage it stands
// at and how the score moves. A test opens the decoder with practice on, runs it and presses
// Ctrl+D. answersFor then works out the expected entries from the exercise, and rightEntry picks
// the one for the present stage. One test alters a single entry and follows its verdict, another
// goes through whole corrections, and the last turns practice off. Because the stage moves on
// after a right entry, the expected texts must be fetched before they are typed.
Q_DECLARE_METATYPE(StepKind)

namespace {

// Repeats a pattern of seven symbols until k are filled, so a code with k = 10 gets "1101001110".
std::string informationFor(const CatalogueCode &code)
{
    std::string info;
    for (int i = 0; i < code.k(); ++i)
        info += "1101001"[i % 7];
    return info;
}

// What the oracle says each entry is.
struct Answers
{
    // answersFor fills this struct by position, so the order of the members must match its
    // initialiser.
    gf2::SmallField field;
    std::vector<int> syndromes;
    std::vector<gf2::BmRow> rows;
    std::vector<int> roots;
    std::string sent;
    // The positions where the received word differs from the one sent, from 1.
    std::vector<int> errors;
};

// Each step feeds the next: 2t syndromes from the received word, the table rows from the
// syndromes, the roots from the locator in the last row. The error positions come from comparing
// the two words instead, so they do not depend on that chain.
Answers answersFor(const CatalogueCode &code, const std::string &received, const std::string &sent)
{
    Answers answers{ gf2::SmallField(code.m1), {}, {}, {}, sent, {} };
    // Index 0 is position 1, so flips at 2 and 9 are found at i = 1 and i = 8.
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (sent[i] != received[i])
            answers.errors.push_back(static_cast<int>(i) + 1);
    answers.syndromes = gf2::syndromes(answers.field, received, 2 * code.t);
    answers.rows = gf2::berlekampMasseyRows(answers.field, answers.syndromes, code.t);
    answers.roots = gf2::roots(answers.field, answers.rows.back().sigma);
    return answers;
}

// Writes the terms from the constant upwards and leaves out zero coefficients. Coefficients are in
// power form even in a binary run, since this function has no binary choice.
QString polynomialText(const gf2::SmallField &field, const std::vector<int> &sigma)
{
    QStringList terms;
    for (std::size_t power = 0; power < sigma.size(); ++power) {
        if (sigma[power] == 0)
            continue;
        const QString x = power == 0 ? QString()
                : power == 1         ? QStringLiteral("x")
                                     : QStringLiteral("x^%1").arg(power);
        const QString c = QString::fromStdString(field.powerText(sigma[power]));
        // A coefficient of 1 is dropped before x but kept as the constant term, so {1, 0, 1} reads
        // "1 + x^2".
        terms << (power == 0 ? c : c == QLatin1String("1") ? x : c + QLatin1Char(' ') + x);
    }
    return terms.join(QStringLiteral(" + "));
}

// An empty list gives an empty text, which is the right entry for the roots when there was no
// error.
QString elementsText(const gf2::SmallField &field, const std::vector<int> &elements, bool binary)
{
    QStringList texts;
    for (int e : elements)
        texts << QString::fromStdString(binary ? field.binaryText(e) : field.powerText(e));
    return texts.join(QStringLiteral(", "));
}

// The two pointers refer to widgets reached through windows and are null until open() has run.
// They are not owned here and must not be used once windows is gone.
struct Opened
{
    ProgramWindows windows;
    CorrectionWindow *window = nullptr;
    PracticeBox *box = nullptr;
};

// The stage of the session's walk through the correction.
Stage stageNow(const Opened &opened)
{
    const CorrectionWalk *walk = opened.windows.session().correction();
    // With no walk in the session the stage reads as Done, the same as after the last entry.
    return walk ? walk->stage() : Stage::Done;
}

// The decoder run over the flips, practice on, then Ctrl+D.
void open(Opened &opened, const CatalogueCode &code, const std::vector<int> &flips)
{
    // The order matters: practice is on before the decoder is opened, and the errors go in before
    // the run, so that the word the decoder takes in already carries them. Settling after the
    // shortcut comes before the new window is looked up.
    opened.windows.session().setPracticeMode(true);
    DecoderWindow *decoder = gui::openDecoder(opened.windows, code, informationFor(code));
    if (!flips.empty())
        injectErrors(decoder, opened.windows, flips);
    runToEnd(decoder);
    QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    opened.window =
            qobject_cast<CorrectionWindow *>(opened.windows.builtWindow(WindowRole::Correction));
    opened.box = opened.window->findChild<PracticeBox *>(QStringLiteral("CorrectionPractice"));
}

// Types the texts into the fields shown, Tab between them, Enter at the end.
void enter(PracticeBox *box, const QStringList &texts)
{
    QLineEdit *last = nullptr;
    for (int i = 0; i < texts.size(); ++i) {
        // Stops at the first hidden field, so texts beyond the fields on show are ignored. At
        // least one field must be visible, because Enter is sent to the last one filled.
        QLineEdit *field = box->lineEdit(i);
        if (!field->isVisible())
            break;
        field->setFocus();
        // Typing adds to what a field already holds, so the text of a refused try has to be
        // cleared first.
        field->clear();
        QTest::keyClicks(field, texts[i]);
        last = field;
    }
    QTest::keyClick(last, Qt::Key_Return);
    gui::settle();
}

void reveal(PracticeBox *box)
{
    gui::click(box->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
}

// The right texts of the entry the window asks for now.
QStringList rightEntry(const Opened &opened, const Answers &answers, bool binary = false)
{
    switch (stageNow(opened)) {
    case Stage::Syndromes:
        return { elementsText(answers.field, answers.syndromes, binary) };
    case Stage::Table: {
        // The row count of the table on show is the index of the row asked for next. With the two
        // starting rows in place it is 2, and answers.rows[2] is the first row to enter. Once that
        // row is accepted, the same call would describe the following one.
        const int row = gui::control<QTableWidget>(opened.window, "BerlekampMasseyTable")->rowCount();
        const gf2::BmRow &bm = answers.rows[static_cast<std::size_t>(row)];
        QStringList texts{ polynomialText(answers.field, bm.sigma) };
        // A row without a discrepancy gives two texts, σ and l, instead of three. Either way l
        // comes last, and wholeCorrectionByEntries relies on that to spoil it.
        if (bm.discrepancy)
            texts << QString::fromStdString(binary ? answers.field.binaryText(*bm.discrepancy)
                                                   : answers.field.powerText(*bm.discrepancy));
        texts << QString::number(bm.length);
        return texts;
    }
    case Stage::Roots:
        return { elementsText(answers.field, answers.roots, binary) };
    case Stage::Positions: {
        // Either numbering: the first as a power of x, the rest as positions.
        const int n = static_cast<int>(answers.sent.size());
        QStringList places;
        // For errors at 2 and 9 of 15 symbols this gives "x^13, 9", so one entry tries both
        // numberings.
        for (int position : answers.errors)
            places << (places.isEmpty() ? QStringLiteral("x^%1").arg(n - position)
                                        : QString::number(position));
        return { places.join(QStringLiteral(", ")) };
    }
    case Stage::Word:
        return { QString::fromStdString(answers.sent) };
    case Stage::Done:
        break;
    }
    return {};
}

// Kinds not listed fall to Stage::Word, which suits CorrectedWord, the only other kind these tests
// pass in.
Stage stageOf(StepKind kind)
{
    switch (kind) {
    case StepKind::Syndromes:
        return Stage::Syndromes;
    case StepKind::BerlekampMassey:
        return Stage::Table;
    case StepKind::Roots:
        return Stage::Roots;
    case StepKind::ErrorPositions:
        return Stage::Positions;
    default:
        return Stage::Word;
    }
}

} // namespace

class TestCorrectionPractice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the look is set before a window is built.
    void initTestCase() { gui::useApplicationLook(); }

    void eachEntry_data();
    void eachEntry();
    void wholeCorrectionByEntries_data();
    void wholeCorrectionByEntries();
    void nothingChangesWithPracticeOff();
};

// m = 4, t = 2 with symbols 2 and 9 flipped. Each row: the kind of entry,
// what is typed (a function of the right texts), and what the window says.
void TestCorrectionPractice::eachEntry_data()
{
    QTest::addColumn<StepKind>("kind");
    // The first word chooses the change and the rest is its argument: "text" replaces the whole
    // entry, "sigma" only σ(x), "element", "field" and "symbol" take an index from 0, "first"
    // keeps the first item of a list and "add" appends one. An empty mutation, or "binary", leaves
    // the right texts as they are.
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("verdict"); // right, wrong, malformed, reveal
    // Indexes of the fields that must be marked. In a table row 0 is σ(x), 1 is d and 2 is l; the
    // other kinds use field 0 alone. Malformed and revealed entries mark nothing.
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("said");

    QTest::newRow("syndromes right") << StepKind::Syndromes << ""
                                     << "right" << QList<int>{} << "✓";
    QTest::newRow("syndromes binary") << StepKind::Syndromes << "binary"
                                      << "right" << QList<int>{} << "✓";
    // The index counts from 0, so element 2 is S3.
    QTest::newRow("S3 wrong") << StepKind::Syndromes << "element 2"
                              << "wrong" << QList<int>{ 0 } << "неверны S3";
    QTest::newRow("syndromes malformed")
            << StepKind::Syndromes << "text a^, 1"
            << "malformed" << QList<int>{} << "S1: после «^» на месте 3 нет показателя";
    QTest::newRow("too few syndromes") << StepKind::Syndromes << "text 1"
                                       << "malformed" << QList<int>{} << "S2: ничего не введено";
    // With t = 2 there are 2t = 4 syndromes, and a fifth makes the entry malformed, not wrong.
    QTest::newRow("too many syndromes")
            << StepKind::Syndromes << "text 1,1,1,1,1"
            << "malformed" << QList<int>{} << "синдромов должно быть 4, введено 5";
    QTest::newRow("row right") << StepKind::BerlekampMassey << ""
                               << "right" << QList<int>{} << "✓";
    QTest::newRow("d wrong") << StepKind::BerlekampMassey << "field 1"
                             << "wrong" << QList<int>{ 1 } << "d неверно";
    QTest::newRow("l wrong") << StepKind::BerlekampMassey << "field 2"
                             << "wrong" << QList<int>{ 2 } << "l неверно";
    QTest::newRow("σ term wrong") << StepKind::BerlekampMassey << "field 0"
                                  << "wrong" << QList<int>{ 0 } << "в σ(x) неверны члены при x^3";
    QTest::newRow("σ malformed") << StepKind::BerlekampMassey << "sigma 1 + + x"
                                 << "malformed" << QList<int>{} << "σ(x): у «+»";
    QTest::newRow("row revealed") << StepKind::BerlekampMassey << ""
                                  << "reveal" << QList<int>{} << "Ответ: σ(x) = ";
    QTest::newRow("roots right") << StepKind::Roots << ""
                                 << "right" << QList<int>{} << "✓";
    // Only the word "first" acts here; what follows it is not used.
    QTest::newRow("a root missing") << StepKind::Roots << "first root"
                                    << "wrong" << QList<int>{ 0 } << "не хватает корней: 1";
    QTest::newRow("no root") << StepKind::Roots << "add a^0"
                             << "wrong" << QList<int>{ 0 } << "не корни или повторены: a^0";
    // The place is counted over the whole field: a, ^, 3, the semicolon and the space come before
    // the 2, which makes it the sixth character.
    QTest::newRow("roots malformed")
            << StepKind::Roots << "text a^3; 2"
            << "malformed" << QList<int>{} << "корень 2: на месте 6 цифра, отличная от 0 и 1";
    QTest::newRow("positions right") << StepKind::ErrorPositions << ""
                                     << "right" << QList<int>{} << "✓";
    QTest::newRow("positions as numbers") << StepKind::ErrorPositions << "text 9, 2"
                                          << "right" << QList<int>{} << "✓";
    // Position p is x^(15 - p), so 9 is x^6 and 2 is x^13. Together with the row before, this
    // shows that order does not matter and that a semicolon separates as well as a comma.
    QTest::newRow("positions as powers") << StepKind::ErrorPositions << "text x^6; x^13"
                                         << "right" << QList<int>{} << "✓";
    QTest::newRow("a position missing") << StepKind::ErrorPositions << "first root"
                                        << "wrong" << QList<int>{ 0 } << "не хватает позиций: 1";
    QTest::newRow("no error there") << StepKind::ErrorPositions << "add 1"
                                    << "wrong" << QList<int>{ 0 } << "там нет ошибки или повторены: 1";
    // x^13 is position 2 again, so a repeat must be noticed across the two numberings.
    QTest::newRow("a position twice")
            << StepKind::ErrorPositions << "text 2, x^13, 9"
            << "wrong" << QList<int>{ 0 } << "там нет ошибки или повторены: x^13";
    QTest::newRow("position past the word")
            << StepKind::ErrorPositions << "text 2, 16"
            << "malformed" << QList<int>{} << "позиция 2: число вне допустимых пределов";
    // The highest power in a word of 15 symbols is x^14, just as the last position is 15.
    QTest::newRow("power past the word")
            << StepKind::ErrorPositions << "text x^15"
            << "malformed" << QList<int>{} << "позиция 1: число вне допустимых пределов";
    QTest::newRow("positions malformed") << StepKind::ErrorPositions << "text 2, x^"
                                         << "malformed" << QList<int>{} << "позиция 2: после «^»";
    QTest::newRow("positions revealed") << StepKind::ErrorPositions << ""
                                        << "reveal" << QList<int>{} << "Ответ: 2 (x^13), 9 (x^6)";
    QTest::newRow("word right") << StepKind::CorrectedWord << ""
                                << "right" << QList<int>{} << "✓";
    // Index 4 is position 5, the number that the message and the word strip give.
    QTest::newRow("word wrong") << StepKind::CorrectedWord << "symbol 4"
                                << "wrong" << QList<int>{ 0 } << "неверны символы в позициях 5";
    QTest::newRow("word too short") << StepKind::CorrectedWord << "text 0101"
                                    << "malformed" << QList<int>{} << "нужно символов: 15";
    QTest::newRow("word revealed") << StepKind::CorrectedWord << ""
                                   << "reveal" << QList<int>{} << "Ответ: ";
}

void TestCorrectionPractice::eachEntry()
{
    QFETCH(StepKind, kind);
    QFETCH(QString, mutation);
    QFETCH(QString, verdict);
    QFETCH(QList<int>, marked);
    QFETCH(QString, said);
    const CatalogueCode &code = catalogueCode("m4 t2");
    Opened opened;
    open(opened, code, { 2, 9 });
    QVERIFY(opened.window && opened.window->isVisible());
    QVERIFY(opened.box->isVisible());
    const Exercise &exercise = opened.windows.session().exercise();
    const Answers answers = answersFor(code, exercise.received, exercise.sent);
    // The steps before this one, shown.
    while (stageNow(opened) != stageOf(kind))
        reveal(opened.box);
    // Taken after the reveals above, so that only the entry under test shows in the difference.
    const StepTally before = opened.windows.session().score().tally(kind);

    QStringList texts = rightEntry(opened, answers, mutation == QLatin1String("binary"));
    const QString how = mutation.section(QLatin1Char(' '), 0, 0);
    const QString what = mutation.section(QLatin1Char(' '), 1);
    if (how == QLatin1String("text")) {
        texts = { what };
    } else if (how == QLatin1String("sigma")) {
        texts[0] = what;
    } else if (how == QLatin1String("element")) {
        // S_j with its lowest bit flipped.
        std::vector<int> wrong = answers.syndromes;
        // Flipping one bit of an element always gives a different element, so exactly one syndrome
        // is wrong and the count stays right.
        wrong[static_cast<std::size_t>(what.toInt())] ^= 1;
        texts = { elementsText(answers.field, wrong, false) };
    } else if (how == QLatin1String("field")) {
        const int field = what.toInt();
        // σ(x) gets an extra x^3 term, d one flipped bit, and l becomes one too large. The other
        // two fields keep their right texts, so only the altered one may be marked. rows[2] is the
        // row on show, as no row has been entered yet.
        if (field == 0)
            texts[0] += QStringLiteral(" + x^3");
        else if (field == 1)
            texts[1] = QString::fromStdString(
                    answers.field.powerText(answers.rows[2].discrepancy.value_or(0) ^ 1));
        else
            texts[2] = QString::number(texts[2].toInt() + 1);
    } else if (how == QLatin1String("first")) {
        texts = { texts[0].section(QLatin1Char(','), 0, 0) };
    } else if (how == QLatin1String("add")) {
        texts[0] += QStringLiteral(", ") + what;
    } else if (how == QLatin1String("symbol")) {
        QString word = texts[0];
        // One symbol is flipped and the length kept, since a word of another length would count as
        // malformed.
        word[what.toInt()] =
                word[what.toInt()] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        texts = { word };
    }

    // Remembered before the entry is made, because a right answer or a reveal may move the walk
    // on.
    const Stage stage = stageNow(opened);
    if (verdict == QLatin1String("reveal"))
        reveal(opened.box);
    else
        enter(opened.box, texts);
    const QString spoken = opened.box->spokenVerdict();
    QVERIFY2(spoken.contains(said), qPrintable(spoken));
    const StepTally after = opened.windows.session().score().tally(kind);
    if (verdict == QLatin1String("right")) {
        // After a right table row the stage may still be Table, with another row to enter.
        QVERIFY(stageNow(opened) != stage || kind == StepKind::BerlekampMassey);
        QCOMPARE(after.firstTry, before.firstTry + 1);
    } else if (verdict == QLatin1String("wrong")) {
        QCOMPARE(stageNow(opened), stage);
        // A wrong try adds a retry but does not complete the step, so steps stays as it was. The
        // underline in the verdict's markup points out the faulty part.
        QCOMPARE(after.retries, before.retries + 1);
        QCOMPARE(after.steps, before.steps);
        QVERIFY(opened.box->verdictText().contains(QStringLiteral("underline")));
    } else if (verdict == QLatin1String("malformed")) {
        QCOMPARE(stageNow(opened), stage);
        // An entry that cannot be read leaves the whole tally alone, so a slip of the keys costs
        // nothing.
        QCOMPARE(after, before);
        QVERIFY(spoken.startsWith(QStringLiteral("Не прочитано")));
    } else {
        QCOMPARE(after.reveals, before.reveals + 1);
    }
    const std::vector<int> fields = opened.box->markedFields();
    // The box returns a std::vector and the data column holds a QList, so one is converted for the
    // comparison.
    QCOMPARE(QList<int>(fields.begin(), fields.end()), marked);
    if (kind == StepKind::CorrectedWord && verdict == QLatin1String("wrong"))
        QCOMPARE(gui::control<WordStrip>(opened.window, "CorrectedWord")->marked(),
                 std::vector<int>{ 5 });
}

void TestCorrectionPractice::wholeCorrectionByEntries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("m4 t2, two errors")
            << "m4 t2" << QList<int>{ 2, 9 } << false << "Все ошибки исправлены";
    QTest::newRow("m6 t3, three errors, binary")
            << "m6 t3" << QList<int>{ 1, 20, 63 } << true << "Все ошибки исправлены";
    QTest::newRow("m3 t1 +1, one error")
            << "m3 t1 +1" << QList<int>{ 4 } << false << "Все ошибки исправлены";
    QTest::newRow("m4 t3, none") << "m4 t3" << QList<int>{} << false << "Ошибки не было";
}

// Every entry right after one wrong try and one malformed one: the score
// counts each kind, and the window ends as it does without practice.
void TestCorrectionPractice::wholeCorrectionByEntries()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, flips);
    QFETCH(bool, binary);
    QFETCH(QString, outcome);
    const CatalogueCode &catalogue = catalogueCode(code.toStdString());
    Opened opened;
    open(opened, catalogue, { flips.begin(), flips.end() });
    const Exercise &exercise = opened.windows.session().exercise();
    const Answers answers = answersFor(catalogue, exercise.received, exercise.sent);
    int entries = 0;
    while (stageNow(opened) != Stage::Done) {
        // Keeps the test from looping for ever: if right entries stopped being accepted, the stage
        // would never reach Done, and the thirteenth round fails here.
        QVERIFY(entries++ < 12);
        QStringList right = rightEntry(opened, answers, binary);
        QStringList wrong = right;
        // The wrong text must still be readable, or it would not count as a retry. In a table row
        // l is raised by one; a list gets an extra item 1, which is wrong whether it is new or a
        // repeat, as it is with an error at position 1.
        wrong.last() = stageNow(opened) == Stage::Table ? QString::number(right.last().toInt() + 1)
                                                        : right.last() + QStringLiteral(",1");
        // An added item would change the length of the word, so its last symbol is flipped
        // instead.
        if (stageNow(opened) == Stage::Word)
            wrong.last() = right.last().left(catalogue.n() - 1)
                    + (right.last().endsWith(QLatin1Char('0')) ? QStringLiteral("1")
                                                               : QStringLiteral("0"));
        // An added item would make one syndrome too many, so S1 is altered instead.
        if (stageNow(opened) == Stage::Syndromes) {
            std::vector<int> syndromes = answers.syndromes;
            syndromes[0] ^= 1;
            wrong.last() = elementsText(answers.field, syndromes, binary);
        }
        // The unreadable entry must leave no trace in the score, the wrong one must add a retry,
        // and the right one must come last because it moves the walk on. In a table row "?" goes
        // into the first field alone.
        enter(opened.box, { QStringLiteral("?") });
        enter(opened.box, wrong);
        enter(opened.box, right);
    }
    // The last entry was right, and nothing is asked after it.
    QCOMPARE(opened.box->spokenVerdict(), QStringLiteral("✓ Верно."));
    QCOMPARE(gui::control<QLabel>(opened.box, "PracticePrompt")->text(),
             QStringLiteral("Все шаги исправления введены."));
    const PracticeScore &score = opened.windows.session().score();
    // The first two rows are in the table from the start and are never asked for.
    const int rows = static_cast<int>(answers.rows.size()) - 2;
    QCOMPARE(score.tally(StepKind::Syndromes).steps, 1);
    QCOMPARE(score.tally(StepKind::BerlekampMassey).steps, rows);
    QCOMPARE(score.tally(StepKind::Roots).steps, 1);
    // No positions are asked where the roots give no error.
    const int positions = flips.isEmpty() ? 0 : 1;
    QCOMPARE(score.tally(StepKind::ErrorPositions).steps, positions);
    QCOMPARE(score.tally(StepKind::CorrectedWord).steps, 1);
    // The circuit's clocks before were predicted right; the correction's
    // entries each had one wrong try.
    StepTally correction;
    // The kinds are added up one by one because the score also holds the decoder's own steps,
    // which were answered before this window opened.
    for (StepKind kind : { StepKind::Syndromes, StepKind::BerlekampMassey, StepKind::Roots,
                           StepKind::ErrorPositions, StepKind::CorrectedWord }) {
        const StepTally &tally = score.tally(kind);
        correction.steps += tally.steps;
        correction.firstTry += tally.firstTry;
        correction.retries += tally.retries;
        correction.reveals += tally.reveals;
    }
    // The 3 stands for the syndromes, the roots and the word. As each entry had one wrong try
    // first, retries equals steps and firstTry stays 0.
    const int steps = rows + 3 + positions;
    QCOMPARE(correction, (StepTally{ .steps = steps, .firstTry = 0, .retries = steps, .reveals = 0 }));
    QCOMPARE(gui::text(opened.window, "Outcome"), outcome);
    QCOMPARE(gui::control<WordStrip>(opened.window, "CorrectedWord")->text(),
             QString::fromStdString(exercise.sent));
}

// Practice off: the window as it was, its entry hidden and its height kept.
void TestCorrectionPractice::nothingChangesWithPracticeOff()
{
    Opened opened;
    open(opened, catalogueCode("m4 t2"), { 3 });
    const QSize practising = opened.window->size();
    // While practice is on, the step button must not fill in a row the student has yet to enter.
    QVERIFY(!gui::button(opened.window, "StepButton")->isEnabled());
    opened.windows.session().setPracticeMode(false);
    // The sizes are read only after pending events have run, so that the new layout is in place.
    gui::settle();
    QVERIFY(!opened.box->isVisible());
    QVERIFY(opened.window->height() < practising.height());
    // Only the two starting rows: turning practice off neither enters nor reveals a row.
    QCOMPARE(gui::control<QTableWidget>(opened.window, "BerlekampMasseyTable")->rowCount(), 2);
    QVERIFY(gui::button(opened.window, "StepButton")->isEnabled());
    // The close button moves up into the place of the entry, within the window.
    QPushButton *close = gui::button(opened.window, "CloseButton");
    // Mapped into the window's coordinates, because the button's own geometry is relative to its
    // parent.
    const QRect closeRect(close->mapTo(opened.window, QPoint(0, 0)), close->size());
    QVERIFY(opened.window->rect().contains(closeRect));
    QVERIFY(closeRect.top()
            > gui::control<QWidget>(opened.window, "OutcomeDetail")->geometry().bottom());
}

// This main creates a QApplication, which widgets need before they can be built.
QTEST_MAIN(TestCorrectionPractice)
#include "tst_correction_practice.moc"
