// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the information symbols: its layout, the counters and the
// enabled buttons while symbols are entered and removed, the total's word
// ending, storing, leaving without storing and re-opening while open.

#include <QTest>

#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/picker_controls.h"
#include "support/session_setup.h"
#include "widgets/panel.h"

namespace {

// "+" for an enabled button, "-" for a disabled one: "&1", "&0", "<< &Назад", "&Продолжить", "Назад".
QString enabling(QWidget *entry)
{
    // Row order is digit one, digit zero, erase, store, back, so "++--+" means that symbols can be
    // entered but there is nothing to erase and nothing complete to store. The expected strings in
    // the tests rely on this order.
    QString flags;
    for (const char *name : { InfoEntryControls::one, InfoEntryControls::zero, InfoEntryControls::erase,
                              InfoEntryControls::store, InfoEntryControls::back })
        flags += gui::button(entry, name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    return flags;
}

// '1' and '0' press those buttons, '<' presses "<< &Назад".
void press(QWidget *entry, const QString &keys)
{
    // Any character other than '1' and '0' falls through to the erase button, so a typing slip in
    // a key string presses erase instead of being reported.
    for (QChar key : keys) {
        const char *name = key == QLatin1Char('1') ? InfoEntryControls::one
                : key == QLatin1Char('0')          ? InfoEntryControls::zero
                                                   : InfoEntryControls::erase;
        // A click on a disabled button would be dropped silently, so the state is checked first.
        // The failing check returns from this helper alone; a caller that must stop as well has to
        // ask QTest::currentTestFailed(), as entering() does.
        QVERIFY2(gui::button(entry, name)->isEnabled(), qPrintable(keys));
        gui::click(entry, name);
    }
}

} // namespace

// Each test function, and each data row, builds its own ProgramWindows and SetupDriver, so no
// entered symbols or window positions carry over from one to the next.
class TestInfoEntry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so the look is in place before any
    // window is built and measured.
    void initTestCase() { gui::useApplicationLook(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must change together.
    void layout_data();
    void layout();
    void entering_data();
    void entering();
    void accelerators();
    void total_data();
    void total();
    void storing();
    void leavingWithoutStoring();
    void reopeningWhileOpenOnlyMoves();
    void closingAfterTheSetupWindowLeft_data();
    void closingAfterTheSetupWindowLeft();
    void noPositiveK();
};

void TestInfoEntry::layout_data()
{
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to the text
    QTest::addColumn<QString>("caption");

    // The row's tag is the control's object name: layout() looks the control up by it, so a tag
    // can't be replaced by a free description.
    QTest::newRow(InfoEntryControls::prompt)
            << QRect(0, 8, 353, 13) << "Задайте информационные символы (начиная со старшего разряда)";
    QTest::newRow(InfoEntryControls::total) << QRect(0, 26, 361, 13) << "Всего 57 символов";
    QTest::newRow(InfoEntryControls::symbols) << QRect(5, 49, 348, 20) << "";
    QTest::newRow(InfoEntryControls::erase) << QRect(5, 80, 75, 25) << "<< &Назад";
    QTest::newRow(InfoEntryControls::one) << QRect(88, 80, 33, 25) << "&1";
    QTest::newRow(InfoEntryControls::zero) << QRect(128, 80, 33, 25) << "&0";
    QTest::newRow(InfoEntryControls::remainingCaption) << QRect(175, 80, 60, 13) << "Осталось : ";
    // The counter shows 57 because m = 6 gives words of 63 symbols, and t = 1 spends 6 of them on
    // checks.
    QTest::newRow(InfoEntryControls::remaining) << QRect(240, 80, 0, 0) << "57";
    QTest::newRow(InfoEntryControls::enteredCaption) << QRect(175, 100, 60, 13) << "Текущий :";
    QTest::newRow(InfoEntryControls::entered) << QRect(240, 100, 0, 0) << "0";
    QTest::newRow(InfoEntryControls::store) << QRect(5, 120, 348, 25) << "&Продолжить";
    QTest::newRow(InfoEntryControls::back) << QRect(5, 152, 348, 25) << "Назад";
}

// The window for the longest code; the 57 symbols fit on the panel.
void TestInfoEntry::layout()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // The driver is built on these windows, so they are declared first and, being destroyed in
    // reverse order, outlive it.
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m6 t1"));
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    InfoEntryWindow *entry = d.entry();
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->windowTitle(), QStringLiteral("Информационные символы"));
    QCOMPARE(entry->size(), QSize(359, 182));
    QVERIFY(!(entry->windowFlags() & Qt::WindowCloseButtonHint));

