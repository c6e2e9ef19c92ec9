// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error injection window: its layout for every word length, flipping
// symbols and counting them, and the word it hands back to the decoder window
// that opened it.

#include <QtTest>

#include "decoder_test_support.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

using namespace decoder_test;

namespace {

// Reads the count from the label on screen, so a comparison covers what the user sees and not just
// a number kept inside the window.
QString counter(ProgramWindows &windows)
{
    return gui::text(&windows.errorWindow(), ErrorWindowControls::errorCount);
}

// Opens a decoder for the code and information word, then opens the error window through that
// decoder's own button. The returned decoder is the one that should receive the word when giveBack
// closes the error window.
DecoderWindow *openErrors(ProgramWindows &windows, const CatalogueCode &c, const std::string &info)
{
    DecoderWindow *decoder = gui::openDecoder(windows, c, info);
    // The decoder is moved before the click because the tests compare the error window's place
    // with decoder->pos() plus (100, 100).
    decoder->move(140, 60);
    gui::click(gui::button(decoder, DecoderControls::errors));
    return decoder;
}

void giveBack(ProgramWindows &windows)
{
    gui::click(gui::button(&windows.errorWindow(), ErrorWindowControls::back));
}

} // namespace

// Every test builds its own ProgramWindows, so flips and widened layouts never pass from one test
// to the next. Tests that need such leftovers, like longWordThenShortWord and
// reopeningDiscardsEarlierFlips, open the error window twice within one ProgramWindows.
class TestErrorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void layoutPerLength_data();
    void layoutPerLength();
    void closingAtOnceKeepsTheSentWord();
    void clickingTwiceRestores();
    void everySymbolFlipped();
    void longWordThenShortWord();
    void reopeningDiscardsEarlierFlips();
    void evenWindowGetsItsOwnWord();
};

// For n below 63, firstLeft is the margin that centres n labels of 6 pixels in the panel: for n 7,
// (100 - 42) / 2 = 29, and for n 31, (200 - 186) / 2 = 7.
void TestErrorWindow::layoutPerLength_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<int>("firstLeft");

    QTest::newRow("n 3") << "m2 t1" << 100 << 41;
    QTest::newRow("n 7") << "m3 t1" << 100 << 29;
    QTest::newRow("n 15") << "m4 t2" << 100 << 5;
    QTest::newRow("n 31") << "m5 t3" << 200 << 7;
    // The 63-symbol row is not centred, and its firstLeft is not read by the position formula,
    // which spells out 11 itself. A change of that margin has to be made in both places.
    QTest::newRow("n 63") << "m6 t1" << 415 << 11;
}

