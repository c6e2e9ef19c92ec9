// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology reads of the windows: every control a student can
// see or press has a name at every typical moment of an exercise; a panel or
// label that acts on a click is a button that can be pressed; a bare value is
// read with what it means; a control parked outside the client area is not read.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QSet>
#include <QtTest>

#include "support/controls/author_controls.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/picker_controls.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/session_setup.h"
#include "widgets/circuit_view.h"

namespace {

// The roles of the controls a student presses or reads.
const QSet<QAccessible::Role> kNamedRoles = {
    QAccessible::Button,       QAccessible::StaticText, QAccessible::Graphic,
    QAccessible::EditableText, QAccessible::PageTab,    QAccessible::MenuItem,
};

QAccessibleInterface *interfaceOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// The controls under `parent` that are shown and have a named role but no name,
// as "window/control (role)".
void collectUnnamed(QAccessibleInterface *parent, const QString &window, QStringList &unnamed)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child || child->state().invisible || child->state().offscreen)
            continue;
        if (kNamedRoles.contains(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty()) {
            const QString name = child->object() ? child->object()->objectName() : QStringLiteral("?");
            unnamed << QStringLiteral("%1/%2 (role %3)").arg(window, name).arg(int(child->role()));
        }
        collectUnnamed(child, window, unnamed);
    }
}

QString nameOf(QWidget *window, const char *control)
{
    QWidget *found = gui::control(window, control);
    return found ? interfaceOf(found)->text(QAccessible::Name) : QString();
}

// What assistive technology reads for image place `name` of a circuit window:
// the child of the circuit's view that stands for it, if the view has one.
QAccessibleInterface *imagePlaceOf(QWidget *window, const QString &name)
{
    QAccessibleInterface *view = interfaceOf(window->findChild<CircuitView *>());
    for (int i = 0; i < view->childCount(); ++i)
        if (view->child(i)->text(QAccessible::DebugDescription) == name)
            return view->child(i);
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyControlIsNamed();
    void clickableControlsArePressable();
    void valuesSayWhatTheyMean();
    void parkedControlsAreNotRead();
    void contextMenusReadEveryTime();
};

void TestAccessibility::initTestCase()
{
    gui::useApplicationLook();
    QAccessible::setActive(true);
}