    QWidget *control = gui::control(entry, QTest::currentDataTag());
    gui::checkControl(control, geometry, caption);
    // checkControl() can record a failure without leaving this function; the test stops here so
    // that the label checks below don't run on a control already found wrong.
    if (QTest::currentTestFailed())
        return;
    if (control->objectName() == QString::fromLatin1(InfoEntryControls::symbols)) {
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        // A string of 57 zeros is the longest entry this window can be asked to show, as m6 t1 has
        // k = 57.
        QVERIFY(gui::textFits(label, QString(57, QLatin1Char('0'))));
    }
}

void TestInfoEntry::entering_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("counts"); // still to enter / entered so far
    QTest::addColumn<QString>("enabled");

    // With nothing entered both digits are open, while erase and store are closed; back stays open
    // in every row.
    QTest::newRow("k = 4, nothing entered") << "m3 t1"
                                            << ""
                                            << ""
                                            << "4/0"
                                            << "++--+";
    QTest::newRow("k = 4, some entered") << "m3 t1"
                                         << "101"
                                         << "101"
                                         << "1/3"
                                         << "+++-+";
    // The fourth symbol uses up k = 4, so both digits close at the same moment as store opens. The
    // row after it erases one symbol and expects the reverse.
    QTest::newRow("k = 4, all entered") << "m3 t1"
                                        << "1011"
                                        << "1011"
                                        << "0/4"
                                        << "--+++";
    QTest::newRow("k = 4, last one removed") << "m3 t1"
                                             << "1011<"
                                             << "101"
                                             << "1/3"
                                             << "+++-+";
    QTest::newRow("the only symbol removed") << "m3 t1"
                                             << "1<"
                                             << ""
                                             << "4/0"
                                             << "++--+";
    // Enters 1 and 0, erases both, then enters 0 and 1. The result 01 shows that erasing takes
    // symbols from the end and that entry resumes correctly from an empty string.
    QTest::newRow("back and forth") << "m3 t1"
                                    << "10<<01"
                                    << "01"
                                    << "2/2"
                                    << "+++-+";
    QTest::newRow("k = 1, entered") << "m2 t1"
                                    << "0"
                                    << "0"
                                    << "0/1"
                                    << "--+++";
    // No code is chosen here. Nothing remains to be entered, yet store stays disabled, so a
    // remaining count of zero isn't enough to enable it: k must be positive too.
    QTest::newRow("k = 0") << ""
                           << ""
                           << ""
                           << "0/0"
                           << "----+";
}

void TestInfoEntry::entering()
{
    QFETCH(QString, code);
    QFETCH(QString, keys);
    QFETCH(QString, entered);
    QFETCH(QString, counts);
    QFETCH(QString, enabled);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(code);
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    InfoEntryWindow *entry = d.entry();
    QVERIFY(entry->isVisible());
    press(entry, keys);
    // A failed check inside press() returns from that helper only, so the failure is passed on
    // here before the texts are compared.
    QVERIFY(!QTest::currentTestFailed());

    QCOMPARE(gui::text(entry, InfoEntryControls::symbols), entered);
    QCOMPARE(gui::text(entry, InfoEntryControls::remaining) + QLatin1Char('/')
                     + gui::text(entry, InfoEntryControls::entered),
             counts);
    QCOMPARE(enabling(entry), enabled);
}

void TestInfoEntry::accelerators()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m3 t1"));
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    // Qt delivers shortcuts to the active window, so the key presses below mean something only
    // once the entry window is active.
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.entry()));
    // An accelerator presses its button the way a click does, after a short show of the press.
    QTest::keyClick(d.entry(), Qt::Key_1, Qt::AltModifier);
    // The press takes effect after a delay, so the text is polled instead of compared at once.
    // Waiting before the next key also keeps the two successive zeros apart as separate presses.
    QTRY_COMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QStringLiteral("1"));
    QTest::keyClick(d.entry(), Qt::Key_0, Qt::AltModifier);
    QTRY_COMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QStringLiteral("10"));
    QTest::keyClick(d.entry(), Qt::Key_0, Qt::AltModifier);
    QTRY_COMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QStringLiteral("100"));
    QTest::keyClick(d.entry(), Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QStringLiteral("1001"));
    QVERIFY(gui::button(d.entry(), InfoEntryControls::store)->isEnabled());
}

