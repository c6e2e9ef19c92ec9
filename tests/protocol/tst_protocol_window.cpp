// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <QMenu>
#include <QPrintDialog>
#include <QTimer>

#include "decoder/result_window.h"
#include "frame/record_wording.h"
#include "protocol/protocol_window.h"
#include "support/bit_words.h"
#include "support/code_setup_driver.h"
#include "support/circuit_windows.h"
#include "support/controls/circuit_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/result_controls.h"
#include "support/file_dialog_answer.h"
#include "support/gui_support.h"
#include "support/lab_exercise.h"

namespace {

using Circuit = ProtocolWindow::Circuit;

// The tables are found by object name, so these names are part of what the tests rely on.
// findChild gives nullptr for an unknown name, and the callers use the result without looking.
QTableWidget *clockTableOf(QWidget &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("ClockTable"));
}

QTableWidget *divisionTableOf(QWidget &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("DivisionTable"));
}

// The protocol of a circuit window, if it was built.
ProtocolWindow *protocolOf(ProgramWindows &windows, QWidget *circuit)
{
    // builtWindow is asked instead of an accessor that shows a window, so that looking for a
    // protocol does not bring one about. The cast relies on Windows::protocolRole giving a role
    // whose window is a ProtocolWindow; a protocol not built yet comes back as nullptr.
    for (WindowRole role : { WindowRole::OddEncoder, WindowRole::EvenEncoder,
                             WindowRole::OddDecoder, WindowRole::EvenDecoder })
        if (windows.builtWindow(role) == circuit)
            return static_cast<ProtocolWindow *>(windows.builtWindow(Windows::protocolRole(role)));
    // The widget is none of the four circuit windows.
    return nullptr;
}

// The student presses F7 in a circuit window; its protocol, if one was built.
ProtocolWindow *pressF7(ProgramWindows &windows, QWidget *circuit)
{
    // The key goes to the circuit window itself, and pending events are let through before the
    // look-up. The result may be nullptr, so a test that goes on to use it depends on F7 having
    // built the window.
    QTest::keyClick(circuit, Qt::Key_F7);
    gui::settle();
    return protocolOf(windows, circuit);
}

// Opens the circuit's protocol by F7 and goes on in the circuit window, which
// the student's next click activates: Windows draws the focus frame in the
// active window only.
bool openProtocolAndGoOn(ProgramWindows &windows, QWidget *circuit)
{
    const ProtocolWindow *protocol = pressF7(windows, circuit);
    if (!protocol || !protocol->isVisible())
        return false;
    circuit->activateWindow();
    return gui::becomesActive(circuit);
}

// Chooses the command `text` from the menu the right mouse button opens on
// the window, as a student would.
void chooseFromMenu(QWidget *window, const QString &text)
{
    // Queued before the right click is sent: a menu that runs its own event loop keeps sendEvent
    // below from returning until it closes, so only something already waiting in the queue can
    // choose from it.
    QTimer::singleShot(0, [text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            qWarning("no menu");
            return;
        }
        for (QAction *action : menu->actions())
            if (action->text() == text) {
                // The entry is made current and then taken with Return, so it is triggered through
                // the menu's own key handling and the menu closes as it would for a user. The text
                // must match exactly, down to the "…" at the end of some commands.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // An unknown command is only warned about here; the caller's own checks then fail. Closing
        // the menu matters, because an open one would hold the test in its loop.
        qWarning("no %s in the menu", qPrintable(text));
        menu->close();
    });
    // A right click on the window's empty ground, below the caption strip.
    const QPoint ground(window->width() - 4, 36);
    QContextMenuEvent event(QContextMenuEvent::Mouse, ground, window->mapToGlobal(ground));
    QApplication::sendEvent(window, &event);
    gui::settle();
}

// The exercise of the code, the word `info` and the flips (from 1), set up as
// the windows before the decoder leave it.
void setExercise(ProgramWindows &windows, const CatalogueCode &code, const std::string &info,
                 const std::vector<int> &flips)
{
    // The code and word must be set first: the flips are made in the exercise that prepareExercise
    // hands over. Position p changes character p - 1 of `sent`, so 1 is the first symbol.
    // Positions must lie between 1 and the word's length, and one listed twice cancels itself out.
    gui::setCode(windows.session(), code, info);
    prepareExercise(windows.session(), [&flips](Exercise &exercise) {
        for (int position : flips) {
            char &symbol = exercise.sent[position - 1];
            symbol = symbol == '1' ? '0' : '1';
        }
    });
}