void TestAccessibility::everyControlIsNamed()
{
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList unnamed;
    QSet<QString> seen;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows) {
            QVERIFY2(window->isVisible(), qPrintable(moment.name));
            seen.insert(window->objectName());
            QAccessibleInterface *top = interfaceOf(window);
            QVERIFY(!top->text(QAccessible::Name).isEmpty());
            collectUnnamed(top, moment.name + QLatin1Char(' ') + window->objectName(), unnamed);
        }
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Every window of the program. Of the four protocols the walk opens the one
    // beside the odd encoder and the one beside the even decoder: the other two
    // are the same window over the other variant. The score of practice is
    // a small window of the result window's, beyond the roles.
    QCOMPARE(seen.size(), kWindowRoleCount - 2 + 1);
    QVERIFY(seen.contains(QStringLiteral("PracticeScoreDialog")));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void TestAccessibility::clickableControlsArePressable()
{
    ProgramWindows windows;
    windows.mainWindow().show();
    gui::settle();

    QAccessibleInterface *credit =
            interfaceOf(gui::control(&windows.mainWindow(), MainWindowControls::author));
    QCOMPARE(credit->role(), QAccessible::Button);
    QVERIFY(credit->state().focusable);
    QVERIFY(credit->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    credit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    gui::settle();
    QVERIFY(windows.authorDialog().isVisible());
    gui::click(&windows.authorDialog(), AuthorControls::close);

    // A panel that only shows a text is read as text and offers nothing to press.
    QAccessibleInterface *title =
            interfaceOf(gui::control(&windows.mainWindow(), MainWindowControls::title));
    QCOMPARE(title->role(), QAccessible::StaticText);
    QVERIFY(!title->state().focusable);
    QVERIFY(!title->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // A symbol of the error window is pressed like a click: it flips.
    prepareExercise(windows.session(), [](Exercise &exercise) {
        exercise.sent = "1011000";
        exercise.received = exercise.sent;
    });
    windows.errorWindow().show();
    gui::settle();
    QAccessibleInterface *symbol =
            interfaceOf(gui::control(&windows.errorWindow(), ErrorWindowControls::symbol(3)));
    QCOMPARE(symbol->role(), QAccessible::Button);
    QCOMPARE(symbol->text(QAccessible::Name), QStringLiteral("Символ 3: 1"));
    symbol->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(symbol->text(QAccessible::Name), QStringLiteral("Символ 3: 0"));
    QCOMPARE(gui::text(&windows.errorWindow(), ErrorWindowControls::errorCount), QStringLiteral("1"));
}

void TestAccessibility::valuesSayWhatTheyMean()
{
    ProgramWindows windows;
    gui::MessageBoxRecorder boxes;
    windows.mainWindow().show();
    gui::settle();
    gui::click(&windows.mainWindow(), MainWindowControls::start);
    CodeSetupWindow *setup = &windows.codeSetupWindow();
    // Nothing picked yet: the empty panels say what they will show.
    QCOMPARE(nameOf(setup, CodeSetupControls::m), QStringLiteral("m: 0"));
    QCOMPARE(nameOf(setup, CodeSetupControls::generator), QStringLiteral("g(x)"));
    QCOMPARE(nameOf(setup, CodeSetupControls::info), QStringLiteral("Информационные символы"));

    gui::click(setup, CodeSetupControls::chooseM);
    gui::click(&windows.mPicker(), MPickerControls::digit(4));
    gui::click(&windows.mPicker(), MPickerControls::back);
    gui::click(setup, CodeSetupControls::chooseT);
    gui::click(&windows.tPicker(), TPickerControls::digit(1));
    gui::click(&windows.tPicker(), TPickerControls::back);
    const std::pair<const char *, const char *> expected[] = {
        { CodeSetupControls::m, "m: 4" },
        { CodeSetupControls::n, "n: 15" },
        { CodeSetupControls::t, "t: 1" },
        { CodeSetupControls::dmin, "d min: 3" },
        { CodeSetupControls::generator, "g(x): 10011" },
        { CodeSetupControls::nk, "n-k: 4" },
        { CodeSetupControls::k, "k: 11" },
        { CodeSetupControls::m1, "m1(x): 10011" },
        { CodeSetupControls::m3, "m3(x)" },
        { CodeSetupControls::mCaption, "Расширение поля (m) :" },
    };
    for (const auto &[control, name] : expected)
        QCOMPARE(nameOf(setup, control), QString::fromUtf8(name));
    // The visible texts stay as they were.
    QCOMPARE(gui::text(setup, CodeSetupControls::m), QStringLiteral("4"));

    // The encoder's small buttons say what they do; the pointer says where it stands.
    gui::click(setup, CodeSetupControls::enterInfo);
    for (int i = 0; i < 11; ++i)
        gui::click(&windows.infoEntryWindow(), InfoEntryControls::one);
    gui::click(&windows.infoEntryWindow(), InfoEntryControls::store);
    gui::click(setup, CodeSetupControls::proceed);
    EncoderWindow *encoder = &windows.encoderWindow(Parity::Odd);
    QVERIFY(encoder->isVisible());
    QCOMPARE(nameOf(encoder, EncoderControls::minimise), QStringLiteral("Свернуть"));
    QCOMPARE(nameOf(encoder, EncoderControls::close), QStringLiteral("Закрыть"));
    QCOMPARE(nameOf(encoder, EncoderControls::generator), QStringLiteral("g(x): 10011"));
    for (int i = 0; i < 3; ++i)
        gui::click(encoder, EncoderControls::step);
    QCOMPARE(nameOf(encoder, EncoderControls::pointer), QStringLiteral("Указатель на символ 2"));
    QCOMPARE(nameOf(encoder, EncoderControls::input), QStringLiteral("вход схемы: 1"));
}

void TestAccessibility::parkedControlsAreNotRead()
{
    ProgramWindows windows;
    prepareExercise(windows.session(), [](Exercise &exercise) {
        exercise.sent = "1011000";
        exercise.received = exercise.sent;
    });
    windows.errorWindow().show();
    gui::settle();
    QVERIFY(!interfaceOf(gui::control(&windows.errorWindow(), ErrorWindowControls::symbol(7)))
                     ->state()
                     .invisible);
    QAccessibleInterface *parked =
            interfaceOf(gui::control(&windows.errorWindow(), ErrorWindowControls::symbol(8)));
    QVERIFY(parked->state().invisible);
    QVERIFY(parked->state().offscreen);

    // The circuit is read as far as it is drawn: no place after it, and no
    // picture of a tile that stands apart from it.
    prepareExercise(windows.session(), [](Exercise &exercise) {
        exercise.code.g = "1011";
        exercise.code.nk = 3;
    });
    windows.openDecoder(Parity::Odd);
    gui::settle();
    QWidget *decoder = &windows.decoderWindow(Parity::Odd);
    QVERIFY(!imagePlaceOf(decoder, QStringLiteral("Imagea")));
    QVERIFY(!imagePlaceOf(decoder, DecoderControls::place(9)));
    QAccessibleInterface *first = imagePlaceOf(decoder, DecoderControls::place(1));
    QVERIFY(first);
    QVERIFY(!first->state().invisible);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("вход"));
    QCOMPARE(imagePlaceOf(decoder, DecoderControls::place(8))->text(QAccessible::Name),
             QStringLiteral("выход"));
}

namespace {

// What a screen reader hears of the menu the right mouse button opens in
// `window`: "item: problem" for every item that it cannot read in full.
QStringList unreadMenuItems(QWidget *window)
{
    QStringList problems;
    QTimer::singleShot(0, [&problems, window] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            problems << QStringLiteral("no menu opened");
            return;
        }
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(menu);
        if (!read || !read->isValid() || read->childCount() != window->actions().size())
            problems << QStringLiteral("the menu is not read whole");
        for (int i = 0; read && i < read->childCount(); ++i) {
            QAccessibleInterface *item = read->child(i);
            const QString expected = window->actions().value(i)->text().remove(QLatin1Char('&'));
            if (!item || !item->isValid())
                problems << expected + QStringLiteral(": not valid");
            else if (item->text(QAccessible::Name) != expected)
                problems << expected + QStringLiteral(": read as ") + item->text(QAccessible::Name);
            else if (item->parent() != read)
                problems << expected + QStringLiteral(": belongs to another menu");
        }
        menu->close();
    });
    const QPoint ground(window->width() - 4, window->height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, ground, window->mapToGlobal(ground));
    QApplication::sendEvent(window, &event);
    // The window had the keyboard before its menu took it, as on a desktop.
    window->activateWindow();
    gui::settle();
    return problems;
}

} // namespace

// Every window that has commands in the menu of its right mouse button, at
// every moment of the walk: the menu opened three times, each of its items read
// through the accessibility interface, every time whole and by its text.
void TestAccessibility::contextMenusReadEveryTime()
{
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList unread;
    QSet<QString> withMenus;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows) {
            if (window->contextMenuPolicy() != Qt::ActionsContextMenu || window->actions().isEmpty())
                continue;
            withMenus.insert(window->objectName());
            for (int opening = 1; opening <= 3; ++opening)
                for (const QString &problem : unreadMenuItems(window))
                    unread << QStringLiteral("%1 %2, opening %3: %4")
                                      .arg(moment.name, window->objectName())
                                      .arg(opening)
                                      .arg(problem);
        }
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
    // The code setup window, the circuits, their protocols, the result window.
    QVERIFY2(withMenus.size() >= 7,
             qPrintable(QStringList(withMenus.begin(), withMenus.end()).join(u' ')));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
