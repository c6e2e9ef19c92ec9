// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The minimal-function table: the octal grid, its legend, and the cells marked
// red for the current code.

#include <QTest>
#include <QTextEdit>

#include "model/code_catalogue.h"
#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/min_function_table_controls.h"
#include "support/session_setup.h"

namespace {

// Each test opens the table window through a fresh ProgramWindows and SetupDriver, so no state
// passes from one row to the next. grid() checks one control per data row and finds it by the
// row's own name, legend() compares the text block at the right, and highlight() compares the set
// of red controls with an expected list. The code must be set before the table is opened, because
// the colours are expected to follow the code current at that moment. Both data functions name
// controls through MinFunctionTableControls, so the expected lists and kMarkable use the same
// strings.
const QColor kGray(128, 128, 128);

// The headers and cells that are either gray or red.
const char *const kMarkable[] = {
    MinFunctionTableControls::rowHeader(2),    MinFunctionTableControls::rowHeader(3),
    MinFunctionTableControls::rowHeader(4),    MinFunctionTableControls::rowHeader(5),
    MinFunctionTableControls::rowHeader(6),    MinFunctionTableControls::columnHeader(1),
    MinFunctionTableControls::columnHeader(2), MinFunctionTableControls::columnHeader(3),
    MinFunctionTableControls::cell(2, 1),      MinFunctionTableControls::cell(3, 1),
    MinFunctionTableControls::cell(4, 1),      MinFunctionTableControls::cell(4, 2),
    MinFunctionTableControls::cell(4, 3),      MinFunctionTableControls::cell(5, 1),
    MinFunctionTableControls::cell(5, 2),      MinFunctionTableControls::cell(5, 3),
    MinFunctionTableControls::cell(6, 1),      MinFunctionTableControls::cell(6, 2),
    MinFunctionTableControls::cell(6, 3)
};

} // namespace

// QTest runs the private slots in the order of declaration and pairs a slot with the one of the
// same name plus "_data", which fills its rows and is not run as a test itself.
class TestMinFunctionTable : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so that all the windows built later share one look; the
    // sizes checked here depend on fonts.
    void initTestCase() { gui::useApplicationLook(); }

    void grid_data();
    void grid();
    void legend();
    void highlight_data();
    void highlight();
};

// The row names are object names, not descriptions: grid() passes the current tag to the control
// lookup, so a reworded name would find nothing. Columns stand 50 pixels apart and rows 20. The
// cell for m = 5, t = 2 is thus at x = 50 * 2 = 100 and y = 45 + 20 * 3 = 105.
void TestMinFunctionTable::grid_data()
{
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to the text
    QTest::addColumn<QString>("caption");

    QTest::newRow(MinFunctionTableControls::title)
            << QRect(0, 0, 249, 20) << "Таблица минимальных функций";
    QTest::newRow(MinFunctionTableControls::columnHeader(1)) << QRect(50, 25, 48, 13) << "t = 1";
    QTest::newRow(MinFunctionTableControls::columnHeader(2)) << QRect(100, 25, 48, 13) << "t = 2";
    QTest::newRow(MinFunctionTableControls::columnHeader(3)) << QRect(150, 25, 48, 13) << "t = 3";
    // The row headers share their y with the cells of the same m, from 45 for m = 2 to 125 for m =
    // 6; only their position is fixed here.
    QTest::newRow(MinFunctionTableControls::rowHeader(2)) << QRect(10, 45, 0, 0) << "m = 2";
    QTest::newRow(MinFunctionTableControls::rowHeader(3)) << QRect(10, 65, 0, 0) << "m = 3";
    QTest::newRow(MinFunctionTableControls::rowHeader(4)) << QRect(10, 85, 0, 0) << "m = 4";
    QTest::newRow(MinFunctionTableControls::rowHeader(5)) << QRect(10, 105, 0, 0) << "m = 5";
    QTest::newRow(MinFunctionTableControls::rowHeader(6)) << QRect(10, 125, 0, 0) << "m = 6";
    // The first rule is horizontal, between the column headers (y 25 to 37) and the first cells (y
    // 45). The other four are vertical and two pixels wide, so the one at x = 98 fills 98 and 99
    // and the next column starts at 100.
    QTest::newRow(MinFunctionTableControls::rules[0]) << QRect(48, 40, 150, 2) << "";
    QTest::newRow(MinFunctionTableControls::rules[1]) << QRect(48, 24, 2, 113) << "";
    QTest::newRow(MinFunctionTableControls::rules[2]) << QRect(98, 24, 2, 113) << "";
    QTest::newRow(MinFunctionTableControls::rules[3]) << QRect(148, 24, 2, 113) << "";
    QTest::newRow(MinFunctionTableControls::rules[4]) << QRect(198, 24, 2, 113) << "";
    // Values are octal and compared as text, so the leading zero of "07" matters. By the legend,
    // 23 is 010 011, which is x^4 + x + 1. For m = 2 and m = 3 there is a cell for t = 1 only.
    QTest::newRow(MinFunctionTableControls::cell(2, 1)) << QRect(50, 45, 48, 13) << "7";
    QTest::newRow(MinFunctionTableControls::cell(3, 1)) << QRect(50, 65, 48, 13) << "13";
    QTest::newRow(MinFunctionTableControls::cell(4, 1)) << QRect(50, 85, 48, 13) << "23";
    QTest::newRow(MinFunctionTableControls::cell(4, 2)) << QRect(100, 85, 48, 13) << "37";
    QTest::newRow(MinFunctionTableControls::cell(4, 3)) << QRect(150, 85, 48, 13) << "07";
    QTest::newRow(MinFunctionTableControls::cell(5, 1)) << QRect(50, 105, 48, 13) << "45";
    QTest::newRow(MinFunctionTableControls::cell(5, 2)) << QRect(100, 105, 48, 13) << "75";
    QTest::newRow(MinFunctionTableControls::cell(5, 3)) << QRect(150, 105, 48, 13) << "67";
    QTest::newRow(MinFunctionTableControls::cell(6, 1)) << QRect(50, 125, 48, 13) << "103";
    QTest::newRow(MinFunctionTableControls::cell(6, 2)) << QRect(100, 125, 48, 13) << "127";
    QTest::newRow(MinFunctionTableControls::cell(6, 3)) << QRect(150, 125, 48, 13) << "147";
    // The legend starts at x = 200, right after the last rule; here its caption is expected empty,
    // and legend() compares its text.
    QTest::newRow("RichEdit1") << QRect(200, 30, 45, 110) << "";
    QTest::newRow(MinFunctionTableControls::back) << QRect(8, 145, 233, 25) << "Возврат";
}

