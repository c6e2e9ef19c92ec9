// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder window in both variants: its controls, the worked example step
// by step, the buttons through a run, and the windows it opens and returns to.

#include <QTabWidget>
#include <QtTest>

#include "decoder_test_support.h"
#include "circuits/register_prediction.h"
#include "encoder/encoder_window.h"
#include "frame/register_practice.h"
#include "support/code_setup_driver.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/result_controls.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

// Drives the decoder window as a student would, by pressing its buttons, and checks what it shows
// after each stage of a run. A run starts ready, passes to decoding at the first press of the step
// button and ends finished; the three ButtonStates constants describe these phases and are
// compared with the live buttons as strings of 0 and 1. The tests reach the window through
// ProgramWindows, which also gives the session, the encoder, result, help and main windows, so
// moves between windows can be followed. Errors have to be injected before the first step, since
// the errors button goes off with it.
struct ButtonStates
{
    bool step, errors, result, encoder, repeat;
};

// Packs the enabled flags into one string, so a single comparison covers eight buttons and a
// failure shows which differ. The order here must match expectedStates, which appends 111 for
// help, minimise and close.
QString statesOf(DecoderWindow *w)
{
    QString s;
    for (const char *name : { DecoderControls::step, DecoderControls::errors, DecoderControls::result,
                              DecoderControls::toEncoder, DecoderControls::repeat, DecoderControls::help,
                              DecoderControls::minimise, DecoderControls::close })
        s += gui::button(w, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Step, errors, result, encoder, repeat; help and the two small buttons are
// always on.
QString expectedStates(ButtonStates b)
{
    QString s;
    for (bool on : { b.step, b.errors, b.result, b.encoder, b.repeat })
        s += on ? QLatin1Char('1') : QLatin1Char('0');
    return s + QStringLiteral("111");
}

// Before the first step: errors can still be set, and there is no result to show yet.
const ButtonStates kReady{ true, true, false, false, false };
// From the first half-step to the last but one, only stepping on is offered.
const ButtonStates kDecoding{ true, false, false, false, false };
// After the last half-step there is nothing to feed, so stepping goes off and the ways out of the
// run come on.
const ButtonStates kFinished{ false, false, true, true, true };

// "Шаг >>", then "Остаток >>", until "Декодер" is on, and "Декодер".
void sendToDecoder(EncoderWindow *encoder)
{
    // Each button is pressed until it goes off. The cap of 126 presses ends the loop if a button
    // never does, and the check below then reports that the decoder is not on offer.
    for (const char *button : { EncoderControls::step, EncoderControls::pushRemainder })
        for (int i = 0; i < 2 * 63 && gui::button(encoder, button)->isEnabled(); ++i)
            practice::press(encoder, button);
    QVERIFY(gui::button(encoder, EncoderControls::toDecoder)->isEnabled());
    gui::click(gui::button(encoder, EncoderControls::toDecoder));
}

} // namespace

// Each test builds its own ProgramWindows, so no code, word or window position passes from one
// test or data row to the next.
class TestDecoderWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void controls_data();
    void controls();
    void readyAfterShow_data();
    void readyAfterShow();
    void workedExample_data();
    void workedExample();
    void lastErrorWindowDecides();
    void repeatStartsAgainFromSent();
    void resultAndEncoderPlaces_data();
    void resultAndEncoderPlaces();
    void closeAndReopen();
    void systemCloseShowsMainWindow();
    void minimiseAndHelp();
    void emptyWordFinishedAtOnce();
    void practiceAsksAfterTheCodeChangesBehind();
    void nextExerciseAfterTheEncoderCameBack_data();
    void nextExerciseAfterTheEncoderCameBack();
};

