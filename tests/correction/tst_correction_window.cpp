// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The correction window, reached as a student reaches it: the symbols flipped
// in the error window, the decoder run to its end, then Ctrl+D in the decoder or
// the result window. The table is stepped by its buttons and keys. A code of
// the student's own is corrected by its table of coset leaders, or by the
// Berlekamp–Massey table where its generator is a catalogue BCH generator.

#include <QAction>
#include <QTableWidget>
#include <QtTest>

#include "correction/correction_window.h"
#include "correction/word_strip.h"
#include "decoder/decoder_test_support.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/result_controls.h"
#include "support/session_setup.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

// Compared exactly with the label's font colour, so a new shade of the warning in the window has
// to be repeated here.
const QColor kRed(255, 0, 0);

// k information symbols that are not all alike.
std::string informationFor(const CatalogueCode &code)
{
    std::string info;
    // The seven-symbol pattern is repeated and cut at k: k = 10 gives 1101001110.
    for (int i = 0; i < code.k(); ++i)
        info += "1101001"[i % 7];
    return info;
}

// Brings an exercise to the point where there is a word to correct. Flips are symbol positions
// counted from 1 in the order of sending; an empty list leaves the error window out altogether, so
// the word arrives as it was sent.
DecoderWindow *decodedWithFlips(ProgramWindows &windows, const CatalogueCode &code,
                                const QList<int> &flips)
{
    DecoderWindow *decoder = gui::openDecoder(windows, code, informationFor(code));
    if (!flips.isEmpty())
        injectErrors(decoder, windows, { flips.begin(), flips.end() });
    runToEnd(decoder);
    return decoder;
}

CorrectionWindow *correctionWindow(ProgramWindows &windows)
{
    // The cast passes a null pointer through and also gives null for a window of another class,
    // which is why correctionShown tests the pointer before it asks for visibility.
    return qobject_cast<CorrectionWindow *>(windows.builtWindow(WindowRole::Correction));
}

bool correctionShown(ProgramWindows &windows)
{
    CorrectionWindow *window = correctionWindow(windows);
    return window && window->isVisible();
}

// The decoder run to its end, then Ctrl+D there.
CorrectionWindow *openedAfterRun(ProgramWindows &windows, const CatalogueCode &code,
                                 const QList<int> &flips)
{
    DecoderWindow *decoder = decodedWithFlips(windows, code, flips);
    // The key goes to the decoder, not to the correction window, since the command belongs to the
    // decoder. The pointer returned is null if nothing was built, so a test should verify it
    // before use.
    QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    return correctionWindow(windows);
}

QTableWidget *table(QWidget *window)
{
    return gui::control<QTableWidget>(window, "BerlekampMasseyTable");
}

// The row must exist and have an item in each column: QTableWidget::item gives null for an unset
// cell, and its text is read here without a test.
QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// Marked positions count from 1, like the flips and the result of positionsOf, so the three can be
// compared directly.
std::vector<int> marksOf(QWidget *window, const char *name)
{
    return gui::control<WordStrip>(window, name)->marked();
}

// Alt with the underlined letter of a caption, which may be Cyrillic. The
// button shows itself pressed for a moment, then acts.
void pressAccelerator(QWidget *window, QChar letter)
{
    // The code of a Qt letter key is that of the capital letter, so ш (U+0448) is sent as key
    // U+0428, with the small letter as the event's text. The text is passed explicitly because the
    // letter is outside Latin.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::AltModifier);
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    // Waiting keeps the event loop running, which lets the pressed button come up and act. A
    // failed QVERIFY returns only from this helper: the test is marked as failed, but its caller
    // goes on.
    QVERIFY(QTest::qWaitFor([&buttons] {
        return std::none_of(buttons.begin(), buttons.end(),
                            [](QPushButton *b) { return b->isDown(); });
    }));
    gui::settle();
}

// QCOMPARE wants both sides of one type; the test tables hold QList while the strips give
// std::vector.
QList<int> listOf(const std::vector<int> &values)
{
    return { values.begin(), values.end() };
}

// Whether the session corrects the word by the table of coset leaders.
bool byCosetLeaders(ProgramWindows &windows)
{
    // False also when no correction has been begun, so a negated call alone does not prove that
    // the other method is in use; a test should check the Berlekamp–Massey table as well.
    const CorrectionWalk *walk = windows.session().correction();
    return walk && walk->method() == CorrectionWalk::Method::CosetLeaders;
}

