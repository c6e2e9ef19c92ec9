// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program without a mouse: a whole exercise by keys alone, the tab order of
// the windows, Escape and Enter where a desktop user reaches for them, and the
// focus frame of the panels and labels that act on a click.

#include <QMenu>
#include <QTabWidget>
#include <QtTest>

#include "oracle/gf2.h"
#include "support/controls/author_controls.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/min_function_table_controls.h"
#include "support/controls/picker_controls.h"
#include "support/controls/result_controls.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/session_setup.h"

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QStringLiteral("<none>");
}

// A key as the student types it: to the control that has the focus.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused() ? focused() : QApplication::activeWindow();
    QVERIFY2(target, "no window takes the keyboard");
    QTest::keyClick(target, key, modifiers);
    gui::settle();
}

void typeSymbols(const std::string &symbols)
{
    for (char symbol : symbols)
        type(symbol == '1' ? Qt::Key_1 : Qt::Key_0);
}

// Tab until the named control of the window has the focus.
void tabTo(QWidget *window, const char *name)
{
    const auto there = [&] {
        return focused() && focused()->window() == window && focusedName() == QLatin1String(name);
    };
    for (int i = 0; i < 40 && !there(); ++i)
        type(Qt::Key_Tab);

    QCOMPARE(focusedName(), QString::fromLatin1(name));
    QCOMPARE(focused()->window(), window);
}

// The controls Tab visits from the one that has the focus, once round.
QStringList tabRing()
{
    QStringList ring;
    QWidget *first = focused();
    if (!first)
        return ring;
    do {
        ring << focusedName();
        type(Qt::Key_Tab);
    } while (focused() != first && ring.size() < 100);
    return ring;
}

// The program as it starts; a desktop makes its first window the active one.
void showMainWindow(ProgramWindows &w)
{
    w.mainWindow().show();
    w.mainWindow().activateWindow();
    QVERIFY(gui::becomesActive(&w.mainWindow()));
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void wholeExerciseByKeys();
    void tabOrder_data();
    void tabOrder();
    void escape_data();
    void escape();
    void enterPressesTheFocusedControl();
    void menuByKeyboard();
    void focusFrameOnlyWhileFocused();
};