// The table as "Посмотреть минимальные функции" shows it.
void TestMinFunctionTable::grid()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    // The code is chosen before the click, because the setup window offers the table only after
    // that.
    d.run(QStringLiteral("m4 t1"));
    gui::click(d.setup(), CodeSetupControls::minFunctions);
    MinFunctionTable *table = d.table();
    QVERIFY(table->isVisible());
    QVERIFY(table->isModal());
    // Without a frame the window has no title bar, so the caption in the title row is the only one
    // the user sees.
    QVERIFY(table->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(table->size(), QSize(250, 174));

    // The tag of the running row is the object name of the control to look up.
    gui::checkControl(gui::control(table, QTest::currentDataTag()), geometry, caption);
}

// The legend reads the octal digits as bits; it takes no input and shows all
// eight lines at once.
void TestMinFunctionTable::legend()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m2 t1"));
    gui::click(d.setup(), CodeSetupControls::minFunctions);
    auto *legend = gui::control<QTextEdit>(d.table(), "RichEdit1");
    // Stops here if there is no such control or it is not a QTextEdit, before the pointer is used.
    QVERIFY(legend);
    // Being disabled and being read-only are separate properties in Qt, so each is checked on its
    // own.
    QVERIFY(!legend->isEnabled());
    QVERIFY(legend->isReadOnly());
    // toPlainText() puts a newline between paragraphs, so the comparison also rules out a ninth,
    // empty line at the end.
    QCOMPARE(legend->toPlainText(),
             QStringLiteral(
                     "0 = 000\n1 = 001\n2 = 010\n3 = 011\n4 = 100\n5 = 101\n6 = 110\n7 = 111"));
    // The viewport is the area left inside the frame and scroll bars; a document no taller than it
    // needs no vertical scrolling.
    QVERIFY(legend->document()->size().height() <= legend->viewport()->height());
    // idealWidth() is the width the text really uses, so a line too long for the viewport fails
    // here.
    QVERIFY(legend->document()->idealWidth() <= legend->viewport()->width());
}

