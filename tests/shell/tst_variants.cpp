// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's variants through the real windows: the dialog driven by keys,
// bad numbers refused with what is wrong, the setup refusing any other code
// or word, the titles and the lab record naming the variant; an exercise of a
// variant worked through the windows against the answer key's PDF and CSV;
// and a key cancelled half-way that leaves no file.

#include <string>
#include <vector>

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program_windows.h"
#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "frame/record_wording.h"
#include "frame/student_dialog.h"
#include "model/answer_key.h"
#include "shell/code_setup_window.h"
#include "shell/info_entry_window.h"
#include "shell/main_window.h"
#include "shell/parameter_picker.h"
#include "shell/variant_dialogs.h"
#include "support/circuit_windows.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/picker_controls.h"
#include "support/controls/result_controls.h"
#include "support/file_dialog_answer.h"
#include "support/gui_support.h"
#include "widgets/message_boxes.h"

namespace {

// The first variant whose error is of the kind and whose code has m of at
// least `smallestM`.
int firstVariant(Variant::ErrorKind kind, int smallestM = 2)
{
    // The if's init-statement looks each number up and dereferences the result unchecked, so the
    // search relies on variantOf giving a value for every number from kFirst to kLast.
    for (int number = Variant::kFirst; number <= Variant::kLast; ++number)
        if (const auto variant = variantOf(number); variant->errorKind == kind && variant->m >= smallestM)
            return number;
    // 0 stands for no match. It cannot pass for a variant, since the dialog refuses 0 (the "zero"
    // row of dialogByKeys_data).
    return 0;
}

// Runs pdftotext, which must be on the program path. The "-" sends the text to standard output
// instead of a file beside the PDF.
QString textOfPdf(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    // False both when the tool could not start and when it ran longer than 60 seconds. The empty
    // text then fails the caller's check, so a missing tool shows up there as missing words.
    if (!tool.waitForFinished(60000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// PDF text comes back with line breaks and gaps set by the layout, so long words and table cells
// are compared with every space removed from both sides: "Группа 3" becomes "Группа3". The
// parameter is a copy, so the caller's text stays as it was.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A file that cannot be opened reads as empty text, so a missing file fails at the check of its
// contents and not here.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A failed check in here marks the test as failed but returns only from this helper; the calling
// test goes on to its next line.
void press(QWidget *window, const char *name, int times = 1)
{
    QPushButton *button = gui::button(window, name);
    QVERIFY2(button, name);
    for (int i = 0; i < times; ++i) {
        // Asked again before every click, because a click may itself disable the button. A run of
        // presses thus also proves that the window accepts each of that many steps.
        QVERIFY2(button->isEnabled(), name);
        gui::click(button);
    }
}

} // namespace

// Gives what a screen reader would be told about the object. An object without an accessible
// interface gives empty text, which fails the checks that look for a phrase in it.
QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QString();
}

// Stands in for the desktop where the program opens a folder.
class FolderOpenings : public QObject
{
    Q_OBJECT
public:
    // From here on QDesktopServices::openUrl with a file: address calls the slot below, found by
    // its name "open", instead of starting a file manager. The slot must therefore keep its name
    // and its QUrl parameter.
    FolderOpenings() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole program, so it is taken back before this object
    // goes; otherwise a later opening would call a destroyed receiver.
    ~FolderOpenings() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Qt Test runs each private slot as a test, once per row where a function of the same name with
// _data supplies rows. Each test builds its own ProgramWindows, so a variant, exercise or student
// set in one is not carried into the next through the session. typeVariant is the shared way in:
// it goes through the shortcut, the dialog and the keys as a user would, and leaves the judging to
// the test.
class TestVariants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    // Runs after every test and every row, also when a check has ended the test early. Responders
    // may hold references to a test's local variables, as the one in setupRefusesAnyOtherChoice
    // does, so none may outlive its test.
    void cleanup() { setMessageBoxResponder({}); }

    void dialogByKeys_data();
    void dialogByKeys();
    void titlesNameTheVariant();
    void setupRefusesAnyOtherChoice();
    void setupShowsTheVariantWhateverTheActivations_data();
    void setupShowsTheVariantWhateverTheActivations();
    void exerciseMatchesTheKey_data();
    void exerciseMatchesTheKey();
    void cancelledKeyWritesNoFile();
    void keyRangeTyped_data();
    void keyRangeTyped();
    void keyEndNamesItsFiles();
    void studentNamedOnceAndChangedFromTheMenu();
    void teacherKeysInEveryWindow_data();
    void teacherKeysInEveryWindow();

private:
    // Ctrl+R in the main window, the number typed, Enter.
    VariantDialog *typeVariant(ProgramWindows &windows, const QString &typed)
    {
        // The main window has to be active before the key is sent, because Ctrl+R is a shortcut
        // and shortcuts are matched against the active window.
        Form &main = windows.mainWindow();
        main.show();
        main.activateWindow();
        gui::becomesActive(&main);
        QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
        gui::settle();
        auto *dialog = main.findChild<VariantDialog *>(QStringLiteral("VariantDialog"));
        // A dialog object can exist as a child while hidden, so being found is not enough: it must
        // also be on the screen. A null result means the shortcut did not bring the dialog up
        // ready for typing.
        if (!dialog || !dialog->isVisible())
            return nullptr;
        auto *number = dialog->findChild<QLineEdit *>(QStringLiteral("number"));
        // The focus is checked, not set, so the test also proves that a user can type the number
        // at once, without a click in the field.
        if (!number->hasFocus())
            return nullptr;
        // The field is emptied explicitly. Typing would replace the selected text by itself, but
        // the "empty" row types nothing and still needs an empty field.
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(number, Qt::Key_Delete);
        // A letter of the Russian keyboard comes as its text, as a desktop sends it.
        for (const QChar c : typed) {
            // QTest::keyClick takes a plain char, so only ASCII can go that way. "1б7" is sent as
            // key 1, then an event carrying the text "б" (code 1073), then key 7.
            if (c.unicode() < 128)
                QTest::keyClick(number, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, number, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(number, Qt::Key_Return);
        gui::settle();
        // Returned whether the number was taken or refused. A non-null result proves only that the
        // dialog opened; the caller tells the two apart by isVisible(), which is false once a
        // number was accepted.
        return dialog;
    }
};

void TestVariants::dialogByKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen"); // 0: refused, the variant before stays
    QTest::addColumn<QString>("problem"); // part of what the dialog says
    QTest::newRow("a number") << QStringLiteral("17") << 17 << QString();
    // Surrounding spaces and leading zeros are allowed: " 0999 " is read as 999, the highest
    // variant.
    QTest::newRow("spaces and zeros") << QStringLiteral(" 0999 ") << 999 << QString();
    QTest::newRow("empty") << QString() << 0 << QStringLiteral("Введите номер варианта");
    QTest::newRow("zero") << QStringLiteral("0") << 0 << QStringLiteral("Такого варианта нет");
    // One above the last variant, 999; the refusal must name the allowed range.
    QTest::newRow("too big") << QStringLiteral("1000") << 0 << QStringLiteral("от 1 до 999");
    // Positions in the message count from 1: in "1б7" the letter has index 1 and is reported as
    // the 2nd character.
    QTest::newRow("a letter") << QStringLiteral("1б7") << 0 << QStringLiteral("«б» (2-й по счёту)");
    QTest::newRow("minus") << QStringLiteral("-3") << 0 << QStringLiteral("«-» (1-й по счёту)");
}

void TestVariants::dialogByKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(QString, problem);
    ProgramWindows windows;
    // A variant chosen before: a bad number leaves it as it was.
    windows.session().chooseVariant(variantOf(5));
    // typeVariant presses Enter itself, so by now the number has been either accepted or refused.
    VariantDialog *dialog = typeVariant(windows, typed);
    QVERIFY(dialog);
    auto *said = dialog->findChild<QLabel *>(QStringLiteral("problem"));
    // A non-zero `chosen` is both the flag for acceptance and the expected number. Acceptance
    // means a closed dialog and a changed session, and the row ends here.
    if (chosen) {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(windows.session().variant()->number, chosen);
        return;
    }
    QVERIFY(dialog->isVisible());
    // Still the 5 set directly in the session above, so the refused text has not replaced or
    // cleared the earlier variant.
    QCOMPARE(windows.session().variant()->number, 5);
    QVERIFY(said->isVisible());
    QVERIFY2(said->text().contains(problem), qPrintable(said->text()));
    // A screen reader reads the reason, not only that there is one.
    QVERIFY2(accessibleText(said, QAccessible::Description).contains(problem),
             qPrintable(accessibleText(said, QAccessible::Description)));
    // Escape leaves the dialog and changes nothing.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(windows.session().variant()->number, 5);
}

void TestVariants::titlesNameTheVariant()
{
    ProgramWindows windows;
    // Taken before any variant is chosen, so it serves both as the stem of the expected title and
    // as the title that must come back at the end.
    const QString mainTitle = windows.mainWindow().windowTitle();
    QVERIFY(typeVariant(windows, QStringLiteral("17")));
    const QString tail = QStringLiteral(" — вариант 17");
    QCOMPARE(windows.mainWindow().windowTitle(), mainTitle + tail);
    // A window built while the variant is chosen has it too.
    QCOMPARE(windows.codeSetupWindow().windowTitle(),
             QStringLiteral("Задание циклического кода") + tail);
    QVERIFY(windows.resultWindow().windowTitle().endsWith(tail));
    // A screen reader names each window as its title bar does.
    for (QWidget *window : std::initializer_list<QWidget *>{
                 &windows.mainWindow(), &windows.codeSetupWindow(), &windows.resultWindow() })
        QCOMPARE(accessibleText(window, QAccessible::Name), window->windowTitle());

    // "Без варианта" gives every title back as designed.
    VariantDialog *dialog = typeVariant(windows, QStringLiteral("x"));
    // "x" is no number, so the dialog refuses it and stays open. That is what makes its "leave"
    // button reachable here; a valid number would have closed the dialog.
    QVERIFY(dialog && dialog->isVisible());
    gui::click(dialog->findChild<QPushButton *>(QStringLiteral("leave")));
    QVERIFY(!windows.session().variant());
    QCOMPARE(windows.mainWindow().windowTitle(), mainTitle);
    // This window was built while variant 17 was chosen, so the check proves that an existing
    // window drops the ending and does not merely start without it.
    QCOMPARE(windows.codeSetupWindow().windowTitle(), QStringLiteral("Задание циклического кода"));
    QCOMPARE(accessibleText(&windows.codeSetupWindow(), QAccessible::Name),
             QStringLiteral("Задание циклического кода"));
}

void TestVariants::setupRefusesAnyOtherChoice()
{
    ProgramWindows windows;
    const int number = firstVariant(Variant::ErrorKind::Flips, 4);
    // Copied out of the lookup's result, so it can be compared with the session throughout the
    // test.
    const Variant variant = *variantOf(number);
    QStringList said;
    // Every message is collected and answered with true, so no real box opens to block the test.
    // The length of `said` then counts the refusals step by step.
    setMessageBoxResponder([&said](const MessageBoxCall &call) {
        said << call.text;
        return true;
    });
    QVERIFY(typeVariant(windows, QString::number(number)));
    press(&windows.mainWindow(), MainWindowControls::start);
    CodeSetupWindow &setup = windows.codeSetupWindow();
    QVERIFY(setup.isVisible());
    // The variant's code and word are set and shown.
    QCOMPARE(gui::text(&setup, CodeSetupControls::m), QString::number(variant.m));
    QCOMPARE(gui::text(&setup, CodeSetupControls::t), QString::number(variant.t));
    QCOMPARE(gui::text(&setup, CodeSetupControls::dmin), QString::number(variant.dmin()));
    QCOMPARE(gui::text(&setup, CodeSetupControls::generator), QString::fromStdString(variant.g));
    QCOMPARE(gui::text(&setup, CodeSetupControls::info), QString::fromStdString(variant.info));
    // A copy taken before the attempts, since the session's own exercise is what they might
    // change.
    const Exercise before = windows.session().exercise();

    const QString naming = QStringLiteral("вариант %1").arg(number);
    // Another m: its digit key in the m picker. A picker's keys are its
    // window's shortcuts, which wait for the activation (late under Wine).
    press(&setup, CodeSetupControls::chooseM);
    QVERIFY(gui::becomesActive(&windows.mPicker()));
    // Any m that differs will do: 6, or 5 when the variant itself has 6.
    const int otherM = variant.m == 6 ? 5 : 6;
    QTest::keyClick(&windows.mPicker(), Qt::Key(Qt::Key_0 + otherM));
    press(&windows.mPicker(), MPickerControls::back);
    QCOMPARE(said.size(), 1);
    // Another t, and the extra root.
    press(&setup, CodeSetupControls::chooseT);
    QVERIFY(gui::becomesActive(&windows.tPicker()));
    // Picks a t that is certain to differ: 2 when the variant has 1, otherwise 1. The digit keys
    // have consecutive codes, so Key_0 plus the number is the key of that digit.
    QTest::keyClick(&windows.tPicker(), Qt::Key(Qt::Key_0 + (variant.t == 1 ? 2 : 1)));
    press(&windows.tPicker(), TPickerControls::back);
    // The extra root is switched by clicking the panel that shows d min. It is looked up as a
    // plain QWidget because the click needs nothing more specific.
    gui::click(gui::control<QWidget>(&setup, CodeSetupControls::dmin));
    // One message for m, one for t and one for the extra root: each attempt is refused exactly
    // once.
    QCOMPARE(said.size(), 3);
    // Another information word, typed in full.
    press(&setup, CodeSetupControls::enterInfo);
    QVERIFY(gui::becomesActive(&windows.infoEntryWindow()));
    // Only the last symbol is flipped, so the word keeps the full length and can be refused for
    // its content alone.
    std::string other = variant.info;
    other.back() = other.back() == '1' ? '0' : '1';
    for (char symbol : other)
        QTest::keyClick(&windows.infoEntryWindow(), symbol == '1' ? Qt::Key_1 : Qt::Key_0);
    press(&windows.infoEntryWindow(), InfoEntryControls::store);
    // The fourth message belongs to the word. The loop below then requires all four to name the
    // variant as the reason.
    QCOMPARE(said.size(), 4);
    for (const QString &text : said)
        QVERIFY2(text.contains(QStringLiteral("Задан %1").arg(naming)), qPrintable(text));
    // The windows could show the right values over a changed session, so the session's code and
    // word are compared first and the panels after them.
    QCOMPARE(windows.session().exercise().code, before.code);
    QCOMPARE(windows.session().exercise().info, before.info);
    QCOMPARE(gui::text(&setup, CodeSetupControls::m), QString::number(variant.m));
    QCOMPARE(gui::text(&setup, CodeSetupControls::info), QString::fromStdString(variant.info));

    // The variant's own word is taken without a word said.
    press(&setup, CodeSetupControls::enterInfo);
    QVERIFY(gui::becomesActive(&windows.infoEntryWindow()));
    for (char symbol : variant.info)
        QTest::keyClick(&windows.infoEntryWindow(), symbol == '1' ? Qt::Key_1 : Qt::Key_0);
    press(&windows.infoEntryWindow(), InfoEntryControls::store);
    // Still four: storing the variant's own word added no message.
    QCOMPARE(said.size(), 4);
}

void TestVariants::setupShowsTheVariantWhateverTheActivations_data()
{
    QTest::addColumn<bool>("lateActivation");
    QTest::newRow("activations in order") << false;
    // A desktop may pass the activation asked for at the main window's show
    // on after "Запуск" has hidden it again.
    QTest::newRow("the main window activated late") << true;
}

// After "Запуск" the setup window, the pickers and the information entry show
// the variant's code however the activations came: the pickers show its
// values as picked and offer its digits, and the entry asks for its k symbols.
void TestVariants::setupShowsTheVariantWhateverTheActivations()
{
    QFETCH(bool, lateActivation);
    ProgramWindows windows;
    const Variant variant = *variantOf(firstVariant(Variant::ErrorKind::Flips, 4));
    QVERIFY(typeVariant(windows, QString::number(variant.number)));
    press(&windows.mainWindow(), MainWindowControls::start);
    if (lateActivation) {
        // Sent straight to the main window, which the start button has hidden, to imitate a late
        // activation. sendEvent handles it before returning, so an event on the stack is enough.
        QEvent late(QEvent::WindowActivate);
        QApplication::sendEvent(&windows.mainWindow(), &late);
    }
    CodeSetupWindow &setup = windows.codeSetupWindow();
    setup.activateWindow();
    // The activation of the setup window comes last in both rows; the checks below therefore see
    // the state after any late event was handled.
    QVERIFY(gui::becomesActive(&setup));
    const CodeState &code = windows.session().code();
    QCOMPARE(code.m, variant.m);
    QCOMPARE(code.g, variant.g);
    // The order must match the list of control names in `panels` below, because the two lists are
    // compared item by item.
    const QStringList shown{ QString::number(variant.m),        QString::number(variant.n()),
                             QString::number(variant.t),        QString::number(variant.dmin()),
                             QString::fromStdString(variant.g), QString::number(variant.nk()),
                             QString::number(variant.k()),      QString::fromStdString(variant.info) };
    // Reads the panels anew on every call, so the same lambda serves before and after the visits
    // to the pickers and the information entry.
    const auto panels = [&setup] {
        QStringList texts;
        for (const char *name : { CodeSetupControls::m, CodeSetupControls::n, CodeSetupControls::t,
                                  CodeSetupControls::dmin, CodeSetupControls::generator,
                                  CodeSetupControls::nk, CodeSetupControls::k, CodeSetupControls::info })
            texts << gui::text(&setup, name);
        return texts;
    };
    QCOMPARE(panels(), shown);

    press(&setup, CodeSetupControls::chooseM);
    ParameterPicker &mPicker = windows.mPicker();
    QCOMPARE(gui::text(&mPicker, MPickerControls::value), QStringLiteral("m = %1").arg(variant.m));
    QCOMPARE(gui::text(&mPicker, MPickerControls::consequence),
             QStringLiteral("n = %1").arg(variant.n()));
    press(&mPicker, MPickerControls::back);
    press(&setup, CodeSetupControls::chooseT);
    ParameterPicker &tPicker = windows.tPicker();
    QCOMPARE(gui::text(&tPicker, TPickerControls::value), QStringLiteral("t = %1").arg(variant.t));
    QCOMPARE(gui::text(&tPicker, TPickerControls::consequence),
             QStringLiteral("d min = %1").arg(variant.dmin()));
    // The button's number is one more than its t, so t = 1 is offered by Button2. It must be
    // enabled, or the variant's own value could not be picked.
    QVERIFY(gui::button(&tPicker, qPrintable(QStringLiteral("Button%1").arg(variant.t + 1)))->isEnabled());
    press(&tPicker, TPickerControls::back);
    press(&setup, CodeSetupControls::enterInfo);
    InfoEntryWindow &entry = windows.infoEntryWindow();
    // The match stops before the ending of "символ", which in Russian changes with the number: 21
    // символ, but 11 символов.
    QVERIFY(gui::text(&entry, InfoEntryControls::total)
                    .startsWith(QStringLiteral("Всего %1 символ").arg(variant.k())));
    press(&entry, InfoEntryControls::back); // "Назад"
    QVERIFY(gui::becomesActive(&setup));
    // Visiting the pickers and the entry and going back without choosing anything must leave all
    // eight panels unchanged.
    QCOMPARE(panels(), shown);
}

void TestVariants::exerciseMatchesTheKey_data()
{
    QTest::addColumn<int>("number");
    // One row for each of the three kinds of error, so each way an exercise can end is worked
    // through in full.
    for (auto [name, kind] : { std::pair{ "flips", Variant::ErrorKind::Flips },
                               std::pair{ "undetectable", Variant::ErrorKind::Undetectable },
                               std::pair{ "no error", Variant::ErrorKind::None } })
        QTest::newRow(name) << firstVariant(kind, 4);
}

// The exercise worked through the windows, pressing every step, gives the
// values the key gives for the variant, and its record names the variant.
void TestVariants::exerciseMatchesTheKey()
{
    QFETCH(int, number);
    QTemporaryDir folder;
    ProgramWindows windows;
    // Any message box met on the way is answered with true, so none stops the run of presses.
    setMessageBoxResponder([](const MessageBoxCall &) { return true; });
    QVERIFY(typeVariant(windows, QString::number(number)));
    // The expected values come from the key's own calculation; the windows get nothing but the
    // variant's number. Agreement below is therefore between two separate paths.
    const AnswerKey key = *answerKeyOf(number);
    const Variant &variant = key.variant;

    press(&windows.mainWindow(), MainWindowControls::start);
    press(&windows.codeSetupWindow(), CodeSetupControls::proceed);
    // The encoder and decoder exist in an even and an odd form, and the variant's extra root
    // decides which pair is used. Asking for the wrong one would give a window that is not
    // visible.
    const Parity parity = variant.extraRoot ? Parity::Even : Parity::Odd;
    EncoderWindow &encoder = windows.encoderWindow(parity);
    QVERIFY(encoder.isVisible());
    QVERIFY(encoder.windowTitle().endsWith(QStringLiteral(" — вариант %1").arg(number)));
    // Two presses for each information symbol, so k = 11 takes 22 presses; then one push for each
    // of the nk remainder symbols. The counts are exact, since press fails on a disabled button.
    press(&encoder, EncoderControls::step, 2 * variant.k());
    press(&encoder, EncoderControls::pushRemainder, variant.nk());
    press(&encoder, EncoderControls::toDecoder);
    DecoderWindow &decoder = windows.decoderWindow(parity);
    // The error window shows the variant's error set.
    press(&decoder, DecoderControls::errors);
    ErrorWindow &errors = windows.errorWindow();
    // Zero in the row without an error, where the key lists no positions and the loop below has
    // nothing to compare.
    QCOMPARE(gui::text(&errors, ErrorWindowControls::errorCount),
             QString::number(key.flippedPositions.size()));
    for (int position : key.flippedPositions)
        QCOMPARE(gui::text(&errors, qPrintable(QStringLiteral("Label%1").arg(position))),
                 QString(QLatin1Char(key.received[position - 1])));
    press(&errors, ErrorWindowControls::back);
    // Two presses per symbol again, this time over all n symbols of the received word.
    press(&decoder, DecoderControls::step, 2 * variant.n());
    press(&decoder, DecoderControls::result);
    ResultWindow &result = windows.resultWindow();
    // The saving below goes by keyboard shortcuts, so the result window has to be active first.
    QVERIFY(gui::becomesActive(&result));

    // A copy: the exercise starts afresh when the main window is back.
    const Exercise exercise = windows.session().exercise();
    // The word sent, the word received and the decoder's final stages are compared separately, so
    // a failure shows at which stage the windows and the key part.
    QCOMPARE(exercise.sent, key.sent);
    QCOMPARE(exercise.received, key.received);
    QCOMPARE(exercise.remainder, key.decoderStages);

    // The record, saved as CSV and as PDF from the result window.
    const QString recordCsv = folder.filePath(QStringLiteral("record.csv"));
    const QString recordPdf = folder.filePath(QStringLiteral("record.pdf"));
    // The first save asks whose the record is; the second does not.
    gui::answerStudentDialog(QStringLiteral("Студент Первый"), QStringLiteral("Группа 3"));
    // Both answers are arranged before the key is pressed, because the dialogs are modal and hold
    // up the key click until they are closed.
    gui::answerFileDialog(recordCsv);
    QTest::keyClick(&result, Qt::Key_S, Qt::ControlModifier);
    gui::settle();
    // The dialogs took the activation away, and the second shortcut needs it back.
    result.activateWindow();
    QVERIFY(gui::becomesActive(&result));
    bool askedAgain = false;
    // A timer of zero length fires in the next event loop to run, which is that of a modal dialog
    // if one opens. Should the student be asked for again, this notes it and closes the dialog, so
    // the test fails instead of hanging.
    QTimer::singleShot(0, &result, [&askedAgain] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            dialog && dialog->objectName() == QLatin1String("StudentDialog")) {
            askedAgain = true;
            dialog->reject();
        }
    });
    gui::answerFileDialog(recordPdf);
    QTest::keyClick(&result, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    QVERIFY(!askedAgain);
    // Whose it is and when it was made come first, then the variant.
    const QRegularExpression opening(
            QStringLiteral("^\uFEFF?[^\r]*\r\n[^\r]*\r\nСтудент,Студент Первый\r\n"
                           "Группа,Группа 3\r\nДата и время работы,\\d\\d\\.\\d\\d\\.20\\d\\d "
                           "\\d\\d:\\d\\d\r\nВариант,%1\r\n")
                    .arg(number));
    // The pattern lets the first two lines hold anything, then fixes the order: student, group,
    // date with time, variant. It also accepts an optional byte order mark and demands CRLF line
    // ends.
    QVERIFY2(opening.match(fileText(recordCsv)).hasMatch(), qPrintable(fileText(recordCsv).left(300)));

    // The key of that variant alone, written by the key's dialog.
    press(&result, ResultControls::finish);
    QVERIFY(gui::becomesActive(&windows.mainWindow()));
    QTest::keyClick(&windows.mainWindow(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    auto *keyDialog =
            windows.mainWindow().findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(keyDialog && keyDialog->isVisible());
    // The end is set before the start, so the range runs from 1 to the number and then shrinks to
    // that one variant, without being reversed in between.
    keyDialog->findChild<QSpinBox *>(QStringLiteral("last"))->setValue(number);
    keyDialog->findChild<QSpinBox *>(QStringLiteral("first"))->setValue(number);
    // The spy is in place before the writing starts, so an early signal cannot be missed.
    QSignalSpy finished(keyDialog, &AnswerKeyDialog::finished);
    const QString keyPdf = folder.filePath(QStringLiteral("key.pdf"));
    gui::answerFileDialog(keyPdf);
    // Answers the question at the end of the writing with no, so no folder is opened on the
    // desktop running the test.
    gui::MessageBoxRecorder noFolder(false);
    QTest::keyClick(keyDialog, Qt::Key_Return);
    QVERIFY(finished.wait(30000));
    // The signal's argument tells whether the key was completed; cancelledKeyWritesNoFile expects
    // false at the same place.
    QCOMPARE(finished.first().first().toBool(), true);

    // Only the PDF's name was given; the CSV is written beside it under the same base name.
    const QString keyCsv = fileText(folder.filePath(QStringLiteral("key.csv")));
    const auto q = [](const std::string &text) { return QString::fromStdString(text); };
    const auto spaced = [](const std::string &word) {
        return QString::fromStdString(spacedDigits(word));
    };
    // The session holds the remainder's stages in the opposite order to the one in which the key
    // prints them, so the word is reversed before it is looked for.
    std::string remainder(exercise.remainder.rbegin(), exercise.remainder.rend());
    const std::vector<std::string> words{ exercise.code.g, exercise.info, exercise.sent,
                                          exercise.received, remainder };
    for (const std::string &word : words) {
        // An empty word is contained in any text, so without this check the search below would
        // prove nothing.
        QVERIFY(!word.empty());
        QVERIFY2(keyCsv.contains(spaced(word)), word.c_str());
    }
    // The verdict in the result window's own words.
    const QString said = recordText(labText(decodingResult(exercise).verdict));
    QVERIFY(keyCsv.contains(said));

#ifdef Q_OS_WIN
    // Ends the test here on Windows; the checks above, the CSV files included, have run by then.
    QSKIP("the record's and the key's PDFs are written; reading them back takes pdftotext, a Linux "
          "program");
#endif
    const QString record = withoutSpaces(textOfPdf(recordPdf));
    QVERIFY2(record.contains(QStringLiteral("Вариант%1").arg(number)), qPrintable(record.left(200)));
    QVERIFY2(record.contains(QStringLiteral("СтудентСтудентПервыйГруппаГруппа3")),
             qPrintable(record.left(200)));
    // The key's words in groups of five, under a line naming the range and the date.
    const QString keyRaw = textOfPdf(keyPdf);
    // The first ten symbols must appear as two groups of five with a space between, as in "01101
    // 00111". This needs the raw text, since withoutSpaces would remove the grouping.
    const QString received = q(exercise.received);
    QVERIFY2(keyRaw.contains(received.left(5) + QLatin1Char(' ') + received.mid(5, 5)),
             qPrintable(keyRaw.left(600)));
    QVERIFY2(keyRaw.contains(
                     QStringLiteral("Ключ к вариантам %1–%1, %2")
                             .arg(number)
                             .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))),
             qPrintable(keyRaw.left(200)));
    const QString keyText = withoutSpaces(keyRaw);
    QVERIFY2(keyText.contains(QStringLiteral("Вариант%1").arg(number)), qPrintable(keyText.left(300)));
    // The same words as in the CSV, now searched without spaces, because groups and line breaks
    // would otherwise split them.
    for (const std::string &word : words)
        QVERIFY2(keyText.contains(q(word)), word.c_str());
    QVERIFY2(keyText.contains(withoutSpaces(said)), qPrintable(keyText));
}

void TestVariants::cancelledKeyWritesNoFile()
{
    QTemporaryDir folder;
    ProgramWindows windows;
    windows.mainWindow().show();
    QVERIFY(gui::becomesActive(&windows.mainWindow()));
    QTest::keyClick(&windows.mainWindow(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    auto *dialog =
            windows.mainWindow().findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(dialog && dialog->isVisible());
    // The key's dialog starts with the whole range of variants. It is left so here, which gives
    // the writing enough to do to be caught in progress.
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("first"))->value(), 1);
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("last"))->value(), 999);
    QSignalSpy finished(dialog, &AnswerKeyDialog::finished);
    // Starts the writing with a given path, passing by the file dialog. It returns while the
    // writing still goes on, as the next check confirms.
    dialog->writeTo(folder.filePath(QStringLiteral("key.pdf")));
    QVERIFY(dialog->isWriting());
    // "Прервать" has the keyboard while the key is written.
    auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("stop"));
    QVERIFY(stop->hasFocus());
    // Space presses the focused button, so this is the cancelling as done from the keyboard.
    QTest::keyClick(stop, Qt::Key_Space);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!dialog->isWriting());
    // Hidden entries are listed too, so neither a finished file nor a leftover working file may
    // remain in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("status"))->text().contains(QStringLiteral("Прервано")));
}

