// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The m and t pickers: their layout, the labels that remember the last pick,
// the digits the t picker offers, and what closing them leaves in the state
// and in the setup window.

#include <QTest>

#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/picker_controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

// Drives the setup window and its two pickers with simulated clicks, then compares what the
// pickers show with the shared session state and with the panels of the setup window. The test
// functions build their own ProgramWindows and SetupDriver and launch an exercise first, so no
// pick leaks from one test or data row into the next. Two of them are data-driven: Qt Test calls
// the _data slot, then runs the test once for each row. The others follow one longer story, in
// which the order of the clicks matters.
class TestPickers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the first test. The geometry, palette and text-fit
    // checks depend on the look it sets.
    void initTestCase() { gui::useApplicationLook(); }

    void layout_data();
    void layout();
    void mPickerLabels();
    void tPicker_data();
    void tPicker();
    void pickerStaysOpenBesideSetup();
};

// One row for each control of the two pickers. Row tags number the buttons from the "Возврат"
// button as Button1, so in the m picker Button2 is digit 2, while in the t picker Button2 is digit
// 1.
void TestPickers::layout_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("m Panel1") << "m" << MPickerControls::title << QRect(0, 0, 250, 25)
                              << "Задайте \"m\"";
    // The digits of m stand 50 pixels apart, at x = 10 + 50 * (digit - 2): digit 5 is at 160.
    QTest::newRow("m Button2") << "m" << MPickerControls::digit(2) << QRect(10, 32, 30, 25) << "2";
    QTest::newRow("m Button3") << "m" << MPickerControls::digit(3) << QRect(60, 32, 30, 25) << "3";
    QTest::newRow("m Button4") << "m" << MPickerControls::digit(4) << QRect(110, 32, 30, 25) << "4";
    QTest::newRow("m Button5") << "m" << MPickerControls::digit(5) << QRect(160, 32, 30, 25) << "5";
    QTest::newRow("m Button6") << "m" << MPickerControls::digit(6) << QRect(210, 32, 30, 25) << "6";
    QTest::newRow("m Label1") << "m" << MPickerControls::value << QRect(0, 64, 125, 13) << "m = 0";
    QTest::newRow("m Label2") << "m" << MPickerControls::consequence << QRect(126, 64, 125, 13)
                              << "n = 0";
    // The trailing space is part of the caption. The comparison is exact, and the t picker's
    // button has none.
    QTest::newRow("m Button1") << "m" << MPickerControls::back << QRect(16, 88, 223, 25) << "Возврат ";
    QTest::newRow("t Panel1") << "t" << TPickerControls::title << QRect(0, 0, 250, 25)
                              << "Задайте \"t\"";
    // The digits of t stand 80 pixels apart, at x = 8 + 80 * (digit - 1): digit 3 is at 168.
    QTest::newRow("t Button2") << "t" << TPickerControls::digit(1) << QRect(8, 32, 75, 25) << "1";
    QTest::newRow("t Button3") << "t" << TPickerControls::digit(2) << QRect(88, 32, 75, 25) << "2";
    QTest::newRow("t Button4") << "t" << TPickerControls::digit(3) << QRect(168, 32, 75, 25) << "3";
    QTest::newRow("t Label1") << "t" << TPickerControls::value << QRect(0, 64, 125, 13) << "t = 0";
    QTest::newRow("t Label2") << "t" << TPickerControls::consequence << QRect(126, 64, 125, 13)
                              << "d min = 0";
    QTest::newRow("t Button1") << "t" << TPickerControls::back << QRect(8, 88, 233, 25) << "Возврат";
}

// Checks the picker itself again in each row, then the one control the row names. No m is chosen
// before the click, which is why the rows expect labels of 0.
void TestPickers::layout()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    gui::click(d.setup(),
               window == QStringLiteral("m") ? CodeSetupControls::chooseM : CodeSetupControls::chooseT);
    // The cast gives both branches of the conditional the common type Form *, which is all the
    // checks below need.
    Form *picker = window == QStringLiteral("m") ? static_cast<Form *>(d.mPicker()) : d.tPicker();
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->size(), QSize(250, 118));
    QVERIFY(picker->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(picker->palette().color(QPalette::Window), QColor(128, 128, 128));

    QWidget *widget = gui::control(picker, qPrintable(control));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Buttons end here. The bold font, red colour and centring below are asked of the other
    // controls only.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(gui::textFits(button));
        return;
    }
    QCOMPARE(gui::text(picker, qPrintable(control)), caption);
    QVERIFY(widget->font().bold());
    // A control that is not a Label, such as the title, stops after its text and bold font.
    if (auto *label = qobject_cast<Label *>(widget)) {
        QCOMPARE(label->fontColour(), QColor(Qt::red));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The widest value either picker shows.
        QVERIFY(gui::textFits(label, QStringLiteral("d min = 7")));
    }
}