void TestKeyboard::wholeExerciseByKeys()
{
    ProgramWindows w;
    gui::MessageBoxRecorder boxes;
    showMainWindow(w);
    QCOMPARE(focusedName(), QString::fromLatin1(MainWindowControls::start));

    // Ctrl+G, then the code m = 4, t = 1 with the extra root, from the pickers' digits.
    type(Qt::Key_G, Qt::ControlModifier);
    CodeSetupWindow *setup = &w.codeSetupWindow();
    QVERIFY(gui::becomesActive(setup));
    tabTo(setup, CodeSetupControls::chooseM);
    type(Qt::Key_Space);
    QVERIFY(gui::becomesActive(&w.mPicker()));
    type(Qt::Key_4);
    QCOMPARE(gui::text(&w.mPicker(), MPickerControls::value), QStringLiteral("m = 4"));
    type(Qt::Key_Return);
    QVERIFY(!w.mPicker().isVisible());
    QVERIFY(gui::becomesActive(setup));
    QCOMPARE(gui::text(setup, CodeSetupControls::m), QStringLiteral("4"));
    tabTo(setup, CodeSetupControls::chooseT);
    type(Qt::Key_Space);
    QVERIFY(gui::becomesActive(&w.tPicker()));
    type(Qt::Key_1);
    type(Qt::Key_Return);
    QVERIFY(gui::becomesActive(setup));
    QCOMPARE(gui::text(setup, CodeSetupControls::generator), QStringLiteral("10011"));
    // The distance value is reached by Tab and pressed by Space.
    tabTo(setup, CodeSetupControls::dmin);
    type(Qt::Key_Space);
    QCOMPARE(boxes.calls.size(), std::size_t(1));
    QCOMPARE(boxes.calls[0].text, QStringLiteral("Единичный корень добавлен !"));
    QCOMPARE(gui::text(setup, CodeSetupControls::dmin), QStringLiteral("4"));
    const std::string g = "110101";
    QCOMPARE(w.session().code().g, g);

    // The information symbols typed as digits; "&Продолжить" takes the focus
    // once the last one is in.
    tabTo(setup, CodeSetupControls::enterInfo);
    type(Qt::Key_Space);
    QVERIFY(gui::becomesActive(&w.infoEntryWindow()));
    const std::string info = "1011001110";
    typeSymbols(info);
    QCOMPARE(focusedName(), QString::fromLatin1(InfoEntryControls::store));
    type(Qt::Key_Return);
    QVERIFY(!w.infoEntryWindow().isVisible());
    QCOMPARE(gui::text(setup, CodeSetupControls::info), QString::fromStdString(info));
    tabTo(setup, CodeSetupControls::proceed);
    type(Qt::Key_Return);

    // The encoder: "Шаг >>" has the focus, and each button that ends a phase
    // hands it to the one that starts the next.
    EncoderWindow *encoder = &w.encoderWindow(Parity::Even);
    QVERIFY(gui::becomesActive(encoder));
    QCOMPARE(focusedName(), QString::fromLatin1(EncoderControls::step));
    for (int i = 0; i < 2 * static_cast<int>(info.size()); ++i)
        type(Qt::Key_Space);
    QCOMPARE(focusedName(), QString::fromLatin1(EncoderControls::pushRemainder));
    for (int i = 0; i < static_cast<int>(g.size()) - 1; ++i)
        type(Qt::Key_Space);
    QCOMPARE(focusedName(), QString::fromLatin1(EncoderControls::toDecoder));
    const std::string sent = gf2::encode(info, g);
    QCOMPARE(gui::text(encoder, EncoderControls::line), QString::fromStdString(sent));
    type(Qt::Key_Return);

    // The decoder: two symbols flipped in the error window by Tab and Space.
    DecoderWindow *decoder = &w.decoderWindow(Parity::Even);
    QVERIFY(gui::becomesActive(decoder));
    QCOMPARE(focusedName(), QString::fromLatin1(DecoderControls::step));
    type(Qt::Key_Backtab);
    QCOMPARE(focusedName(), QString::fromLatin1(DecoderControls::errors));
    type(Qt::Key_Space);
    QVERIFY(gui::becomesActive(&w.errorWindow()));
    QCOMPARE(focusedName(), QString::fromLatin1(ErrorWindowControls::symbol(1)));
    type(Qt::Key_Space);
    tabTo(&w.errorWindow(), ErrorWindowControls::symbol(3));
    type(Qt::Key_Space);
    QCOMPARE(gui::text(&w.errorWindow(), ErrorWindowControls::errorCount), QStringLiteral("2"));
    type(Qt::Key_Escape);
    QVERIFY(!w.errorWindow().isVisible());
    QVERIFY(gui::becomesActive(decoder));
    std::string received = sent;
    for (int i : { 0, 2 })
        received[i] = received[i] == '1' ? '0' : '1';
    QCOMPARE(gui::text(decoder, DecoderControls::received), QString::fromStdString(received));
    tabTo(decoder, DecoderControls::step);
    for (int i = 0; i < 2 * static_cast<int>(sent.size()); ++i)
        type(Qt::Key_Space);
    QCOMPARE(focusedName(), QString::fromLatin1(DecoderControls::result));

    // The result, left by Escape and opened again by Enter, then the end.
    type(Qt::Key_Space);
    ResultWindow *result = &w.resultWindow();
    QVERIFY(gui::becomesActive(result));
    QCOMPARE(gui::text(result, ResultControls::channel), QStringLiteral("2"));
    QCOMPARE(gui::text(result, ResultControls::verdict), QStringLiteral("Все ошибки обнаружены"));
    type(Qt::Key_Escape);
    QVERIFY(!result->isVisible());
    QVERIFY(gui::becomesActive(decoder));
    QCOMPARE(focusedName(), QString::fromLatin1(DecoderControls::result));
    type(Qt::Key_Return);
    QVERIFY(gui::becomesActive(result));
    QCOMPARE(focusedName(), QString::fromLatin1(ResultControls::finish));
    type(Qt::Key_Space);
    QVERIFY(!result->isVisible());
    QVERIFY(!decoder->isVisible());
    QVERIFY(w.mainWindow().isVisible());
    QCOMPARE(w.session().code().m, 0);
    QCOMPARE(w.session().code().g, std::string());
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("ring");

    // Creation order is the order of the control tables; the circuit windows
    // start at "Шаг >>" and put their small title buttons last; controls parked
    // outside the client area (the error window's labels past the word) and
    // disabled ones are skipped.
    QTest::newRow("main") << "main-window"
                          << "TForm1"
                          << QStringList{ MainWindowControls::start, MainWindowControls::author,
                                          MainWindowControls::exit };
    QTest::newRow("author") << "author"
                            << "TForm2" << QStringList{ AuthorControls::close };
    QTest::newRow("setup") << "code-setup-start"
                           << "TForm3"
                           << QStringList{ CodeSetupControls::m,         CodeSetupControls::t,
                                           CodeSetupControls::dmin,      CodeSetupControls::info,
                                           CodeSetupControls::chooseM,   CodeSetupControls::chooseT,
                                           CodeSetupControls::enterInfo, CodeSetupControls::help,
                                           CodeSetupControls::proceed };
    QTest::newRow("t picker") << "t-picker"
                              << "TForm6"
                              << QStringList{ TPickerControls::back, TPickerControls::digit(1),
                                              TPickerControls::digit(2), TPickerControls::digit(3) };
    QTest::newRow("table") << "min-function-table"
                           << "TForm7" << QStringList{ MinFunctionTableControls::back };
    QTest::newRow("entry") << "info-entry"
                           << "TForm4"
                           << QStringList{ InfoEntryControls::erase, InfoEntryControls::one,
                                           InfoEntryControls::zero, InfoEntryControls::back };
    QTest::newRow("m picker") << "code-setup"
                              << "TForm5"
                              << QStringList{ MPickerControls::back,     MPickerControls::digit(2),
                                              MPickerControls::digit(3), MPickerControls::digit(4),
                                              MPickerControls::digit(5), MPickerControls::digit(6) };
    QTest::newRow("encoder") << "encoder-two-rows"
                             << "TForm8"
                             << QStringList{ EncoderControls::step, EncoderControls::minimise,
                                             EncoderControls::close, EncoderControls::help };
    QTest::newRow("decoder") << "decoder-two-rows"
                             << "TForm9"
                             << QStringList{ DecoderControls::step, DecoderControls::minimise,
                                             DecoderControls::close, DecoderControls::help };
    QTest::newRow("result") << "result"
                            << "TForm12"
                            << QStringList{ ResultControls::finish, ResultControls::back };
    QTest::newRow("decoder, finished")
            << "result-undetected"
            << "TForm9a" << QStringList{ DecoderControls::result, DecoderControls::toEncoder,
                                         DecoderControls::repeat, DecoderControls::minimise,
                                         DecoderControls::close,  DecoderControls::help };
}