void TestVariants::keyRangeTyped_data()
{
    QTest::addColumn<bool>("lastFirst"); // the last field typed before the first
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("first, then last") << false << QStringLiteral("12") << QStringLiteral("20");
    QTest::newRow("last, then first") << true << QStringLiteral("12") << QStringLiteral("20");
    // While 503 is typed the end passes through 5 and 50, both below the start 497. A field that
    // corrected the other one, or itself, on each key would spoil the numbers here.
    QTest::newRow("high numbers") << false << QStringLiteral("497") << QStringLiteral("503");
    // Equal ends are a valid range of one variant, not a reversed one.
    QTest::newRow("one variant") << true << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("reversed") << false << QStringLiteral("20") << QStringLiteral("12");
    QTest::newRow("reversed, last first") << true << QStringLiteral("503") << QStringLiteral("497");
}

// Typed digit by digit, each field keeps what was typed into it; a range
// ending below its start is refused with its reason, and no file is asked for.
void TestVariants::keyRangeTyped()
{
    QFETCH(bool, lastFirst);
    QFETCH(QString, first);
    QFETCH(QString, last);
    ProgramWindows windows;
    windows.mainWindow().show();
    QVERIFY(gui::becomesActive(&windows.mainWindow()));
    QTest::keyClick(&windows.mainWindow(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    auto *dialog =
            windows.mainWindow().findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(dialog && dialog->isVisible());
    auto *firstBox = dialog->findChild<QSpinBox *>(QStringLiteral("first"));
    auto *lastBox = dialog->findChild<QSpinBox *>(QStringLiteral("last"));
    // Selects the old number so the typed digits replace it, then sends the digits one by one,
    // giving the dialog a chance to react to each state in between.
    const auto type = [](QSpinBox *box, const QString &digits) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, digits);
    };
    if (lastFirst) {
        type(lastBox, last);
        type(firstBox, first);
    } else {
        type(firstBox, first);
        type(lastBox, last);
    }
    QCOMPARE(firstBox->value(), first.toInt());
    QCOMPARE(lastBox->value(), last.toInt());
    auto *progress = dialog->findChild<QProgressBar *>(QStringLiteral("progress"));
    auto *status = dialog->findChild<QLabel *>(QStringLiteral("status"));
    const bool reversed = last.toInt() < first.toInt();
    if (!reversed) {
        // Both ends count: 12 to 20 makes 9 variants, 497 to 503 makes 7, and 7 to 7 makes 1.
        QCOMPARE(progress->maximum(), last.toInt() - first.toInt() + 1);
        QCOMPARE(progress->value(), 0);
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("key.pdf"));
    // No file is asked for: a file dialog that opens is closed and noted.
    bool asked = false;
    // Arranged before Enter, because an open file dialog would hold up the key click. The timer
    // fires inside that dialog's own event loop and closes it.
    QTimer::singleShot(100, dialog, [&asked] {
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            files->reject();
        }
    });
    QTest::keyClick(lastBox, Qt::Key_Return);
    gui::settle();
    // Longer than the timer's 100 milliseconds, so its look for a file dialog has certainly taken
    // place before `asked` is read.
    QTest::qWait(200);
    QVERIFY(!asked);
    QVERIFY(!dialog->isWriting());
    QVERIFY(!QFile::exists(path));
    // The refusal must leave both numbers as typed, neither swapped nor corrected, so the user can
    // mend the wrong one.
    QCOMPARE(firstBox->value(), first.toInt());
    QCOMPARE(lastBox->value(), last.toInt());
    QVERIFY2(status->text().contains(QStringLiteral("меньше первого")), qPrintable(status->text()));
    QVERIFY(status->text().contains(first) && status->text().contains(last));
    QCOMPARE(accessibleText(status, QAccessible::Description), status->text());
    // Refused just as when written to a file chosen before.
    QSignalSpy finished(dialog, &AnswerKeyDialog::finished);
    // The range is checked on this way in as well, not only on Enter. No finished signal may
    // follow, because nothing was started.
    dialog->writeTo(path);
    QVERIFY(!dialog->isWriting());
    QCOMPARE(finished.count(), 0);
}