// The labels keep the last pick across showings and exercises, and go back to
// 0 only when the picker is shown while m is 0.
void TestPickers::mPickerLabels()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    // Reads both labels anew at each call, so one comparison catches a change in either of them.
    auto shown = [&] {
        return gui::text(d.mPicker(), MPickerControls::value) + QLatin1Char('/')
                + gui::text(d.mPicker(), MPickerControls::consequence);
    };

    gui::click(d.setup(), CodeSetupControls::chooseM);
    QCOMPARE(shown(), QStringLiteral("m = 0/n = 0"));
    // A pick takes effect at once in the labels and in the session: n = 2^5 - 1 = 31.
    gui::click(d.mPicker(), MPickerControls::digit(5));
    QCOMPARE(shown(), QStringLiteral("m = 5/n = 31"));
    QCOMPARE(w.session().code().m, 5);
    QCOMPARE(w.session().code().n, 31);
    // The setup window learns the values when the picker closes.
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::m), QStringLiteral("0"));
    // The picker stays open after a pick, so a second one can follow. The last wins: 2^6 - 1 = 63.
    gui::click(d.mPicker(), MPickerControls::digit(3));
    gui::click(d.mPicker(), MPickerControls::digit(6));
    QCOMPARE(shown(), QStringLiteral("m = 6/n = 63"));
    gui::click(d.mPicker(), MPickerControls::back);
    QVERIFY(!d.mPicker()->isVisible());
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::m), QStringLiteral("6"));
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::n), QStringLiteral("63"));

    // The panel that shows m opens the picker too, just as the chooseM button does.
    gui::click(d.setup(), CodeSetupControls::m);
    QCOMPARE(shown(), QStringLiteral("m = 6/n = 63"));
    gui::click(d.mPicker(), MPickerControls::back);

    // A new exercise starts with m = 0 and so with fresh labels.
    d.run(QStringLiteral("close launch"));
    gui::click(d.setup(), CodeSetupControls::chooseM);
    QCOMPARE(shown(), QStringLiteral("m = 0/n = 0"));
    // Closing without a pick must leave m at 0, not bring back the 6 of the earlier exercise.
    gui::click(d.mPicker(), MPickerControls::back);
    QCOMPARE(w.session().code().m, 0);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::m), QStringLiteral("0"));
}

void TestPickers::tPicker_data()
{
    QTest::addColumn<QString>("before"); // steps before the t picker is opened
    QTest::addColumn<QString>("labels"); // Label1/Label2 as it opens
    QTest::addColumn<QString>("enabled"); // the digits 1, 2, 3: "+" enabled, "-" disabled
    QTest::addColumn<QString>("afterClose"); // t/dmin when closed without a pick

    QTest::newRow("m not chosen") << ""
                                  << "t = 0/d min = 0"
                                  << "---"
                                  << "0/0";
    // With m = 2 or 3 only t = 1 is on offer, and the labels show it already, with distance 2 * 1
    // + 1 = 3. Closing stores that distance but not t, hence 0/3.
    QTest::newRow("m = 2") << "m2"
                           << "t = 1/d min = 3"
                           << "+--"
                           << "0/3";
    QTest::newRow("m = 3") << "m3"
                           << "t = 1/d min = 3"
                           << "+--"
                           << "0/3";
    QTest::newRow("m = 5, never shown before") << "m5"
                                               << "t = 0/d min = 0"
                                               << "+++"
                                               << "0/0";
    // The labels outlive the exercise: t = 3 with distance 7 is still shown after the relaunch,
    // though t in the new state is 0. Closing then writes the 7 beside that 0.
    QTest::newRow("m = 5 after a pick in an earlier exercise") << "m4 t3 close launch m5"
                                                               << "t = 3/d min = 7"
                                                               << "+++"
                                                               << "0/7";
    // The showing with m = 3 set the labels to 1 and 3. A later showing with m = 6 enables every
    // digit but leaves the labels as they were.
    QTest::newRow("m = 6 after a showing with m = 3") << "m3 t0 m6"
                                                      << "t = 1/d min = 3"
                                                      << "+++"
                                                      << "0/3";
    QTest::newRow("m = 4 with the extra root") << "m4 t2 root"
                                               << "t = 2/d min = 5"
                                               << "+++"
                                               << "2/5";
    // The state holds t = 1, but the picker was not shown while m was 3, so its labels still tell
    // of the pick of 3. Closing gives t = 1 from the state and 7 from the label.
    QTest::newRow("m = 4 after m = 3 forced t = 1") << "m4 t3 m3 m4"
                                                    << "t = 3/d min = 7"
                                                    << "+++"
                                                    << "1/7";
}