// Yields one row per control and variant, 15 controls in 2 variants, so a misplaced control is
// reported under its own name.
void TestDecoderWindow::controls_data()
{
    QTest::addColumn<bool>("even");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // Holds the odd window's values in full and only the differences of the even one, which keeps
    // the shared geometry in one place.
    struct Row
    {
        const char *name;
        QRect odd;
        int evenLeft; // -1: as in the odd window
        int evenWidth;
        const char *text;
        const char *hint;
    };
    const Row rows[] = {
        { DecoderControls::caption, { 0, 5, 550, 25 }, -1, -1, "Функциональная схема", "" },
        { DecoderControls::generatorCaption, { 8, 40, 58, 17 }, -1, -1, "g(x)", "" },
        { DecoderControls::degreeCaption, { 8, 64, 58, 17 }, -1, -1, "n-k", "" },
        { DecoderControls::generator, { 72, 40, 116, 17 }, -1, 125, "1011", "" },
        { DecoderControls::degree, { 72, 64, 41, 17 }, -1, -1, "3", "" },
        { DecoderControls::wordCaption, { 200, 40, 417, 13 }, -1, -1, "Символы , поступающие на вход декодера", "" },
        { DecoderControls::pointer, { 231, 75, 8, 13 }, -1, -1, "^", "" },
        { DecoderControls::minimise, { 560, 5, 25, 25 }, 584, -1, "", "Свернуть" },
        { DecoderControls::close, { 585, 5, 25, 25 }, 609, -1, "", "Закрыть" },
        { DecoderControls::help, { 10, 312, 140, 25 }, -1, -1, "Помощь", "Описание работы с программой" },
        { DecoderControls::errors, { 165, 312, 140, 25 }, -1, -1, "Ошибки", "Задать ошибки в кодовом слове" },
        { DecoderControls::step, { 10, 340, 140, 25 }, -1, -1, "Шаг >>", "Пошаговое выполнение работы" },
        { DecoderControls::result, { 165, 340, 140, 25 }, -1, -1, "Результат", "Отображение результата и завершение работы" },
        { DecoderControls::toEncoder, { 320, 340, 140, 25 }, -1, -1, "Кодер", "Вернуться к работе кодера" },
        { DecoderControls::repeat, { 475, 340, 140, 25 }, -1, -1, "Повторить", "Повторить работу декодера" },
    };
    for (bool even : { false, true }) {
        for (const Row &r : rows) {
            // moveLeft shifts the rectangle and keeps its width, where setLeft would stretch it:
            // the minimise button goes from 560 to 584 and stays 25 wide. setWidth in turn keeps
            // the left edge.
            QRect g = r.odd;
            if (even && r.evenLeft >= 0)
                g.moveLeft(r.evenLeft);
            if (even && r.evenWidth >= 0)
                g.setWidth(r.evenWidth);
            // The even code's generator is the odd one times x + 1: 1011 times 11 over GF(2) is
            // 10110 xor 1011 = 11101. Its degree goes from 3 to 4, and the two shown texts are
            // swapped accordingly.
            QString text = QString::fromUtf8(r.text);
            if (even && text == QLatin1String("1011"))
                text = QStringLiteral("11101");
            if (even && text == QLatin1String("3"))
                text = QStringLiteral("4");
            QTest::addRow("%s %s", even ? "TForm9a" : "TForm9", r.name)
                    << even << QString::fromLatin1(r.name) << g << text << QString::fromUtf8(r.hint);
        }
    }
}

void TestDecoderWindow::controls()
{
    QFETCH(bool, even);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    ProgramWindows windows;
    // The even code has one check symbol more in the same length, so its information word is one
    // shorter: 3 symbols instead of 4.
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode(even ? "m3 t1 +1" : "m3 t1"),
                                        even ? "101" : "1001");
    QCOMPARE(w->windowTitle(), QStringLiteral("Декодер циклического кода"));
    QCOMPARE(w->size(), QSize(even ? 640 : 620, 367));
    QCOMPARE(gui::borderOf(w), QStringLiteral("single, no buttons"));

    // The control is looked up by object name as a plain QWidget, since the rows mix labels and
    // buttons. The casts below pick the text check that applies; geometry and hint are checked for
    // either kind.
    QWidget *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Rows without a hint give an empty string, which compares equal to the null string of an
    // unset tool tip.
    QCOMPARE(control->toolTip(), hint);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        QVERIFY(gui::textFits(label));
    }
    if (auto *push = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(push->text(), text);
        QVERIFY(gui::textFits(push));
    }
}

