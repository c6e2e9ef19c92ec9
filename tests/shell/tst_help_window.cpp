// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <memory>

#include "shell/help_window.h"
#include "shell/main_window.h"
#include "app/program_windows.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/controls/help_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/gui_support.h"
#include "widgets/static_text.h"
#include "widgets/translation.h"

// Drives the help window through its buttons, tabs and keys and checks its layout, its four text
// pages, their Russian and English wording, and the page that F1 opens from other windows. A new
// set of program windows is built before each data row and destroyed after it, so typed text and
// the last page shown do not carry over from row to row. The helpers at the end look up the
// window, its notebook and its text boxes in the current set on every call. Page numbers serve
// both as HelpPage values and as tab indexes, so the tests cast between them freely.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(WindowRole)

namespace {

// F1 as the student presses it: to the control that has the focus.
void pressF1(QWidget *window)
{
    // focusWidget() is null while no child of the window has taken the focus; the key then goes to
    // the window itself.
    QWidget *focused = window->focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_F1);
    gui::settle();
}

} // namespace

// QtTest calls the private slots. Those ending in _data fill the table for the test of the same
// name, and languageRows() and pageRows() are private but not slots, so they are not run as tests.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so the windows are built when the look is already in
    // place.
    void initTestCase() { gui::useApplicationLook(); }

    // QtTest calls this before every data row, not just every function. The main window must be up
    // and active first, because the tests use it as the opener and later check that the activation
    // comes back.
    void init()
    {
        m_windows = std::make_unique<ProgramWindows>();
        m_windows->mainWindow().show();
        QVERIFY(gui::becomesActive(&m_windows->mainWindow()));
    }

    void cleanup()
    {
        // The windows go before the language is put back, so none of this set is alive at the
        // switch. Without the switch a row run in English would leave the next test comparing
        // Russian captions with an English window.
        m_windows.reset();
        QVERIFY(useLanguage(Language::Russian));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The empty text in this row and the RichEdit rows is a filler: controls() compares text
        // on buttons and labels only.
        QTest::newRow("TabbedNotebook1") << "TabbedNotebook1" << QRect(0, 10, 500, 250) << "";
        QTest::newRow(HelpControls::close)
                << HelpControls::close << QRect(150, 264, 200, 25) << "Закрыть подсказку";
        QTest::newRow(HelpControls::version)
                << HelpControls::version << QRect(440, 272, 58, 17) << "V 1.00";
        // The four boxes share one rectangle because a geometry is relative to the parent, and
        // each box lies on its own notebook page.
        QTest::newRow("RichEdit1") << "RichEdit1" << QRect(5, 1, 480, 220) << "";
        QTest::newRow("RichEdit2") << "RichEdit2" << QRect(5, 1, 480, 220) << "";
        QTest::newRow("RichEdit3") << "RichEdit3" << QRect(5, 1, 480, 220) << "";
        QTest::newRow("RichEdit4") << "RichEdit4" << QRect(5, 1, 480, 220) << "";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // This local hides the member text() for the rest of the function, so the control is found
        // by findChild() and not through that helper.
        QFETCH(QString, text);
        QWidget *control = help()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        // The one lookup as QWidget serves all rows; the casts then pick the checks that suit the
        // kind of control and are null for the others.
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), text);
            QVERIFY(gui::textFits(label));
        }
    }

    void versionBox()
    {
        auto *box = gui::control<StaticText>(help(), HelpControls::version);
        QCOMPARE(box->border(), StaticText::Border::Sunken);
        // The mask keeps the horizontal bits only, so the vertical alignment, which shares the
        // same flags, does not affect the comparison.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(box->font().bold());
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void opensOnTheCallersPage_data() { pageRows(); }

    // The caller's page is shown, whatever page was open last; the window is
    // modal over the caller and hands activation back when it closes.
    void opensOnTheCallersPage()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, box);
        MainWindow *caller = &m_windows->mainWindow();
        // Another page is shown first, so the right one cannot be current merely because it was
        // left there. The remainder wraps the last page round: page 3 is preceded by (3 + 1) % 4 =
        // 0.
        help()->openOnPage(HelpPage((page + 1) % 4), caller);
        QVERIFY(gui::becomesActive(help()));
        gui::click(gui::control<QPushButton>(help(), HelpControls::close));
        QVERIFY(!help()->isVisible());

        help()->openOnPage(HelpPage(page), caller);
        QVERIFY(help()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), help());
        QCOMPARE(notebook()->currentIndex(), page);
        QCOMPARE(notebook()->tabText(page), caption);
        // The index and caption describe the tab; this ties the tab to its content, as the box
        // must be a direct child of the page now in front.
        QCOMPARE(notebook()->currentWidget(), text(box)->parentWidget());
        QVERIFY(text(box)->isVisible());

        gui::click(gui::control<QPushButton>(help(), HelpControls::close));
        QVERIFY(!help()->isVisible());
        QVERIFY(gui::becomesActive(caller));
    }

    // The student chooses any page by its tab; the next caller still gets its own.
    void theStudentTurnsPagesByTab()
    {
        help()->openOnPage(HelpPage::Code, &m_windows->mainWindow());
        QTabBar *tabs = notebook()->tabBar();
        // A tab's rectangle is in the tab bar's own coordinates, so the click goes to the bar and
        // not to the notebook.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(3).center());
        QCOMPARE(notebook()->currentIndex(), 3);
        // Closes through the native window rather than the button used elsewhere. The handle
        // exists only once the window has been shown, so this must follow openOnPage().
        help()->windowHandle()->close();
        gui::settle();
        QVERIFY(!help()->isVisible());
        help()->openOnPage(HelpPage::About, &m_windows->mainWindow());
        QCOMPARE(notebook()->currentIndex(), 0);
    }

    void textBoxes_data() { pageRows(); }

    // Typed text stays in the editable pages until the program ends; the other
    // two pages keep theirs.
    void textBoxes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(bool, enabled);
        QFETCH(bool, editable);
        QTextEdit *edit = text(box);
        // The rows give three combinations: page 0 is disabled, page 1 is enabled but keeps its
        // text, and pages 2 and 3 take typing. Enabled alone therefore does not mean editable.
        QCOMPARE(edit->isEnabled(), enabled);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(edit->verticalScrollBarPolicy(),
                 enabled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

        help()->openOnPage(HelpPage(page), &m_windows->mainWindow());
        QVERIFY(gui::becomesActive(help()));
        // Taken before any key is sent, as the reference for the pages that must not change.
        const QString before = edit->toPlainText();
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // The click has put the cursor somewhere inside the text; moving to the end makes the
        // typed letters land after it rather than in the middle of a word.
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QCOMPARE(edit->toPlainText().contains(QStringLiteral("xyz")), editable);
        gui::click(gui::control<QPushButton>(help(), HelpControls::close));

        // Opens the same window object again, which shows whether opening a page reloads its text:
        // the letters must still be there on an editable page.
        help()->openOnPage(HelpPage(page), &m_windows->mainWindow());
        QCOMPARE(edit->toPlainText().contains(QStringLiteral("xyz")), editable);
        // Looking for the letters alone would miss other damage, such as a deleted selection, so a
        // page that refuses typing is compared whole. An editable page has changed by now and is
        // left out.
        if (!editable)
            QCOMPARE(edit->toPlainText(), before);
    }

    // The first page cannot be scrolled, so all of it must be in view, in
    // either language.
    void theFirstPageFitsItsBox_data() { languageRows(); }

    void theFirstPageFitsItsBox()
    {
        // The language is switched before the page is opened and measured, since the two texts
        // need not take the same height.
        QFETCH(Language, language);
        QVERIFY(useLanguage(language));
        help()->openOnPage(HelpPage::About, &m_windows->mainWindow());
        QTextEdit *edit = text(QStringLiteral("RichEdit1"));
        // This is the height of the laid-out text at the current width, so the window is opened
        // first. It is compared with the viewport, the area inside the frame, and not with the
        // full 220 pixels of the box.
        const qreal height = edit->document()->documentLayout()->documentSize().height();
        QVERIFY2(height <= edit->viewport()->height(), qPrintable(QString::number(height)));
    }

    // The phrases of a row are listed in the order in which they must occur. The search is
    // case-sensitive, so a heading in capitals and the same words in small letters count as two
    // separate places.
    void pageContents_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("inOrder");
        QTest::newRow("about") << Language::Russian << "RichEdit1" << QStringList{ "Т А Р В Е Л И Н" };
        QTest::newRow("code") << Language::Russian << "RichEdit2"
                              << QStringList{ "ЗАДАНИЕ ЦИКЛИЧЕСКОГО КОДА",
                                              "Задание циклического кода",
                                              "Запуск",
                                              "CTRL + G",
                                              "Задать инф. символы",
                                              "Продолжить",
                                              "Назад",
                                              "Кодер",
                                              "d min" };
        QTest::newRow("encoder") << Language::Russian << "RichEdit3"
                                 << QStringList{ "КОДЕР ЦИКЛИЧЕСКИХ КОДОВ",
                                                 "Описание работы",
                                                 "Шаг >>",
                                                 "Остаток >>",
                                                 "Декодер",
                                                 "Повторить" };
        QTest::newRow("decoder") << Language::Russian << "RichEdit4"
                                 << QStringList{ "ДЕКОДЕР ЦИКЛИЧЕСКИХ КОДОВ",
                                                 "Описание работы",
                                                 "Ошибки",
                                                 "Шаг >>",
                                                 "Повторить",
                                                 "Кодер",
                                                 "Результат" };
        // The English pages name the buttons as the English windows do.
        QTest::newRow("about in English")
                << Language::English << "RichEdit1" << QStringList{ "T A R V E L I N" };
        QTest::newRow("code in English") << Language::English << "RichEdit2"
                                         << QStringList{ "SETTING UP A CYCLIC CODE",
                                                         "Setting up a cyclic code",
                                                         "Start",
                                                         "CTRL + G",
                                                         "Enter info. symbols",
                                                         "Continue",
                                                         "Back",
                                                         "Encoder",
                                                         "d min" };
        QTest::newRow("encoder in English")
                << Language::English << "RichEdit3" << QStringList{ "ENCODER OF CYCLIC CODES",
                                                                    "How it works",
                                                                    "Step >>",
                                                                    "Remainder >>",
                                                                    "Decoder",
                                                                    "Repeat" };
        QTest::newRow("decoder in English")
                << Language::English << "RichEdit4" << QStringList{ "DECODER OF CYCLIC CODES",
                                                                    "How it works",
                                                                    "Errors",
                                                                    "Step >>",
                                                                    "Repeat",
                                                                    "Encoder",
                                                                    "Result" };
    }

    // Each page names its buttons as the windows show them, in the order of work.
    void pageContents()
    {
        QFETCH(Language, language);
        QFETCH(QString, box);
        QFETCH(QStringList, inOrder);
        QVERIFY(useLanguage(language));
        // The page opened does not matter here: the text is read from the named box, which holds
        // it even while its tab is behind another.
        help()->openOnPage(HelpPage::About, &m_windows->mainWindow());
        const QString plain = text(box)->toPlainText();
        qsizetype from = 0;
        for (const QString &phrase : inOrder) {
            // The search goes on from the end of the last match. If "Шаг >>", six characters long,
            // is found at 100, the next phrase is sought from 106. A phrase that stands only
            // before that point gives -1 and fails the row, with the phrase as the message.
            const qsizetype at = plain.indexOf(phrase, from);
            QVERIFY2(at >= 0, qPrintable(phrase));
            from = at + phrase.size();
        }
        // The eight rows cover the four pages in both languages, so the sign is ruled out from the
        // whole help text.
        QVERIFY(!plain.contains(QLatin1Char('@')));
    }

    // The encoder page's footnote sends the student to a companion work the
    // main window lists.
    void theFootnoteNamesACompanionWork_data() { languageRows(); }

    void theFootnoteNamesACompanionWork()
    {
        QFETCH(Language, language);
        QVERIFY(useLanguage(language));
        // Builds a second set of windows under the chosen language, so that the main window's
        // labels are read from one created in it. The new set is complete before the old one is
        // destroyed; pointers taken from the old set would dangle after this line.
        m_windows = std::make_unique<ProgramWindows>();
        help()->openOnPage(HelpPage::Encoder, &m_windows->mainWindow());
        const QString encoder = text(QStringLiteral("RichEdit3"))->toPlainText();
        // The names are read from the main window's labels instead of being written out here, so
        // the help text is held to whatever the main window shows. Either of the two names is
        // enough.
        const QString first =
                gui::control<QLabel>(&m_windows->mainWindow(), MainWindowControls::registers)->text();
        const QString second =
                gui::control<QLabel>(&m_windows->mainWindow(), MainWindowControls::switchingCircuits)
                        ->text();
        QVERIFY(encoder.contains(first) || encoder.contains(second));
    }

    // The modal column says how the test opens the window, and the page column is the help page
    // expected: 0 for the program itself, 1 for setting up the code, 2 for the encoder, 3 for the
    // decoder and the windows that belong to it.
    void f1OpensTheWindowsPage_data()
    {
        QTest::addColumn<WindowRole>("role");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("page");
        QTest::newRow("TForm1 main window") << WindowRole::Main << false << 0;
        QTest::newRow("TForm2 author") << WindowRole::Author << true << 0;
        QTest::newRow("TForm3 code setup") << WindowRole::CodeSetup << false << 1;
        QTest::newRow("TForm4 information entry") << WindowRole::InfoEntry << false << 1;
        QTest::newRow("TForm5 m picker") << WindowRole::MPicker << false << 1;
        QTest::newRow("TForm6 t picker") << WindowRole::TPicker << false << 1;
        QTest::newRow("TForm7 table") << WindowRole::MinFunctionTable << true << 1;
        QTest::newRow("TForm8 encoder") << WindowRole::OddEncoder << false << 2;
        QTest::newRow("TForm8a encoder") << WindowRole::EvenEncoder << false << 2;
        QTest::newRow("TForm9 decoder") << WindowRole::OddDecoder << false << 3;
        QTest::newRow("TForm9a decoder") << WindowRole::EvenDecoder << false << 3;
        QTest::newRow("TForm11 errors") << WindowRole::Errors << true << 3;
        QTest::newRow("TForm12 result") << WindowRole::Result << false << 3;
        QTest::newRow("encoder protocol") << WindowRole::OddEncoderProtocol << false << 2;
        QTest::newRow("even encoder protocol") << WindowRole::EvenEncoderProtocol << false << 2;
        QTest::newRow("decoder protocol") << WindowRole::OddDecoderProtocol << false << 3;
        QTest::newRow("even decoder protocol") << WindowRole::EvenDecoderProtocol << false << 3;
        QTest::newRow("code properties") << WindowRole::CodeProperties << false << 3;
        QTest::newRow("correction") << WindowRole::Correction << false << 3;
        QTest::newRow("Meggitt decoder") << WindowRole::Meggitt << false << 3;
    }

    // F1 opens the help on the page of the window's work, modal over the
    // window, and Escape gives the window back, active; whichever page the
    // help showed last.
    void f1OpensTheWindowsPage()
    {
        QFETCH(WindowRole, role);
        QFETCH(bool, modal);
        QFETCH(int, page);
        // The code and its information symbols go into the session before the window under test
        // opens, so the encoder, decoder and protocol rows start with a code already set.
        gui::setCode(m_windows->session(), catalogueCode("m4 t2"), "1011001");
        // Leaves the help on a page other than the expected one: a decoder row, page 3, starts
        // from page 0. An F1 that only showed the help again would then fail.
        help()->openOnPage(HelpPage((page + 1) % 4), &m_windows->mainWindow());
        gui::click(gui::control<QPushButton>(help(), HelpControls::close));

        Form &window = m_windows->window(role);
        // The main window is the opener in every row, its own row included, where it is passed to
        // itself and is already showing from init().
        if (modal)
            window.openModal(&m_windows->mainWindow());
        else
            window.open(&m_windows->mainWindow());
        // The window must be active before the key is pressed; otherwise the last check, that it
        // is active again, would not speak of a return.
        QVERIFY(gui::becomesActive(&window));
        pressF1(&window);
        QVERIFY(help()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), help());
        QCOMPARE(notebook()->currentIndex(), page);

        QTest::keyClick(help(), Qt::Key_Escape);
        gui::settle();
        QVERIFY(!help()->isVisible());
        QVERIFY(gui::becomesActive(&window));
    }

    // Each row names a window and a modal one opened over it. The last row is different: the help
    // is itself the modal window, and the test brings it up with F1 rather than by openModal().
    void f1ReachesOnlyTheModalWindow_data()
    {
        QTest::addColumn<WindowRole>("opener");
        QTest::addColumn<WindowRole>("modal");
        QTest::addColumn<int>("page");
        QTest::newRow("author over the main window") << WindowRole::Main << WindowRole::Author << 0;
        QTest::newRow("table over the code setup")
                << WindowRole::CodeSetup << WindowRole::MinFunctionTable << 1;
        QTest::newRow("errors over the decoder") << WindowRole::OddDecoder << WindowRole::Errors << 3;
        QTest::newRow("help over the encoder") << WindowRole::OddEncoder << WindowRole::Help << 2;
    }

    // While a modal window is open, F1 reaches it and not the window under it,
    // wherever the key is sent: the help opens over the modal window, which
    // has the focus back when the help closes. In the help window itself F1
    // does nothing, and the student keeps reading the page.
    void f1ReachesOnlyTheModalWindow()
    {
        QFETCH(WindowRole, opener);
        QFETCH(WindowRole, modal);
        QFETCH(int, page);
        gui::setCode(m_windows->session(), catalogueCode("m4 t2"), "1011001");
        Form &under = m_windows->window(opener);
        under.open(nullptr);
        QVERIFY(gui::becomesActive(&under));
        // F1 on the encoder opens the help on page 2, and the tab click then turns it to page 0.
        // The change matters: if a later F1 still took effect, it would bring page 2 back and the
        // index checks would notice.
        if (modal == WindowRole::Help) {
            pressF1(&under);
            QTabBar *tabs = notebook()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        } else {
            m_windows->window(modal).openModal(&under);
        }
        Form &over = m_windows->window(modal);
        QVERIFY(gui::becomesActive(&over));

        // The key is aimed at the covered window on purpose, to show that the modal window over it
        // gets the request.
        pressF1(&under);
        if (modal == WindowRole::Help) {
            QCOMPARE(QApplication::activeModalWidget(), help());
            QCOMPARE(notebook()->currentIndex(), 0);
            // The second press goes to the help window itself, where the first was sent to the
            // window beneath; neither may move the page from 0.
            pressF1(help());
            QCOMPARE(notebook()->currentIndex(), 0);
            // The rest of the test closes a help opened over another modal window, and in this row
            // there is no such window.
            return;
        }
        QCOMPARE(QApplication::activeModalWidget(), help());
        QCOMPARE(notebook()->currentIndex(), page);
        QTest::keyClick(help(), Qt::Key_Escape);
        gui::settle();
        // The opener and the modal window have the same help page in these rows, for example 3 for
        // both the decoder and the errors window. The page alone cannot tell them apart, so the
        // proof lies in which one is modal and active once the help has closed.
        QCOMPARE(QApplication::activeModalWidget(), &over);
        QVERIFY(gui::becomesActive(&over));
        QVERIFY(!under.isActiveWindow());
    }