// The exercise of an own code with the word sent and the word received, and
// the correction of it begun and shown, as the command does.
CorrectionWindow *openOwn(ProgramWindows &windows, const OwnCode &code, std::uint64_t sent,
                          std::uint64_t errors)
{
    // The code is chosen only when it differs from the session's, so a run of words of one code
    // chooses it once. Null is returned when the session refuses the code.
    if (windows.session().ownCode() != code && !windows.session().chooseOwnCode(code))
        return nullptr;
    prepareExercise(windows.session(), [&](Exercise &exercise) {
        exercise.sent = bitsOf(sent, code.n);
        // A set bit p of errors flips the symbol of x^p, which stands at position n − p: with n =
        // 23, the bits 0b1111 flip symbols 20 to 23.
        exercise.received = bitsOf(sent ^ errors, code.n);
    });
    // Comes after both words are in the exercise, because the correction is begun on the word
    // received.
    windows.session().beginCorrection();
    Form &window = windows.window(WindowRole::Correction);
    window.open(nullptr);
    return qobject_cast<CorrectionWindow *>(&window);
}

// The positions (from 1, the highest power first) of the flips.
std::vector<int> positionsOf(std::uint64_t errors, int n)
{
    std::vector<int> positions;
    // Going from the highest power down gives the positions in rising order, and the comparison of
    // vectors depends on that order. For n = 23 with bits 20 and 1 set the result is 3, 22.
    for (int power = n - 1; power >= 0; --power)
        if ((errors >> power) & 1)
            positions.push_back(n - power);
    return positions;
}

// g(x) = x^11 + x^9 + x^7 + x^6 + x^5 + x + 1 at n = 23, which leaves 12 information symbols and
// 2^11 = 2,048 syndromes.
const OwnCode kGolay{ 0b101011100011, 23, {} };

} // namespace

// Qt Test runs the private slots in the order of declaration. Each test builds its own
// ProgramWindows, so no session or window passes from one test to the next.
class TestCorrectionWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the look is in place before a window
    // is built and its colours and widths are read.
    void initTestCase() { gui::useApplicationLook(); }

    void opensFromTheResultWindow();
    void opensFromTheDecoderOnceItsRunIsOver();
    void stepsThroughTheTable();
    // Qt Test pairs this slot with outcomes() by the _data suffix and runs outcomes() once for
    // each row, so the two must be renamed together. The other _data slots work in the same way.
    void outcomes_data();
    void outcomes();
    void fieldTableFoldsOut_data();
    void fieldTableFoldsOut();
    void followsTheNextRun();
    void closesWithItsExercise_data();
    void closesWithItsExercise();
    void showingChangesNothing();

    void golayCorrectsEveryPatternOfUpToThreeErrors();
    void golayMiscorrectsFourErrors();
    void largeTableBuiltOnceOffTheWindowsThread();
    void noCorrectionWhereNoTable_data();
    void noCorrectionWhereNoTable();
    void ownBchGeneratorKeepsBerlekampMassey();
};