void TestInfoEntry::total_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("total");

    // The ending follows the last digit: 1 takes "символ", 2 to 4 take "символа", the rest take
    // "символов". Thus 21 goes with 1 and 44 with 4.
    QTest::newRow("0") << 0 << "Всего 0 символов";
    QTest::newRow("1") << 1 << "Всего 1 символ";
    QTest::newRow("3") << 3 << "Всего 3 символа";
    QTest::newRow("4") << 4 << "Всего 4 символа";
    // 11 to 14 are the exception to the last-digit rule: 11 ends in 1 and 12 to 14 end in 2 to 4,
    // yet all take "символов".
    QTest::newRow("11") << 11 << "Всего 11 символов";
    QTest::newRow("12") << 12 << "Всего 12 символов";
    QTest::newRow("13") << 13 << "Всего 13 символов";
    QTest::newRow("14") << 14 << "Всего 14 символов";
    QTest::newRow("21") << 21 << "Всего 21 символ";
    QTest::newRow("26") << 26 << "Всего 26 символов";
    QTest::newRow("44") << 44 << "Всего 44 символа";
    QTest::newRow("57") << 57 << "Всего 57 символов";
}

// Not every k comes from a code (12 to 14 do not), so k is set directly.
void TestInfoEntry::total()
{
    QFETCH(int, k);
    QFETCH(QString, total);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    // Only k is changed, and before the entry window is opened, because the total and the
    // remaining count are read from it at that showing.
    prepareExercise(w.session(), [k](Exercise &exercise) { exercise.code.k = k; });
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::total), total);
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::remaining), QString::number(k));
}

// The extra root kept while the m picker, still open, goes down to m = 2: the
// setup window derives k = -1 from g of m = 3 with the root and n = 3. The
// entry then takes no symbol, and the encoder stays out of reach.
void TestInfoEntry::noPositiveK()
{
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    // For m = 3, t = 1 the distance is 3, and the extra root raises it to 4. It also raises the
    // degree of g from 3 to 4, which is what later gives k = 3 - 4 = -1.
    d.run(QStringLiteral("m3 t1 root"));
    QCOMPARE(w.session().code().dmin, 4);
    gui::click(d.setup(), CodeSetupControls::chooseM);
    gui::click(d.mPicker(), MPickerControls::digit(2));
    // The setup window is made active without closing the picker. The check that the picker is
    // still visible guards the case itself, since the negative k arises in that state.
    d.setup()->activateWindow();
    QVERIFY(gui::becomesActive(d.setup()));
    gui::settle();
    QVERIFY(d.mPicker()->isVisible());
    QCOMPARE(w.session().code().k, -1);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::k), QStringLiteral("-1"));

    gui::click(d.setup(), CodeSetupControls::enterInfo);
    InfoEntryWindow *entry = d.entry();
    QVERIFY(entry->isVisible());
    // A negative k is shown as zero, both in the total and in the remaining count, although the
    // session and the setup window keep -1.
    QCOMPARE(gui::text(entry, InfoEntryControls::total), QStringLiteral("Всего 0 символов"));
    QCOMPARE(gui::text(entry, InfoEntryControls::remaining), QStringLiteral("0"));
    QCOMPARE(enabling(entry), QStringLiteral("----+"));
    // Plain digits and the accelerator are both tried. Events are settled before the text is read,
    // since an accelerator's press acts late and could otherwise be missed.
    QTest::keyClick(entry, Qt::Key_1);
    QTest::keyClick(entry, Qt::Key_0);
    QTest::keyClick(entry, Qt::Key_1, Qt::AltModifier);
    gui::settle();
    QCOMPARE(gui::text(entry, InfoEntryControls::symbols), QString());
    QCOMPARE(enabling(entry), QStringLiteral("----+"));
    gui::click(entry, InfoEntryControls::back);
    QVERIFY(!entry->isVisible());

    // Going on is refused: the setup window stays and its information pane turns red.
    gui::click(d.setup(), CodeSetupControls::proceed);
    QVERIFY(d.setup()->isVisible());
    QCOMPARE(gui::control<Panel>(d.setup(), CodeSetupControls::info)->fontColour(), QColor(Qt::red));
    // Either parity's encoder could be the one opened, so both are looked up. A window that was
    // never built comes back null and counts as not shown.
    for (Parity parity : { Parity::Odd, Parity::Even })
        if (Form *encoder = w.builtWindow(Windows::encoderRole(parity)))
            QVERIFY(!encoder->isVisible());
    QVERIFY(w.session().exercise().info.empty());
}