// The end of the writing says where both files are and opens their folder on
// a yes.
void TestVariants::keyEndNamesItsFiles()
{
    QTemporaryDir folder;
    ProgramWindows windows;
    windows.mainWindow().show();
    QVERIFY(gui::becomesActive(&windows.mainWindow()));
    QTest::keyClick(&windows.mainWindow(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    auto *dialog =
            windows.mainWindow().findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(dialog);
    dialog->findChild<QSpinBox *>(QStringLiteral("first"))->setValue(3);
    dialog->findChild<QSpinBox *>(QStringLiteral("last"))->setValue(5);
    gui::MessageBoxRecorder boxes(true);
    // Has to exist before the writing starts, since the yes given by the recorder opens the folder
    // during the waits below.
    FolderOpenings desktop;
    QSignalSpy finished(dialog, &AnswerKeyDialog::finished);
    dialog->writeTo(folder.filePath(QStringLiteral("ключ.pdf")));
    QVERIFY(finished.wait(30000));
    // The question may come after the finished signal, so it gets its own wait, up to 5 seconds.
    QVERIFY(QTest::qWaitFor([&] { return !boxes.calls.empty(); }, 5000));
    // Variants 3, 4 and 5: three steps.
    QCOMPARE(dialog->findChild<QProgressBar *>(QStringLiteral("progress"))->maximum(), 3);
    QCOMPARE(boxes.calls.size(), std::size_t(1));
    const MessageBoxCall &asked = boxes.calls.front();
    QCOMPARE(asked.kind, MessageBoxCall::Kind::YesNo);
    for (const QString &named : { QStringLiteral("ключ.pdf"), QStringLiteral("ключ.csv"),
                                  QDir::toNativeSeparators(QDir(folder.path()).absolutePath()) })
        QVERIFY2(asked.text.contains(named), qPrintable(asked.text));
    // Comparing the whole list proves that the folder was opened exactly once, and that it is the
    // folder and not one of the files.
    QCOMPARE(desktop.opened, QList<QUrl>{ QUrl::fromLocalFile(QDir(folder.path()).absolutePath()) });
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("ключ.csv"))));
}