// By the key and the window's context menu; the window shows nothing new.
void TestCorrectionWindow::opensFromTheResultWindow()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t2"), { 3, 9 });
    gui::click(gui::button(decoder, DecoderControls::result));
    ResultWindow *result = &windows.resultWindow();
    QVERIFY(result->isVisible());

    // Under this policy Qt builds the context menu from the widget's own actions. Finding the
    // action as a child is therefore not enough: it must also be in actions() to appear in the
    // menu.
    QCOMPARE(result->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto *action = result->findChild<QAction *>(QStringLiteral("CorrectionAction"));
    QVERIFY(action);
    QVERIFY(result->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("Исправление ошибок"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QVERIFY(action->isEnabled());

    QTest::keyClick(result, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    QVERIFY(correctionShown(windows));
    // The first ten characters are the plural heading of the syndromes S1, S2 and so on; a
    // correction by coset leaders begins with the singular "Синдром s(x)" instead.
    QCOMPARE(gui::text(correctionWindow(windows), "Syndromes").left(10), QStringLiteral("Синдромы: "));
    QTest::keyClick(correctionWindow(windows), Qt::Key_Escape);
    gui::settle();
    QVERIFY(!correctionShown(windows));
}

// Before the last symbol is in, there is no word to correct.
void TestCorrectionWindow::opensFromTheDecoderOnceItsRunIsOver()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m4 t3 +1");
    DecoderWindow *decoder = gui::openDecoder(windows, code, informationFor(code));
    auto *action = decoder->findChild<QAction *>(QStringLiteral("CorrectionAction"));
    QVERIFY(action);
    QCOMPARE(decoder->contextMenuPolicy(), Qt::ActionsContextMenu);
    injectErrors(decoder, windows, { 2, 11 });
    // One step starts the run without finishing it, so the action is checked in the middle of a
    // word.
    gui::click(gui::button(decoder, DecoderControls::step));
    QVERIFY(!action->isEnabled());
    // The key is pressed although the action is disabled, to check that the shortcut does not get
    // round that.
    QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    QVERIFY(!correctionShown(windows));

    runToEnd(decoder);
    QVERIFY(action->isEnabled());
    QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    QVERIFY(correctionShown(windows));

    // Repeating discards the finished run, and the command must go with it until the last symbol
    // is in again.
    gui::click(gui::button(decoder, DecoderControls::repeat));
    QVERIFY(!action->isEnabled());
}

// The worked example of GF(16): e(x) = x^9 + x^7 + x^2, whatever the sent word.
void TestCorrectionWindow::stepsThroughTheTable()
{
    ProgramWindows windows;
    // With n = 15 the symbols 6, 8 and 13 are the powers 15 − 6 = 9, 15 − 8 = 7 and 15 − 13 = 2.
    CorrectionWindow *window = openedAfterRun(windows, catalogueCode("m4 t3"), { 6, 8, 13 });
    QVERIFY(window && window->isVisible());
    QTableWidget *bm = table(window);
    // The sent word is zero at the roots of the generator, so the syndromes depend on the errors
    // alone: S1 = α^9 + α^7 + α^2 = α^8, and S2 = S1^2 = α^16 = α because α^15 = 1.
    QCOMPARE(gui::text(window, "Syndromes"),
             QStringLiteral("Синдромы: S1 = α^8, S2 = α, S3 = α^12, S4 = α^2, S5 = 0, S6 = α^9"));
    // The two starting rows, μ = −1/2 and μ = 0, stand there before any step; each step adds one
    // row, and t = 3 steps end at five.
    QCOMPARE(bm->rowCount(), 2);
    QCOMPARE(rowTexts(bm, 0), (QStringList{ "−1/2", "1", "1", "0", "−1" }));
    // The columns are μ, σ(x), d, the degree of σ(x), and 2μ less that degree. The first d is S1
    // itself.
    QCOMPARE(rowTexts(bm, 1), (QStringList{ "0", "1", "α^8", "0", "0" }));
    QCOMPARE(gui::text(window, "Outcome"), QString());
    QVERIFY(marksOf(window, "ReceivedWord").empty());

    gui::click(gui::button(window, "StepButton"));
    QCOMPARE(bm->rowCount(), 3);
    // The new σ(x) takes S1 = α^8 as its coefficient of x. Its d is S3 + α^8 · S2 = α^12 + α^9 =
    // α^8.
    QCOMPARE(rowTexts(bm, 2), (QStringList{ "1", "1 + α^8 x", "α^8", "1", "1" }));
    QCOMPARE(bm->item(2, 1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("μ = 1, σ(x) = 1 + α^8 x"));
    // The locator line stays empty until the last row, since an intermediate σ(x) does not locate
    // the errors.
    QCOMPARE(gui::text(window, "Locator"), QString());

    pressAccelerator(window, u'ш');
    // The step adds (α^8 / α^8) x^2 = x^2 from row μ = 0. The next d is S5 + α^8 · S4 + S3 = 0 +
    // α^10 + α^12 = α^3.
    QCOMPARE(rowTexts(bm, 3), (QStringList{ "2", "1 + α^8 x + x^2", "α^3", "2", "2" }));
    gui::click(gui::button(window, "StepButton"));
    QCOMPARE(bm->rowCount(), 5);
    // Row μ = 1 is used for the step: α^3 / α^8 = α^10, times x^2 (1 + α^8 x), gives α^10 x^2 +
    // α^3 x^3, and 1 + α^10 = α^5 is the coefficient of x^2. The last row has a dash for d because
    // no step follows it.
    QCOMPARE(rowTexts(bm, 4), (QStringList{ "3", "1 + α^8 x + α^5 x^2 + α^3 x^3", "—", "3", "3" }));
    QCOMPARE(bm->item(4, 2)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("μ = 3, d не нужно"));
    QVERIFY(!gui::button(window, "StepButton")->isEnabled());
    QVERIFY(!gui::button(window, "AllStepsButton")->isEnabled());

    QCOMPARE(gui::text(window, "Locator"),
             QStringLiteral("Многочлен локаторов ошибок σ(x) = 1 + α^8 x + α^5 x^2 + α^3 x^3"));
    // The roots are the inverses of the error locators: α^9, α^7 and α^2 give α^(15−9), α^(15−7)
    // and α^(15−2). At n = 15 the exponents of the roots are thus the positions 6, 8 and 13
    // themselves.
    QCOMPARE(gui::text(window, "Roots"), QStringLiteral("Корни σ(x) среди α^0 … α^14: α^6, α^8, α^13"));
    QCOMPARE(gui::text(window, "ErrorPositions"),
             QStringLiteral("Ошибки в позициях (степенях x): 6 (x^9), 8 (x^7), 13 (x^2)"));
    QCOMPARE(listOf(marksOf(window, "ReceivedWord")), (QList<int>{ 6, 8, 13 }));
    QCOMPARE(gui::text(window, "CorrectedWord"),
             QString::fromStdString(windows.session().exercise().sent));

    // Going back to the start must take the verdict and the marks away along with the rows, or
    // they would announce an answer that the table has not reached.
    gui::click(gui::button(window, "RestartButton"));
    QCOMPARE(bm->rowCount(), 2);
    QCOMPARE(gui::text(window, "Outcome"), QString());
    QVERIFY(marksOf(window, "ReceivedWord").empty());
    QVERIFY(!gui::button(window, "RestartButton")->isEnabled());
    // The same five rows must come from one press as from three single steps.
    gui::click(gui::button(window, "AllStepsButton"));
    QCOMPARE(bm->rowCount(), 5);
    QCOMPARE(gui::text(window, "Outcome"), QStringLiteral("Все ошибки исправлены"));
}

void TestCorrectionWindow::outcomes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QList<int>>("found"); // marked on the received word
    QTest::addColumn<int>("wrong"); // symbols of the corrected word unlike the sent word; -1: none shown

    const QString corrected = QStringLiteral("Все ошибки исправлены");
    const QString detected = QStringLiteral("Ошибка обнаружена, но не может быть исправлена");
    QTest::newRow("nothing flipped") << "m5 t2" << QList<int>{} << "Ошибки не было"
                                     << "Все синдромы равны нулю" << false << QList<int>{} << 0;
    QTest::newRow("three of t = 3, n = 63")
            << "m6 t3" << QList<int>{ 5, 17, 40 } << corrected
            << "Исправленная последовательность совпадает с посланной" << false
            << QList<int>{ 5, 17, 40 } << 0;
    // Symbol 7 is x^(7−7) = x^0, the low end of the word, where an error of one in the count of
    // positions would show.
    QTest::newRow("the last symbol, x^0") << "m3 t1 +1" << QList<int>{ 7 } << corrected
                                          << "Исправленная последовательность совпадает с посланной"
                                          << false << QList<int>{ 7 } << 0;
    // The flips are x^14, x^13 and x^2, for which S1 = α^14 + α^13 + α^2 = 0 while S3 = α^14. The
    // table then jumps to σ(x) = 1 + α^14 x^3, whose degree 3 is above t.
    QTest::newRow("three of t = 2")
            << "m4 t2" << QList<int>{ 1, 2, 13 } << detected
            << "Степень σ(x) равна 3, больше t = 2: ошибок больше, чем код исправляет" << false
            << QList<int>{} << -1;
    // Here S1 = α^11 and S3 = α^9, which give σ(x) = 1 + α^11 x + α^5 x^2. The degree 2 is
    // allowed, but the polynomial has no root in GF(16), so this row reaches the second reason for
    // giving up.
    QTest::newRow("no roots") << "m4 t2" << QList<int>{ 1, 2, 6 } << detected
                              << "Корней у σ(x) меньше, чем её степень 2: позиции ошибок не найти"
                              << false << QList<int>{} << -1;
    // α^6 + α^5 = α looks like a single error at x^1, but the extra root x + 1 shows that the
    // number of flips is even. The two findings disagree, so nothing is corrected.
    QTest::newRow("two of t = 1 with the extra root")
            << "m3 t1 +1" << QList<int>{ 1, 2 } << detected
            << "Найдено ошибок: 1, а проверка на чётность говорит, что их не меньше 2" << false
            << QList<int>{} << -1;
    // α^14 + α^13 = α^2 points at x^2, symbol 13. Flipping it leaves symbols 1, 2 and 13 wrong:
    // three differences from the sent word, though the result is a code word.
    QTest::newRow("two of t = 1, a third put wrong")
            << "m4 t1" << QList<int>{ 1, 2 } << "ИСПРАВЛЕНО НЕВЕРНО !"
            << "Ошибок больше t = 1: получено другое кодовое слово, отличий от посланного: 3"
            << true << QList<int>{ 13 } << 3;
    // g(x) = x^4 + x^3 + x^2 + 1 is itself a code word.
    QTest::newRow("flips that make a code word")
            << "m3 t1 +1" << QList<int>{ 3, 4, 5, 7 } << "ОШИБКА НЕ ОБНАРУЖЕНА !"
            << "Принято другое кодовое слово, отличий от посланного: 4" << true << QList<int>{} << 4;
}

void TestCorrectionWindow::outcomes()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, flips);
    QFETCH(QString, outcome);
    QFETCH(QString, detail);
    QFETCH(bool, red);
    QFETCH(QList<int>, found);
    QFETCH(int, wrong);

    ProgramWindows windows;
    CorrectionWindow *window = openedAfterRun(windows, catalogueCode(code.toStdString()), flips);
    QVERIFY(window && window->isVisible());
    gui::click(gui::button(window, "AllStepsButton"));
    QCOMPARE(gui::text(window, "Outcome"), outcome);
    QCOMPARE(gui::text(window, "OutcomeDetail"), detail);
    // The ordinary colour is read from the window's palette, not written as a constant, because it
    // depends on the look that the program has set.
    const QColor expected = red ? kRed : window->palette().color(QPalette::WindowText);
    QCOMPARE(gui::control<Label>(window, "Outcome")->fontColour(), expected);
    QCOMPARE(gui::control<Label>(window, "OutcomeDetail")->fontColour(), expected);
    QCOMPARE(listOf(marksOf(window, "ReceivedWord")), found);
    const QString correctedWord = gui::text(window, "CorrectedWord");
    // An empty corrected word goes with wrong = −1 only; with 0 the word is shown but without a
    // mark.
    QCOMPARE(correctedWord.isEmpty(), wrong < 0);
    if (wrong >= 0)
        QCOMPARE(static_cast<int>(marksOf(window, "CorrectedWord").size()), wrong);
    // The sent and received words are shown whatever the outcome, so these checks stand outside
    // the condition.
    QCOMPARE(gui::text(window, "SentWord"), QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(gui::text(window, "ReceivedWord"),
             QString::fromStdString(windows.session().exercise().received));
}

void TestCorrectionWindow::fieldTableFoldsOut_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("binary");
    // The power is the last row of the table. In GF(4), α^2 = α + 1, written 11 with the higher
    // power first.
    QTest::newRow("GF(4)") << "m2 t1" << 2 << "11";
    // With α^6 = α + 1, α (α^5 + 1) = α^6 + α = 1, so α^62 = α^(−1) = α^5 + 1, written 100001.
    QTest::newRow("GF(64)") << "m6 t1" << 62 << "100001";
}