// The expected marks are the header of row m, the headers of columns 1 to t and the cells (m, 1)
// to (m, t). For m = 4, t = 3 that makes one row header, three column headers and three cells.
void TestMinFunctionTable::highlight_data()
{
    QTest::addColumn<QString>("steps"); // "state:m,t" sets the state and opens the table directly
    // Must follow the order of kMarkable (row headers, column headers, cells), since highlight()
    // compares the lists in order.
    QTest::addColumn<QStringList>("red");

    QTest::newRow("m = 2") << "m2 t1"
                           << QStringList{ MinFunctionTableControls::rowHeader(2),
                                           MinFunctionTableControls::columnHeader(1),
                                           MinFunctionTableControls::cell(2, 1) };
    QTest::newRow("m = 3") << "m3 t1"
                           << QStringList{ MinFunctionTableControls::rowHeader(3),
                                           MinFunctionTableControls::columnHeader(1),
                                           MinFunctionTableControls::cell(3, 1) };
    QTest::newRow("m = 4, t = 3") << "m4 t3"
                                  << QStringList{ MinFunctionTableControls::rowHeader(4),
                                                  MinFunctionTableControls::columnHeader(1),
                                                  MinFunctionTableControls::columnHeader(2),
                                                  MinFunctionTableControls::columnHeader(3),
                                                  MinFunctionTableControls::cell(4, 1),
                                                  MinFunctionTableControls::cell(4, 2),
                                                  MinFunctionTableControls::cell(4, 3) };
    QTest::newRow("m = 5, t = 2") << "m5 t2"
                                  << QStringList{ MinFunctionTableControls::rowHeader(5),
                                                  MinFunctionTableControls::columnHeader(1),
                                                  MinFunctionTableControls::columnHeader(2),
                                                  MinFunctionTableControls::cell(5, 1),
                                                  MinFunctionTableControls::cell(5, 2) };
    // The extra root changes no mark: the list equals that of plain m = 5, t = 2.
    QTest::newRow("m = 5, t = 2 with the extra root")
            << "m5 t2 root"
            << QStringList{ MinFunctionTableControls::rowHeader(5),
                            MinFunctionTableControls::columnHeader(1),
                            MinFunctionTableControls::columnHeader(2),
                            MinFunctionTableControls::cell(5, 1),
                            MinFunctionTableControls::cell(5, 2) };
    QTest::newRow("m = 6, t = 1") << "m6 t1"
                                  << QStringList{ MinFunctionTableControls::rowHeader(6),
                                                  MinFunctionTableControls::columnHeader(1),
                                                  MinFunctionTableControls::cell(6, 1) };
    // The marks of the first code must be taken back: a red header of row 6 or of column 3 left
    // over would make the list longer and fail the row.
    QTest::newRow("shown again for another code")
            << "m6 t3 table m4 t1"
            << QStringList{ MinFunctionTableControls::rowHeader(4),
                            MinFunctionTableControls::columnHeader(1),
                            MinFunctionTableControls::cell(4, 1) };
    QTest::newRow("m = 0, t = 0") << "state:0,0" << QStringList{};
    // With t = 0 no column is reached, so even the header of row 4 stays gray.
    QTest::newRow("m = 4, t = 0") << "state:4,0" << QStringList{};
    // For m = 2 and m = 3 the value of t plays no part: t = 0 here and t = 3 in the next row both
    // mark column 1, the single one in which these rows have a cell.
    QTest::newRow("m = 2, t = 0") << "state:2,0"
                                  << QStringList{ MinFunctionTableControls::rowHeader(2),
                                                  MinFunctionTableControls::columnHeader(1),
                                                  MinFunctionTableControls::cell(2, 1) };
    QTest::newRow("m = 3, t = 3") << "state:3,3"
                                  << QStringList{ MinFunctionTableControls::rowHeader(3),
                                                  MinFunctionTableControls::columnHeader(1),
                                                  MinFunctionTableControls::cell(3, 1) };
}

void TestMinFunctionTable::highlight()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, red);
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    if (steps.startsWith(QLatin1String("state:"))) {
        // The setup window offers the table only once m and t are chosen.
        const QStringList mt = steps.mid(6).split(QLatin1Char(','));
        // The prefix "state:" has six characters, so mid(6) turns "state:4,0" into "4,0", which
        // splits into m = 4 and t = 0.
        prepareExercise(w.session(), [&mt](Exercise &exercise) {
            exercise.code.m = mt[0].toInt();
            exercise.code.t = mt[1].toInt();
        });
        d.table()->openModal(d.setup());
        gui::settle();
    } else {
        d.run(steps);
        // A failed check inside a helper only returns from that helper, so the test has to ask for
        // the failure and stop itself.
        QVERIFY(!QTest::currentTestFailed());
        gui::click(d.setup(), CodeSetupControls::minFunctions);
    }
    QVERIFY(d.table()->isVisible());

    // Filled in the order of kMarkable, whatever order the table paints its controls in.
    QStringList shownRed;
    for (const char *name : kMarkable) {
        QWidget *control = gui::control(d.table(), name);
        QVERIFY(control);
        // Qt paints a plain widget's background from its palette only with this flag on; without
        // it a red palette could stay unseen.
        QVERIFY(control->autoFillBackground());
        const QColor background = control->palette().color(QPalette::Window);
        // Only pure red counts as marked, and anything else must be exactly kGray, so a third
        // colour fails at once instead of passing as unmarked.
        if (background == QColor(Qt::red))
            shownRed << QString::fromLatin1(name);
        else
            QCOMPARE(background, kGray);
    }
    QCOMPARE(shownRed, red);
}

// Supplies main() with a QApplication; the moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestMinFunctionTable)
#include "tst_min_function_table.moc"