void TestKeyboard::tabOrder()
{
    QFETCH(QString, moment);
    QFETCH(QString, window);
    QFETCH(QStringList, ring);

    ProgramWindows w;
    ExerciseWalk walk(w);
    bool looked = false;
    walk.run([&](const Moment &at) {
        if (at.name != moment || looked)
            return;
        looked = true;
        QWidget *target = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == window)
                target = top;
        QVERIFY(target);
        target->activateWindow();
        QVERIFY(gui::becomesActive(target));
        walk.stop();
        // The ring as seen from its first control.
        const QStringList seen = tabRing();
        const qsizetype start = seen.indexOf(ring.first());
        QVERIFY2(start >= 0, qPrintable(seen.join(QLatin1Char(' '))));
        QCOMPARE(seen.mid(start) + seen.mid(0, start), ring);
    });
    QVERIFY(looked);
}

void TestKeyboard::escape_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("author dialog") << "author"
                                   << "TForm2" << true;
    QTest::newRow("t picker") << "t-picker"
                              << "TForm6" << true;
    QTest::newRow("m picker") << "code-setup"
                              << "TForm5" << true;
    QTest::newRow("table") << "min-function-table"
                           << "TForm7" << true;
    QTest::newRow("help") << "help"
                          << "TForm10" << true;
    QTest::newRow("information entry") << "info-entry"
                                       << "TForm4" << true;
    QTest::newRow("error window") << "error-window"
                                  << "TForm11" << true;
    QTest::newRow("result") << "result"
                            << "TForm12" << true;
    QTest::newRow("own code") << "own-code-golay"
                              << "OwnCodeDialog" << true;
    // Where Escape would throw work away, or the window has no way out of
    // its own, it does nothing.
    QTest::newRow("main window") << "main-window"
                                 << "TForm1" << false;
    QTest::newRow("setup") << "code-setup-start"
                           << "TForm3" << false;
    QTest::newRow("encoder") << "encoder-two-rows"
                             << "TForm8" << false;
    QTest::newRow("decoder") << "decoder-one-row"
                             << "TForm9a" << false;
}