// A record names nobody without a name and a group: the dialog says which is
// missing; the record's menu changes them for the rest of the session.
void TestVariants::studentNamedOnceAndChangedFromTheMenu()
{
    ProgramWindows windows;
    ExerciseSession &session = windows.session();
    {
        // Shown without its own event loop, so the test can fill in and press while it is open.
        // The block ends its life before the record's menu opens another.
        StudentDialog dialog(session, &windows.mainWindow());
        dialog.show();
        // A name of spaces alone counts as no name. The group is filled in, so the message has to
        // point at the name in particular.
        dialog.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("  "));
        dialog.findChild<QLineEdit *>(QStringLiteral("group"))->setText(QStringLiteral("Группа 3"));
        gui::click(dialog.findChild<QPushButton *>(QStringLiteral("ok")));
        QVERIFY(dialog.isVisible());
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("problem"));
        QVERIFY(problem->isVisible());
        QVERIFY2(accessibleText(problem, QAccessible::Description).contains(QStringLiteral("имя студента")),
                 qPrintable(accessibleText(problem, QAccessible::Description)));
        QVERIFY(!session.student());
    }
    Form &result = windows.resultWindow();
    auto *rename = result.findChild<QAction *>(QStringLiteral("NameStudent"));
    QVERIFY(rename);
    // Arranged beforehand, because trigger() returns only once the modal dialog has been closed.
    gui::answerStudentDialog(QStringLiteral(" Студент   Первый "), QStringLiteral("Группа 3"));
    rename->trigger();
    QVERIFY(session.student());
    // Outer spaces are dropped and inner runs shortened to one: " Студент   Первый " is kept as
    // "Студент Первый".
    QCOMPARE(session.student()->name, std::string("Студент Первый"));
    // Asked again from the menu, it starts from what was given.
    QTimer::singleShot(0, &result, [] {
        // Runs inside the event loop of the dialog that the trigger() below opens, so the active
        // modal widget is that dialog. A failed check here leaves only this lambda.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("group"))->text(),
                 QStringLiteral("Группа 3"));
        dialog->findChild<QLineEdit *>(QStringLiteral("group"))->setText(QStringLiteral("Группа 4"));
        dialog->accept();
    });
    rename->trigger();
    QCOMPARE(session.student()->group, std::string("Группа 4"));
}