// A cell of the clock table, as the record writes it: the key's position is
// abbreviated in the encoder's table, and its tool tip says it whole.
QString clockCell(QTableWidget *clocks, int row, int column, bool encoder)
{
    const QTableWidgetItem *item = clocks->item(row, column);
    return encoder && column == 3 && !item->text().isEmpty() ? item->toolTip() : item->text();
}

// Any background brush counts as a mark, whatever its colour. A missing item counts as not marked,
// so a wrong cell address fails the check instead of crashing it.
bool highlighted(const QTableWidgetItem *item)
{
    return item && item->background().style() != Qt::NoBrush;
}

// The row of the division whose first cell reads `label`; -1 if none.
int divisionRow(QTableWidget *table, const QString &label)
{
    // The first match wins. The labels are the visible Russian texts, so a changed wording shows
    // up as -1; QTableWidget::item gives nullptr for that row.
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 0)->text() == label)
            return r;
    return -1;
}

// The digits a division row shows from column `first` of the dividend on.
std::string digitsOf(QTableWidget *table, int row, int first, int count)
{
    // Column 0 of the table holds the row's label, so column c of the dividend is table column c +
    // 1. A cell without an item adds "?", while an item with empty text adds nothing; the result
    // can therefore be shorter than `count`.
    std::string digits;
    for (int c = first; c < first + count; ++c) {
        const QTableWidgetItem *item = table->item(row, c + 1);
        digits += item ? item->text().toStdString() : std::string("?");
    }
    return digits;
}

// What a window must show after any press: every clock of the run in its
// table, the last one marked; the step of the last clock marked in the
// division, its remainder the register's contents, and said so below.
// Returns what is wrong, or nothing.
QString faultAfterPress(ProtocolWindow &window, const std::vector<HalfStepRecord> &history,
                        const std::vector<int> &stages, const LongDivision &division, bool encoder)
{
    QTableWidget *clocks = clockTableOf(window);
    const std::vector<ClockRow> rows = clockTable(history);
    if (clocks->rowCount() != int(rows.size()))
        return QStringLiteral("%1 rows for %2 clocks").arg(clocks->rowCount()).arg(rows.size());
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::vector<std::string> cells = clockTableCells(rows[r], encoder, recordWording());
        for (int c = 0; c < int(cells.size()); ++c)
            if (const QString shown = clockCell(clocks, r, c, encoder); shown.toStdString() != cells[c])
                return QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(shown);
        if (highlighted(clocks->item(r, 0)) != (r + 1 == int(rows.size())))
            return QStringLiteral("row %1 marked wrongly").arg(r);
    }

    int clock = 0;
    for (const HalfStepRecord &record : history)
        if (record.kind != HalfStepRecord::Kind::Input)
            clock = record.clock;
    const QString meeting = window.findChild<QLabel *>(QStringLiteral("Meeting"))->text();
    const DivisionStep *step = division.stepAtClock(clock);
    if (!step)
        return meeting.contains(QStringLiteral("равен содержимому"))
                ? QStringLiteral("a meeting said at clock %1, where no step is").arg(clock)
                : QString();
    const std::string reg = registerPolynomial(stages);
    QTableWidget *table = divisionTableOf(window);
    const int row = divisionRow(table, QStringLiteral("Остаток %1").arg(step->column + 1));
    if (row < 0)
        return QStringLiteral("no remainder of step %1").arg(step->column + 1);
    const std::string shown = digitsOf(table, row, step->column + 1, int(reg.size()));
    if (shown != reg)
        return QStringLiteral("remainder %1, register %2").arg(shown.c_str(), reg.c_str());
    if (!highlighted(table->item(row, step->column + 2)))
        return QStringLiteral("the remainder of the current step is not marked");
    // Its last digit, which a narrow table shows scrolled past the labels, as
    // under Windows' wider cells.
    const QTableWidgetItem *lastDigit = table->item(row, step->column + 1 + int(reg.size()));
    if (!lastDigit || !table->viewport()->rect().contains(table->visualItemRect(lastDigit).center()))
        return QStringLiteral("the remainder of the current step is scrolled out of sight");
    if (!meeting.contains(QStringLiteral("остаток %1 равен содержимому ячеек").arg(reg.c_str())))
        return QStringLiteral("the meeting is not said: ") + meeting;
    return {};
}