// Escape leaves a window exactly as its return button does.
void TestKeyboard::escape()
{
    QFETCH(QString, moment);
    QFETCH(QString, window);
    QFETCH(bool, leaves);

    ProgramWindows w;
    ExerciseWalk walk(w);
    bool looked = false;
    walk.run([&](const Moment &at) {
        if (at.name != moment || looked)
            return;
        looked = true;
        walk.stop();
        QWidget *target = nullptr;
        for (QWidget *top : at.windows)
            if (top->objectName() == window)
                target = top;
        QVERIFY(target);
        target->activateWindow();
        QVERIFY(gui::becomesActive(target));
        gui::MessageBoxRecorder boxes;
        const Exercise before = w.session().exercise();
        const QString received = gui::text(&w.decoderWindow(Parity::Odd), DecoderControls::received);
        type(Qt::Key_Escape);
        QCOMPARE(!target->isVisible(), leaves);
        QVERIFY(!target->isMinimized());
        QVERIFY(boxes.calls.empty());
        QCOMPARE(w.session().code().m, before.code.m);
        QCOMPARE(w.session().exercise().info, before.info);
        // The error window writes the flipped word back, as "Возврат" does.
        if (target == &w.errorWindow())
            QVERIFY(gui::text(&w.decoderWindow(Parity::Odd), DecoderControls::received) != received);
    });
    QVERIFY(looked);
}

void TestKeyboard::enterPressesTheFocusedControl()
{
    ProgramWindows w;
    showMainWindow(w);
    // Enter on the author credit opens the author dialog, like a click.
    type(Qt::Key_Tab);
    QCOMPARE(focusedName(), QString::fromLatin1(MainWindowControls::author));
    type(Qt::Key_Enter);
    QVERIFY(gui::becomesActive(&w.authorDialog()));
    type(Qt::Key_Return);
    QVERIFY(!w.authorDialog().isVisible());
    QVERIFY(gui::becomesActive(&w.mainWindow()));
    // Enter on "&Запуск".
    type(Qt::Key_Backtab);
    QCOMPARE(focusedName(), QString::fromLatin1(MainWindowControls::start));
    type(Qt::Key_Return);
    QVERIFY(!w.mainWindow().isVisible());
    QVERIFY(w.codeSetupWindow().isVisible());
}

// Alt opens the menu bar, as the menu captions carry no accelerator: the help
// of the second menu is reached by the arrows.
void TestKeyboard::menuByKeyboard()
{
    ProgramWindows w;
    showMainWindow(w);
    type(Qt::Key_Alt);
    type(Qt::Key_Right);
    type(Qt::Key_Down);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("О программе"));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    gui::settle();
    QVERIFY(gui::becomesActive(&w.helpWindow()));
    QCOMPARE(gui::control<QTabWidget>(&w.helpWindow(), "TabbedNotebook1")->currentIndex(), 0);
}

// A panel that acts on a click shows a frame while it has the keyboard focus
// and looks as before once the focus has moved on; a click gives it no focus.
void TestKeyboard::focusFrameOnlyWhileFocused()
{
    ProgramWindows w;
    showMainWindow(w);
    QWidget *credit = gui::control(&w.mainWindow(), MainWindowControls::author);
    const QImage plain = credit->grab().toImage();
    type(Qt::Key_Tab);
    QCOMPARE(focused(), credit);
    QVERIFY(credit->grab().toImage() != plain);
    type(Qt::Key_Tab);
    QCOMPARE(credit->grab().toImage(), plain);

    prepareExercise(w.session(), [](Exercise &exercise) {
        exercise.sent = "1011000";
        exercise.received = exercise.sent;
    });
    w.errorWindow().show();
    w.errorWindow().activateWindow();
    QVERIFY(gui::becomesActive(&w.errorWindow()));

    QWidget *symbol = gui::control(&w.errorWindow(), ErrorWindowControls::symbol(2));
    gui::click(symbol);
    QVERIFY(!symbol->hasFocus());
    QCOMPARE(gui::text(&w.errorWindow(), ErrorWindowControls::symbol(2)), QStringLiteral("1"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
