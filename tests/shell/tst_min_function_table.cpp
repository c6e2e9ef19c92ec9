// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The minimal-function table: the octal grid, its legend, and the cells marked
// red for the current code.

#include <QTest>
#include <QTextEdit>

#include "model/code_catalogue.h"
#include "support/code_setup_driver.h"
#include "support/session_setup.h"

namespace {

// Opens the table from the code setup window and checks its geometry, its legend and which cells
// are red. Each test builds its own ProgramWindows and a SetupDriver over it, launches the
// program, runs a string of steps such as "m4 t1" and clicks Button5 to show the table. Some
// highlight rows write m and t straight into the session and open the table themselves. Red cells
// are gathered in the order of kMarkable, so the expected lists have to follow that order.
const QColor kGray(128, 128, 128);

// The headers and cells that are either gray or red.
const char *const kMarkable[] = { "Label1",      "Label2",       "Label3",      "Label4",
                                  "Label5",      "Label6",       "Label7",      "Label8",
                                  "StaticText1", "StaticText2",  "StaticText3", "StaticText4",
                                  "StaticText5", "StaticText6",  "StaticText7", "StaticText8",
                                  "StaticText9", "StaticText10", "StaticText11" };

} // namespace

class TestMinFunctionTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void grid_data();
    void grid();
    void legend();
    void highlight_data();
    void highlight();
};

// Each row is named after the control it describes, and grid() uses that name to find it. The
// cells are 48 wide and fill the space between the 2 pixel lines: a line at x = 48 ends at 50, the
// cell runs from 50 to 98, and the next line starts there. Rows are 20 pixels apart from y = 45.
void TestMinFunctionTable::grid_data()
{
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to the text
    QTest::addColumn<QString>("caption");

    QTest::newRow("Panel1") << QRect(0, 0, 249, 20) << "Таблица минимальных функций";
    QTest::newRow("Label6") << QRect(50, 25, 48, 13) << "t = 1";
    QTest::newRow("Label7") << QRect(100, 25, 48, 13) << "t = 2";
    QTest::newRow("Label8") << QRect(150, 25, 48, 13) << "t = 3";
    QTest::newRow("Label1") << QRect(10, 45, 0, 0) << "m = 2";
    QTest::newRow("Label2") << QRect(10, 65, 0, 0) << "m = 3";
    QTest::newRow("Label3") << QRect(10, 85, 0, 0) << "m = 4";
    QTest::newRow("Label4") << QRect(10, 105, 0, 0) << "m = 5";
    QTest::newRow("Label5") << QRect(10, 125, 0, 0) << "m = 6";
    QTest::newRow("Shape1") << QRect(48, 40, 150, 2) << "";
    QTest::newRow("Shape2") << QRect(48, 24, 2, 113) << "";
    QTest::newRow("Shape3") << QRect(98, 24, 2, 113) << "";
    QTest::newRow("Shape4") << QRect(148, 24, 2, 113) << "";
    QTest::newRow("Shape5") << QRect(198, 24, 2, 113) << "";
    QTest::newRow("StaticText1") << QRect(50, 45, 48, 13) << "7";
    QTest::newRow("StaticText2") << QRect(50, 65, 48, 13) << "13";
    QTest::newRow("StaticText3") << QRect(50, 85, 48, 13) << "23";
    QTest::newRow("StaticText4") << QRect(100, 85, 48, 13) << "37";
    QTest::newRow("StaticText5") << QRect(150, 85, 48, 13) << "07";
    QTest::newRow("StaticText6") << QRect(50, 105, 48, 13) << "45";
    QTest::newRow("StaticText7") << QRect(100, 105, 48, 13) << "75";
    QTest::newRow("StaticText8") << QRect(150, 105, 48, 13) << "67";
    QTest::newRow("StaticText9") << QRect(50, 125, 48, 13) << "103";
    QTest::newRow("StaticText10") << QRect(100, 125, 48, 13) << "127";
    QTest::newRow("StaticText11") << QRect(150, 125, 48, 13) << "147";
    QTest::newRow("RichEdit1") << QRect(200, 30, 45, 110) << "";
    QTest::newRow("Button1") << QRect(8, 145, 233, 25) << "Возврат";
}

