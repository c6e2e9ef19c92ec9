// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program speaks the desktop's language when it has a translation for it,
// and Russian otherwise; in English nothing the student can see or hear is
// left in Russian.

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "protocol/lab_report.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/lab_exercise.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/code_setup_driver.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/process_maps.h"
#include "widgets/accessibility.h"
#include "widgets/translation.h"

// Switches the process-wide language and checks what the program then shows, from the choice made
// for a desktop's language list to the captions of windows, message boxes, Qt's dialogs and a
// saved CSV record. Tests that build windows set the language first and then drive them by a walk,
// a setup script or clicks. Two helpers do the broad checks: one gathers a window's texts with the
// place of each, the other finds those with Cyrillic letters. The language outlives a test, so it
// is put back to Russian after each one. The metatype lets Language be a column of test data.
Q_DECLARE_METATYPE(Language)

namespace {

// A single Cyrillic letter anywhere is enough, so a caption translated only in part is still
// caught.
bool hasCyrillic(const QString &text)
{
    // Static, so the pattern is compiled once and not for each of the hundreds of texts a walk
    // yields.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// Every text of a window that the student sees or a screen reader reads, each
// as "where: text".
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    const QString prefix = window->objectName() + QLatin1Char('/');
    // Empty texts are dropped here, so callers pass on whatever a control returns, and the length
    // of the list tells how many texts were really looked at.
    const auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts << where + QStringLiteral(": ") + text;
    };
    add(prefix + QStringLiteral("title"), window->windowTitle());
    add(prefix + QStringLiteral("name"), window->accessibleName());
    // Only the actions attached to the window itself; those inside menus are gathered with their
    // menu below.
    for (const QAction *action : window->actions())
        add(prefix + action->objectName(), action->text());
    // The search goes through all levels of children and takes hidden controls too, so a text need
    // not be on show at this moment to be checked.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString where = prefix + control->objectName();
        add(where + QStringLiteral(" hint"), control->toolTip());
        add(where + QStringLiteral(" name"), control->accessibleName());
        // A label is taken twice, as it is drawn and as accessibleNameOf gives it to a screen
        // reader, since a translation could miss one of the two.
        if (auto *label = qobject_cast<QLabel *>(control)) {
            add(where, label->text());
            add(where + QStringLiteral(" read"), accessibleNameOf(label));
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(where, button->text());
        if (auto *text = qobject_cast<QTextEdit *>(control))
            add(where, text->toPlainText());
        // Tab captions are read from the notebook by index; the pages found as child widgets do
        // not carry them.
        if (auto *notebook = qobject_cast<QTabWidget *>(control))
            for (int i = 0; i < notebook->count(); ++i)
                add(where + QStringLiteral(" tab"), notebook->tabText(i));
        // Headings and cells are items, not widgets, so the search for children never meets them
        // and they have to be read through the table.
        if (auto *table = qobject_cast<QTableWidget *>(control)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *heading = table->horizontalHeaderItem(c))
                    add(where + QStringLiteral(" heading"),
                        heading->text() + QLatin1Char(' ') + heading->toolTip());
            // item() is null for a cell that was never filled. Text, hint and spoken text are
            // joined by spaces, so a filled cell adds an entry even when all three are empty.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        add(where + QStringLiteral(" cell"),
                            item->text() + QLatin1Char(' ') + item->toolTip() + QLatin1Char(' ')
                                    + item->data(Qt::AccessibleTextRole).toString());
        }
        if (auto *menu = qobject_cast<QMenu *>(control)) {
            add(where, menu->title());
            for (QAction *action : menu->actions())
                add(where + QLatin1Char('/') + action->objectName(), action->text());
        }
    }
    return texts;
}

} // namespace

// QtTest runs the slots in the order they are declared here, which is what keeps
// readsQtsTextsOnFirstUse ahead of the others; a new test belongs after it. A slot ending in _data
// fills the rows for the slot of the same name.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    // QtTest calls this after every test function and every data row, also after a failed one, so
    // a test that stopped halfway in English does not pass its language on to the next.
    void cleanup() { QVERIFY(useLanguage(Language::Russian)); }

    // First, before anything in this process asks for one of Qt's texts.
    void readsQtsTextsOnFirstUse();
    void picksFromTheDesktopsLanguages_data();
    void picksFromTheDesktopsLanguages();
    void followsTheDesktop();
    void everyWindowSpeaksEnglish();
    void messagesSpeakEnglish();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void protocolsSpeakEnglish();
    void informationSymbolsAreCounted_data();
    void informationSymbolsAreCounted();
    void generatorCaptionsSpeakEnglish_data();
    void generatorCaptionsSpeakEnglish();
};

