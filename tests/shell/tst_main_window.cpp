// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "app/program_windows.h"
#include "support/controls/author_controls.h"
#include "support/controls/help_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/gui_support.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// QColor equality covers the alpha channel as well as red, green and blue, so these opaque values
// match only opaque colours.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Every field set, none to a value the reset writes.
Exercise filledExercise()
{
    // The values agree with one another: n = 15 is both 2^4 - 1 for m = 4 and k + nk = 6 + 9, info
    // has k = 6 bits and is the start of sent, and remainder has nk = 9 bits.
    Exercise e;
    CodeState &s = e.code;
    s.m = 4;
    s.t = 2;
    s.k = 6;
    s.nk = 9;
    s.n = 15;
    s.dmin = 6;
    s.m1 = "10011";
    s.m3 = "11111";
    s.m5 = "111";
    s.g = "1110110111";
    e.info = "101101";
    e.sent = "101101110001011";
    // Positions count from 0 at the left. Inverting bits 2 and 7 of sent (1 to 0 in both places)
    // gives received, so a change to one of the three fields calls for a change to the others.
    e.flips = { 2, 7 };
    e.received = "100101100001011";
    e.remainder = "101000110";
    return e;
}

// Turns an exercise into one line of text, so that a failed QCOMPARE prints the fields of both
// sides by name. A field added to Exercise is compared by these tests only once it is added here
// and to resetOf().
QString describe(const Exercise &e)
{
    const CodeState &s = e.code;
    const auto q = [](const BitString &text) { return QString::fromStdString(text); };
    QString flips;
    // The space before each position keeps lists apart: { 2, 7 } gives " 2 7" while { 27 } gives "
    // 27". An empty list leaves nothing after "flips=".
    for (int i : e.flips)
        flips += QStringLiteral(" %1").arg(i);
    // Each arg() call fills the lowest-numbered markers still open, so the arguments must follow
    // the numbers: six integers for %1 to %6, then six strings for %7 to %12 and three for %13 to
    // %15.
    return QStringLiteral("m=%1 n=%2 t=%3 dmin=%4 k=%5 nk=%6 m1=%7 m3=%8 m5=%9 info=%10 sent=%11 "
                          "g=%12 flips=%13 received=%14 remainder=%15")
            .arg(s.m)
            .arg(s.n)
            .arg(s.t)
            .arg(s.dmin)
            .arg(s.k)
            .arg(s.nk)
            .arg(q(s.m1), q(s.m3), q(s.m5), q(e.info), q(e.sent), q(s.g))
            .arg(flips, q(e.received), q(e.remainder));
}

// The state after the main window's reset of `before`.
Exercise resetOf(Exercise before)
{
    // The argument came by value, so clearing it here leaves the caller's copy whole for later
    // comparison. m1, m3 and m5 are not touched, which makes a reset that wiped them fail the
    // tests as well.
    CodeState &code = before.code;
    code.m = code.n = code.k = code.nk = code.t = code.dmin = 0;
    code.g.clear();
    before.info.clear();
    before.sent.clear();
    before.flips.clear();
    before.received.clear();
    before.remainder.clear();
    return before;
}

// The ways a user can start an exercise or ask to leave. The data tables name them and pull()
// carries them out, so a new value needs a case there.
enum class Trigger {
    CtrlG,
    F10,
    StartButton,
    ExitButton,
    MenuStart,
    MenuExit,
    AltZ,
    AltV,
    CloseBox
};

} // namespace