// The rows set a short code beside long ones, because the generator and word labels are the ones
// that could run out of room.
void TestDecoderWindow::readyAfterShow_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("odd m3") << "m3 t1";
    QTest::newRow("odd m6 t3") << "m6 t3";
    QTest::newRow("even m4 t3") << "m4 t3 +1";
    QTest::newRow("even m6 t3") << "m6 t3 +1";
}

void TestDecoderWindow::readyAfterShow()
{
    QFETCH(QString, code);
    const CatalogueCode &c = catalogueCode(code.toLatin1().constData());
    ProgramWindows windows;
    // Runs of 1s: the symbols keep their 6-pixel pitch under the pointer.
    DecoderWindow *w = gui::openDecoder(windows, c, std::string(c.k(), '1'));

    // Until errors are set, the received word is the sent word.
    QCOMPARE(gui::text(w, DecoderControls::received),
             QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(gui::control(w, DecoderControls::received)->pos(), QPoint(232, 60));
    // The pointer moves 6 pixels per symbol, so the text must advance by exactly that or the
    // pointer would drift from its symbol. A word of 63 symbols takes 378 pixels, from 232 to 610.
    QCOMPARE(gui::control(w, DecoderControls::received)
                     ->fontMetrics()
                     .horizontalAdvance(gui::text(w, DecoderControls::received)),
             6 * c.n());
    QCOMPARE(gui::text(w, DecoderControls::generator), QString::fromLatin1(c.g));
    QVERIFY(gui::textFits(gui::control<QLabel>(w, DecoderControls::generator)));
    QVERIFY(gui::textFits(gui::control<QLabel>(w, DecoderControls::received)));
    QCOMPARE(gui::text(w, DecoderControls::degree), QString::number(c.nk()));
    // The pointer is hidden but already stands under the first symbol, where the first press will
    // reveal it.
    QVERIFY(gui::control(w, DecoderControls::pointer)->isHidden());
    QCOMPARE(gui::control(w, DecoderControls::pointer)->x(), 231);
    QCOMPARE(gui::text(w, DecoderControls::input), QString());
    QCOMPARE(gui::text(w, DecoderControls::output), QString());
    QCOMPARE(statesOf(w), expectedStates(kReady));
    QCOMPARE(cellsShown(w), QString(c.nk(), QLatin1Char('0')));
}

// The worked example of g(x) = x^3 + x + 1 on the codeword of 1001, clean and
// with its fifth symbol flipped, checked after every press.
void TestDecoderWindow::workedExample_data()
{
    QTest::addColumn<bool>("flipFifth");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("feedback"); // of clocks 1..7
    QTest::addColumn<QStringList>("stages"); // stages 0 1 2 after clocks 1..7

    // Each clock shifts the cells up by one; the bit leaving stage 2 is fed back into stages 0 and
    // 1, and the input is added into stage 0. At clock 4 the state 001 with input 1 gives stage 0
    // = 1 xor 1 = 0, stage 1 = 0 xor 1 = 1 and stage 2 = 0, hence 010. A codeword ends on 000.
    QTest::newRow("1001110 clean")
            << false << "1001110"
            << "0001010" << QStringList{ "100", "010", "001", "010", "101", "000", "000" };
    // The fifth of seven symbols is the coefficient of x^2, so flipping it leaves the remainder
    // x^2, which is 001 in stages 0 to 2. The states differ from the row above only from clock 5
    // on.
    QTest::newRow("1001010 fifth flipped")
            << true << "1001010"
            << "0001010" << QStringList{ "100", "010", "001", "010", "001", "010", "001" };
}

// One clock takes two presses. The first shows the incoming symbol and leaves the cells alone; the
// second empties the input, shows the feedback bit and updates the cells.
void TestDecoderWindow::workedExample()
{
    QFETCH(bool, flipFifth);
    QFETCH(QString, received);
    QFETCH(QString, feedback);
    QFETCH(QStringList, stages);

    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m3 t1"), "1001");
    QCOMPARE(windows.session().exercise().sent, std::string("1001110"));
    if (flipFifth)
        injectErrors(w, windows, { 5 });
    QCOMPARE(gui::text(w, DecoderControls::received), received);

    QPushButton *step = gui::button(w, DecoderControls::step);
    QWidget *pointer = gui::control(w, DecoderControls::pointer);
    for (int i = 1; i <= 7; ++i) {
        // The cells during the first half of a clock still hold the state after the previous
        // clock, and zeros before clock 1.
        const QString before = i == 1 ? QStringLiteral("000") : stages[i - 2];

        gui::click(step);
        QCOMPARE(gui::text(w, DecoderControls::input), received.mid(i - 1, 1));
        QCOMPARE(gui::text(w, DecoderControls::output), QString());
        QVERIFY(pointer->isVisible());
        // The pointer stands under symbol i: clock 1 gives 231 and clock 7 gives 267. It stays
        // there for both halves of the clock.
        QCOMPARE(pointer->pos(), QPoint(231 + 6 * (i - 1), 75));
        QCOMPARE(cellsShown(w), before);
        QCOMPARE(statesOf(w), expectedStates(kDecoding));

        gui::click(step);
        QCOMPARE(gui::text(w, DecoderControls::input), QString());
        QCOMPARE(gui::text(w, DecoderControls::output), feedback.mid(i - 1, 1));
        QCOMPARE(pointer->pos(), QPoint(231 + 6 * (i - 1), 75));
        QCOMPARE(cellsShown(w), stages[i - 1]);
        // The 14th press ends the run, so the buttons change in the second half of clock 7 and not
        // on a further press.
        QCOMPARE(statesOf(w), expectedStates(i < 7 ? kDecoding : kFinished));
    }
    // Cell 0 is at place 3 and each next cell two places on, so cell 2 is at place 7. It alone is
    // 1 after the flipped run.
    QCOMPARE(gui::imagePlace(w, 7).accessibleName(),
             QStringLiteral("ячейка 2: %1").arg(flipFifth ? 1 : 0));
    QCOMPARE(w->engine().errorDetected(), flipFifth);
}

// "Ошибки" may be pressed again and again before the first step; the last
// closing of the error window decides the word. From the first step on it is off.
void TestDecoderWindow::lastErrorWindowDecides()
{
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m3 t1"), "1001");
    // Positions count from 1 at the left: flipping 1 and 2 turns 1001110 into 0101110.
    injectErrors(w, windows, { 1, 2 });
    QCOMPARE(windows.session().exercise().received, std::string("0101110"));
    QCOMPARE(gui::text(w, DecoderControls::received), QStringLiteral("0101110"));
    // The new choice is applied to the sent word and not added to the earlier one, giving 1001111.
    // Added up, the flips would give 0101111.
    injectErrors(w, windows, { 7 });
    QCOMPARE(gui::text(w, DecoderControls::received), QStringLiteral("1001111"));
    // The engine must hold the same word as the label, or the run would decode something other
    // than what is shown.
    QCOMPARE(w->engine().receivedWord(), std::string("1001111"));

    gui::click(gui::button(w, DecoderControls::step));
    QVERIFY(!gui::button(w, DecoderControls::errors)->isEnabled());
    QCOMPARE(gui::text(w, DecoderControls::input), QStringLiteral("1"));
    runToEnd(w);
    // The last symbol is the coefficient of x^0, so flipping it leaves remainder 1, and the
    // expected cells are taken from the received word and not from the sent one.
    QCOMPARE(cellsShown(w), remainderStages("1001111", "1011"));
}

void TestDecoderWindow::repeatStartsAgainFromSent()
{
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m4 t1"), "10110010101");
    w->move(120, 80);
    // The position is read back after the move, so the later comparison does not depend on where
    // the platform really put the window.
    const QPoint place = w->pos();
    injectErrors(w, windows, { 3 });
    runToEnd(w);
    // One flipped symbol is a single power of x, which this generator cannot divide, so at least
    // one cell must be 1. This makes the zeros after the repeat meaningful.
    QVERIFY(cellsShown(w).contains(QLatin1Char('1')));

    gui::click(gui::button(w, DecoderControls::repeat));
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), place);
    QCOMPARE(gui::text(w, DecoderControls::received),
             QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(cellsShown(w), QStringLiteral("0000"));
    QCOMPARE(statesOf(w), expectedStates(kReady));
    QVERIFY(gui::control(w, DecoderControls::pointer)->isHidden());
    QCOMPARE(gui::text(w, DecoderControls::output), QString());

    // The second run goes without errors; an error kept from the first would leave a nonzero
    // remainder here.
    runToEnd(w);
    QCOMPARE(cellsShown(w), QStringLiteral("0000"));
}