// The start shows none of Qt's own texts, so its Russian stays unread (and out
// of memory) until a dialog of Qt asks for one.
void TestLanguage::readsQtsTextsOnFirstUse()
{
    QVERIFY(useLanguage(Language::Russian));
    ProgramWindows windows;
    Form &mainWindow = windows.window(WindowRole::Main);
    mainWindow.show();
    // Waits until the window is really on the screen, so that whatever its first showing loads has
    // been loaded before the check below.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Looks for Qt's Russian catalogue among the files mapped into this process. One earlier
    // request for a Qt text would leave it mapped and spoil the check.
    QVERIFY(!isMapped("qtbase_ru.qm"));

    // The standard Cancel button takes its caption from Qt, which makes it the first request. The
    // Russian caption shows that the catalogue was only put off, not lost.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    mainWindow.hide();
}

// The first language in the list that the program speaks wins, and Russian is the answer when none
// does: for de-DE, en-US German is passed over and English taken. Case and the separator, hyphen
// or underscore, make no difference.
void TestLanguage::picksFromTheDesktopsLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("English desktop") << QStringList{ "en-US", "en" } << Language::English;
    QTest::newRow("British English") << QStringList{ "en_GB" } << Language::English;
    QTest::newRow("English in capitals") << QStringList{ "EN" } << Language::English;
    QTest::newRow("Russian desktop") << QStringList{ "ru-RU", "ru" } << Language::Russian;
    QTest::newRow("Russian before English") << QStringList{ "ru-RU", "en-US" } << Language::Russian;
    QTest::newRow("English before Russian") << QStringList{ "en-US", "ru-RU" } << Language::English;
    QTest::newRow("German only") << QStringList{ "de-DE", "de" } << Language::Russian;
    QTest::newRow("German, then English") << QStringList{ "de-DE", "en-US" } << Language::English;
    QTest::newRow("no language: C locale") << QStringList{ "C" } << Language::Russian;
    QTest::newRow("nothing at all") << QStringList{} << Language::Russian;
    // A tag that only starts like a language we speak is another language.
    QTest::newRow("Enets, not English") << QStringList{ "enf" } << Language::Russian;
}

void TestLanguage::picksFromTheDesktopsLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(languageFor(uiLanguages), expected);
}

// CTest runs this test again on an English and on a German desktop
// (LANGUAGE, LANG), each with the language the program must then speak.
void TestLanguage::followsTheDesktop()
{
    const QByteArray expected = qgetenv("TARVELIN_EXPECTED_LANGUAGE");
    // Without the variable the outcome would depend on the locale of whichever machine runs the
    // test, so there is nothing to compare with.
    if (expected.isEmpty())
        QSKIP("run by CTest with a desktop language");
    const Language language = languageFor(QLocale::system().uiLanguages());
    // Every value but "en" stands for Russian, which is also what a German desktop must get.
    QCOMPARE(language, expected == "en" ? Language::English : Language::Russian);
    QVERIFY(useLanguage(language));
    QCOMPARE(currentLanguage(), language);
}

// Both exercises of the walk, every window at its typical moment: no text,
// hint, accessible name, menu, tab or help page has a Russian word left.
void TestLanguage::everyWindowSpeaksEnglish()
{
    QVERIFY(useLanguage(Language::English));
    QCOMPARE(currentLanguage(), Language::English);
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    // Collected over the whole walk instead of failing at the first find, so that one run names
    // each leftover with its moment, window and control.
    QStringList russian;
    int looked = 0;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows) {
            for (const QString &text : textsOf(window)) {
                ++looked;
                if (hasCyrillic(text))
                    russian << moment.name + QLatin1Char(' ') + text;
            }
        }
    });
    // Checked before the texts: a walk that got stuck has shown only some of the windows, and a
    // clean list would then prove little.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Guards against passing on nothing: had the walk handed over no windows, the list of Russian
    // texts would be empty as well.
    QVERIFY(looked > 500);
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
    QCOMPARE(windows.mainWindow().windowTitle(), QStringLiteral("Tarvelin, V 1.13"));
}