void TestCorrectionWindow::fieldTableFoldsOut()
{
    QFETCH(QString, code);
    QFETCH(int, power);
    QFETCH(QString, binary);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    ProgramWindows windows;
    CorrectionWindow *window = openedAfterRun(windows, c, { 1 });
    // Taken before the table is folded out, as the width to which the window must return exactly.
    const int narrow = window->width();
    auto *field = gui::control<QTableWidget>(window, "FieldTable");
    QVERIFY(!field->isVisible());

    pressAccelerator(window, u'п');
    QVERIFY(field->isVisible());
    QVERIFY(window->width() > narrow);
    // The window must widen enough to hold the whole table; being visible and wider would not rule
    // out a clipped one.
    QVERIFY(window->rect().contains(field->geometry()));
    // One row for each non-zero element, α^0 to α^(n−1), so the row index is the power.
    QCOMPARE(field->rowCount(), c.n());
    QCOMPARE(field->item(power, 0)->text(), QStringLiteral("α^%1").arg(power));
    QCOMPARE(field->item(power, 1)->text(), binary);
    QCOMPARE(field->item(power, 1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("α^%1 = %2").arg(power).arg(binary));

    // Opened by the key and closed by the button, so that both ways of folding are tried.
    gui::click(gui::button(window, "FieldButton"));
    QVERIFY(!field->isVisible());
    QCOMPARE(window->width(), narrow);
}

// Left open while the decoder runs again, the window shows the new word when
// it is brought back.
void TestCorrectionWindow::followsTheNextRun()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m5 t3");
    CorrectionWindow *window = openedAfterRun(windows, code, { 4 });
    gui::click(gui::button(window, "AllStepsButton"));
    QCOMPARE(gui::text(window, "ErrorPositions"),
             QStringLiteral("Ошибки в позициях (степенях x): 4 (x^27)"));
    gui::click(gui::button(window, "FieldButton"));

    DecoderWindow *decoder = &windows.decoderWindow(Parity::Odd);
    gui::click(gui::button(decoder, DecoderControls::repeat));
    // Flipped after the repeat, so they belong to the new run. Symbol 4 of the first run must not
    // come back among the positions found.
    injectErrors(decoder, windows, { 10, 30 });
    runToEnd(decoder);
    QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
    gui::settle();
    // Two rows mean that a new table was begun for the new word; the finished table of the first
    // word would have five.
    QCOMPARE(table(window)->rowCount(), 2);
    gui::click(gui::button(window, "AllStepsButton"));
    QCOMPARE(gui::text(window, "ErrorPositions"),
             QStringLiteral("Ошибки в позициях (степенях x): 10 (x^21), 30 (x^1)"));
    // The field's table stays folded out as the student left it.
    QVERIFY(gui::control<QTableWidget>(window, "FieldTable")->isVisible());
}