void TestDecoderWindow::resultAndEncoderPlaces_data()
{
    QTest::addColumn<bool>("even");
    QTest::newRow("TForm9") << false;
    QTest::newRow("TForm9a") << true;
}

void TestDecoderWindow::resultAndEncoderPlaces()
{
    QFETCH(bool, even);
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode(even ? "m3 t1 +1" : "m3 t1"),
                                        even ? "110" : "1101");
    w->move(150, 90);
    const QPoint place = w->pos();
    runToEnd(w);

    gui::click(gui::button(w, DecoderControls::result));
    QVERIFY(windows.resultWindow().isVisible());
    // The result window must not block the decoder, whose own buttons are still checked and used
    // while it is open.
    QCOMPARE(windows.resultWindow().windowModality(), Qt::NonModal);
    // Placed relative to the decoder: at (150, 90) the result window comes up at (250, 140).
    QCOMPARE(windows.resultWindow().pos(), place + QPoint(100, 50));
    QVERIFY(w->isVisible());
    QCOMPARE(statesOf(w), expectedStates(kFinished));
    gui::click(gui::button(&windows.resultWindow(), ResultControls::back));
    QVERIFY(!windows.resultWindow().isVisible());

    gui::click(gui::button(w, DecoderControls::toEncoder));
    QVERIFY(!w->isVisible());
    // The decoder must return to the encoder of its own parity. Both windows are fetched so that
    // the wrong one can be checked to stay hidden.
    Form *encoder = even ? static_cast<Form *>(&windows.encoderWindow(Parity::Even))
                         : static_cast<Form *>(&windows.encoderWindow(Parity::Odd));
    Form *other = even ? static_cast<Form *>(&windows.encoderWindow(Parity::Odd))
                       : static_cast<Form *>(&windows.encoderWindow(Parity::Even));
    QVERIFY(encoder->isVisible());
    QVERIFY(!other->isVisible());
    // The encoder takes over the decoder's moved position, so the student sees one window replace
    // the other in place.
    QCOMPARE(encoder->pos(), place);
}