void TestErrorWindow::layoutPerLength()
{
    QFETCH(QString, code);
    QFETCH(int, panelWidth);
    QFETCH(int, firstLeft);

    const CatalogueCode &c = catalogueCode(code.toLatin1().constData());
    ProgramWindows windows;
    // The leading 1 keeps the sent word from being all zeros, where a label showing the wrong
    // position's digit would go unnoticed.
    std::string info(c.k(), '0');
    info[0] = '1';
    DecoderWindow *decoder = openErrors(windows, c, info);
    ErrorWindow *errors = &windows.errorWindow();

    QVERIFY(errors->isVisible());
    QCOMPARE(errors->windowModality(), Qt::ApplicationModal);
    QCOMPARE(errors->windowTitle(), QStringLiteral("Задание ошибки"));
    QCOMPARE(gui::borderOf(errors), QStringLiteral("tool"));
    QCOMPARE(errors->pos(), decoder->pos() + QPoint(100, 100));

    auto *panel = gui::control<Panel>(errors, ErrorWindowControls::sent);
    QCOMPARE(panel->text(), QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(panel->geometry(), QRect(0, 0, panelWidth, 20));
    QCOMPARE(panel->toolTip(), QStringLiteral("Верная комбинация"));
    QVERIFY(gui::textFits(panel));
    QCOMPARE(counter(windows), QStringLiteral("0"));

    const int n = c.n();
    // Label numbers start at 1 while the string index starts at 0, hence sent[i - 1]. The loop
    // runs to 63 even for short words, because the unused labels still exist and must sit at y
    // 200, below the window's height of 150.
    for (int i = 1; i <= 63; ++i) {
        QWidget *label = errorSymbol(windows, i);
        if (i > n) {
            QCOMPARE(label->y(), 200);
            continue;
        }
        // The longest word is laid out in two runs. Label 55 starts at 11 + 6 * 54 = 335 and ends
        // at 341, label 56 starts at 361, so a gap of 20 pixels separates them. Label 63 then
        // starts at 403 and ends at 409, inside the width of 415.
        const int left = n < 63 ? firstLeft + 6 * (i - 1)
                : i <= 55       ? 11 + 6 * (i - 1)
                                : 361 + 6 * (i - 56);
        QCOMPARE(label->geometry(), QRect(left, 40, 6, 13));
        QCOMPARE(qobject_cast<QLabel *>(label)->text(),
                 QString(QChar::fromLatin1(windows.session().exercise().sent[i - 1])));
    }
    if (n < 63) {
        // Centred under the panel, one label under each digit of its text.
        QCOMPARE(2 * firstLeft + 6 * n, panelWidth);
        // The digits line up with the labels only if the font advances exactly 6 pixels per digit,
        // 42 for seven of them. A different font would fail here even with every label in place.
        QCOMPARE(panel->fontMetrics().horizontalAdvance(panel->text()), 6 * n);
    }

    // The button spans the whole window, so both take the same width. Its bottom edge is at 120 +
    // 25 = 145, within the height of 150.
    const int width = n == 63 ? 415 : 400;
    QCOMPARE(errors->size(), QSize(width, 150));
    QCOMPARE(gui::button(errors, ErrorWindowControls::back)->geometry(), QRect(0, 120, width, 25));
    QCOMPARE(gui::button(errors, ErrorWindowControls::back)->text(), QStringLiteral("Возврат"));
    QCOMPARE(gui::text(errors, ErrorWindowControls::errorCountCaption),
             QStringLiteral("Кратность ошибки в канале связи : "));
    QCOMPARE(gui::control(errors, ErrorWindowControls::errorCountCaption)->pos(), QPoint(8, 96));
    QCOMPARE(gui::control(errors, ErrorWindowControls::errorCount)->geometry(), QRect(200, 96, 41, 17));
    giveBack(windows);
}

void TestErrorWindow::closingAtOnceKeepsTheSentWord()
{
    ProgramWindows windows;
    // With g = 1011, the information word 1001 leaves the remainder 110, which makes the sent word
    // 1001110.
    DecoderWindow *decoder = openErrors(windows, catalogueCode("m3 t1"), "1001");
    giveBack(windows);
    QVERIFY(!windows.errorWindow().isVisible());
    QCOMPARE(gui::text(decoder, DecoderControls::received), QStringLiteral("1001110"));
    // The displayed word and the engine's word are compared separately, since a correct label
    // would not prove that the circuit has the same symbols to divide.
    QCOMPARE(decoder->engine().receivedWord(), std::string("1001110"));
    QVERIFY(gui::button(decoder, DecoderControls::errors)->isEnabled());
}

void TestErrorWindow::clickingTwiceRestores()
{
    ProgramWindows windows;
    DecoderWindow *decoder = openErrors(windows, catalogueCode("m3 t1"), "1001");
    // The word goes from 1001110 to 1101110, then to 1101100 with symbol 6, and the second click
    // on symbol 2 gives 1001100. The counter follows with 1, 2, 1, so it tracks symbols that
    // differ from the sent word, not clicks.
    clickSymbols(windows, { 2 });
    QCOMPARE(counter(windows), QStringLiteral("1"));
    clickSymbols(windows, { 6 });
    QCOMPARE(counter(windows), QStringLiteral("2"));
    clickSymbols(windows, { 2 });
    QCOMPARE(counter(windows), QStringLiteral("1"));
    QCOMPARE(gui::text(&windows.errorWindow(), ErrorWindowControls::symbol(2)), QStringLiteral("0"));
    giveBack(windows);
    QCOMPARE(gui::text(decoder, DecoderControls::received), QStringLiteral("1001100"));
}

// All seven flipped: the counter reaches 7, and the complement, handed back by
// the close box, is what the circuit divides.
void TestErrorWindow::everySymbolFlipped()
{
    ProgramWindows windows;
    DecoderWindow *decoder = openErrors(windows, catalogueCode("m3 t1"), "1001");
    // Clicking one symbol at a time lets the counter be checked after every flip, not just at the
    // final 7.
    for (int i = 1; i <= 7; ++i) {
        clickSymbols(windows, { i });
        QCOMPARE(counter(windows), QString::number(i));
    }
    // Closing the window directly, without the button, must hand the word back just as giveBack
    // does.
    windows.errorWindow().close();
    gui::settle();
    QVERIFY(!windows.errorWindow().isVisible());

    QCOMPARE(gui::text(decoder, DecoderControls::received), QStringLiteral("0110001"));
    QCOMPARE(decoder->engine().receivedWord(), std::string("0110001"));
    QPushButton *step = gui::button(decoder, DecoderControls::step);
    gui::click(step);
    // The first symbol of 0110001 is 0 while the sent word begins with 1, so this input shows that
    // the circuit reads the flipped word.
    QCOMPARE(gui::text(decoder, DecoderControls::input), QStringLiteral("0"));
    while (step->isEnabled())
        gui::click(step);
    // 0110001 is itself a multiple of 1011, so the division ends with a zero remainder although
    // every symbol is wrong.
    QCOMPARE(cellsShown(decoder), remainderStages("0110001", "1011"));
}

// A 63-symbol word widens the window, the panel and the button to 415; a later
// 7-symbol word parks labels 8..63, and the window and the button stay wide.
void TestErrorWindow::longWordThenShortWord()
{
    ProgramWindows windows;
    // The code has n = 63 and k = 57, so the information word needs exactly 57 symbols.
    DecoderWindow *decoder = openErrors(windows, catalogueCode("m6 t1"), std::string(57, '1'));
    ErrorWindow *errors = &windows.errorWindow();
    QCOMPARE(errorSymbol(windows, 55)->x(), 335);
    QCOMPARE(errorSymbol(windows, 56)->x(), 361);
    QCOMPARE(errorSymbol(windows, 63)->x(), 403);
    // These flips take the first symbol, the first one after the gap in the layout and the last
    // one, where a label could most easily be tied to the wrong position.
    clickSymbols(windows, { 1, 56, 63 });
    QCOMPARE(counter(windows), QStringLiteral("3"));
    giveBack(windows);
    QCOMPARE(gui::text(decoder, DecoderControls::received),
             QString::fromStdString(flipped(windows.session().exercise().sent, { 1, 56, 63 })));
    decoder->hide();

    openErrors(windows, catalogueCode("m3 t1"), "0110");
    for (int i = 8; i <= 63; ++i)
        QCOMPARE(errorSymbol(windows, i)->y(), 200);
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(errorSymbol(windows, i)->pos(), QPoint(29 + 6 * (i - 1), 40));
    // The panel goes back to 100, and the labels are centred under it from 29, while the window
    // and button keep 415. The errors pointer from the first opening still serves, as both
    // openings use the same window object.
    QCOMPARE(gui::control(errors, ErrorWindowControls::sent)->width(), 100);
    QCOMPARE(errors->width(), 415);
    QCOMPARE(gui::button(errors, ErrorWindowControls::back)->width(), 415);
    QCOMPARE(counter(windows), QStringLiteral("0"));
    clickSymbols(windows, { 7 });
    giveBack(windows);
    // A code without the extra root belongs to the odd window, which is looked up here because the
    // result of the second openErrors was not kept.
    QCOMPARE(gui::text(&windows.decoderWindow(Parity::Odd), DecoderControls::received),
             QString::fromStdString(flipped(windows.session().exercise().sent, { 7 })));
}

void TestErrorWindow::reopeningDiscardsEarlierFlips()
{
    ProgramWindows windows;
    DecoderWindow *decoder = openErrors(windows, catalogueCode("m4 t1"), "11001100110");
    clickSymbols(windows, { 3, 9 });
    giveBack(windows);
    QCOMPARE(gui::text(decoder, DecoderControls::received),
             QString::fromStdString(flipped(windows.session().exercise().sent, { 3, 9 })));

    // The button is clicked directly because openErrors would set up a new exercise, and the
    // earlier flips at 3 and 9 would then have no chance to survive.
    gui::click(gui::button(decoder, DecoderControls::errors));
    QCOMPARE(counter(windows), QStringLiteral("0"));
    for (int i = 1; i <= 15; ++i)
        QCOMPARE(gui::text(&windows.errorWindow(),
                           QStringLiteral("Label%1").arg(i).toLatin1().constData()),
                 QString(QChar::fromLatin1(windows.session().exercise().sent[i - 1])));
    // Handing the word back without new flips must also overwrite the received word, so the
    // decoder returns to the sent word and does not keep the earlier errors.
    giveBack(windows);
    QCOMPARE(gui::text(decoder, DecoderControls::received),
             QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(decoder->engine().receivedWord(), windows.session().exercise().sent);
}

// From the even-distance window the word goes to that window alone, and its
// own circuit divides it.
void TestErrorWindow::evenWindowGetsItsOwnWord()
{
    ProgramWindows windows;
    // The odd decoder is given the word 1001110 first, so that the check further down can show it
    // was left untouched by the even window's flip.
    gui::openDecoder(windows, catalogueCode("m3 t1"), "1001");
    windows.decoderWindow(Parity::Odd).hide();
    DecoderWindow *even = openErrors(windows, catalogueCode("m3 t1 +1"), "101");
    QCOMPARE(even, static_cast<DecoderWindow *>(&windows.decoderWindow(Parity::Even)));
    QCOMPARE(windows.errorWindow().pos(), even->pos() + QPoint(100, 100));
    // Symbol 4 of 7 is the coefficient of x^3. That lies below the degree 4 of the generator
    // 11101, so this single flip leaves the remainder 1000 and must be detected.
    clickSymbols(windows, { 4 });
    giveBack(windows);

    const std::string word = flipped(windows.session().exercise().sent, { 4 });
    QCOMPARE(gui::text(even, DecoderControls::received), QString::fromStdString(word));
    QCOMPARE(gui::text(&windows.decoderWindow(Parity::Odd), DecoderControls::received),
             QStringLiteral("1001110"));
    QPushButton *step = gui::button(even, DecoderControls::step);
    while (step->isEnabled())
        gui::click(step);
    QCOMPARE(cellsShown(even), remainderStages(word, "11101"));
    QVERIFY(even->engine().errorDetected());
}

// The Q_OBJECT class is defined in a .cpp, so the code moc generates for it has to be included
// here, after the class definition.
QTEST_MAIN(TestErrorWindow)
#include "tst_error_window.moc"