void TestCorrectionWindow::closesWithItsExercise_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the work ended, the next begun") << "finish";
    QTest::newRow("the decoder run again") << "repeat";
}

// A window left open beside an exercise that is over would show that
// exercise's table, or none, beside the next one.
void TestCorrectionWindow::closesWithItsExercise()
{
    QFETCH(QString, how);
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t2"), { 3, 9 });
    if (how == QLatin1String("finish")) {
        gui::click(gui::button(decoder, DecoderControls::result));
        ResultWindow *result = &windows.resultWindow();
        QTest::keyClick(result, Qt::Key_D, Qt::ControlModifier);
        gui::settle();
        QVERIFY(correctionShown(windows));
        // The field's table is folded out first, so that its absence after the exercise ends is a
        // change and not merely its starting state.
        pressAccelerator(correctionWindow(windows), u'п');
        QVERIFY(gui::control<QTableWidget>(correctionWindow(windows), "FieldTable")->isVisible());
        gui::click(gui::button(result, ResultControls::finish)); // "Завершить работу"
        gui::settle();
        QVERIFY(!correctionShown(windows));
        // Nothing of the exercise that is over is left in the window.
        QCOMPARE(gui::text(correctionWindow(windows), "CodeLine"), QStringLiteral("Код не задан"));
        // In a closed window isVisible() is false for each child. isVisibleTo() tells whether the
        // table would appear if the window were shown again, which is what matters here.
        QVERIFY(!gui::control<QTableWidget>(correctionWindow(windows), "FieldTable")
                         ->isVisibleTo(correctionWindow(windows)));
        QCOMPARE(table(correctionWindow(windows))->rowCount(), 0);
        // Beginning the next exercise must not bring the closed window back either.
        gui::click(gui::button(&windows.window(WindowRole::Main), MainWindowControls::start)); // "Запуск"
        gui::settle();
    } else {
        QTest::keyClick(decoder, Qt::Key_D, Qt::ControlModifier);
        gui::settle();
        QVERIFY(correctionShown(windows));
        gui::click(gui::button(decoder, DecoderControls::repeat)); // "Повторить"
        gui::settle();
    }
    QVERIFY(!correctionShown(windows));
    QVERIFY(!windows.session().correction());
}

