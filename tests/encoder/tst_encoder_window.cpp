// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "decoder/decoder_window.h"
#include "encoder/encoder_window.h"
#include "oracle/gf2.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "app/program_windows.h"
#include "support/circuit_windows.h"
#include "support/controls/encoder_controls.h"
#include "support/gui_support.h"
#include "support/session_setup.h"
#include "widgets/label.h"
#include "widgets/panel.h"

// The two encoder windows driven by their buttons, as a student runs them.
class TestEncoderWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the other slots, while init() and cleanup() run round every
    // data row, so two rows of run() share no windows and no session.
    void initTestCase();
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the slot named without that ending.
    // QFETCH finds a column by its name and type, so a renamed column has to change in both
    // places.
    void controls_data();
    void controls();
    void run_data();
    void run();
    void workedExample();
    void longCodeThenShort_data();
    void longCodeThenShort();
    void repeat();
    void decoder_data();
    void decoder();
    void leavingTheWindow();
    void minimisedWhenTheExerciseEnds();
    void rejectedInput();
    void noInformationSymbols();

private:
    // Made anew by init() and dropped by cleanup(), so window and control pointers taken from it
    // in a test must not outlive that data row.
    std::unique_ptr<ProgramWindows> m_windows;
};

namespace {

// Places count from 1. With nk the degree of the generator, cell j stands at 2*j+2, the switch at
// 2*nk+1 and the output at 2*nk+2. A place with no picture gives -1.
int tileAt(QWidget *window, int p)
{
    return gui::imagePlace(window, p).tile();
}

// Tile numbers are compared as plain ints because an empty place is reported as -1, which is no
// enumerator.
constexpr int tileIndex(CircuitTile tile)
{
    return static_cast<int>(tile);
}

// "1 0 1" → the enabled states of Шаг, Остаток, Декодер, Повторить.
QString enabledButtons(QWidget *window)
{
    // One digit a button, in the order of the loop: "1000" while information symbols remain,
    // "0100" while the remainder is pushed out, "0011" when the run is finished and "0000" when
    // the input was refused.
    QString states;
    for (const char *name : { EncoderControls::step, EncoderControls::pushRemainder,
                              EncoderControls::toDecoder, EncoderControls::repeat })
        states += gui::button(window, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Stage j of the register holding `remainder`, shifted `pushed` times towards
// the output.
int stageAfterPushes(const gf2::Poly &remainder, int j, int pushed)
{
    // A push moves each symbol one stage up and lets a 0 in at stage 0. With the remainder 0 1 1
    // and one push, stage 2 reads index 1 and gets 1, stage 1 reads index 0 and gets 0, and stage
    // 0 would read index -1, which counts as 0: 0 0 1.
    const int from = j - pushed;
    // The upper bound matters as well as the lower one: a coefficient the polynomial does not
    // store reads as 0 instead of running past its end.
    return from >= 0 && from < int(remainder.size()) ? remainder[from] : 0;
}

// The length has to be k = 2^m - 1 - nk: 63 - 18 = 45 symbols for the generator of degree 18.
const std::string kInfo45 = "101100111000101011110010011010001110110100101";
// The code with the extra root has a generator of degree 19, which leaves 63 - 19 = 44 symbols.
const std::string kInfo44 = "01101001110010110001111010100110010111000110";

} // namespace

void TestEncoderWindow::initTestCase()
{
    // This has to come before the first window is made, since run() measures the word in the font
    // that the window uses, to the pixel.
    gui::useApplicationLook();
}

void TestEncoderWindow::init()
{
    // A fresh set for every data row, so that a code, a half-finished run or a moved window cannot
    // leak from one row into the next.
    m_windows = std::make_unique<ProgramWindows>();
}

void TestEncoderWindow::cleanup()
{
    // Qt Test calls cleanup() after a failed row too, so the windows go away even when a QCOMPARE
    // left the test early.
    m_windows.reset();
}

// Every control of the window table: name, place, caption and hint.
void TestEncoderWindow::controls_data()
{
    QTest::addColumn<bool>("even");
    QTest::newRow("TForm8") << false;
    QTest::newRow("TForm8a") << true;
}

void TestEncoderWindow::controls()
{
    // The two windows share one class and differ in object name, width, a few positions and the
    // number of places, so one flag picks every expected value that differs.
    QFETCH(bool, even);
    EncoderWindow *window = gui::encoderOf(*m_windows, even);
    QCOMPARE(window->objectName(), QLatin1String(even ? "TForm8a" : "TForm8"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Кодер циклического кода"));
    QCOMPARE(window->size(), QSize(even ? 640 : 620, 367));
    // The frame must offer no system buttons, as the window draws its own minimise and close
    // buttons, which stand in the table below.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));

    // An empty text means that the caption is not compared; an empty hint is compared and demands
    // that the control has no tool tip.
    struct Control
    {
        const char *name;
        QRect geometry;
        QString text;
        QString hint;
    };
    const int st3 = even ? 125 : 116;
    // The minimise button's left edge; the close button follows 25 pixels on. In the narrow window
    // they cover 560 to 610 of 620 pixels, in the wide one 584 to 634 of 640.
    const int bb1 = even ? 584 : 560;
    const Control table[] = {
        { EncoderControls::caption, { 0, 5, 550, 25 }, QStringLiteral("Функциональная схема"), {} },
        { EncoderControls::minimise, { bb1, 5, 25, 25 }, {}, QStringLiteral("Свернуть") },
        { EncoderControls::close, { bb1 + 25, 5, 25, 25 }, {}, QStringLiteral("Закрыть") },
        { EncoderControls::generatorCaption,
          { 8, 40, 58, 17 },
          QStringLiteral("g(x)"),
          QStringLiteral("Генераторный многочлен") },
        { EncoderControls::generator, { 72, 40, st3, 17 }, {}, QStringLiteral("Генератоный многочлен") },
        { EncoderControls::degreeCaption,
          { 8, 64, 58, 17 },
          QStringLiteral("n-k"),
          QStringLiteral("Степень генераторного многочлена") },
        { EncoderControls::degree,
          { 72, 64, 41, 17 },
          {},
          QStringLiteral("Степень генераторного многочлена g(x)") },
        { EncoderControls::wordCaption,
          { 200, 40, 417, 13 },
          QStringLiteral("Информационные символы (поступают на вход) "),
          {} },
        { EncoderControls::pointer,
          { 287, 75, 8, 13 },
          QStringLiteral("^"),
          QStringLiteral("Указатель текущего информационного символа") },
        { EncoderControls::lineCaption,
          { 168, 300, 449, 21 },
          QStringLiteral("Символы избыточной последовательности"),
          {} },
        { EncoderControls::line, { 168, 320, 449, 17 }, {}, {} },
        { EncoderControls::help,
          { 10, 312, 140, 25 },
          QStringLiteral("Помощь"),
          QStringLiteral("Описание работы с программой") },
        { EncoderControls::step,
          { 10, 340, 140, 25 },
          QStringLiteral("Шаг >>"),
          QStringLiteral("Пошаговое выполнение работы кодера") },
        { EncoderControls::pushRemainder,
          { 165, 340, 140, 25 },
          QStringLiteral("Остаток >>"),
          QStringLiteral("Выталкивание остатка (содержимого ячеек) в линию связи") },
        { EncoderControls::toDecoder,
          { 320, 340, 140, 25 },
          QStringLiteral("Декодер"),
          QStringLiteral("Переключиться на работу декодера циклических кодов") },
        { EncoderControls::repeat,
          { 475, 340, 140, 25 },
          QStringLiteral("Повторить"),
          QStringLiteral("Повторить работу кодера") },
    };
    for (const Control &c : table) {
        QWidget *widget = gui::control(window, c.name);
        // This must stay ahead of the geometry check, which uses the pointer; the name in the
        // message tells which row is at fault.
        QVERIFY2(widget, c.name);
        QCOMPARE(widget->geometry(), c.geometry);
        QCOMPARE(widget->toolTip(), c.hint);
        if (!c.text.isEmpty()) {
            // A row with a text must name a QLabel or a QPushButton: when the control is not a
            // label, it is read as a push button without a further check.
            const auto *label = qobject_cast<QLabel *>(widget);
            const auto *pushButton = qobject_cast<QPushButton *>(widget);
            QCOMPARE(label ? label->text() : pushButton->text(), c.text);
        }
    }
    QVERIFY(gui::control<QLabel>(window, EncoderControls::pointer)->font().bold());
    // Just the position is fixed here, since the width grows with the word. The first symbol spans
    // 288 to 294, so its centre, 291, is also the centre of the 8-pixel pointer at 287.
    QCOMPARE(gui::control(window, EncoderControls::info)->pos(), QPoint(288, 60));
    for (const char *name : { EncoderControls::input, EncoderControls::output }) {
        auto *box = gui::control<Panel>(window, name);
        QCOMPARE(box->size(), QSize(20, 20));
        QCOMPARE(box->outerBevel(), Panel::Bevel::Lowered);
        QCOMPARE(box->innerBevel(), Panel::Bevel::Lowered);
    }
    for (const char *name : { EncoderControls::breakA, EncoderControls::breakB, EncoderControls::breakC,
                              EncoderControls::joinA, EncoderControls::joinB, EncoderControls::joinC })
        QVERIFY2(gui::control<Label>(window, name)->autoSize(), name);

    // Two places a cell plus the switch and the output: 2*18 + 2 = 38 for the longest generator of
    // the first window and 2*19 + 2 = 40 for that of the second.
    const int places = even ? 40 : 38;
    QCOMPARE(gui::circuitView(window)->placeCount(), places);
    for (int p = 1; p <= places; ++p) {
        QVERIFY(gui::imagePlace(window, p));
        QCOMPARE(gui::imagePlace(window, p).size(), QSize(30, 100));
    }
}

// A whole run: after every press the buttons, boxes, pointer, switch, cells and
// the line text against the mathematics of the code.
void TestEncoderWindow::run_data()
{
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QPoint>("inputBox");
    QTest::addColumn<QPoint>("outputBox");

    // The box positions follow from the strip. Here nk = 2 gives 6 tiles, 180 pixels, centred in
    // 620 from x = 220; the input box stands 25 pixels to the left of that, at 195, and the output
    // box 5 pixels past the right end, at 405.
    QTest::newRow("m=2, 1") << false << 2 << 1 << "111"
                            << "1" << QPoint(195, 170) << QPoint(405, 90);
    // The zero word keeps the register at zero throughout, yet the boxes must show "0" and not
    // stay empty.
    QTest::newRow("m=2, 0") << false << 2 << 1 << "111"
                            << "0" << QPoint(195, 170) << QPoint(405, 90);
    QTest::newRow("m=3, 1001") << false << 3 << 1 << "1011"
                               << "1001" << QPoint(165, 170) << QPoint(435, 90);
    QTest::newRow("m=3 extra root, 101") << true << 3 << 1 << "11101"
                                         << "101" << QPoint(145, 170) << QPoint(475, 90);
    // With 38 tiles of 30 pixels the strip is wider than the window. The output box lies at y =
    // 190, one tile height of 100 below its place for the short codes.
    QTest::newRow("m=6 t=3") << false << 6 << 3 << "1111000001011001111"
                             << QString::fromStdString(kInfo45) << QPoint(15, 170)
                             << QPoint(585, 190);
    QTest::newRow("m=6 t=3 extra root")
            << true << 6 << 3 << "10001000011101010001" << QString::fromStdString(kInfo44)
            << QPoint(0, 170) << QPoint(620, 190);
}

void TestEncoderWindow::run()
{
    QFETCH(bool, even);
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(QString, g);
    QFETCH(QString, info);
    QFETCH(QPoint, inputBox);
    QFETCH(QPoint, outputBox);

    const std::string gBits = g.toStdString();
    const std::string infoBits = info.toStdString();
    // The code and the word go into the session before the window is opened. The leftover count is
    // also read before that, so the check ahead of the first press can show that opening left it
    // alone.
    gui::setCode(m_windows->session(), catalogueCode(m, t, even), infoBits);
    // Whatever an earlier run left in the count stays until the first clock.
    const int leftOver = m_windows->session().encoder().remainderLeft();
    EncoderWindow *window = gui::openedEncoder(*m_windows, even);

    const int k = info.size();
    // The generator is written with nk + 1 coefficients, highest power first: "1011" is x^3 + x +
    // 1 and gives 3 check symbols.
    const int nk = g.size() - 1;
    const std::string codeWord = gf2::encode(infoBits, gBits);
    // A guard on the data row itself: a word of the wrong length for its generator stops the row
    // here instead of failing later in the middle of the presses.
    QCOMPARE(int(codeWord.size()), (1 << m) - 1);
    const gf2::Poly generator = gf2::fromBits(gBits);

    auto *button1 = gui::button(window, EncoderControls::step);
    auto *button2 = gui::button(window, EncoderControls::pushRemainder);
    auto *vh = gui::control<Panel>(window, EncoderControls::input);
    auto *vyh = gui::control<Panel>(window, EncoderControls::output);
    auto *panel1 = gui::control<Panel>(window, EncoderControls::line);
    auto *pointer = gui::control<QLabel>(window, EncoderControls::pointer);
    auto *word = gui::control<QLabel>(window, EncoderControls::info);
    QCOMPARE(word->text(), info);
    // The pointer steps 6 pixels a symbol, so every symbol of the word must
    // stand 6 pixels after the one before it, however long the word.
    QCOMPARE(word->width(), 6 * info.size());
    // The advance of the symbols before the last one is where the last one starts. A word of one
    // symbol measures an empty string and expects 0.
    QCOMPARE(QFontMetricsF(word->font()).horizontalAdvance(info.left(info.size() - 1)),
             6.0 * (info.size() - 1));
    QCOMPARE(gui::control<QLabel>(window, EncoderControls::generator)->text(), g);
    QCOMPARE(gui::control<QLabel>(window, EncoderControls::degree)->text(), QString::number(nk));

    // What the window must show after `clocks` clocks, `pushes` remainder
    // pushes, and an input half shown or not.
    const auto check = [&](int press, int clocks, int pushes, bool inputHalf) {
        // A failed QCOMPARE or QVERIFY2 returns from this lambda and not from run(), so the
        // presses go on after a failure; the press number in the messages helps to find the first
        // one.
        const QString where = QStringLiteral("after press %1").arg(press);
        // The phase changes with the last clock and not with the first push: as soon as clocks
        // reaches k, the step button goes off, the remainder button comes on and the switch turns
        // to the line.
        const bool infoPhase = clocks < k;
        const bool finished = pushes == nk;
        QVERIFY2(enabledButtons(window)
                         == QString(infoPhase          ? "1000"
                                            : finished ? "0011"
                                                       : "0100"),
                 qPrintable(where + ": buttons " + enabledButtons(window)));
        // The boxes stay put for the whole run; just their text changes.
        QCOMPARE(vh->pos(), inputBox);
        QCOMPARE(vyh->pos(), outputBox);

        // The order of the cases matters. The input half empties the output box, and pushes are
        // looked at before clocks because clocks stays at k while the remainder goes out. For
        // 1001110 with k = 4, the first push shows codeWord[4], which is 1.
        QString input;
        QString output;
        if (inputHalf)
            input = QString(QChar(infoBits[clocks]));
        else if (pushes > 0)
            output = QString(QChar(codeWord[k + pushes - 1]));
        else if (clocks > 0)
            output = QString(QChar(infoBits[clocks - 1]));
        QVERIFY2(vh->text() == input, qPrintable(where + ": input box " + vh->text()));
        QVERIFY2(vyh->text() == output, qPrintable(where + ": output box " + vyh->text()));
        QCOMPARE(vh->accessibleName(),
                 input.isEmpty() ? QStringLiteral("вход схемы") : "вход схемы: " + input);

        // During the input half the symbol in the input box is not yet in the line: it is added by
        // the second press, together with the clock.
        QCOMPARE(panel1->text(), QString::fromStdString(codeWord.substr(0, clocks + pushes)));

        const bool pointerShown = press > 0;
        QCOMPARE(pointer->isVisible(), pointerShown);
        // The pointer moves on with the input half and stays on that symbol after its clock. At
        // press 3 one clock is done, so it points at symbol 1, x = 293; at press 4 two are done
        // and 2 - 1 is again 1. The lower bound of 0 covers the state before the first press.
        const int pointed = inputHalf ? clocks : std::max(clocks - 1, 0);
        QCOMPARE(pointer->pos(), QPoint(287 + 6 * pointed, 75));

        // The open switch belongs to the state before the first press. The first press closes it
        // to the feedback, even though nothing has been clocked yet.
        const CircuitTile switchTile = press == 0 ? CircuitTile::SwitchOpen
                : infoPhase                       ? CircuitTile::SwitchToFeedback
                                                  : CircuitTile::SwitchToLine;
        QVERIFY2(tileAt(window, 2 * nk + 1) == tileIndex(switchTile), qPrintable(where + ": switch"));

        // The register holds the remainder of the information clocked in so
        // far, times x^nk, divided by g; the pushes shift it towards the output.
        const gf2::Poly remainder = gf2::remainder(
                gf2::multiply(gf2::fromBits(infoBits.substr(0, clocks)), gf2::monomial(nk)), generator);
        for (int j = 0; j < nk; ++j) {
            const int stage = stageAfterPushes(remainder, j, pushes);
            // The cells take the even places, with an adder, a link or the start tile between
            // them; stage 0 is at place 2.
            const gui::TilePlace cell = gui::imagePlace(window, 2 * j + 2);
            QVERIFY2(cell.tile() == tileIndex(stage ? CircuitTile::CellOne : CircuitTile::CellZero),
                     qPrintable(where + QStringLiteral(": stage %1").arg(j)));
            QCOMPARE(cell.accessibleName(), QStringLiteral("ячейка %1: %2").arg(j).arg(stage));
        }
        // At press 1 the first symbol is merely shown, so the count is not yet this run's and is
        // left out of the check.
        if (press > 0 && (clocks > 0 || pushes > 0))
            QCOMPARE(window->engine().remainderLeft(), nk - pushes);
    };

    check(0, 0, 0, false);
    QCOMPARE(window->engine().remainderLeft(), leftOver);
    int press = 0;
    // Each information symbol takes two presses, one to show it at the input and one to clock it
    // in. The clock count passed to the check rises with the second.
    for (int clocks = 0; clocks < k; ++clocks) {
        gui::click(button1);
        check(++press, clocks, 0, true);
        gui::click(button1);
        check(++press, clocks + 1, 0, false);
    }
    // One press pushes out one symbol, so the longest row takes 2 * 45 + 18 = 108 presses in all.
    for (int pushes = 1; pushes <= nk; ++pushes) {
        gui::click(button2);
        check(++press, k, pushes, false);
    }
    QCOMPARE(panel1->text(), QString::fromStdString(codeWord));
    // A second test of the word by another road: a word belongs to the cyclic code exactly when
    // the generator divides it, whatever way it was built.
    QVERIFY(gf2::divides(generator, gf2::fromBits(codeWord)));

    // A finished run takes no more presses.
    gui::click(button1);
    gui::click(button2);
    QCOMPARE(panel1->text(), QString::fromStdString(codeWord));
}

// The worked example press by press: g = 1011, information 1001.
void TestEncoderWindow::workedExample()
{
    EncoderWindow *window = gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1001");

    // One press and what the window must show after it.
    struct Row
    {
        const char *button;
        const char *input;
        const char *output;
        // Stage 0 comes first, the stage next to the output last.
        int stages[3];
        const char *line;
        // The index of the symbol pointed at, not a pixel: index 3 means x = 287 + 18 = 305.
        int pointer;
    };
    // A clock adds the input to stage 2 and feeds the sum into stage 0 and, as g1 = 1, into the
    // adder before stage 1. For the third symbol, 0, the stages 0 1 1 give a sum of 1, so they
    // become 1, 0 + 1 = 1 and the old stage 1, which is 1. A push sends out stage 2 and feeds in
    // 0.
    const Row table[] = {
        { EncoderControls::step, "1", "", { 0, 0, 0 }, "", 0 },
        { EncoderControls::step, "", "1", { 1, 1, 0 }, "1", 0 },
        { EncoderControls::step, "0", "", { 1, 1, 0 }, "1", 1 },
        { EncoderControls::step, "", "0", { 0, 1, 1 }, "10", 1 },
        { EncoderControls::step, "0", "", { 0, 1, 1 }, "10", 2 },
        { EncoderControls::step, "", "0", { 1, 1, 1 }, "100", 2 },
        { EncoderControls::step, "1", "", { 1, 1, 1 }, "100", 3 },
        { EncoderControls::step, "", "1", { 0, 1, 1 }, "1001", 3 },
        { EncoderControls::pushRemainder, "", "1", { 0, 0, 1 }, "10011", 3 },
        { EncoderControls::pushRemainder, "", "1", { 0, 0, 0 }, "100111", 3 },
        { EncoderControls::pushRemainder, "", "0", { 0, 0, 0 }, "1001110", 3 },
    };
    // The circuit: a, cell, c (g1 = 1), cell, b (g2 = 0), cell, switch, i.
    const CircuitTile strip[] = { CircuitTile::Start,      CircuitTile::CellZero,
                                  CircuitTile::Adder,      CircuitTile::CellZero,
                                  CircuitTile::Link,       CircuitTile::CellZero,
                                  CircuitTile::SwitchOpen, CircuitTile::Output };
    for (int p = 1; p <= 8; ++p) {
        QCOMPARE(tileAt(window, p), tileIndex(strip[p - 1]));
        // Eight tiles make 240 pixels, and (620 - 240) / 2 = 190 is where the centred strip
        // begins.
        QCOMPARE(gui::imagePlace(window, p).pos(), QPoint(190 + 30 * (p - 1), 90));
        QVERIFY(gui::imagePlace(window, p).isVisible());
    }
    QCOMPARE(gui::imagePlace(window, 3).accessibleName(), QStringLiteral("сумматор"));
    QCOMPARE(gui::imagePlace(window, 7).accessibleName(),
             QStringLiteral("входной сумматор, ключ: разомкнут"));

    for (const Row &row : table) {
        gui::click(gui::button(window, row.button));
        QCOMPARE(gui::control<QLabel>(window, EncoderControls::input)->text(),
                 QString::fromLatin1(row.input));
        QCOMPARE(gui::control<QLabel>(window, EncoderControls::output)->text(),
                 QString::fromLatin1(row.output));
        for (int j = 0; j < 3; ++j)
            QCOMPARE(tileAt(window, 2 * j + 2),
                     tileIndex(row.stages[j] ? CircuitTile::CellOne : CircuitTile::CellZero));
        QCOMPARE(gui::control<QLabel>(window, EncoderControls::line)->text(),
                 QString::fromLatin1(row.line));
        QCOMPARE(gui::control(window, EncoderControls::pointer)->x(), 287 + 6 * row.pointer);
    }
    // The spoken name has to follow the switch: it was open before the first press and is now at
    // the line.
    QCOMPARE(gui::imagePlace(window, 7).accessibleName(),
             QStringLiteral("входной сумматор, ключ: линия"));
}

// A window shown for a long code and then for a short one keeps nothing of the
// long circuit.
void TestEncoderWindow::longCodeThenShort_data()
{
    QTest::addColumn<bool>("even");
    // These degrees fill the windows' places to the last one, 38 and 40, so the short code that
    // follows has the most to clear away.
    QTest::newRow("TForm8: nk 18, then 2") << false;
    QTest::newRow("TForm8a: nk 19, then 4") << true;
}

void TestEncoderWindow::longCodeThenShort()
{
    QFETCH(bool, even);
    EncoderWindow *window =
            gui::openEncoder(*m_windows, catalogueCode(6, 3, even), even ? kInfo44 : kInfo45);
    // Seven presses are three whole clocks and the input half of the fourth, so the window is left
    // with a filled input box, a visible pointer, a started line and a register in use, which the
    // next opening has to reset.
    for (int i = 0; i < 7; ++i)
        gui::click(gui::button(window, EncoderControls::step));
    // The join label carries text for the long circuit, so finding it empty later on means
    // something.
    QCOMPARE(gui::control<QLabel>(window, EncoderControls::joinA)->text(), QStringLiteral("1"));
    QCOMPARE(gui::control(window, EncoderControls::joinA)->x(), 1);
    gui::click(gui::button(window, EncoderControls::close));
    QVERIFY(!window->isVisible());

    // The pointer taken before is still used below, as the set of windows shows the same encoder
    // window again for the new code.
    gui::openEncoder(*m_windows, even ? catalogueCode("m3 t1 +1") : catalogueCode("m2 t1"),
                     even ? "110" : "1");

    // Used places are 2*nk + 2: 10 for nk = 4 and 6 for nk = 2. The strip starts at (640 - 300) /
    // 2 = 170 or (620 - 180) / 2 = 220.
    const int used = even ? 10 : 6;
    const int places = even ? 40 : 38;
    const int left = even ? 170 : 220;
    for (int p = 1; p <= places; ++p) {
        const gui::TilePlace image = gui::imagePlace(window, p);
        if (p <= used) {
            QCOMPARE(image.pos(), QPoint(left + 30 * (p - 1), 90));
            QVERIFY(image.isVisible());
            QVERIFY(image.tile() >= 0);
        } else {
            // Hiding a place is not enough: its tile number and its spoken name must be gone too.
            QVERIFY2(!image.isVisible(), qPrintable(QStringLiteral("place %1").arg(p)));
            QCOMPARE(image.tile(), -1);
            QVERIFY(image.accessibleName().isEmpty());
        }
    }
    for (int j = 0; j < (even ? 4 : 2); ++j)
        QCOMPARE(tileAt(window, 2 * j + 2), tileIndex(CircuitTile::CellZero));
    for (const char *name : { EncoderControls::breakA, EncoderControls::breakB, EncoderControls::breakC,
                              EncoderControls::joinA, EncoderControls::joinB, EncoderControls::joinC })
        QVERIFY2(gui::control<QLabel>(window, name)->text().isEmpty(), name);
    // The labels must return to their own x even though they are empty; the long circuit had moved
    // joinA to 1.
    for (const char *name : { EncoderControls::joinA, EncoderControls::joinB, EncoderControls::joinC })
        QCOMPARE(gui::control(window, name)->x(), even ? 10 : 25);
    QCOMPARE(gui::control(window, EncoderControls::input)->pos(),
             even ? QPoint(145, 170) : QPoint(195, 170));
    QCOMPARE(gui::control(window, EncoderControls::output)->pos(),
             even ? QPoint(475, 90) : QPoint(405, 90));
    QVERIFY(gui::control<QLabel>(window, EncoderControls::input)->text().isEmpty());
    QVERIFY(gui::control<QLabel>(window, EncoderControls::output)->text().isEmpty());
    QVERIFY(gui::control<QLabel>(window, EncoderControls::line)->text().isEmpty());
    QVERIFY(!gui::control(window, EncoderControls::pointer)->isVisible());
    QCOMPARE(enabledButtons(window), QStringLiteral("1000"));
}

// "Повторить" starts the run afresh and the same presses give the same word.
void TestEncoderWindow::repeat()
{
    EncoderWindow *window = gui::openEncoder(*m_windows, catalogueCode("m3 t1 +1"), "101");

    const auto runToTheEnd = [&] {
        // Three information symbols at two presses each, then four pushes for the generator of
        // degree 4. The counts are tied to this code and to the word "101".
        for (int i = 0; i < 2 * 3; ++i)
            gui::click(gui::button(window, EncoderControls::step));
        for (int i = 0; i < 4; ++i)
            gui::click(gui::button(window, EncoderControls::pushRemainder));
        return gui::control<QLabel>(window, EncoderControls::line)->text();
    };
    // 101 times x^4, divided by 11101, leaves 0011, and these four symbols follow the information
    // in the line.
    QCOMPARE(runToTheEnd(), QStringLiteral("1010011"));
    gui::click(gui::button(window, EncoderControls::repeat));

    QVERIFY(window->isVisible());
    QCOMPARE(enabledButtons(window), QStringLiteral("1000"));
    QVERIFY(gui::control<QLabel>(window, EncoderControls::line)->text().isEmpty());
    QVERIFY(gui::control<QLabel>(window, EncoderControls::output)->text().isEmpty());
    QVERIFY(!gui::control(window, EncoderControls::pointer)->isVisible());
    // The hidden pointer must also be back at the first symbol, or it would come up in the wrong
    // place at the next first press.
    QCOMPARE(gui::control(window, EncoderControls::pointer)->x(), 287);
    QCOMPARE(gui::control<QLabel>(window, EncoderControls::info)->text(), QStringLiteral("101"));
    QCOMPARE(tileAt(window, 9), tileIndex(CircuitTile::SwitchOpen));
    for (int j = 0; j < 4; ++j)
        QCOMPARE(tileAt(window, 2 * j + 2), tileIndex(CircuitTile::CellZero));
    // A register or counter that kept something of the first run would show up here as a different
    // word.
    QCOMPARE(runToTheEnd(), QStringLiteral("1010011"));
}

// "Декодер" hands exactly the sent sequence to the decoder of the same parity,
// which opens where the encoder stood.
void TestEncoderWindow::decoder_data()
{
    QTest::addColumn<bool>("even");
    QTest::newRow("TForm8 to TForm9") << false;
    QTest::newRow("TForm8a to TForm9a") << true;
}

void TestEncoderWindow::decoder()
{
    QFETCH(bool, even);
    // Both words begin with 0, so the check that the sent sequence has n symbols would also notice
    // a dropped leading zero.
    EncoderWindow *window =
            gui::openEncoder(*m_windows, catalogueCode(3, 1, even), even ? "011" : "0110");
    // A desktop moves the window when it gets round to it (under Wine, two
    // tests at a time, after the settling).
    window->move(140, 90);
    QTRY_COMPARE(window->pos(), QPoint(140, 90));
    // The place is noted while the encoder is still on the screen, to compare with the decoder's
    // once the encoder is hidden.
    const QPoint where = window->pos();

    const int k = m_windows->session().code().k;
    // The run has to be finished first, because the decoder button is off until the last remainder
    // symbol is out.
    for (int i = 0; i < 2 * k; ++i)
        gui::click(gui::button(window, EncoderControls::step));
    for (int i = 0; i < m_windows->session().code().nk; ++i)
        gui::click(gui::button(window, EncoderControls::pushRemainder));
    // Read before the button is pressed, so that the sequence handed over is compared with what
    // the line really showed.
    const QString sent = gui::control<QLabel>(window, EncoderControls::line)->text();
    QCOMPARE(sent,
             QString::fromStdString(gf2::encode(m_windows->session().exercise().info,
                                                m_windows->session().code().g)));

    gui::click(gui::button(window, EncoderControls::toDecoder));
    QCOMPARE(QString::fromStdString(m_windows->session().exercise().sent), sent);
    QCOMPARE(int(m_windows->session().exercise().sent.size()), m_windows->session().code().n);
    QVERIFY(!window->isVisible());
    QWidget *decoder = even ? static_cast<QWidget *>(&m_windows->decoderWindow(Parity::Even))
                            : &m_windows->decoderWindow(Parity::Odd);
    // The decoder of the other parity must stay hidden, which catches a mix-up of the two windows.
    QWidget *other = even ? static_cast<QWidget *>(&m_windows->decoderWindow(Parity::Odd))
                          : &m_windows->decoderWindow(Parity::Even);
    QVERIFY(decoder->isVisible());
    QVERIFY(!other->isVisible());
    QCOMPARE(decoder->pos(), where);
}

// "Помощь", the two bitmap buttons and the system close.
void TestEncoderWindow::leavingTheWindow()
{
    EncoderWindow *window = gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1001");
    // One press leaves "1" in the input box as a mark by which the test can tell later whether the
    // run was kept or begun afresh.
    gui::click(gui::button(window, EncoderControls::step));

    gui::click(gui::button(window, EncoderControls::help));
    HelpWindow *help = &m_windows->helpWindow();
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowModality(), Qt::ApplicationModal);
    // An application-modal window blocks input to the others, so the help must be hidden before
    // the encoder's buttons are used again.
    help->hide();
    gui::settle();
    QVERIFY(window->isVisible());

    gui::click(gui::button(window, EncoderControls::minimise));
    QVERIFY(window->windowState() & Qt::WindowMinimized);
    window->showNormal();
    gui::settle();
    // Restored, the run goes on where it stood.
    QCOMPARE(gui::control<QLabel>(window, EncoderControls::input)->text(), QStringLiteral("1"));

    // Checked before closing, so that the main window's appearance afterwards can be put down to
    // the close button.
    QVERIFY(!m_windows->mainWindow().isVisible());
    gui::click(gui::button(window, EncoderControls::close));
    QVERIFY(!window->isVisible());
    QVERIFY(m_windows->mainWindow().isVisible());

    // Hidden again so that the last check of this test proves something: the system close must
    // bring the main window back by itself.
    m_windows->mainWindow().hide();
    gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1001");
    // Reopening, unlike restoring from minimised, starts a new run, so the mark of the first press
    // is gone.
    QVERIFY(gui::control<QLabel>(window, EncoderControls::input)->text().isEmpty());
    window->close();
    gui::settle();
    QVERIFY(!window->isVisible());
    QVERIFY(m_windows->mainWindow().isVisible());
}

// Minimised when the main window's activation ends the exercise, the window
// is opened in the next one as a window to work in.
void TestEncoderWindow::minimisedWhenTheExerciseEnds()
{
    EncoderWindow *window = gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1001");
    gui::click(gui::button(window, EncoderControls::minimise));
    QVERIFY(window->isMinimized());
    // Opening the main window ends the exercise and must hide the encoder although it is
    // minimised.
    m_windows->mainWindow().open(nullptr);
    gui::settle();
    QVERIFY(!window->isVisible());

    m_windows->mainWindow().hide();
    gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1001");
    QVERIFY(window->isVisible());
    // Qt keeps the minimised state of a hidden window, so it has to be cleared for the window to
    // come up ready for work.
    QVERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A generator the engine cannot take (never offered by the setup window) leaves
// an empty circuit, the reason in the line panel and no button to press.
void TestEncoderWindow::rejectedInput()
{
    prepareExercise(m_windows->session(), [](Exercise &exercise) {
        // The information is filled in, so that the empty generator is the reason for the refusal
        // and not a missing word.
        exercise.info = "1001";
        exercise.code.g.clear();
    });
    EncoderWindow *window = gui::openedEncoder(*m_windows, false);
    QCOMPARE(enabledButtons(window), QStringLiteral("0000"));
    QVERIFY(!gui::control<QLabel>(window, EncoderControls::line)->text().isEmpty());
    for (int p = 1; p <= 38; ++p)
        QVERIFY(!gui::imagePlace(window, p).isVisible());
    // The window is 367 pixels high, so a box at y = 500 lies below its lower edge, out of sight.
    QCOMPARE(gui::control(window, EncoderControls::input)->y(), 500);

    // A code of the other window does not fit this one's places.
    gui::click(gui::button(window, EncoderControls::close));
    m_windows->mainWindow().hide();
    // This generator has degree 19 and needs 2*19 + 2 = 40 places, while the window opened next
    // has 38. The input must be refused as a whole and not drawn in part.
    gui::setCode(m_windows->session(), catalogueCode("m6 t3 +1"), kInfo44);
    gui::openedEncoder(*m_windows, false);
    QCOMPARE(enabledButtons(window), QStringLiteral("0000"));
    QVERIFY(!gui::control<QLabel>(window, EncoderControls::line)->text().isEmpty());
}

// "Кодер" of a decoder window whose state was reset behind it and given a new
// code opens this window with no information symbols: the run starts in the
// remainder phase, and the drawing shows the switch at the line from the start.
void TestEncoderWindow::noInformationSymbols()
{
    // The word is empty although the code has k = 4; the phase follows the word, so there is
    // nothing to clock in and the step button stays off.
    gui::setCode(m_windows->session(), catalogueCode("m3 t1"), std::string());
    EncoderWindow *window = gui::openedEncoder(*m_windows, false);
    QCOMPARE(enabledButtons(window), QStringLiteral("0100"));
    // An ordinary run shows the open switch before its first press; here the switch is already at
    // the line. With nk = 3 it stands at place 7.
    QCOMPARE(tileAt(window, 2 * 3 + 1), tileIndex(CircuitTile::SwitchToLine));

    for (int i = 0; i < 3; ++i)
        gui::click(gui::button(window, EncoderControls::pushRemainder));
    // With nothing clocked in the register is zero, so the three pushes send three zeros, and the
    // run then ends like any other.
    QCOMPARE(gui::text(window, EncoderControls::line), QStringLiteral("000"));
    QCOMPARE(enabledButtons(window), QStringLiteral("0011"));
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so the output of moc has to be included here, after it.
QTEST_MAIN(TestEncoderWindow)
#include "tst_encoder_window.moc"