private:
    static void languageRows()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }

    // Shared by two tests, and each fetches only the columns it needs. The box names count from 1
    // and the pages from 0, so page 2 holds RichEdit3. Captions are compared exactly, and the
    // space after "Кодер" is part of the expected text.
    static void pageRows()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("editable");
        QTest::newRow("0 about") << 0 << "О программе"
                                 << "RichEdit1" << false << false;
        QTest::newRow("1 code") << 1 << "Задание кода"
                                << "RichEdit2" << true << false;
        QTest::newRow("2 encoder") << 2 << "Кодер "
                                   << "RichEdit3" << true << true;
        QTest::newRow("3 decoder") << 3 << "Декодер"
                                   << "RichEdit4" << true << true;
    }

    // Reads m_windows at each call, so it stays right after a test has replaced the set. It must
    // not be called after cleanup(), when the pointer is null.
    HelpWindow *help() const { return &m_windows->helpWindow(); }
    QTabWidget *notebook() const { return gui::control<QTabWidget>(help(), "TabbedNotebook1"); }
    QTextEdit *text(const QString &name) const
    {
        // qPrintable() points into a temporary that lives until the end of this statement, long
        // enough for the lookup but not to be stored.
        return gui::control<QTextEdit>(help(), qPrintable(name));
    }

    // Owns all the windows a test touches. It is filled by init() and emptied by cleanup(), so a
    // widget pointer is good for one data row at most.
    std::unique_ptr<ProgramWindows> m_windows;
};

// Supplies main(), which creates the application object before the test class, as widgets need
// one. The moc output is included after it because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