// The table as "Посмотреть минимальные функции" shows it.
void TestMinFunctionTable::grid()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    // The choice of code only makes the table available. Geometry and captions are the same for
    // all codes, so one choice serves all rows.
    d.run(QStringLiteral("m4 t1"));
    gui::click(d.setup(), "Button5");
    MinFunctionTable *table = d.table();
    QVERIFY(table->isVisible());
    QVERIFY(table->isModal());
    QVERIFY(table->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(table->size(), QSize(250, 174));

    // The data tag doubles as the object name, so renaming a row breaks the lookup.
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
    gui::click(d.setup(), "Button5");
    auto *legend = gui::control<QTextEdit>(d.table(), "RichEdit1");
    QVERIFY(legend);
    QVERIFY(!legend->isEnabled());
    QVERIFY(legend->isReadOnly());
    QCOMPARE(legend->toPlainText(),
             QStringLiteral(
                     "0 = 000\n1 = 001\n2 = 010\n3 = 011\n4 = 100\n5 = 101\n6 = 110\n7 = 111"));
    // A document no larger than the viewport means that no line is cut off or needs scrolling,
    // which matters because the disabled control cannot be scrolled by the user.
    QVERIFY(legend->document()->size().height() <= legend->viewport()->height());
    QVERIFY(legend->document()->idealWidth() <= legend->viewport()->width());
}

// The expected cells are the header of the row for m, the column headers from t = 1 up to the
// chosen t, and the functions where they meet. For m = 5, t = 2 that is Label4, Label6, Label7,
// StaticText6 and StaticText7.
void TestMinFunctionTable::highlight_data()
{
    QTest::addColumn<QString>("steps"); // "state:m,t" sets the state and opens the table directly
    QTest::addColumn<QStringList>("red");

    QTest::newRow("m = 2") << "m2 t1" << QStringList{ "Label1", "Label6", "StaticText1" };
    QTest::newRow("m = 3") << "m3 t1" << QStringList{ "Label2", "Label6", "StaticText2" };
    QTest::newRow("m = 4, t = 3") << "m4 t3"
                                  << QStringList{ "Label3",     "Label6",      "Label7",
                                                  "Label8",     "StaticText3", "StaticText4",
                                                  "StaticText5" };
    QTest::newRow("m = 5, t = 2") << "m5 t2"
                                  << QStringList{ "Label4", "Label6", "Label7", "StaticText6",
                                                  "StaticText7" };
    // The extra root changes the code but not the functions looked up, so the list equals that of
    // the row above.
    QTest::newRow("m = 5, t = 2 with the extra root")
            << "m5 t2 root"
            << QStringList{ "Label4", "Label6", "Label7", "StaticText6", "StaticText7" };
    QTest::newRow("m = 6, t = 1") << "m6 t1" << QStringList{ "Label5", "Label6", "StaticText9" };
    // The red of the first code, m = 6, must be gone when the table is shown for m = 4.
    QTest::newRow("shown again for another code")
            << "m6 t3 table m4 t1" << QStringList{ "Label3", "Label6", "StaticText3" };
    QTest::newRow("m = 0, t = 0") << "state:0,0" << QStringList{};
    // With t = 0 nothing is red for m = 4, not even the row header.
    QTest::newRow("m = 4, t = 0") << "state:4,0" << QStringList{};
    // The rows for m = 2 and m = 3 have a single function each, under t = 1. Their red cells do
    // not depend on t: t = 0 here and t = 3 below still mark that one column.
    QTest::newRow("m = 2, t = 0") << "state:2,0" << QStringList{ "Label1", "Label6", "StaticText1" };
    QTest::newRow("m = 3, t = 3") << "state:3,3" << QStringList{ "Label2", "Label6", "StaticText2" };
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
        // mid(6) has dropped the prefix "state:", so "state:4,0" gives the parts "4" and "0", that
        // is m = 4 and t = 0.
        prepareExercise(w.session(), [&mt](Exercise &exercise) {
            exercise.code.m = mt[0].toInt();
            exercise.code.t = mt[1].toInt();
        });
        // Bypasses Button5, with the setup window passed as it would be when the table is opened
        // from there. The state must already be in the session at this point.
        d.table()->openModal(d.setup());
        gui::settle();
    } else {
        d.run(steps);
        // A check that fails inside a helper does not end this function, so the test stops here
        // and does not click on in a wrong state.
        QVERIFY(!QTest::currentTestFailed());
        gui::click(d.setup(), "Button5");
    }
    QVERIFY(d.table()->isVisible());

    QStringList shownRed;
    for (const char *name : kMarkable) {
        QWidget *control = gui::control(d.table(), name);
        QVERIFY(control);
        // A child widget paints its palette's background only with this flag set. Without it the
        // colour read below could be right while nothing coloured is on screen.
        QVERIFY(control->autoFillBackground());
        const QColor background = control->palette().color(QPalette::Window);
        // A cell has just two permitted colours. One that is not red must be exactly kGray, so a
        // third colour fails at once and is not merely left out of the list.
        if (background == QColor(Qt::red))
            shownRed << QString::fromLatin1(name);
        else
            QCOMPARE(background, kGray);
    }
    // Compares the whole list, so a cell that is red without being expected fails just like a
    // missing one.
    QCOMPARE(shownRed, red);
}

// Generates main() and runs the slots. The .moc include after it supplies the meta-object code for
// the class defined in this source file.
QTEST_MAIN(TestMinFunctionTable)
#include "tst_min_function_table.moc"