// Shown, hidden and activated, the window only shows what the command began.
void TestCorrectionWindow::showingChangesNothing()
{
    ProgramWindows windows;
    Form &shown = windows.window(WindowRole::Correction);
    // Opened directly, without the command, so the window must cope with a session that has no
    // correction and must not begin one.
    shown.open(nullptr);
    gui::settle();
    QVERIFY(!windows.session().correction());
    QCOMPARE(gui::text(&shown, "CodeLine"), QStringLiteral("Код не задан"));
    shown.close();

    CorrectionWindow *window = openedAfterRun(windows, catalogueCode("m4 t3"), { 6, 8, 13 });
    gui::click(gui::button(window, "StepButton"));
    QCOMPARE(table(window)->rowCount(), 3);
    window->hide();
    window->open(nullptr);
    QVERIFY(gui::becomesActive(window));
    // Opening another window takes the activation away, so the next activateWindow() is a real
    // change and not a repeat of the present state.
    windows.resultWindow().open(nullptr);
    window->activateWindow();
    QVERIFY(gui::becomesActive(window));
    // The session and the table are checked separately: two starting rows and one step on both
    // sides.
    QCOMPARE(windows.session().correction()->rowsShown(), 3);
    QCOMPARE(table(window)->rowCount(), 3);
}