// The protocol as a student reads it: each cell of both tables, marked or
// not, and the sentence under the division.
QStringList shownProtocol(ProtocolWindow &window)
{
    QStringList shown;
    for (QTableWidget *table : { clockTableOf(window), divisionTableOf(window) })
        for (int r = 0; r < table->rowCount(); ++r) {
            QString row;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                row += (item ? item->text() : QStringLiteral("-")) + (highlighted(item) ? "* " : " ");
            }
            shown << row;
        }
    shown << window.findChild<QLabel *>(QStringLiteral("Meeting"))->text();
    return shown;
}

} // namespace

class TestProtocolWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so every window is laid out and drawn with
    // the application's look.
    void initTestCase() { gui::useApplicationLook(); }

    void followsEveryPress_data();
    void followsEveryPress();
    void stepBackDropsTheRowsTakenBack_data();
    void stepBackDropsTheRowsTakenBack();
    void openedByMouseAndKey_data();
    void openedByMouseAndKey();
    void repeatEmptiesIt();
    void leavesWithItsCircuit();
    void termsAtTheStudentsChoice();
    void everyCellHasAName();
    void circuitWindowUnchanged();
    void runOfACodeLeftBehind_data();
    void runOfACodeLeftBehind();
    void recordFromTheResultWindow_data();
    void recordFromTheResultWindow();
    void printDialog_data();
    void printDialog();
};

void TestProtocolWindow::followsEveryPress_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("code");

    // Codes with and without "+1" are both listed, because the test picks the odd or the even
    // window by the code's `even` flag. Four codes with two circuits each make eight rows.
    for (const char *code : { "m3 t1", "m4 t2 +1", "m6 t3", "m6 t3 +1" }) {
        QTest::addRow("encoder, %s", code) << true << code;
        QTest::addRow("decoder, %s", code) << false << code;
    }
}

// Both variants of both circuits, every press of "Шаг >>" and "Остаток >>":
// the protocol opened by F7 before the first press follows the run.
void TestProtocolWindow::followsEveryPress()
{
    QFETCH(bool, encoder);
    QFETCH(QString, code);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    const std::string info = std::string(c.k() - 1, '0') + "1";

    ProgramWindows windows;
    setExercise(windows, c, info, encoder ? std::vector<int>{} : std::vector<int>{ 1, c.n() });
    Form *circuit = encoder ? static_cast<Form *>(gui::openedEncoder(windows, c.even))
                            : gui::openedDecoder(windows, c.even);
    QVERIFY(gui::becomesActive(circuit));
    ProtocolWindow *protocol = pressF7(windows, circuit);
    QVERIFY(protocol && protocol->isVisible());
    QVERIFY(!protocol->isModal());
    QVERIFY(!protocol->frameGeometry().intersects(circuit->frameGeometry())
            || protocol->screen()->availableGeometry().width()
                    < circuit->frameGeometry().width() + protocol->frameGeometry().width());
    QCOMPARE(clockTableOf(*protocol)->rowCount(), 0);

    const int nk = c.nk();
    if (encoder) {
        auto *window = static_cast<EncoderWindow *>(circuit);
        const LongDivision division = encoderDivision(info, c.g);
        for (int press = 0; press < 2 * c.k() + nk; ++press) {
            gui::click(circuit,
                       press < 2 * c.k() ? EncoderControls::step : EncoderControls::pushRemainder);
            const EncoderEngine &engine = window->engine();
            const std::vector<int> stages(engine.cells().begin(), engine.cells().begin() + nk);
            QCOMPARE(faultAfterPress(*protocol, engine.history(), stages, division, true), QString());
        }
    } else {
        auto *window = static_cast<DecoderWindow *>(circuit);
        const LongDivision division = decoderDivision(windows.session().exercise().sent, c.g);
        for (int press = 0; press < 2 * c.n(); ++press) {
            gui::click(circuit, DecoderControls::step);
            const DecoderEngine &engine = window->engine();
            const std::vector<int> stages(engine.cells().begin(), engine.cells().begin() + nk);
            QCOMPARE(faultAfterPress(*protocol, engine.history(), stages, division, false), QString());
        }
    }
}

void TestProtocolWindow::stepBackDropsTheRowsTakenBack_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("code");

    for (const char *code : { "m3 t1", "m4 t2 +1" }) {
        QTest::addRow("encoder, %s", code) << true << code;
        QTest::addRow("decoder, %s", code) << false << code;
    }
}