// addColumn and QFETCH pass values through Qt's meta-type system, which has to know Trigger. The
// macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other tests, so the look is set before init() builds the
    // first windows.
    void initTestCase() { gui::useApplicationLook(); }

    // Runs before every data row, not just every test function, so each row gets its own windows
    // and session. The main window must be active before a test begins, because the keyboard
    // triggers depend on focus.
    void init()
    {
        m_windows = std::make_unique<ProgramWindows>();
        form1()->show();
        QVERIFY(gui::becomesActive(form1()));
    }

    // Runs after a row even when a failed check returned early. Without the reset, the assignment
    // in init() would build the new set of windows before destroying the old one, and the two
    // would overlap.
    void cleanup() { m_windows.reset(); }

    // Qt Test pairs a slot named X_data with the test X and runs X once for each row added here.
    // The column names must match the QFETCH variables exactly.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow(MainWindowControls::rule)
                << MainWindowControls::rule << "QFrame" << QRect(0, 0, 339, 1) << "";
        QTest::newRow(MainWindowControls::leftBadge)
                << MainWindowControls::leftBadge << "Panel" << QRect(0, 8, 60, 17) << "ГРЕН";
        // The three top panels meet without gaps: the left badge ends at x = 60, where the title
        // begins, and 60 + 221 = 281 is where the right badge begins.
        QTest::newRow(MainWindowControls::title) << MainWindowControls::title << "Panel"
                                                 << QRect(60, 5, 221, 20) << "Лабораторная работа";
        QTest::newRow(MainWindowControls::rightBadge)
                << MainWindowControls::rightBadge << "Panel" << QRect(281, 8, 60, 17) << "ОВЛС";
        QTest::newRow(MainWindowControls::firstTitleLine)
                << MainWindowControls::firstTitleLine << "Label" << QRect(0, 24, 337, 13)
                << "Программа , моделирующая работу ";
        QTest::newRow(MainWindowControls::secondTitleLine)
                << MainWindowControls::secondTitleLine << "Label" << QRect(0, 40, 339, 13)
                << "кодеров и декодеров циклических кодов";
        QTest::newRow(MainWindowControls::thirdTitleLine)
                << MainWindowControls::thirdTitleLine << "Label" << QRect(0, 56, 339, 13)
                << "Подробнее работу подобных схем см. в лаборатоных работах :";
        QTest::newRow(MainWindowControls::switchingCircuits)
                << MainWindowControls::switchingCircuits << "Panel" << QRect(0, 74, 339, 17) << "";
        QTest::newRow(MainWindowControls::registers)
                << MainWindowControls::registers << "Panel" << QRect(0, 96, 339, 17) << "";
        // The bottom row leaves one pixel between neighbours: the start button ends at 6 + 75 = 81
        // and the credit panel begins at 82, ends at 82 + 175 = 257, and the exit button begins at
        // 258.
        QTest::newRow(MainWindowControls::start)
                << MainWindowControls::start << "QPushButton" << QRect(6, 120, 75, 25) << "&Запуск";
        QTest::newRow(MainWindowControls::author)
                << MainWindowControls::author << "Panel" << QRect(82, 120, 175, 25) << "";
        QTest::newRow(MainWindowControls::exit)
                << MainWindowControls::exit << "QPushButton" << QRect(258, 120, 75, 25) << "&Выход";
    }

    // Positions are those of the designed client area under the menu bar; an
    // empty text is one left to the program's author, checked for fit only.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // findChild searches the whole tree below the window, so finding the control says nothing
        // about where it sits; the parent check that follows does. It also makes the geometry
        // relative to the client area, free of the menu bar's height.
        QWidget *control = form1()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), clientArea());
        // The class name is that of the object's own class, so a subclass of the expected kind
        // does not pass.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), geometry);
        // The rule is a plain QFrame, so both casts give null for it and its empty text is never
        // compared.
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (!text.isEmpty())
                QCOMPARE(label->text(), text);
            // The fit is checked for every label, including those whose wording the table leaves
            // open.
            QVERIFY2(gui::textFits(label), qPrintable(label->text()));
        }
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(gui::textFits(button));
        }
    }

    void companionWorksAndCredit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow(MainWindowControls::switchingCircuits) << MainWindowControls::switchingCircuits;
        QTest::newRow(MainWindowControls::registers) << MainWindowControls::registers;
        QTest::newRow(MainWindowControls::author) << MainWindowControls::author;
    }

    // Titles of works are quoted; every text and hint names no one and no address.
    void companionWorksAndCredit()
    {
        QFETCH(QString, name);
        auto *panel = gui::control<Panel>(form1(), qPrintable(name));
        QVERIFY(panel);
        // controls() skips the wording of these three panels, so this is where an empty one is
        // caught.
        QVERIFY(!panel->text().isEmpty());
        QVERIFY(!panel->toolTip().isEmpty());
        // The credit panel is not the title of a work, so its row is exempt from the quotation
        // marks.
        if (name != QString::fromLatin1(MainWindowControls::author)) {
            QVERIFY(panel->text().startsWith(QLatin1Char('"')));
            QVERIFY(panel->text().endsWith(QLatin1Char('"')));
        }
        QVERIFY(!panel->text().contains(QLatin1Char('@')));
        QVERIFY(!panel->toolTip().contains(QLatin1Char('@')));
    }

    void panelLook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("fontColour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<bool>("leftAligned");
        QTest::addColumn<bool>("hint");
        // The bevels travel through the table as ints, so Panel::Bevel needs no meta-type
        // declaration here; panelLook() casts the panel's values in the same way.
        const int none = int(Panel::Bevel::None);
        const int raised = int(Panel::Bevel::Raised);
        const int lowered = int(Panel::Bevel::Lowered);
        QTest::newRow(MainWindowControls::leftBadge) << MainWindowControls::leftBadge << kBlue
                                                     << true << raised << raised << false << false;
        QTest::newRow(MainWindowControls::title)
                << MainWindowControls::title << kBlue << false << raised << none << false << false;
        QTest::newRow(MainWindowControls::rightBadge) << MainWindowControls::rightBadge << kBlue
                                                      << true << raised << raised << false << true;
        QTest::newRow(MainWindowControls::switchingCircuits)
                << MainWindowControls::switchingCircuits << QColor(Qt::black) << false << lowered
                << raised << true << true;
        QTest::newRow(MainWindowControls::registers)
                << MainWindowControls::registers << QColor(Qt::black) << false << lowered << raised
                << true << true;
        QTest::newRow(MainWindowControls::author) << MainWindowControls::author << kRed << false
                                                  << raised << lowered << false << true;
    }

    void panelLook()
    {
        QFETCH(QString, name);
        QFETCH(QColor, fontColour);
        QFETCH(bool, bold);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(bool, leftAligned);
        QFETCH(bool, hint);
        auto *panel = gui::control<Panel>(form1(), qPrintable(name));
        QVERIFY(panel);
        QCOMPARE(panel->fontColour(), fontColour);
        QCOMPARE(panel->font().bold(), bold);
        QCOMPARE(int(panel->outerBevel()), outer);
        QCOMPARE(int(panel->innerBevel()), inner);
        // Only the left flag is tested, so vertical alignment flags do not affect the result.
        QCOMPARE(bool(panel->alignment() & Qt::AlignLeft), leftAligned);
        // The check works in both directions: a row with hint set to false demands an empty
        // tooltip.
        QCOMPARE(!panel->toolTip().isEmpty(), hint);
    }

    void creditPanelInvitesAClick()
    {
        auto *panel = gui::control<Panel>(form1(), MainWindowControls::author);
        // This reads the palette's Window role, the colour set for the background, rather than
        // painted pixels.
        QCOMPARE(panel->palette().color(QPalette::Window), kWhite);
        QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
    }

    // The menu bar takes its own height above the designed 342 x 153 client area.
    void menuBarSitsAboveTheClientArea()
    {
        // The bar's height depends on style and font, so the expected values are worked out from
        // the live bar. With a bar 22 pixels high, the client area would be (0, 22, 342, 153) and
        // the window 342 x 175.
        auto *menuBar = gui::control<QMenuBar>(form1(), "MainMenu1");
        QVERIFY(menuBar && menuBar->isVisible());
        QVERIFY(menuBar->height() > 0);
        QCOMPARE(menuBar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(clientArea()->geometry(), QRect(0, menuBar->height(), 342, 153));
        QCOMPARE(form1()->size(), QSize(342, 153 + menuBar->height()));
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. An item filling
        // a 22-pixel bar has bottom 21, which still passes the strict comparison.
        for (QAction *action : menuBar->actions())
            QVERIFY(menuBar->actionGeometry(action).bottom() < menuBar->height());
    }

    // The designed items first, as designed; practice's switch after them.
    void menuItems_data()
    {
        // items, captions and shortcuts are parallel lists, one entry per action with separators
        // included. They must stay equal in length, because menuItems() checks only the size of
        // items and uses the same index for all three.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::newRow("N1") << "N1"
                            << "Главное меню"
                            << QStringList{ "N3",
                                            "N4",
                                            "N5",
                                            "PracticeSeparator",
                                            "PracticeToggle",
                                            "TeacherSeparator",
                                            "VariantAction",
                                            "AnswerKeyAction" }
                            << QStringList{ "Запуск",
                                            "",
                                            "Выход",
                                            "",
                                            "Самопроверка",
                                            "",
                                            "Вариант задания…",
                                            "Ключ к вариантам…" }
                            << QStringList{ "Ctrl+G", "", "F10",    "",
                                            "F6",     "", "Ctrl+R", "Ctrl+Shift+K" };
        QTest::newRow("N2") << "N2"
                            << "О программе" << QStringList{ "N6", "N7" }
                            << QStringList{ "Автор", "О программе" } << QStringList{ "", "" };
    }

    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);
        auto *submenu = gui::control<QMenu>(form1(), qPrintable(menu));
        QVERIFY(submenu);
        QCOMPARE(submenu->title(), title);
        // Finding the menu by name shows only that it exists under the window; this shows that it
        // hangs on the menu bar.
        QVERIFY(gui::control<QMenuBar>(form1(), "MainMenu1")->actions().contains(submenu->menuAction()));
        const QList<QAction *> actions = submenu->actions();
        QCOMPARE(actions.size(), items.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), items[i]);
            // An empty caption in the table stands for a separator. N4, at index 1 of the first
            // menu, is one.
            QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
            QCOMPARE(actions[i]->text(), captions[i]);
            // Portable text is the same on every platform and in every language, unlike the native
            // form. An action without a shortcut gives an empty string, as the table expects.
            QCOMPARE(actions[i]->shortcut().toString(QKeySequence::PortableText), shortcuts[i]);
        }
    }

    void startingAnExercise_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::newRow("Ctrl+G") << Trigger::CtrlG;
        QTest::newRow("button \"&Запуск\"") << Trigger::StartButton;
        QTest::newRow("accelerator Alt+З") << Trigger::AltZ;
        QTest::newRow("menu \"Запуск\"") << Trigger::MenuStart;
    }

    void startingAnExercise()
    {
        QFETCH(Trigger, trigger);
        // The recorder is in place before the trigger is pulled, so that a message box raised on
        // the way would be counted; starting must ask nothing.
        gui::MessageBoxRecorder boxes;
        pull(trigger);
        QVERIFY(!form1()->isVisible());
        QVERIFY(m_windows->codeSetupWindow().isVisible());
        QVERIFY(boxes.calls.empty());
    }

    void askingToExit_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<bool>("answer");
        const std::pair<const char *, Trigger> triggers[] = {
            { "F10", Trigger::F10 },
            { "button \"&Выход\"", Trigger::ExitButton },
            { "accelerator Alt+В", Trigger::AltV },
            { "menu \"Выход\"", Trigger::MenuExit },
            { "close box", Trigger::CloseBox },
        };
        // Each of the five triggers is paired with both answers, giving ten rows.
        for (const auto &[name, trigger] : triggers) {
            QTest::addRow("%s, No", name) << trigger << false;
            QTest::addRow("%s, Yes", name) << trigger << true;
        }
    }

    // Only Yes lets the main window close, which ends the program.
    void askingToExit()
    {
        QFETCH(Trigger, trigger);
        QFETCH(bool, answer);
        gui::MessageBoxRecorder boxes(answer);
        // The spy has to be connected before the trigger is pulled, or a closed() signal sent
        // during the pull would be missed.
        QSignalSpy closed(form1(), &Form::closed);
        pull(trigger);
        QCOMPARE(boxes.calls.size(), std::size_t(1));
        QCOMPARE(int(boxes.calls[0].kind), int(MessageBoxCall::Kind::YesNo));
        QCOMPARE(boxes.calls[0].text, QStringLiteral("       Выход ?"));
        // Yes gives exactly one closed() and a hidden window; No gives none and leaves the window
        // visible.
        QCOMPARE(closed.count(), answer ? 1 : 0);
        QCOMPARE(form1()->isVisible(), !answer);
        // The casts give the braced list a single element type, which the loop needs in order to
        // deduce it.
        for (QWidget *other : { static_cast<QWidget *>(&m_windows->authorDialog()),
                                static_cast<QWidget *>(&m_windows->codeSetupWindow()) })
            QVERIFY(!other->isVisible());
    }

    void resetOnShowAndActivation_data()
    {
        QTest::addColumn<bool>("byShow");
        QTest::newRow("shown again") << true;
        QTest::newRow("activated again") << false;
    }

    // The reset empties the code and the run; the minimal functions are left
    // for the next derivation.
    void resetOnShowAndActivation()
    {
        QFETCH(bool, byShow);
        const Exercise before = filledExercise();
        if (byShow) {
            // The session is filled while the window is hidden, after the showing done in init(),
            // so the show() that follows has something to clear.
            form1()->hide();
            m_windows->session().takeUp(before);
            form1()->show();
        } else {
            // A second top-level window takes activation away while the main window stays shown,
            // which separates activation from showing.
            QWidget elsewhere;
            elsewhere.show();
            QVERIFY(gui::staysActive(&elsewhere));
            m_windows->session().takeUp(before);
            gui::settle();
            // This is the control step: the filled exercise must survive until here, so that the
            // emptying seen at the end can be put down to the activation that follows.
            QCOMPARE(describe(m_windows->session().exercise()), describe(before));
            form1()->activateWindow();
            QVERIFY(gui::becomesActive(form1()));
        }
        gui::settle();
        // For the filled exercise the expected text has zeros for the six numbers, m1=10011,
        // m3=11111 and m5=111 as before, and nothing after the other names.
        QCOMPARE(describe(m_windows->session().exercise()), describe(resetOf(before)));
    }

    void modalWindowsHandBackToTheMainWindow_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("window"); // 2 author dialog, 10 help
        // An empty closer stands for the close box; otherwise it is the object name of the button
        // to click.
        QTest::addColumn<QString>("closer");
        QTest::newRow("credit panel, author dialog")
                << MainWindowControls::author << 2 << AuthorControls::close;
        QTest::newRow("menu \"Автор\"") << "N6" << 2 << AuthorControls::close;
        QTest::newRow("author dialog, close box") << MainWindowControls::author << 2 << "";
        QTest::newRow("menu \"О программе\"") << "N7" << 10 << HelpControls::close;
        QTest::newRow("help, close box") << "N7" << 10 << "";
    }

    // While the dialog is open the main window takes no input; when it closes
    // the main window is active again and has run its reset.
    void modalWindowsHandBackToTheMainWindow()
    {
        QFETCH(QString, opener);
        QFETCH(int, window);
        QFETCH(QString, closer);
        // The two windows have different classes, so both branches are cast to Form to give the
        // conditional one type.
        Form *dialog = window == 2 ? static_cast<Form *>(&m_windows->authorDialog())
                                   : static_cast<Form *>(&m_windows->helpWindow());
        if (opener == QString::fromLatin1(MainWindowControls::author))
            gui::click(gui::control<Panel>(clientArea(), MainWindowControls::author));
        else
            chooseFromMenu("N2", opener);
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QVERIFY(gui::becomesActive(dialog));
        // The help window must open on its first page.
        if (window == 10)
            QCOMPARE(gui::control<QTabWidget>(dialog, "TabbedNotebook1")->currentIndex(), 0);

        // The start button would normally hide the main window and show the code setup window, so
        // the two checks after this click show whether the modal dialog held it back.
        gui::clickThroughWindow(gui::control<QPushButton>(clientArea(), MainWindowControls::start));
        QVERIFY(!m_windows->codeSetupWindow().isVisible());
        QVERIFY(form1()->isVisible());

        // The session is filled only now, with the dialog already open, so only a reset that
        // happens later can satisfy the last comparison.
        const Exercise before = filledExercise();
        m_windows->session().takeUp(before);
        if (closer.isEmpty())
            dialog->windowHandle()->close();
        else
            gui::click(gui::control<QPushButton>(dialog, qPrintable(closer)));
        gui::settle();
        QVERIFY(!dialog->isVisible());
        QVERIFY(gui::becomesActive(form1()));
        QCOMPARE(describe(m_windows->session().exercise()), describe(resetOf(before)));
    }

    void authorDialog()
    {
        // Examines the dialog without opening it, since init() shows only the main window.
        AuthorDialog *dialog = &m_windows->authorDialog();
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("&Закрыть"));
        QVERIFY(gui::textFits(buttons[0]));
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            QVERIFY2(gui::textFits(label), qPrintable(label->text()));
            QVERIFY(!label->text().contains(QLatin1Char('@')));
        }
    }