// Each of the 2,325 patterns of up to three errors on a Golay code word: the
// window shows the flips as the coset leader, marks them on the received word
// and gives back the sent word.
void TestCorrectionWindow::golayCorrectsEveryPatternOfUpToThreeErrors()
{
    ProgramWindows windows;
    const std::uint64_t sent = codeWord(kGolay.g, 0b101101110001);
    const std::string sentBits = bitsOf(sent, 23);
    int patterns = 0;
    // All 2^23 words are counted through and those of weight above 3 are passed over, which is
    // simpler than building the combinations and costs little beside the window's work.
    for (std::uint64_t errors = 0; errors < (1U << 23); ++errors) {
        const int weight = std::popcount(errors);
        if (weight > 3)
            continue;
        ++patterns;
        CorrectionWindow *window = openOwn(windows, kGolay, sent, errors);
        QVERIFY(window && byCosetLeaders(windows));
        // Read as soon as the window is open, without waiting: for this code the correction must
        // be there at once.
        QCOMPARE(gui::text(window, "CorrectedWord"), QString::fromStdString(sentBits));
        QCOMPARE(marksOf(window, "LeaderWord"), positionsOf(errors, 23));
        QCOMPARE(marksOf(window, "ReceivedWord"), positionsOf(errors, 23));
        QCOMPARE(gui::text(window, "Outcome"),
                 weight == 0 ? QStringLiteral("Ошибки не было")
                             : QStringLiteral("Все ошибки исправлены"));
    }
    // The sum is 2,048 = 2^11, exactly the number of syndromes. The patterns therefore use up the
    // cosets one for one, and each leader is the error pattern itself.
    QCOMPARE(patterns, 1 + 23 + 253 + 1771);
    CorrectionWindow *window = openOwn(windows, kGolay, sent, 0b100000000000000000010);
    QCOMPARE(gui::text(window, "LeaderWord"), QStringLiteral("00100000000000000000010"));
    QCOMPARE(gui::text(window, "ErrorPositions"),
             QStringLiteral("Ошибки в позициях (степенях x): 3 (x^20), 22 (x^1)"));
    QVERIFY(gui::text(window, "Syndromes").startsWith(QStringLiteral("Синдром s(x) = r(x) mod g(x) = ")));
    // The text has two " = " separators, so section 2 is what follows the second one: the 11
    // symbols of the syndrome, one for each degree of g(x).
    QCOMPARE(gui::text(window, "Syndromes").section(QStringLiteral(" = "), 2).size(), 11);
    QVERIFY(!gui::control<QTableWidget>(window, "BerlekampMasseyTable")->isVisible());
    QVERIFY(!gui::button(window, "StepButton")->isVisible());
    QVERIFY(gui::control<QLabel>(window, "CosetNote")->isVisible());
}

// Four errors lie at distance 3 from another code word of the perfect code:
// the window says in red that the word was put wrong.
void TestCorrectionWindow::golayMiscorrectsFourErrors()
{
    ProgramWindows windows;
    const std::uint64_t sent = codeWord(kGolay.g, 0b110011);
    // The four flips share a syndrome with a pattern of three. Correcting by that pattern adds
    // three more wrong symbols, 4 + 3 = 7, the least distance between two words of this code.
    CorrectionWindow *window = openOwn(windows, kGolay, sent, 0b1111);
    QCOMPARE(gui::text(window, "Outcome"), QStringLiteral("ИСПРАВЛЕНО НЕВЕРНО !"));
    QCOMPARE(gui::control<Label>(window, "Outcome")->fontColour(), kRed);
    QCOMPARE(marksOf(window, "CorrectedWord").size(), std::size_t{ 7 });
    QVERIFY(gui::text(window, "OutcomeDetail").endsWith(QStringLiteral(": 7")));
}