// "Закрыть" in the middle of a run hides the window and brings the main window
// back; showing the decoder again starts a new run.
void TestDecoderWindow::closeAndReopen()
{
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m5 t1"), std::string(26, '1'));
    // Nine presses are four whole clocks and half of a fifth, so the window is closed with a
    // symbol in the input and the pointer shown. Both must be gone after reopening.
    for (int i = 0; i < 9; ++i)
        gui::click(gui::button(w, DecoderControls::step));
    gui::click(gui::button(w, DecoderControls::close));
    QVERIFY(!w->isVisible());
    QVERIFY(windows.mainWindow().isVisible());

    gui::openDecoder(windows, catalogueCode("m5 t1"), std::string(26, '1'));
    QCOMPARE(statesOf(w), expectedStates(kReady));
    QVERIFY(gui::control(w, DecoderControls::pointer)->isHidden());
    QCOMPARE(cellsShown(w), QStringLiteral("00000"));
    QCOMPARE(gui::text(w, DecoderControls::input), QString());
}

void TestDecoderWindow::systemCloseShowsMainWindow()
{
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m4 t1 +1"), "0000000001");
    // Closes the window without its own button, as the window system would; the main window has to
    // come back by this way too, or no window would be left to go on from.
    w->close();
    gui::settle();
    QVERIFY(!w->isVisible());
    QVERIFY(windows.mainWindow().isVisible());
}