// The message boxes take their captions and texts from the language too.
void TestLanguage::messagesSpeakEnglish()
{
    QVERIFY(useLanguage(Language::English));
    ProgramWindows windows;
    SetupDriver driver(windows);
    // Has to exist before the driver starts, as the boxes are raised while the script runs and
    // while the main window closes.
    gui::MessageBoxRecorder boxes(false);
    driver.launch();
    // The root step of the script raises the first box; closing the main window below raises the
    // second. The order of the recorded calls relies on this.
    driver.run(QStringLiteral("m4 t1 root"));
    windows.mainWindow().show();
    windows.mainWindow().close();
    gui::settle();
    QCOMPARE(boxes.calls.size(), std::size_t(2));
    QCOMPARE(boxes.calls[0].caption, QStringLiteral("Tarvelin"));
    QCOMPARE(boxes.calls[0].text, QStringLiteral("The extra root 1 is added !"));
    QCOMPARE(boxes.calls[1].caption, QStringLiteral("Confirmation"));
    QVERIFY(!hasCyrillic(boxes.calls[1].text));
}

void TestLanguage::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    // In the order the test reads them: the two labels, then the buttons as the button box lists
    // them. The ampersands belong to the expected captions, as they mark the accelerator keys.
    QTest::addColumn<QStringList>("fileDialog"); // "Look in", "File name", its buttons
    QTest::addColumn<QStringList>("messageBox"); // the buttons OK and Cancel
    QTest::newRow("Russian") << Language::Russian
                             << QStringList{ "Перейти к:", "&Имя файла:", "&Сохранить", "Отмена" }
                             << QStringList{ "OK", "Отмена" };
    QTest::newRow("English") << Language::English
                             << QStringList{ "Look in:", "File &name:", "&Save", "Cancel" }
                             << QStringList{ "OK", "Cancel" };
}

// Qt's own dialogs, as the program opens them: the file dialog that saves the
// record, a message box with Qt's standard buttons.
void TestLanguage::qtDialogsSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, fileDialog);
    QFETCH(QStringList, messageBox);
    QVERIFY(useLanguage(language));

    QStringList read;
    // The save call below blocks in the dialog's own event loop, so the reading is queued
    // beforehand and runs inside that loop. Queued after the call, it would never run while the
    // dialog is open.
    QTimer::singleShot(0, [&read] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With no file dialog in front the list stays empty, and the comparison below fails.
        if (!dialog)
            return;
        read << dialog->labelText(QFileDialog::LookIn) << dialog->labelText(QFileDialog::FileName);
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            read << button->text();
        // Ends the dialog's loop. Being a cancel, it makes saveLabRecordAs return false and no
        // file is written.
        dialog->reject();
    });
    const LabRecord record = LabExercise{ &catalogueCode("m3 t1"), "1001", {} }.run();
    QVERIFY(!saveLabRecordAs(nullptr, LabRecordFormat::Csv, record, {}));
    QCOMPARE(read, fileDialog);

    QStringList buttons;
    // The same arrangement for exec(), which returns only once reject() has closed the box.
    QTimer::singleShot(0, [&buttons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->reject();
    });
    // The text is a bare question mark because only the buttons, whose captions come from Qt, are
    // compared.
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.exec();
    QCOMPARE(buttons, messageBox);
}

// The protocols beside the circuits, their clock tables and divisions, and the
// lab record saved from them, which the model writes in Russian.
void TestLanguage::protocolsSpeakEnglish()
{
    QVERIFY(useLanguage(Language::English));
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m4 t2");
    EncoderWindow *encoder = gui::openEncoder(windows, code, "1011001");
    // Two presses for each information symbol: k = 7 here, so 14 clicks. The protocol is read
    // after them, when its tables have rows to check.
    for (int press = 0; press < 2 * code.k(); ++press)
        gui::click(encoder, EncoderControls::step);
    // The odd role, because this code is taken without the extra root; a code with it has its
    // protocol under the even role.
    Form &encoderProtocol = windows.window(WindowRole::OddEncoderProtocol);
    encoderProtocol.show();
    gui::settle();
    QStringList russian;
    for (const QString &text : textsOf(&encoderProtocol))
        if (hasCyrillic(text))
            russian << text;

    DecoderWindow *decoder = gui::openDecoder(windows, code, "1011001");
    // The decoder takes in the whole word and not just the information symbols: n = 15, so 30
    // clicks.
    for (int press = 0; press < 2 * code.n(); ++press)
        gui::click(decoder, DecoderControls::step);
    Form &decoderProtocol = windows.window(WindowRole::OddDecoderProtocol);
    decoderProtocol.show();
    gui::settle();
    for (const QString &text : textsOf(&decoderProtocol))
        if (hasCyrillic(text))
            russian << text;
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));

    // Both histories are read from the engines of the circuit windows, so the clicks above must be
    // done before the record is made.
    const LabRecord record = labRecordOf(windows.session().exercise(), &encoder->engine().history(),
                                         &decoder->engine().history());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("protocol.csv"));
    QCOMPARE(saveLabRecordCsv(path, record), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    // These two phrases show that the file has its content in English; the search for Cyrillic
    // alone would also pass on an empty file.
    QVERIFY(csv.contains(QStringLiteral("Protocol of the laboratory work")));
    QVERIFY(csv.contains(QStringLiteral("Cell 7")));
    QVERIFY2(!hasCyrillic(csv), qPrintable(csv));
}