private:
    // The window belongs to m_windows, so the pointer is good only between init() and cleanup()
    // and must not be kept across rows.
    MainWindow *form1() const { return &m_windows->mainWindow(); }
    QWidget *clientArea() const
    {
        return form1()->findChild<QWidget *>(QStringLiteral("clientArea"));
    }

    // Opens a menu of the menu bar and clicks one of its items, as the mouse does.
    void chooseFromMenu(const char *menuName, const QString &itemName)
    {
        auto *menuBar = gui::control<QMenuBar>(form1(), "MainMenu1");
        auto *menu = gui::control<QMenu>(form1(), menuName);
        // actionGeometry() is in the menu bar's own coordinates, which is what a click sent to the
        // bar expects.
        QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier,
                          menuBar->actionGeometry(menu->menuAction()).center());
        // The popup must be on screen before an item in it is clicked. A failed QVERIFY in this
        // helper marks the test as failed but returns only from the helper, so the calling test
        // goes on to its own checks.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The action may be a child of the menu or of the window, so both are searched, the menu
        // first.
        QAction *item = menu->findChild<QAction *>(itemName);
        if (!item)
            item = form1()->findChild<QAction *>(itemName);
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        gui::settle();
    }

    // Alt with the underlined letter; the button shows itself pressed for a
    // moment and then acts.
    void pressAccelerator(const char *buttonName, Qt::Key letter, const QString &text)
    {
        auto *button = gui::control<QPushButton>(clientArea(), buttonName);
        // sendKeyEvent() takes the text along with the key, so the Cyrillic letter can be given
        // outright instead of being derived from the key code.
        QTest::sendKeyEvent(QTest::Click, form1(), letter, text, Qt::AltModifier);
        QVERIFY(button->isDown());
        // QTRY_VERIFY keeps the event loop running while it waits, which lets the timed release
        // happen. The button acts on release, so returning sooner would let the caller check too
        // early.
        QTRY_VERIFY(!button->isDown());
    }

    // Carries out one trigger on the main window, which must be visible and active, as init()
    // leaves it. It settles events before returning, so callers can check the outcome at once.
    void pull(Trigger trigger)
    {
        switch (trigger) {
        case Trigger::CtrlG:
            QTest::keyClick(form1(), Qt::Key_G, Qt::ControlModifier);
            break;
        case Trigger::F10:
            QTest::keyClick(form1(), Qt::Key_F10);
            break;
        case Trigger::StartButton:
            gui::click(gui::control<QPushButton>(clientArea(), MainWindowControls::start));
            break;
        case Trigger::ExitButton:
            gui::click(gui::control<QPushButton>(clientArea(), MainWindowControls::exit));
            break;
        case Trigger::AltZ:
            // Qt's key code for a letter is the Unicode value of its capital, here 0x0417 for З,
            // the letter marked in "&Запуск". The text is the small letter because Shift is not
            // held.
            pressAccelerator(MainWindowControls::start, Qt::Key(0x0417), QStringLiteral("з"));
            break;
        case Trigger::AltV:
            pressAccelerator(MainWindowControls::exit, Qt::Key(0x0412), QStringLiteral("в"));
            break;
        case Trigger::MenuStart:
            // N3 and N5 are the object names that menuItems_data() lists for "Запуск" and "Выход".
            chooseFromMenu("N1", QStringLiteral("N3"));
            break;
        case Trigger::MenuExit:
            chooseFromMenu("N1", QStringLiteral("N5"));
            break;
        case Trigger::CloseBox:
            // Closing the platform window sends the close request in through the window system's
            // side, as the close box does, and not through a button or action.
            form1()->windowHandle()->close();
            break;
        }
        gui::settle();
    }

    // Owns the windows and the session of the current row; null before init() and after cleanup().
    std::unique_ptr<ProgramWindows> m_windows;
};

// Supplies main(), which creates the application object and runs the private slots as tests. The
// class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
