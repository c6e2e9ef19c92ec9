// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "protocol/protocol_window.h"
#include "support/bit_words.h"
#include "support/gui_support.h"
#include "support/lab_exercise.h"

namespace {

using Circuit = ProtocolWindow::Circuit;

QTableWidget *clockTableOf(ProtocolWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("ClockTable"));
}

QTableWidget *divisionTableOf(ProtocolWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("DivisionTable"));
}

bool highlighted(const QTableWidgetItem *item)
{
    return item && item->background().style() != Qt::NoBrush;
}

// The row of the division whose first cell reads `label`; -1 if none.
int divisionRow(QTableWidget *table, const QString &label)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 0)->text() == label)
            return r;
    return -1;
}

// The digits a division row shows from column `first` of the dividend on.
std::string digitsOf(QTableWidget *table, int row, int first, int count)
{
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
        const std::vector<std::string> cells = clockTableCells(rows[r], encoder);
        for (int c = 0; c < int(cells.size()); ++c)
            if (clocks->item(r, c)->text().toStdString() != cells[c])
                return QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(clocks->item(r, c)->text());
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
    if (!meeting.contains(QStringLiteral("остаток %1 равен содержимому ячеек").arg(reg.c_str())))
        return QStringLiteral("the meeting is not said: ") + meeting;
    return {};
}

} // namespace

class TestProtocolWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void followsEveryPress_data();
    void followsEveryPress();
    void repeatEmptiesTheTable();
    void termsAtTheStudentsChoice();
    void everyCellHasAName();
    void placedBeside_data();
    void placedBeside();
};

void TestProtocolWindow::followsEveryPress_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<Exercise>("exercise");

    for (const char *code : { "m3 t1", "m4 t2 +1", "m6 t3" }) {
        const CatalogueCode &c = catalogueCode(code);
        const Exercise exercise{ &c, std::string(c.k() - 1, '0') + "1", { 1, c.n() } };
        QTest::addRow("encoder, %s", code) << true << exercise;
        QTest::addRow("decoder, %s", code) << false << exercise;
    }
}

void TestProtocolWindow::followsEveryPress()
{
    QFETCH(bool, encoder);
    QFETCH(Exercise, exercise);
    const LabRecord record = exercise.run();
    const std::string g = exercise.code->g;
    const int nk = exercise.code->nk();

    ProtocolWindow window(encoder ? Circuit::Encoder : Circuit::Decoder);
    window.show();
    if (encoder) {
        EncoderEngine engine;
        QVERIFY(!engine.reset(record.info, g));
        const LongDivision division = encoderDivision(record.info, g);
        window.showRun(engine.history(), division);
        while (engine.phase() != EncoderEngine::Phase::Finished) {
            if (engine.phase() == EncoderEngine::Phase::RemainderPhase)
                engine.pushRemainder();
            else
                engine.step();
            window.showRun(engine.history(), division);
            const std::vector<int> stages(engine.cells().begin(), engine.cells().begin() + nk);
            QCOMPARE(faultAfterPress(window, engine.history(), stages, division, true), QString());
        }
    } else {
        DecoderEngine engine;
        QVERIFY(!engine.reset(record.received, g));
        const LongDivision division = decoderDivision(record.received, g);
        window.showRun(engine.history(), division);
        while (engine.phase() != DecoderEngine::Phase::Finished) {
            engine.step();
            window.showRun(engine.history(), division);
            const std::vector<int> stages(engine.cells().begin(), engine.cells().begin() + nk);
            QCOMPARE(faultAfterPress(window, engine.history(), stages, division, false), QString());
        }
    }
}

// "Повторить" starts the run again: its protocol starts empty.
void TestProtocolWindow::repeatEmptiesTheTable()
{
    const LabRecord record = Exercise{ &catalogueCode("m4 t1"), "10110011101", {} }.run();
    ProtocolWindow window(Circuit::Decoder);
    DecoderEngine engine;
    QVERIFY(!engine.reset(record.received, record.g));
    for (int press = 0; press < 19; ++press)
        engine.step();
    const LongDivision division = decoderDivision(record.received, record.g);
    window.showRun(engine.history(), division);
    QCOMPARE(clockTableOf(window)->rowCount(), 10);
    QCOMPARE(divisionTableOf(window)->rowCount(), 2 + 3 * 5);

    QVERIFY(!engine.reset(record.received, record.g));
    window.showRun(engine.history(), division);
    QCOMPARE(clockTableOf(window)->rowCount(), 0);
    QCOMPARE(divisionTableOf(window)->rowCount(), 2);
    engine.step();
    window.showRun(engine.history(), division);
    QCOMPARE(clockTableOf(window)->rowCount(), 1);
}

// The division in terms: each 1 is the term of its column's power, a zero
// remainder reads 0; Alt+М and Alt+С switch, as the two choices do.
void TestProtocolWindow::termsAtTheStudentsChoice()
{
    ProtocolWindow window(Circuit::Decoder);
    window.show();
    QVERIFY(gui::becomesActive(&window));
    DecoderEngine engine;
    QVERIFY(!engine.reset("1001110", "1011"));
    for (int press = 0; press < 14; ++press)
        engine.step();
    window.showRun(engine.history(), decoderDivision("1001110", "1011"));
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
    const LabRecord record = Exercise{ &catalogueCode("m3 t1 +1"), "101", {} }.run();
    ProtocolWindow window(Circuit::Encoder);
    EncoderEngine engine;
    QVERIFY(!engine.reset(record.info, record.g));
    for (int press = 0; press < 5; ++press)
        engine.step();
    window.showRun(engine.history(), encoderDivision(record.info, record.g));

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
}

void TestProtocolWindow::placedBeside_data()
{
    QTest::addColumn<QRect>("circuit");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    const QSize protocol(648, 500);
    const QRect wide(0, 0, 1920, 1040);
    QTest::newRow("room on the right") << QRect(100, 50, 628, 400) << wide << QPoint(736, 50);
    QTest::newRow("room on the left only")
            << QRect(1200, 50, 628, 400) << wide << QPoint(1200 - 8 - protocol.width(), 50);
    QTest::newRow("no room: at the screen's right edge")
            << QRect(100, 50, 628, 400) << QRect(0, 0, 1024, 740)
            << QPoint(1024 - protocol.width(), 50);
    QTest::newRow("low on the screen: lifted")
            << QRect(100, 600, 628, 400) << wide << QPoint(736, 1040 - protocol.height());
    QTest::newRow("a second screen to the right")
            << QRect(2000, 50, 628, 400) << QRect(1920, 0, 1920, 1040) << QPoint(2636, 50);
}

// Beside the circuit window, never over it where the screen has room, and
// never off the screen.
void TestProtocolWindow::placedBeside()
{
    QFETCH(QRect, circuit);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(ProtocolWindow::besidePosition(circuit, QSize(648, 500), screen), expected);
}

QTEST_MAIN(TestProtocolWindow)
#include "tst_protocol_window.moc"