// The t picker as it opens after the steps, then closed by "Возврат" without a
// pick: t stays, dmin becomes the distance the picker shows.
void TestPickers::tPicker()
{
    QFETCH(QString, before);
    QFETCH(QString, labels);
    QFETCH(QString, enabled);
    QFETCH(QString, afterClose);
    ProgramWindows w;
    SetupDriver d(w);
    // Must exist before the steps run, so that a message box they raise is recorded.
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.run(before);
    // A failed check inside a helper returns only from that helper. Without this line the test
    // would go on from a half-made state.
    QVERIFY(!QTest::currentTestFailed());
    // Taken after the steps and before the showing, to prove that opening the picker leaves t
    // alone.
    const int tBefore = w.session().code().t;

    gui::click(d.setup(), CodeSetupControls::t);
    ParameterPicker *picker = d.tPicker();
    QVERIFY(picker->isVisible());
    QCOMPARE(gui::text(picker, TPickerControls::value) + QLatin1Char('/')
                     + gui::text(picker, TPickerControls::consequence),
             labels);
    // Builds one sign for each digit in the order 1, 2, 3, so "+--" means that only 1 can be
    // clicked.
    QString digits;
    for (const char *name :
         { TPickerControls::digit(1), TPickerControls::digit(2), TPickerControls::digit(3) })
        digits += gui::button(picker, name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    QCOMPARE(digits, enabled);
    // Showing the picker changes nothing in the state.
    QCOMPARE(w.session().code().t, tBefore);

    gui::click(picker, TPickerControls::back);
    QVERIFY(!picker->isVisible());
    const QString state =
            QStringLiteral("%1/%2").arg(w.session().code().t).arg(w.session().code().dmin);
    QCOMPARE(state, afterClose);
    // The setup window must show the same pair as the session, which proves that it refreshed when
    // the picker closed.
    const QString panels = gui::text(d.setup(), CodeSetupControls::t) + QLatin1Char('/')
            + gui::text(d.setup(), CodeSetupControls::dmin);
    QCOMPARE(panels, afterClose);
}

// A picker is not modal: the setup window takes clicks while it is open, and
// comes back to the values the picker stored so far.
void TestPickers::pickerStaysOpenBesideSetup()
{
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.run(QStringLiteral("m4"));
    gui::click(d.setup(), CodeSetupControls::chooseT);
    gui::click(d.tPicker(), TPickerControls::digit(3));
    QCOMPARE(w.session().code().t, 3);
    QCOMPARE(w.session().code().dmin, 7);
    // The student clicks the setup window while the picker is still open.
    d.setup()->activateWindow();
    // Lets the activation be handled before the panels are read, since the setup window takes up
    // the new values on becoming active.
    gui::settle();
    QVERIFY(d.tPicker()->isVisible());
    // For m = 4 and t = 3 the generator has degree 10, so 11 binary digits, the highest power
    // first. With n = 15 that leaves k = 5.
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generator), QStringLiteral("10100110111"));
    // The extra root raises the distance from 7 to 8 and brings up exactly one message box, which
    // the recorder counts.
    d.toggleRoot();
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::dmin), QStringLiteral("8"));
    QCOMPARE(boxes.calls.size(), std::size_t(1));
    // Closing the picker puts back the distance it shows.
    d.tPicker()->activateWindow();
    gui::settle();
    gui::click(d.tPicker(), TPickerControls::back);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::dmin), QStringLiteral("7"));
    // The same generator as before the toggle: closing the picker undoes the effect of the extra
    // root, not just the distance shown.
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generator), QStringLiteral("10100110111"));
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