void TestDecoderWindow::minimiseAndHelp()
{
    ProgramWindows windows;
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m2 t1"), "1");
    // One half-step puts a 1 in the input, a visible mark that the run survives help and
    // minimising.
    gui::click(gui::button(w, DecoderControls::step));

    gui::click(gui::button(w, DecoderControls::help));
    QVERIFY(windows.helpWindow().isVisible());
    QCOMPARE(windows.helpWindow().windowModality(), Qt::ApplicationModal);
    QCOMPARE(gui::control<QTabWidget>(&windows.helpWindow(), "TabbedNotebook1")->currentIndex(), 3);
    // The help window is application-modal and blocks input to the others, so it has to be closed
    // before the minimise button is pressed.
    windows.helpWindow().close();
    gui::settle();

    gui::click(gui::button(w, DecoderControls::minimise));
    QVERIFY(w->windowState().testFlag(Qt::WindowMinimized));
    // The run goes on where it stood.
    QCOMPARE(gui::text(w, DecoderControls::input), QStringLiteral("1"));
    QCOMPARE(statesOf(w), expectedStates(kDecoding));
}

// The state reset behind a finished decoder window (its setup window closed
// beside it) and a code picked again: "Повторить" shows it on an empty sent
// word, a run with nothing to feed, so it offers the buttons of a finished run.
void TestDecoderWindow::emptyWordFinishedAtOnce()
{
    ProgramWindows windows;
    gui::setCode(windows.session(), catalogueCode("m3 t1"), std::string());
    // The sent word is emptied before the decoder is shown, so the window meets it at the very
    // start of its run.
    prepareExercise(windows.session(), [](Exercise &exercise) { exercise.sent.clear(); });
    DecoderWindow *w = gui::openedDecoder(windows, false);
    QCOMPARE(statesOf(w), expectedStates(kFinished));
    QCOMPARE(gui::text(w, DecoderControls::received), QString());

    // A run with no symbols must still give a verdict, and with no error it is the ordinary one
    // for an undamaged word.
    gui::click(gui::button(w, DecoderControls::result));
    QVERIFY(windows.resultWindow().isVisible());
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::verdict),
             QStringLiteral("Ошибки не было"));
}

// "Кодер" in a finished decoder brings the encoder back beside the result
// window, and "Завершить работу" there shows the main window, which starts a
// new exercise: the encoder, whose run belongs to the exercise that ended,
// goes with it. The next exercise's "Продолжить" starts the encoder of its
// code afresh, and "Декодер" hands the decoder the next word.
// The t picker left open beside a running decoder changes the code behind it;
// the window keeps its run and its "Шаг >>", so practice goes on asking for
// the run's next half-step. Asked by whether the session still calls the run
// its exercise's, practice fell silent while the step stayed on, and the
// student stepped on unasked.
void TestDecoderWindow::practiceAsksAfterTheCodeChangesBehind()
{
    ProgramWindows windows;
    windows.session().setPracticeMode(true);
    DecoderWindow *w = gui::openDecoder(windows, catalogueCode("m4 t1"), "10110010101");
    const auto *practice = w->findChild<RegisterPractice *>();
    QVERIFY(practice);
    // The first press starts the run, so the code changes behind a window that is already
    // decoding.
    practice::press(w);
    QVERIFY(practice->asking());

    // From here the run no longer belongs to the session's exercise, which the next check
    // confirms; the step button must stay on all the same.
    windows.session().pickT(2);
    QVERIFY(!windows.session().decoderRunIsCurrent());
    QVERIFY(gui::button(w, DecoderControls::step)->isEnabled());
    int asked = 0;
    for (int press = 0; press < 6; ++press) {
        // The expected answer comes from the window's own engine, taken before the press: a
        // question is due just when the engine has a next half-step to predict.
        const bool next = nextDecoderPrediction(w->engine()).has_value();
        QVERIFY2(practice->asking() == next, qPrintable(QStringLiteral("press %1").arg(press)));
        asked += next ? 1 : 0;
        practice::press(w);
    }
    // Guards against an empty pass: had the engine offered no prediction at any press, the loop
    // would have agreed with a silent practice.
    QVERIFY(asked > 0);
}