// "&Продолжить" stores the symbols first symbol first, shows them black in the
// setup window and hands back to it.
void TestInfoEntry::storing()
{
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    // With the extra root k is 3, so 110 fills it. Removing the root makes k = 4, the three
    // symbols no longer suffice, and "go" leaves the pane red with the setup window still open.
    d.run(QStringLiteral("m3 t1 root info:110 root go"));
    auto *pane = gui::control<Panel>(d.setup(), CodeSetupControls::info);
    QCOMPARE(pane->fontColour(), QColor(Qt::red));

    // The pane itself opens the entry window, just as the enterInfo button does in the other
    // tests.
    gui::click(d.setup(), CodeSetupControls::info);
    press(d.entry(), QStringLiteral("0111"));
    gui::click(d.entry(), InfoEntryControls::store);
    QVERIFY(!d.entry()->isVisible());
    // 0111 reads differently backwards, so a reversed order of storing would show up as 1110.
    QCOMPARE(w.session().exercise().info, std::string("0111"));
    QCOMPARE(pane->text(), QStringLiteral("0111"));
    QCOMPARE(pane->fontColour(), QColor(Qt::black));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.setup()));
}

// "Назад" keeps what was stored; the next showing starts from nothing.
void TestInfoEntry::leavingWithoutStoring()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m3 t1 info:1001"));
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::info), QStringLiteral("1001"));
    // The entry starts empty even though 1001 is stored and shown in the setup window.
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QString());
    // All four symbols are entered, so store is available and back is a real choice against it.
    // 0110 differs from 1001 in every place, so any leak into the stored word would be seen.
    press(d.entry(), QStringLiteral("0110"));
    gui::click(d.entry(), InfoEntryControls::back);
    QVERIFY(!d.entry()->isVisible());
    QCOMPARE(w.session().exercise().info, std::string("1001"));
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::info), QStringLiteral("1001"));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.setup()));

    gui::click(d.setup(), CodeSetupControls::enterInfo);
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QString());
    QCOMPARE(enabling(d.entry()), QStringLiteral("++--+"));
}

// Asking for the entry window while it is open moves it beside the setup window
// and keeps what was entered.
void TestInfoEntry::reopeningWhileOpenOnlyMoves()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m3 t1"));
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    press(d.entry(), QStringLiteral("10"));
    // The setup window is moved after the entry was placed beside it, so the entry can only match
    // the expected offset if the second request places it again.
    d.setup()->move(d.setup()->pos() + QPoint(-40, 30));
    gui::settle();

    gui::click(d.setup(), CodeSetupControls::info);
    QCOMPARE(d.entry()->pos(), d.setup()->pos() + QPoint(20, 40));
    // Two of four symbols were entered, so 10 and 2/2 show that the window wasn't started afresh,
    // unlike a showing after it was closed.
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::symbols), QStringLiteral("10"));
    QCOMPARE(gui::text(d.entry(), InfoEntryControls::remaining) + QLatin1Char('/')
                     + gui::text(d.entry(), InfoEntryControls::entered),
             QStringLiteral("2/2"));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.entry()));
}

void TestInfoEntry::closingAfterTheSetupWindowLeft_data()
{
    // The first column is a script word handed to the driver, which makes the setup window leave
    // in that way.
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<bool>("store");
    QTest::newRow("closed, then Назад") << "close" << false;
    QTest::newRow("closed, then Продолжить") << "close" << true;
    QTest::newRow("gone on to the encoder, then Назад") << "go" << false;
}

// An entry window left open while the exercise moved on does not bring the
// setup window back when it closes at last.
void TestInfoEntry::closingAfterTheSetupWindowLeft()
{
    QFETCH(QString, leaving);
    QFETCH(bool, store);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    // All k = 4 symbols are stored beforehand, which "go" needs in order to leave for the encoder.
    d.run(QStringLiteral("m3 t1 info:1100"));
    gui::click(d.setup(), CodeSetupControls::enterInfo);
    d.run(leaving);
    QVERIFY(!d.setup()->isVisible());
    QVERIFY(d.entry()->isVisible());
    // Whether the main window is showing is recorded, not assumed, because it may depend on how
    // the setup window left. Closing the entry must leave it as it was.
    const bool mainShown = w.mainWindow().isVisible();

    if (store) {
        // Store opens only when nothing remains, so the entry is filled with as many ones as the
        // remaining counter shows: 4 gives "1111".
        press(d.entry(),
              QString(d.entry()
                              ->findChild<QLabel *>(QString::fromLatin1(InfoEntryControls::remaining))
                              ->text()
                              .toInt(),
                      QLatin1Char('1')));
        gui::click(d.entry(), InfoEntryControls::store);
    } else {
        gui::click(d.entry(), InfoEntryControls::back);
    }
    QVERIFY(!d.entry()->isVisible());
    QVERIFY(!d.setup()->isVisible());
    QCOMPARE(w.mainWindow().isVisible(), mainShown);
}

// QTEST_MAIN supplies the application object that widgets need. As the Q_OBJECT class is declared
// in this source file, its moc output has to be included after it.
QTEST_MAIN(TestInfoEntry)
#include "tst_info_entry.moc"