// Run to its end and taken back to its start, by Backspace and Ctrl+Z in turn
// and last by the command in the menu of the right button: at every press the
// protocol shows what it showed when the run first got there, the rows of the
// clocks taken back gone.
void TestProtocolWindow::stepBackDropsTheRowsTakenBack()
{
    QFETCH(bool, encoder);
    QFETCH(QString, code);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    const std::string info = std::string(c.k() - 1, '0') + "1";

    ProgramWindows windows;
    setExercise(windows, c, info, encoder ? std::vector<int>{} : std::vector<int>{ 2, c.n() });
    Form *circuit = encoder ? static_cast<Form *>(gui::openedEncoder(windows, c.even))
                            : gui::openedDecoder(windows, c.even);
    QVERIFY(gui::becomesActive(circuit));
    QVERIFY(openProtocolAndGoOn(windows, circuit));
    ProtocolWindow &protocol = *protocolOf(windows, circuit);
    const ExerciseSession &session = windows.session();
    const auto history = [&] {
        return encoder ? session.encoder().history() : session.decoder().history();
    };
    const auto stages = [&] {
        const auto &cells = encoder ? session.encoder().cells() : session.decoder().cells();
        return std::vector<int>(cells.begin(), cells.begin() + c.nk());
    };
    const LongDivision division = encoder ? encoderDivision(info, c.g)
                                          : decoderDivision(session.exercise().received, c.g);

    const int presses = encoder ? 2 * c.k() + c.nk() : 2 * c.n();
    std::vector<QStringList> shown{ shownProtocol(protocol) };
    for (int press = 0; press < presses; ++press) {
        const bool push = encoder && press >= 2 * c.k();
        gui::click(circuit, push ? EncoderControls::pushRemainder : CircuitControls::step);
        shown.push_back(shownProtocol(protocol));
    }
    for (int press = presses - 1; press >= 0; --press) {
        // The menu last: the headless platform leaves the closed menu the
        // active window, where a desktop gives activation back to the circuit.
        if (press == 0)
            chooseFromMenu(circuit, QStringLiteral("Шаг назад"));
        else if (press % 2 == 0)
            QTest::keyClick(circuit, Qt::Key_Backspace);
        else
            QTest::keyClick(circuit, Qt::Key_Z, Qt::ControlModifier);
        gui::settle();
        QCOMPARE(int(history().size()), press);
        QCOMPARE(faultAfterPress(protocol, history(), stages(), division, encoder), QString());
        QCOMPARE(shownProtocol(protocol), shown[static_cast<std::size_t>(press)]);
    }
    QCOMPARE(clockTableOf(protocol)->rowCount(), 0);
}

void TestProtocolWindow::openedByMouseAndKey_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("even");
    QTest::addColumn<bool>("byMouse");

    for (const bool encoder : { true, false })
        for (const bool even : { false, true })
            for (const bool byMouse : { false, true })
                QTest::addRow("%s %s, %s", encoder ? "encoder" : "decoder", even ? "even" : "odd",
                              byMouse ? "the menu" : "F7")
                        << encoder << even << byMouse;
}

// Each of the four circuit windows has its own protocol beside it, opened by
// the menu of the right button or by F7 and left by Escape, which gives the
// keyboard back to the circuit window.
void TestProtocolWindow::openedByMouseAndKey()
{
    QFETCH(bool, encoder);
    QFETCH(bool, even);
    QFETCH(bool, byMouse);
    ProgramWindows windows;
    const CatalogueCode &c = catalogueCode(3, 1, even);
    setExercise(windows, c, "1001", {});
    Form *circuit = encoder ? static_cast<Form *>(gui::openedEncoder(windows, even))
                            : gui::openedDecoder(windows, even);
    QVERIFY(gui::becomesActive(circuit));
    if (byMouse)
        chooseFromMenu(circuit, QStringLiteral("Протокол: такты и деление"));
    else
        QTest::keyClick(circuit, Qt::Key_F7);
    gui::settle();

    ProtocolWindow *protocol = protocolOf(windows, circuit);
    QVERIFY(protocol && protocol->isVisible());
    QCOMPARE(protocol->circuit(),
             encoder ? ProtocolWindow::Circuit::Encoder : ProtocolWindow::Circuit::Decoder);
    QCOMPARE(protocol->windowTitle(),
             encoder ? QStringLiteral("Протокол работы кодера")
                     : QStringLiteral("Протокол работы декодера"));
    for (WindowRole role : { WindowRole::OddEncoderProtocol, WindowRole::EvenEncoderProtocol,
                             WindowRole::OddDecoderProtocol, WindowRole::EvenDecoderProtocol })
        if (windows.builtWindow(role) != protocol)
            QVERIFY(!windows.builtWindow(role) || !windows.builtWindow(role)->isVisible());

    QVERIFY(gui::becomesActive(protocol));
    QTest::keyClick(protocol, Qt::Key_Escape);
    gui::settle();
    QVERIFY(!protocol->isVisible());
    QVERIFY(gui::becomesActive(circuit));
}