void TestDecoderWindow::nextExerciseAfterTheEncoderCameBack_data()
{
    QTest::addColumn<QString>("next"); // the setup of the next exercise
    QTest::addColumn<bool>("even");
    QTest::addColumn<QString>("info");
    // The first row comes back to the encoder window already used, which must be reset; the second
    // adds a root, so the other variant's window is used and the first must stay hidden.
    QTest::newRow("the same window") << "m3 t1 info:0110 go" << false << "0110";
    QTest::newRow("the window of the other parity") << "m3 t1 root info:011 go" << true << "011";
}

void TestDecoderWindow::nextExerciseAfterTheEncoderCameBack()
{
    QFETCH(QString, next);
    QFETCH(bool, even);
    QFETCH(QString, info);
    gui::MessageBoxRecorder boxes; // the extra root's message
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    driver.run(QStringLiteral("m3 t1 info:1001 go"));
    EncoderWindow *firstEncoder = gui::encoderOf(windows, false);
    sendToDecoder(firstEncoder);
    DecoderWindow *firstDecoder = gui::decoderOf(windows, false);
    // The first exercise ends with an error on purpose, so that its verdict differs from the one
    // expected at the end.
    injectErrors(firstDecoder, windows, { 5 });
    runToEnd(firstDecoder);
    gui::click(gui::button(firstDecoder, DecoderControls::result));
    gui::click(gui::button(firstDecoder, DecoderControls::toEncoder));
    // Finishing from the result window while the encoder is back on screen is the order under
    // test: the encoder has to disappear as well.
    gui::click(gui::button(&windows.resultWindow(), ResultControls::finish));
    QVERIFY(windows.mainWindow().isVisible());
    QVERIFY(!firstEncoder->isVisible());

    driver.run(QStringLiteral("launch ") + next);
    EncoderWindow *encoder = gui::encoderOf(windows, even);
    QVERIFY(encoder->isVisible());
    // In the odd row encoder and firstEncoder are the same window and it must be visible; in the
    // even row it must not be.
    QCOMPARE(firstEncoder->isVisible(), !even);
    QCOMPARE(gui::text(encoder, EncoderControls::info), info);
    // The output line still held the first run's symbols if the encoder was only shown again and
    // not restarted.
    QCOMPARE(gui::text(encoder, EncoderControls::line), QString());
    QCOMPARE(gui::button(encoder, EncoderControls::step)->isEnabled(), true);

    sendToDecoder(encoder);
    DecoderWindow *decoder = gui::decoderOf(windows, even);
    QVERIFY(decoder->isVisible());
    QVERIFY(!encoder->isVisible());
    const std::string sent = windows.session().exercise().sent;
    // The expected word is encoded here from the information symbols: 0110 with generator 1011
    // gives 0110001, and 011 with 11101 gives 0111010.
    QCOMPARE(sent, gf2::encode(info.toStdString(), windows.session().code().g));
    QCOMPARE(gui::text(decoder, DecoderControls::received), QString::fromStdString(sent));
    QCOMPARE(decoder->engine().receivedWord(), sent);
    QCOMPARE(statesOf(decoder), expectedStates(kReady));
    // No window of a kind stands beside the other, showing a run that is gone.
    QCOMPARE(gui::encoderOf(windows, !even)->isVisible(), false);
    QCOMPARE(gui::decoderOf(windows, !even)->isVisible(), false);
    runToEnd(decoder);
    // The verdict must speak for this exercise alone, not for the flipped symbol of the first one.
    gui::click(gui::button(decoder, DecoderControls::result));
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::verdict),
             QStringLiteral("Ошибки не было"));
}

// QTEST_MAIN supplies main with the application object that widgets need, and runs the slots in
// the order of their declaration.
QTEST_MAIN(TestDecoderWindow)
#include "tst_decoder_window.moc"
#include "support/session_setup.h"