// 2^20 syndromes take a fifth of a second: the window says the table is being
// built and shows the correction when it is; the next word of the same code
// is corrected by the same table at once.
void TestCorrectionWindow::largeTableBuiltOnceOffTheWindowsThread()
{
    ProgramWindows windows;
    const OwnCode code{ (1ULL << 20) | 0b1001, 63, {} }; // x^20 + x^3 + 1, primitive
    const std::uint64_t sent = codeWord(code.g, 0b1011);
    CorrectionWindow *window = openOwn(windows, code, sent, 1ULL << 40);
    QVERIFY(byCosetLeaders(windows));
    // Must be read before events are let through: openOwn does not settle, and a settle added here
    // could let the finished table replace this message.
    QCOMPARE(gui::text(window, "Syndromes"),
             QStringLiteral("Таблица лидеров смежных классов строится…"));
    // The macro runs the event loop while it waits, so the result can reach the window. The 20
    // seconds are a limit for slow machines, not a delay.
    QTRY_VERIFY_WITH_TIMEOUT(gui::text(window, "Outcome") == QStringLiteral("Все ошибки исправлены"),
                             20000);
    QCOMPARE(gui::text(window, "CorrectedWord"), QString::fromStdString(bitsOf(sent, 63)));

    // The same code is not chosen again, and the outcome is compared without waiting: a second
    // build of the table would fail the next line.
    window = openOwn(windows, code, sent, 1ULL << 3);
    QCOMPARE(gui::text(window, "Outcome"), QStringLiteral("Все ошибки исправлены"));
    // Bit 3 of a word of 63 symbols is position 63 − 3 = 60.
    QCOMPARE(marksOf(window, "LeaderWord"), std::vector<int>{ 60 });
}

void TestCorrectionWindow::noCorrectionWhereNoTable_data()
{
    QTest::addColumn<quint64>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("why");
    // The generator has degree 32, over the limit of 20, while n = 63 is still an accepted length;
    // only the size of the table stands in the way.
    QTest::newRow("CRC-32 at 63") << quint64{ 0x104C11DB7 } << 63
                                  << "Исправления нет: у кода 32 проверочных символов, а таблица "
                                     "лидеров смежных классов строится не больше чем для 20 (2^20 "
                                     "синдромов)";
    // The degree 8 would allow a table, so it is the length of 300 that gives the reason shown.
    QTest::newRow("CRC-8 at 300") << quint64{ 0x107 }
                                  << 300 << "Исправления нет: слова длиннее 63 символов декодер не принимает";
}

void TestCorrectionWindow::noCorrectionWhereNoTable()
{
    QFETCH(quint64, g);
    QFETCH(int, n);
    QFETCH(QString, why);
    ProgramWindows windows;
    // The session accepts the code itself; only its correction is refused, and the window must say
    // so in place of an outcome.
    QVERIFY(windows.session().chooseOwnCode(OwnCode{ g, n, {} }));
    windows.session().beginCorrection();
    Form &window = windows.window(WindowRole::Correction);
    window.open(nullptr);
    gui::settle();
    QCOMPARE(gui::text(&window, "CosetNote"), why);
    QCOMPARE(gui::text(&window, "Outcome"), QString());
    QCOMPARE(gui::text(&window, "CorrectedWord"), QString());
}

// The generator of the catalogue's (15, 7) code typed as one's own is
// recognised: its word is corrected by the Berlekamp–Massey table, as the
// catalogue code's is.
void TestCorrectionWindow::ownBchGeneratorKeepsBerlekampMassey()
{
    ProgramWindows windows;
    const GeneratorEntry::Result g = GeneratorEntry::parse(catalogueCode("m4 t2").g);
    QVERIFY(g.ok());
    const OwnCode code{ g.polynomial, 15, {} };
    // Bits 11 and 3 are positions 15 − 11 = 4 and 15 − 3 = 12: two errors, as many as t allows.
    CorrectionWindow *window =
            openOwn(windows, code, codeWord(g.polynomial, 0b1011011), 0b100000001000);
    QVERIFY(!byCosetLeaders(windows));
    // Completes the check above, which would also pass if no correction had been begun.
    QVERIFY(gui::control<QTableWidget>(window, "BerlekampMasseyTable")->isVisible());
    QVERIFY(!gui::control<QLabel>(window, "CosetNote")->isVisible());
    QCOMPARE(gui::text(window, "CodeLine"), QStringLiteral("Код: n = 15, k = 7, t = 2"));
    // Unlike a correction by coset leaders, whose outcome needs no press, this table has to be
    // stepped to its end before there is a verdict.
    gui::click(gui::button(window, "AllStepsButton"));
    QCOMPARE(gui::text(window, "Outcome"), QStringLiteral("Все ошибки исправлены"));
    QCOMPARE(marksOf(window, "ReceivedWord"), (std::vector<int>{ 4, 12 }));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestCorrectionWindow)
#include "tst_correction_window.moc"