// "Повторить" starts the run again, and the protocol with it.
void TestProtocolWindow::repeatEmptiesIt()
{
    ProgramWindows windows;
    EncoderWindow *encoder = gui::openEncoder(windows, catalogueCode("m3 t1"), "1001");
    ProtocolWindow *protocol = pressF7(windows, encoder);
    for (int press = 0; press < 8; ++press)
        gui::click(encoder, EncoderControls::step);
    for (int press = 0; press < 3; ++press)
        gui::click(encoder, EncoderControls::pushRemainder);
    QCOMPARE(clockTableOf(*protocol)->rowCount(), 7);
    QCOMPARE(divisionTableOf(*protocol)->rowCount(), 2 + 3 * 4);

    gui::click(encoder, EncoderControls::repeat);
    QVERIFY(protocol->isVisible());
    QCOMPARE(clockTableOf(*protocol)->rowCount(), 0);
    QCOMPARE(divisionTableOf(*protocol)->rowCount(), 2);
    gui::click(encoder, EncoderControls::step);
    QCOMPARE(clockTableOf(*protocol)->rowCount(), 1);
}

// When the encoder hands over to the decoder, the decoder window closes, or
// the exercise ends, the protocol goes with its circuit window.
void TestProtocolWindow::leavesWithItsCircuit()
{
    ProgramWindows windows;
    EncoderWindow *encoder = gui::openEncoder(windows, catalogueCode("m3 t1"), "1001");
    ProtocolWindow *encoderProtocol = pressF7(windows, encoder);
    QVERIFY(encoderProtocol->isVisible());
    for (int press = 0; press < 8; ++press)
        gui::click(encoder, EncoderControls::step);
    for (int press = 0; press < 3; ++press)
        gui::click(encoder, EncoderControls::pushRemainder);
    gui::click(encoder, EncoderControls::toDecoder);
    QVERIFY(!encoder->isVisible());
    QVERIFY(!encoderProtocol->isVisible());

    DecoderWindow *decoder = gui::decoderOf(windows, false);
    QVERIFY(decoder->isVisible());
    ProtocolWindow *decoderProtocol = pressF7(windows, decoder);
    QVERIFY(decoderProtocol->isVisible());
    gui::click(decoder, DecoderControls::close);
    QVERIFY(!decoderProtocol->isVisible());

    // The exercise ends: its circuit windows close, and their protocols.
    decoder->show();
    QVERIFY(gui::becomesActive(decoder));
    decoderProtocol = pressF7(windows, decoder);
    QVERIFY(decoderProtocol->isVisible());
    windows.session().restart();
    gui::settle();
    QVERIFY(!decoder->isVisible());
    QVERIFY(!decoderProtocol->isVisible());
}

// The division in terms: each 1 is the term of its column's power, a zero
// remainder reads 0; Alt+М and Alt+С switch, as the two choices do.
void TestProtocolWindow::termsAtTheStudentsChoice()
{
    ProgramWindows windows;
    setExercise(windows, catalogueCode("m3 t1"), "1001", {});
    DecoderWindow *decoder = gui::openedDecoder(windows, false);
    ProtocolWindow &window = *pressF7(windows, decoder);
    for (int press = 0; press < 14; ++press)
        gui::click(decoder, DecoderControls::step);
    QVERIFY(gui::becomesActive(&window));
    QTableWidget *table = divisionTableOf(window);
    const int dividend = divisionRow(table, QStringLiteral("r(x)"));
    const int last = divisionRow(table, QStringLiteral("Остаток 4"));
    QCOMPARE(digitsOf(table, dividend, 0, 7), std::string("1001110"));
    QCOMPARE(digitsOf(table, last, 4, 3), std::string("000"));

    QVERIFY(!window.showsTerms());
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(0x041c), QStringLiteral("м"), Qt::AltModifier);
    // A mnemonic clicks its button a moment later, as a desktop shows the press.
    QTRY_VERIFY(window.showsTerms());
    QCOMPARE(table->item(dividend, 1)->text(), QStringLiteral("x^6"));
    QCOMPARE(table->item(dividend, 2)->text(), QString());
    QCOMPARE(table->item(dividend, 6)->text(), QStringLiteral("x"));
    QCOMPARE(table->item(dividend, 7)->text(), QString());
    QCOMPARE(digitsOf(table, last, 4, 3), std::string("0"));
    QCOMPARE(table->item(divisionRow(table, QStringLiteral("− x^3·g(x)")), 1)->text(),
             QStringLiteral("x^6"));

    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(0x0421), QStringLiteral("с"), Qt::AltModifier);
    QTRY_VERIFY(!window.showsTerms());
    QCOMPARE(digitsOf(table, dividend, 0, 7), std::string("1001110"));
}