void TestLanguage::informationSymbolsAreCounted_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("script");
    // The k of a row follows from its script: n = 2^m - 1, less the degree of g(x). For m5 t2 that
    // is 31 - 10 = 21, for m6 t1 it is 63 - 6 = 57.
    QTest::addColumn<QString>("total");
    // k = 1, 4, 11, 21 and 57: the Russian forms turn on the last digit and
    // on 11 to 14, the English ones only on the number being one.
    const struct
    {
        const char *name;
        const char *script;
        const char *russian;
        const char *english;
    } rows[] = {
        { "k 1", "m2 t1", "Всего 1 символ", "Total: 1 symbol" },
        { "k 4", "m3 t1", "Всего 4 символа", "Total: 4 symbols" },
        { "k 11", "m4 t1", "Всего 11 символов", "Total: 11 symbols" },
        { "k 21", "m5 t2", "Всего 21 символ", "Total: 21 symbols" },
        { "k 57", "m6 t1", "Всего 57 символов", "Total: 57 symbols" },
    };
    // Each entry gives two rows, one for each language, from the same script. The Russian total
    // has to be decoded as UTF-8, since Latin-1 would turn every byte of a Cyrillic letter into a
    // character of its own; the scripts are plain ASCII.
    for (const auto &row : rows) {
        QTest::addRow("%s, Russian", row.name) << Language::Russian << QString::fromLatin1(row.script)
                                               << QString::fromUtf8(row.russian);
        QTest::addRow("%s, English", row.name) << Language::English << QString::fromLatin1(row.script)
                                               << QString::fromUtf8(row.english);
    }
}

void TestLanguage::informationSymbolsAreCounted()
{
    QFETCH(Language, language);
    QFETCH(QString, script);
    QFETCH(QString, total);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    // The code must be chosen before the entry window is opened, as the total is the k of that
    // code.
    driver.run(script);
    gui::click(&windows.codeSetupWindow(), CodeSetupControls::enterInfo);
    QCOMPARE(gui::text(&windows.infoEntryWindow(), InfoEntryControls::total), total);
}

// Each step of t adds the next odd-numbered factor, so t = 3 gives m1, m3 and m5. With m alone
// there is no product to name yet, and the caption stops at g(x).
void TestLanguage::generatorCaptionsSpeakEnglish_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("caption");
    QTest::newRow("m only") << "m4"
                            << "Generator polynomial g(x) :";
    QTest::newRow("one factor") << "m4 t1"
                                << "Generator polynomial g(x)=m1(x) :";
    QTest::newRow("two factors") << "m4 t2"
                                 << "Generator polynomial g(x)=m1(x)*m3(x) :";
    QTest::newRow("three factors") << "m6 t3"
                                   << "Generator polynomial g(x)=m1(x)*m3(x)*m5(x) :";
}

// The catalogue names the factors of g(x); the window words its caption.
void TestLanguage::generatorCaptionsSpeakEnglish()
{
    QFETCH(QString, script);
    QFETCH(QString, caption);
    QVERIFY(useLanguage(Language::English));
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    driver.run(script);
    // Compared as a whole, so the row also fixes the order of the factors, the signs between them
    // and the space before the colon.
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::generatorCaption), caption);
}

// Supplies a main() with a QApplication, which the widgets need, and runs the slots of the class.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