void TestVariants::teacherKeysInEveryWindow_data()
{
    // The role travels as an int, a type Qt Test can store in a column as it is; the test casts it
    // back to WindowRole.
    QTest::addColumn<int>("role");
    QTest::newRow("setup") << static_cast<int>(WindowRole::CodeSetup);
    QTest::newRow("encoder") << static_cast<int>(WindowRole::OddEncoder);
    QTest::newRow("decoder") << static_cast<int>(WindowRole::OddDecoder);
}

// The main window is hidden during an exercise; the teacher's keys work in the
// window in front, and the commands stand in "Главное меню".
void TestVariants::teacherKeysInEveryWindow()
{
    QFETCH(int, role);
    ProgramWindows windows;
    auto *menu = windows.mainWindow().findChild<QMenu *>(QStringLiteral("N1"));
    QVERIFY(menu);
    QStringList items;
    for (QAction *item : menu->actions())
        items << item->objectName();
    // Positions in the menu are compared, so the variant's command must stand somewhere after N5,
    // not necessarily next to it.
    QVERIFY2(items.indexOf(QStringLiteral("VariantAction")) > items.indexOf(QStringLiteral("N5")),
             qPrintable(items.join(u' ')));
    QVERIFY(items.contains(QStringLiteral("AnswerKeyAction")));

    const CatalogueCode &code = catalogueCode(4, 1, false);
    Form *window = &windows.window(static_cast<WindowRole>(role));
    // The encoder and the decoder need a code and an information word to work on, here k ones; the
    // setup window is where these are chosen and opens without them.
    if (role != static_cast<int>(WindowRole::CodeSetup))
        gui::setCode(windows.session(), code, std::string(static_cast<std::size_t>(code.k()), '1'));
    window->show();
    window->activateWindow();
    QVERIFY(gui::becomesActive(window));
    // Confirms the situation under test: the keys below cannot be answered by a visible main
    // window.
    QVERIFY(!windows.mainWindow().isVisible());

    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    gui::settle();
    // Looked up under the main window although another window received the key: the dialog belongs
    // to the main window wherever it was called from.
    auto *variant =
            windows.mainWindow().findChild<VariantDialog *>(QStringLiteral("VariantDialog"));
    QVERIFY(variant && variant->isVisible());
    QTest::keyClick(variant, Qt::Key_Escape);
    QVERIFY(!variant->isVisible());
    // Closing the dialog may hand the activation elsewhere, and the second shortcut needs it in
    // this window again.
    window->activateWindow();
    QVERIFY(gui::becomesActive(window));

    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    gui::settle();
    auto *key =
            windows.mainWindow().findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(key && key->isVisible());
    QTest::keyClick(key, Qt::Key_Escape);
    QVERIFY(!key->isVisible());
}

// Supplies main() with an application object and runs the slots of TestVariants. The .moc file has
// to be included after it because the classes with Q_OBJECT are defined in this source and not in
// a header.
QTEST_MAIN(TestVariants)
#include "tst_variants.moc"