// Assistive technology reads every cell with its clock and column, or its
// line of the division and its power.
void TestProtocolWindow::everyCellHasAName()
{
    ProgramWindows windows;
    EncoderWindow *encoder = gui::openEncoder(windows, catalogueCode("m3 t1 +1"), "101");
    ProtocolWindow &window = *pressF7(windows, encoder);
    for (int press = 0; press < 5; ++press)
        gui::click(encoder, EncoderControls::step);

    QTableWidget *clocks = clockTableOf(window);
    QCOMPARE(clocks->item(1, 4)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Такт 2, ячейка 0: 1"));
    QCOMPARE(clocks->item(2, 2)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Такт 3, обратная связь: нет"));
    for (QTableWidget *table : { clocks, divisionTableOf(window) })
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->item(r, c))
                    QVERIFY2(!item->data(Qt::AccessibleTextRole).toString().isEmpty(),
                             qPrintable(QStringLiteral("%1 %2, %3").arg(table->objectName()).arg(r).arg(c)));
    QTableWidget *division = divisionTableOf(window);
    QCOMPARE(division->item(divisionRow(division, QStringLiteral("Остаток 2")), 4)
                     ->data(Qt::AccessibleTextRole)
                     .toString(),
             QStringLiteral("Остаток 2, x^3: 1"));
    for (QWidget *control : window.findChildren<QWidget *>())
        if (control->focusPolicy() & Qt::TabFocus)
            QVERIFY2(!control->accessibleName().isEmpty()
                             || !control->property("text").toString().isEmpty(),
                     qPrintable(control->objectName()));
}

// The circuit window looks the same, press by press, with its protocol open
// as without it, and so does the result window.
void TestProtocolWindow::circuitWindowUnchanged()
{
    const CatalogueCode &code = catalogueCode("m4 t2 +1");
    const std::string info = "101100";
    QCOMPARE(int(info.size()), code.k());
    QList<QImage> pictures[2];
    for (const bool withProtocol : { false, true }) {
        ProgramWindows windows;
        EncoderWindow *encoder = gui::openEncoder(windows, code, info);
        QVERIFY(gui::becomesActive(encoder));
        const QImage before = encoder->grab().toImage();
        if (withProtocol) {
            QVERIFY(openProtocolAndGoOn(windows, encoder));
            QCOMPARE(encoder->grab().toImage(), before);
        }
        for (int press = 0; press < 2 * code.k(); ++press) {
            gui::click(encoder, EncoderControls::step);
            pictures[withProtocol] << encoder->grab().toImage();
        }
        for (int press = 0; press < code.nk(); ++press) {
            gui::click(encoder, EncoderControls::pushRemainder);
            pictures[withProtocol] << encoder->grab().toImage();
        }
        gui::click(encoder, EncoderControls::toDecoder);
        DecoderWindow *decoder = gui::decoderOf(windows, true);
        QVERIFY(gui::becomesActive(decoder));
        if (withProtocol)
            QVERIFY(openProtocolAndGoOn(windows, decoder));
        for (int press = 0; press < 2 * code.n(); ++press) {
            gui::click(decoder, DecoderControls::step);
            pictures[withProtocol] << decoder->grab().toImage();
        }
        gui::click(decoder, DecoderControls::result);
        pictures[withProtocol] << windows.resultWindow().grab().toImage();
    }
    QCOMPARE(pictures[1].size(), pictures[0].size());
    for (int i = 0; i < pictures[0].size(); ++i)
        QVERIFY2(pictures[1][i] == pictures[0][i], qPrintable(QStringLiteral("picture %1").arg(i)));
}

void TestProtocolWindow::runOfACodeLeftBehind_data()
{
    QTest::addColumn<bool>("decoder");
    QTest::addColumn<QString>("nextCode");

    // The run is made with "m3 t1". The next code has more stages in one case and fewer in the
    // other, so a protocol laid out for the new code would have the wrong number of columns either
    // way.
    QTest::newRow("encoder, more stages") << false << "m4 t2";
    QTest::newRow("encoder, fewer stages") << false << "m2 t1";
    QTest::newRow("decoder, more stages") << true << "m4 t2";
    QTest::newRow("decoder, fewer stages") << true << "m2 t1";
}

// The student chooses another code while a circuit of the last one is still on
// screen. Its protocol still shows the run the circuit made, of the code it
// was loaded with; a record of the new exercise leaves that run out.
void TestProtocolWindow::runOfACodeLeftBehind()
{
    QFETCH(bool, decoder);
    QFETCH(QString, nextCode);

    ProgramWindows windows;
    windows.session().nameStudent({ "Студент", "Группа" });
    SetupDriver setup(windows);
    setup.launch();
    setup.run(QStringLiteral("m3 t1 info:1011 go"));
    const std::string g = windows.session().code().g;
    CircuitWindow *circuit = gui::encoderOf(windows, false);
    QVERIFY(circuit->isVisible());
    if (decoder) {
        for (int press = 0; press < 8; ++press)
            gui::click(circuit, EncoderControls::step);
        for (int press = 0; press < 3; ++press)
            gui::click(circuit, EncoderControls::pushRemainder);
        gui::click(circuit, EncoderControls::toDecoder);
        circuit = gui::decoderOf(windows, false);
    }
    for (int press = 0; press < 5; ++press)
        gui::click(circuit, CircuitControls::step);
    const std::vector<HalfStepRecord> history = decoder
            ? static_cast<DecoderWindow *>(circuit)->engine().history()
            : static_cast<EncoderWindow *>(circuit)->engine().history();

    const QStringList next = nextCode.split(u' ');
    if (!setup.setup()->isVisible())
        setup.run(QStringLiteral("launch"));
    setup.run(QStringLiteral("%1 %2").arg(next[0], next[1]));
    QVERIFY(windows.session().code().g != g);
    QVERIFY(circuit->isVisible());

    circuit->activateWindow(); // the student clicks on it
    QVERIFY(gui::becomesActive(circuit));
    ProtocolWindow *protocol = pressF7(windows, circuit);
    QVERIFY(protocol && protocol->isVisible());
    const std::vector<ClockRow> rows = clockTable(history);
    QTableWidget *clocks = clockTableOf(*protocol);
    QCOMPARE(clocks->rowCount(), int(rows.size()));
    QCOMPARE(clocks->columnCount(),
             int(clockTableCells(rows.front(), !decoder, recordWording()).size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::vector<std::string> cells = clockTableCells(rows[r], !decoder, recordWording());
        for (int c = 0; c < int(cells.size()); ++c)
            QCOMPARE(clockCell(clocks, r, c, !decoder).toStdString(), cells[c]);
    }
    QCOMPARE(protocol->findChild<QLabel *>(QStringLiteral("DivisionCaption"))->toolTip(),
             QStringLiteral("g(x) = %1").arg(QString::fromStdString(polynomialTerms(g))));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record.csv"));
    gui::answerFileDialog(path);
    gui::click(protocol, "SaveCsv");
    gui::settle();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const std::size_t fields =
            labRecordFields(labRecordOf(windows.session().exercise(), nullptr, nullptr), recordWording())
                    .size();
    QCOMPARE(text.count(QStringLiteral("\r\n")), int(2 + fields + 1 + 2 + 1 + 2));
}

void TestProtocolWindow::recordFromTheResultWindow_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("pdf");

    QTest::newRow("result window, Ctrl+S") << "result" << false;
    QTest::newRow("result window, Ctrl+Shift+S") << "result" << true;
    QTest::newRow("result window, its menu") << "result menu" << false;
    QTest::newRow("protocol window, \"Сохранить CSV\"") << "protocol" << false;
    QTest::newRow("protocol window, \"Сохранить PDF\"") << "protocol" << true;
    QTest::newRow("protocol window, Ctrl+S") << "protocol keys" << false;
    QTest::newRow("protocol window, Ctrl+Shift+S") << "protocol keys" << true;
}

// A whole exercise through the windows, saved from the result window or from
// a protocol: the file holds the code, both words, the verdict and both clock
// tables; the PDF both circuit drawings.
void TestProtocolWindow::recordFromTheResultWindow()
{
    QFETCH(QString, where);
    QFETCH(bool, pdf);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path =
            folder.filePath(pdf ? QStringLiteral("record.pdf") : QStringLiteral("record.csv"));

    ProgramWindows windows;
    windows.session().nameStudent({ "Студент", "Группа" });
    const CatalogueCode &code = catalogueCode("m4 t1");
    EncoderWindow *encoder = gui::openEncoder(windows, code, "10110011101");
    for (int press = 0; press < 2 * code.k(); ++press)
        gui::click(encoder, EncoderControls::step);
    for (int press = 0; press < code.nk(); ++press)
        gui::click(encoder, EncoderControls::pushRemainder);
    gui::click(encoder, EncoderControls::toDecoder);
    DecoderWindow *decoder = gui::decoderOf(windows, false);
    for (int press = 0; press < 2 * code.n(); ++press)
        gui::click(decoder, DecoderControls::step);
    gui::click(decoder, DecoderControls::result);
    ResultWindow &result = windows.resultWindow();
    QVERIFY(gui::becomesActive(&result));

    gui::answerFileDialog(path);
    if (where == QLatin1String("result")) {
        QTest::keyClick(&result, Qt::Key_S,
                        pdf ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    } else if (where == QLatin1String("result menu")) {
        chooseFromMenu(&result, QStringLiteral("Сохранить протокол в CSV…"));
    } else {
        gui::click(&result, ResultControls::back); // "Вернуться"
        QVERIFY(gui::becomesActive(decoder));
        ProtocolWindow *protocol = pressF7(windows, decoder);
        QVERIFY(protocol && protocol->isVisible());
        if (where == QLatin1String("protocol keys"))
            QTest::keyClick(protocol, Qt::Key_S,
                            pdf ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        else
            gui::click(protocol, pdf ? "SavePdf" : "SaveCsv");
    }
    gui::settle();
    QVERIFY2(QFile::exists(path),
             qPrintable(QDir(folder.path())
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .join(u',')));

    const Exercise &exercise = windows.session().exercise();
    QString text;
    if (pdf) {
#ifdef Q_OS_WIN
        QSKIP("the PDF is written; reading it back takes pdftotext and pdfimages, Linux programs");
#endif
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
        QVERIFY(tool.waitForFinished(30000));
        text = QString::fromUtf8(tool.readAllStandardOutput());
        QProcess images;
        images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
        QVERIFY(images.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size()
                         - 2,
                 2);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(file.readAll());
        // Each table a title, its headings and its rows; an empty line between.
        const std::size_t fields =
                labRecordFields(labRecordOf(exercise, nullptr, nullptr), recordWording()).size();
        QCOMPARE(text.count(QStringLiteral("\r\n")),
                 int(2 + fields + 1 + 2 + code.n() + 1 + 2 + code.n()));
    }
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY(text.contains(QString::fromStdString(exercise.sent)));
    QVERIFY(text.contains(QString::fromStdString(exercise.received)));
    QVERIFY(text.contains(QString::fromStdString(exercise.code.g)));
    QVERIFY(text.contains(QStringLiteral("Ошибкинебыло")));
}

void TestProtocolWindow::printDialog_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("\"Печать\"") << false;
    QTest::newRow("Ctrl+P") << true;
}

// "Напечатать протокол" goes through the print dialog; turning it down prints
// nothing.
void TestProtocolWindow::printDialog()
{
    QFETCH(bool, byKey);
#ifdef Q_OS_WIN
    QSKIP("Windows' print dialog is the system's own, not a widget the test can turn down");
#endif
    ProgramWindows windows;
    windows.session().nameStudent({ "Студент", "Группа" });
    EncoderWindow *encoder = gui::openEncoder(windows, catalogueCode("m3 t1"), "1001");
    ProtocolWindow *protocol = pressF7(windows, encoder);
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        asked = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    if (byKey)
        QTest::keyClick(protocol, Qt::Key_P, Qt::ControlModifier);
    else
        gui::click(protocol, "Print");
    QVERIFY(asked);
}

QTEST_MAIN(TestProtocolWindow)
#include "tst_protocol_window.moc"
