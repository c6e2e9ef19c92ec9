// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code setup window driven by clicks: its layout, the status line, the
// way the pickers, the table, the entry window and the help hand back to it,
// the extra root, "Продолжить" and the close box.

#include <QApplication>
#include <QTest>

#include "encoder/encoder_window.h"
#include "model/code_catalogue.h"
#include "support/catalogue_codes.h"
#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/min_function_table_controls.h"
#include "support/controls/picker_controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The wording of the two boxes the extra root raises, matched character for character, the space
// before the exclamation mark included. edgeCases() compares whole lists of them, so their number
// and order count as well.
const QString kAdded = QStringLiteral("Единичный корень добавлен !");
const QString kRemoved = QStringLiteral("Единичный корень убран !");
// The caption tells how many minimal functions are multiplied into g(x), from none (nothing
// derived yet) to three. The extra root is not named in it: m = 6, t = 2 reads m1(x)*m3(x) with
// the root and without it.
const QString kCaption0 = QStringLiteral("Генераторный многочлен g(x) :");
const QString kCaption1 = QStringLiteral("Генераторный многочлен g(x)=m1(x) :");
const QString kCaption2 = QStringLiteral("Генераторный многочлен g(x)=m1(x)*m3(x) :");
const QString kCaption3 = QStringLiteral("Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :");

// The value panels from m down to the minimal functions.
const char *const kValuePanels[] = { CodeSetupControls::m,         CodeSetupControls::n,
                                     CodeSetupControls::t,         CodeSetupControls::dmin,
                                     CodeSetupControls::generator, CodeSetupControls::nk,
                                     CodeSetupControls::k,         CodeSetupControls::m1,
                                     CodeSetupControls::m3,        CodeSetupControls::m5 };

// The result follows the order of kValuePanels, and the tests rely on the positions: 0 to 3 are m,
// n, t and d min, 4 is the generator, 5 is n-k, 6 is k, and the minimal functions come last. A
// change of order there means reordering the expected lists of edgeCases_data() and
// everyCode_data() and the indices used in edgeCases() and everyCode().
QStringList values(QWidget *setup)
{
    QStringList shown;
    for (const char *name : kValuePanels)
        shown << gui::text(setup, name);
    return shown;
}

// Reduces the recorded boxes to their texts, yet still checks kind and title: a box that is not
// plain or has another title adds a marker entry after its text. The list then grows longer than
// the expected one and the comparison fails with the marker in its output.
QStringList texts(const std::vector<MessageBoxCall> &calls)
{
    QStringList shown;
    for (const MessageBoxCall &call : calls) {
        shown << call.text;
        if (call.kind != MessageBoxCall::Kind::Plain || call.caption != QStringLiteral("Тарвелин"))
            shown << QStringLiteral("<not a plain box titled Тарвелин>");
    }
    return shown;
}

} // namespace

// Drives the code setup window from outside, as a student would. Each test builds its own
// ProgramWindows and a SetupDriver over it and calls launch() first, so no code or symbols pass
// from one row to the next. The driver runs scripts of words parted by spaces: "m4" picks 4 in the
// m picker, "m0" or "t0" leaves that picker without a pick, "root" toggles the extra root, "info:"
// enters symbols and "go" presses "Продолжить". Results are read from the panels and compared with
// literals or with the session.
class TestCodeSetup : public QObject
{
    Q_OBJECT
private slots:
    // Has to run before any window is built, because the fit checks measure text in the
    // application's font.
    void initTestCase() { gui::useApplicationLook(); }

    void layout_data();
    void layout();
    void looks();
    void longestTextsFit();
    void statusLine_data();
    void statusLine();
    void edgeCases_data();
    void edgeCases();
    void extraRootMessageComesFirst();
    void everyCode_data();
    void everyCode();
    void comingBackActivates_data();
    void comingBackActivates();
    void openedBeside();
    void distancePointer();
    void continueChecks_data();
    void continueChecks();
    void closeBoxResets();
};

// The row's tag is the control's own object name, and layout() looks the control up by it, so a
// tag cannot be reworded freely. The seven parameter rows step 15 pixels, from 40 to 40 + 6 * 15 =
// 130, and each value panel begins at 250, where its caption ends.
void TestCodeSetup::layout_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow(CodeSetupControls::status) << QRect(0, 0, 400, 25) << "";
    QTest::newRow(CodeSetupControls::parametersHeading) << QRect(0, 24, 400, 13) << "Параметры кода";
    QTest::newRow(CodeSetupControls::mCaption) << QRect(0, 40, 250, 15) << "Расширение поля  (m)  :";
    QTest::newRow(CodeSetupControls::m) << QRect(250, 40, 148, 15) << "0";
    QTest::newRow(CodeSetupControls::nCaption)
            << QRect(0, 55, 250, 15) << "Количество символов в коде (n) :";
    QTest::newRow(CodeSetupControls::n) << QRect(250, 55, 148, 15) << "0";
    QTest::newRow(CodeSetupControls::tCaption)
            << QRect(0, 70, 250, 15) << "Кратность исправляемой ошибки (t) :";
    QTest::newRow(CodeSetupControls::t) << QRect(250, 70, 148, 15) << "0";
    QTest::newRow(CodeSetupControls::dminCaption) << QRect(0, 85, 250, 15) << "d min :";
    QTest::newRow(CodeSetupControls::dmin) << QRect(250, 85, 148, 15) << "0";
    QTest::newRow(CodeSetupControls::generatorCaption) << QRect(0, 100, 250, 15) << kCaption0;
    QTest::newRow(CodeSetupControls::generator) << QRect(250, 100, 148, 15) << "";
    QTest::newRow(CodeSetupControls::nkCaption)
            << QRect(0, 115, 250, 15) << "Проверочные символы (степень g(x))  (n-k) :";
    // n-k and k start empty, unlike m, n, t and d min above, which start at "0". They turn to "0"
    // as well once the panels are refreshed without a code, as the refused root in
    // edgeCases_data() shows.
    QTest::newRow(CodeSetupControls::nk) << QRect(250, 115, 148, 15) << "";
    QTest::newRow(CodeSetupControls::kCaption)
            << QRect(0, 130, 250, 15) << "Количество информационных символов (k) :";
    QTest::newRow(CodeSetupControls::k) << QRect(250, 130, 148, 15) << "";
    QTest::newRow(CodeSetupControls::functionsHeading)
            << QRect(0, 144, 401, 13) << "Минимальные функции";
    QTest::newRow(CodeSetupControls::m1Caption) << QRect(0, 160, 33, 17) << " m1(x)";
    QTest::newRow(CodeSetupControls::m1) << QRect(35, 160, 73, 17) << "";
    QTest::newRow(CodeSetupControls::m3Caption) << QRect(139, 160, 33, 17) << " m3(x)";
    QTest::newRow(CodeSetupControls::m3) << QRect(174, 160, 73, 17) << "";
    QTest::newRow(CodeSetupControls::m5Caption) << QRect(275, 160, 33, 17) << " m5(x)";
    QTest::newRow(CodeSetupControls::m5) << QRect(312, 160, 78, 17) << "";
    QTest::newRow(CodeSetupControls::infoHeading) << QRect(0, 185, 400, 13) << "Информационные символы";
    QTest::newRow(CodeSetupControls::info) << QRect(0, 200, 399, 15) << "";
    QTest::newRow(CodeSetupControls::chooseM) << QRect(8, 221, 130, 20) << "Задать \"m\"";
    QTest::newRow(CodeSetupControls::chooseT) << QRect(138, 221, 125, 20) << "Задать \"t\"";
    QTest::newRow(CodeSetupControls::enterInfo) << QRect(263, 221, 130, 20) << "Задать инф. символы";
    QTest::newRow(CodeSetupControls::minFunctions)
            << QRect(8, 241, 385, 20) << "Посмотреть минимальные функции";
    QTest::newRow(CodeSetupControls::help) << QRect(8, 261, 193, 20) << "Помощь";
    QTest::newRow(CodeSetupControls::proceed) << QRect(203, 261, 190, 20) << "Продолжить";
}

// Every control where the table puts it, with its text, as the window shows
// right after "Запуск"; the longest texts the panels get still fit.
void TestCodeSetup::layout()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    CodeSetupWindow *setup = d.setup();
    QVERIFY(setup->isVisible());
    QCOMPARE(setup->windowTitle(), QStringLiteral("Задание циклического кода"));
    QCOMPARE(setup->size(), QSize(399, 284));

    // The tag of the running row serves as the name of the control under test.
    gui::checkControl(gui::control(setup, QTest::currentDataTag()), geometry, caption);
}

void TestCodeSetup::looks()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    CodeSetupWindow *setup = d.setup();
    QVERIFY(!(setup->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(setup->windowFlags() & Qt::WindowCloseButtonHint);

    for (const char *name : { CodeSetupControls::parametersHeading,
                              CodeSetupControls::functionsHeading, CodeSetupControls::infoHeading }) {
        auto *label = gui::control<Label>(setup, name);
        QVERIFY(label);
        QCOMPARE(label->fontColour(), QColor(Qt::blue));
        QVERIFY(label->font().bold());
        QVERIFY(label->font().underline());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    for (const char *name :
         { CodeSetupControls::mCaption, CodeSetupControls::nCaption, CodeSetupControls::tCaption,
           CodeSetupControls::dminCaption, CodeSetupControls::generatorCaption,
           CodeSetupControls::nkCaption, CodeSetupControls::kCaption }) {
        auto *panel = gui::control<Panel>(setup, name);
        QVERIFY(panel);
        QVERIFY(panel->alignment() & Qt::AlignLeft);
        // The row is told from the length of the object name: "Panel9" has six characters,
        // "Panel18" has seven. Renaming a caption panel can therefore change the colour expected
        // here although the window looks the same.
        const bool silver = QByteArray(name).size() == 6; // the first four rows
        QCOMPARE(panel->palette().color(QPalette::Window) == QColor(192, 192, 192), silver);
    }
    QCOMPARE(gui::control<Panel>(setup, CodeSetupControls::generator)->alignment(), Qt::AlignCenter);
    auto *status = gui::control<Panel>(setup, CodeSetupControls::status);
    QCOMPARE(status->outerBevel(), Panel::Bevel::Lowered);
    QCOMPARE(status->innerBevel(), Panel::Bevel::Raised);
    QCOMPARE(gui::control<StaticText>(setup, CodeSetupControls::m3Caption)->border(),
             StaticText::Border::Single);

    // These three panels react to a click like the buttons below them: openedBeside() opens the
    // two pickers and the entry window through them. The hand pointer and the hint are what tells
    // the student so.
    const struct
    {
        const char *name;
        QString hint;
    } hinted[] = {
        { CodeSetupControls::m,
          QStringLiteral("Задайте степень многочлена (m), задающего расширение поля GF(P)") },
        { CodeSetupControls::t, QStringLiteral("Задайте кратность ошибки") },
        { CodeSetupControls::info, QStringLiteral("Задайте информационные символы") },
    };
    for (const auto &control : hinted) {
        QWidget *panel = gui::control(setup, control.name);
        QCOMPARE(panel->toolTip(), control.hint);
        QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
    }
}

// The longest texts the panels get at run time show whole.
void TestCodeSetup::longestTextsFit()
{
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    // The largest code the pickers reach with the extra root: three functions of degree 6 give
    // degree 18, the root makes it 19, and a polynomial of degree 19 has the 20 coefficients
    // checked below.
    d.run(QStringLiteral("m6 t3 root"));
    CodeSetupWindow *setup = d.setup();
    QCOMPARE(gui::text(setup, CodeSetupControls::generatorCaption), kCaption3);
    QCOMPARE(gui::text(setup, CodeSetupControls::generator).size(), 20);
    for (const char *name : { CodeSetupControls::generatorCaption, CodeSetupControls::generator,
                              CodeSetupControls::m1, CodeSetupControls::m3, CodeSetupControls::m5 }) {
        auto *panel = gui::control<QLabel>(setup, name);
        QVERIFY2(gui::textFits(panel, panel->text()), name);
    }
    // 57 is the greatest number of information symbols: m = 6 gives n = 63, and t = 1 takes 6
    // check symbols, so k = 63 - 6 = 57. The text is only measured here, not entered.
    QVERIFY(gui::textFits(gui::control<QLabel>(setup, CodeSetupControls::info),
                          QString(57, QLatin1Char('1'))));
    auto *status = gui::control<QLabel>(setup, CodeSetupControls::status);
    for (const char *name :
         { CodeSetupControls::chooseM, CodeSetupControls::chooseT, CodeSetupControls::enterInfo,
           CodeSetupControls::proceed, CodeSetupControls::minFunctions }) {
        QWidget *button = gui::control(setup, name);
        // Hovering a button is what writes its text into the status line, so the move must come
        // before the measurement. The help button is not in the list because hovering it leaves
        // the line as it was.
        QTest::mouseMove(button, button->rect().center());
        QVERIFY2(gui::textFits(status, status->text()), name);
    }
}

void TestCodeSetup::statusLine_data()
{
    QTest::addColumn<QString>("control"); // empty: the bare window at `at`
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("status"); // "unchanged": the text stays

    QTest::newRow(CodeSetupControls::chooseM)
            << CodeSetupControls::chooseM << QPoint()
            << "m - степень многочлена , задающего расширение поля (влияет на n)";
    QTest::newRow(CodeSetupControls::chooseT)
            << CodeSetupControls::chooseT << QPoint() << "t - кратность ошибки (влияет на d min)";
    QTest::newRow(CodeSetupControls::enterInfo)
            << CodeSetupControls::enterInfo << QPoint() << "Задание информационных символов";
    QTest::newRow(CodeSetupControls::proceed)
            << CodeSetupControls::proceed << QPoint()
            << "Переход к работе схем (если заданы все параметры кода)";
    QTest::newRow(CodeSetupControls::minFunctions) << CodeSetupControls::minFunctions << QPoint()
                                                   << "Посмотреть таблицу минимальных функций";
    QTest::newRow(CodeSetupControls::help) << CodeSetupControls::help << QPoint() << "unchanged";
    QTest::newRow(CodeSetupControls::m) << CodeSetupControls::m << QPoint() << "unchanged";
    QTest::newRow(CodeSetupControls::dmin) << CodeSetupControls::dmin << QPoint() << "unchanged";
    QTest::newRow(CodeSetupControls::info) << CodeSetupControls::info << QPoint() << "unchanged";
    QTest::newRow(CodeSetupControls::functionsHeading)
            << CodeSetupControls::functionsHeading << QPoint() << "unchanged";
    QTest::newRow(CodeSetupControls::m1Caption)
            << CodeSetupControls::m1Caption << QPoint() << "unchanged";
    // Both points lie beside the button rows, which reach from x = 8 to x = 393 in a window 399
    // wide: 3 is left of them and 396 right of them. The empty status means that the line is
    // cleared, which is not the same as "unchanged".
    QTest::newRow("background left of the buttons") << "" << QPoint(3, 230) << "";
    QTest::newRow("background right of the buttons") << "" << QPoint(396, 250) << "";
}

// Moving the mouse (with Button5 disabled, as after "Запуск") writes or clears
// the status line, or leaves it alone.
void TestCodeSetup::statusLine()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, status);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    CodeSetupWindow *setup = d.setup();
    auto *line = gui::control<Panel>(setup, CodeSetupControls::status);
    // The line is empty after the launch, so without a text of its own in it, a line left alone
    // could not be told from a line that was cleared.
    const QString before = QStringLiteral("before");
    line->setText(before);

    if (control.isEmpty()) {
        // Makes sure that the move reaches the window itself. If a control were moved over this
        // point, the row would test that control instead of the background.
        QVERIFY(!setup->childAt(at));
        QTest::mouseMove(setup, at);
    } else {
        QWidget *target = gui::control(setup, qPrintable(control));
        QVERIFY(target);
        QTest::mouseMove(target, target->rect().center());
    }
    gui::settle();
    QCOMPARE(line->text(), status == QStringLiteral("unchanged") ? before : status);
}

void TestCodeSetup::edgeCases_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("shown"); // Panel3 to Panel18, see kValuePanels
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("tableEnabled");

    const QStringList none;
    QTest::newRow("right after Запуск")
            << "" << QStringList{ "0", "0", "0", "0", "", "", "", "", "", "" } << kCaption0 << none
            << false;
    // Closing and launching again resets the values but not the caption, which still names the
    // three functions of the previous exercise.
    QTest::newRow("next exercise keeps the last caption")
            << "m6 t3 close launch" << QStringList{ "0", "0", "0", "0", "", "", "", "", "", "" }
            << kCaption3 << none << false;
    QTest::newRow("m = 3, t = 1") << "m3 t1" << QStringList{ "3", "7", "1",    "3", "1011",
                                                             "3", "4", "1011", "",  "" }
                                  << kCaption1 << none << true;
    // Picking m = 2 lowers t from 3 to 1. With n = 3 and the single function 111 of degree 2, n-k
    // is 2 and k is 1.
    QTest::newRow("m = 4, t = 3, then m = 2 forces t = 1")
            << "m4 t3 m2" << QStringList{ "2", "3", "1", "3", "111", "2", "1", "111", "", "" }
            << kCaption1 << none << true;
    // The root multiplies g(x) by x + 1: 1010100111001 becomes 11111101001011. The degree goes
    // from 12 to 13, k from 51 to 50 and d min from 5 to 6, while t and the minimal functions
    // stay. The next row toggles twice and gets the first numbers back.
    QTest::newRow("extra root added")
            << "m6 t2 root" << QStringList{ "6",  "63", "2",       "6",       "11111101001011",
                                            "13", "50", "1000011", "1010111", "" }
            << kCaption2 << QStringList{ kAdded } << true;
    QTest::newRow("extra root added and removed")
            << "m6 t2 root root" << QStringList{ "6",  "63", "2",       "5",       "1010100111001",
                                                 "12", "51", "1000011", "1010111", "" }
            << kCaption2 << QStringList{ kAdded, kRemoved } << true;
    // A refused root raises no box, but the click still refreshes the panels: n-k and k turn from
    // empty to "0".
    QTest::newRow("extra root refused right after Запуск shows zeros")
            << "root" << QStringList{ "0", "0", "0", "0", "", "0", "0", "", "", "" } << kCaption0
            << none << false;
    QTest::newRow("extra root refused for m = 2")
            << "m2 t1 root" << QStringList{ "2", "3", "1", "3", "111", "2", "1", "111", "", "" }
            << kCaption1 << none << true;
    QTest::newRow("extra root refused before dmin is set")
            << "m3 root" << QStringList{ "3", "7", "0", "0", "", "0", "0", "", "", "" } << kCaption0
            << none << false;
    // Differs from the row above only by a visit to the t picker that ends without a pick. That is
    // enough to give d min a value, so the root is accepted: d min reads 4 and the box appears
    // although t is still 0 and there is no generator yet.
    QTest::newRow("t picker closed unpicked with m = 3, then the root")
            << "m3 t0 root" << QStringList{ "3", "7", "0", "4", "", "0", "0", "", "", "" }
            << kCaption0 << QStringList{ kAdded } << false;
    // Going through a picker removes the root even when nothing is picked: d min is 7 again and
    // n-k is 15, not 16. It happens silently, so the list of messages holds the one box of the
    // toggle and none for the removal.
    QTest::newRow("m picker drops the extra root")
            << "m5 t3 root m0" << QStringList{ "5",  "31", "3",      "7",      "1000111110101111",
                                               "15", "16", "100101", "111101", "110111" }
            << kCaption3 << QStringList{ kAdded } << true;
    QTest::newRow("t picker drops the extra root")
            << "m5 t3 root t0" << QStringList{ "5",  "31", "3",      "7",      "1000111110101111",
                                               "15", "16", "100101", "111101", "110111" }
            << kCaption3 << QStringList{ kAdded } << true;
    // The new m keeps t = 2 but drops the root, so d min is 2 * 2 + 1 = 5 and not 6. With two
    // functions of degree 5, n-k is 10 and k is 31 - 10 = 21.
    QTest::newRow("new m after the root keeps t")
            << "m4 t2 root m5"
            << QStringList{ "5", "31", "2", "5", "11101101001", "10", "21", "100101", "111101", "" }
            << kCaption2 << QStringList{ kAdded } << true;
}

void TestCodeSetup::edgeCases()
{
    QFETCH(QString, script);
    QFETCH(QStringList, shown);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    QFETCH(bool, tableEnabled);
    ProgramWindows w;
    SetupDriver d(w);
    // Must exist before the script runs, since it collects the boxes that the script's toggles
    // raise.
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.run(script);
    // A check that fails inside a helper function returns from that helper alone, so the test has
    // to ask for itself whether to go on.
    QVERIFY(!QTest::currentTestFailed());

    QVERIFY(d.setup()->isVisible());
    QCOMPARE(values(d.setup()), shown);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generatorCaption), caption);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::info), QString());
    QCOMPARE(texts(boxes.calls), messages);
    QCOMPARE(gui::button(d.setup(), CodeSetupControls::minFunctions)->isEnabled(), tableEnabled);
    // The same four numbers are read from the session, so the panels cannot show one code while
    // the model holds another. An empty panel would not match here, as the session's zeros print
    // as "0".
    const CodeState &s = w.session().code();
    QCOMPARE(QStringList({ QString::number(s.m), QString::number(s.n), QString::number(s.t),
                           QString::number(s.dmin) }),
             shown.mid(0, 4));
}

// The box tells the outcome before the window shows the new values.
void TestCodeSetup::extraRootMessageComesFirst()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m4 t1"));
    QStringList seen;
    // Called while a box is up, it notes the box's text together with what the panels show at that
    // moment. It refers to the locals `seen` and `d`, so it is taken out again below before either
    // of them goes. Keep checks that can return early out of the lines between.
    setMessageBoxResponder([&](const MessageBoxCall &call) {
        seen << call.text << values(d.setup()).join(QLatin1Char(' '));
        return true;
    });
    d.toggleRoot();
    d.toggleRoot();
    setMessageBoxResponder({});
    // Each box still sees the values from before its toggle: the first 10011 with d min 3, the
    // second 110101 (10011 times 11) with d min 4. The two spaces at the end come from joining the
    // empty m3 and m5 panels.
    QCOMPARE(seen,
             QStringList({ kAdded, "4 15 1 3 10011 4 11 10011  ", kRemoved,
                           "4 15 1 4 110101 5 10 10011  " }));
    QCOMPARE(values(d.setup()).join(QLatin1Char(' ')), QStringLiteral("4 15 1 3 10011 4 11 10011  "));
}

void TestCodeSetup::everyCode_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("extraRoot");
    QTest::addColumn<QStringList>("shown"); // Panel3 to Panel18

    for (const CatalogueCode &code : kCatalogueCodes) {
        // Listed in the order of kValuePanels, since values() is compared with it whole.
        const QStringList shown{ QString::number(code.m),      QString::number(code.n()),
                                 QString::number(code.t),      QString::number(code.dmin()),
                                 QString::fromLatin1(code.g),  QString::number(code.nk()),
                                 QString::number(code.k()),    QString::fromLatin1(code.m1),
                                 QString::fromLatin1(code.m3), QString::fromLatin1(code.m5) };
        // The tag reads like "6,2+1" for m = 6, t = 2 with the extra root and "6,2" without it.
        QTest::addRow("%d,%d%s", code.m, code.t, code.even ? "+1" : "")
                << code.m << code.t << code.even << shown;
    }
}

// Every code the pickers reach, right after the picks (and the toggle) and
// again after the setup window has derived the code once more on coming back
// from the table.
void TestCodeSetup::everyCode()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(bool, extraRoot);
    QFETCH(QStringList, shown);
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.pickM(m);
    d.pickT(t);
    if (extraRoot)
        d.toggleRoot();
    QCOMPARE(values(d.setup()), shown);
    // One box for the toggle and none for the picks. The casts give both sides of the comparison
    // the same type, which QCOMPARE needs.
    QCOMPARE(boxes.calls.size(), extraRoot ? std::size_t(1) : std::size_t(0));

    // Unlike the pickers, the table must leave the extra root in place, so rows with the root
    // expect the same values after it. A derivation that applied the root twice or lost it would
    // show here.
    d.run(QStringLiteral("table"));
    QCOMPARE(values(d.setup()), shown);
    // With m of 3 or less the generator is m1(x) alone whatever t is; for larger m, t is the
    // number of functions multiplied. So m = 5, t = 2 gets the caption with m1 and m3, with or
    // without the extra root.
    const QString caption = m <= 3 || t == 1 ? kCaption1 : t == 2 ? kCaption2 : kCaption3;
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generatorCaption), caption);
    QCOMPARE(QString::fromStdString(w.session().code().g), shown[4]);
    QCOMPARE(w.session().code().k, shown[6].toInt());
}

void TestCodeSetup::comingBackActivates_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("m picker") << "m0";
    QTest::newRow("t picker") << "t0";
    QTest::newRow("minimal-function table") << "table";
    // This word is not passed to the driver; the test opens and leaves the entry window itself.
    QTest::newRow("entry window") << "entry";
    QTest::newRow("help") << "help";
}

// Whatever window the setup window opened, coming back to it shows the code as
// the session holds it then: here a code the session changed behind its back.
void TestCodeSetup::comingBackActivates()
{
    QFETCH(QString, script);
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m4 t1"));
    // Changes the code past the window, so the panel still shows the old generator on the next
    // line. That check matters: if the window followed the session at once, the test would no
    // longer show that coming back is what refreshes it.
    w.session().pickT(2);
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generator), QStringLiteral("10011"));

    if (script == QStringLiteral("entry")) {
        // The window is left without storing symbols, so the refresh cannot come from entering
        // them.
        gui::click(d.setup(), CodeSetupControls::enterInfo);
        QVERIFY(d.entry()->isVisible());
        gui::click(d.entry(), InfoEntryControls::back);
    } else {
        d.run(script);
    }
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.setup()));
    // The code for m = 4, t = 2: 10011 times 11111 is 111010001, of degree 4 + 4 = 8, which leaves
    // k = 15 - 8 = 7.
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::generator), QStringLiteral("111010001"));
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::m3), QStringLiteral("11111"));
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::nk), QStringLiteral("8"));
    QCOMPARE(gui::text(d.setup(), CodeSetupControls::k), QStringLiteral("7"));
}

// The pickers and the table appear at the setup window's left + 75, top + 50,
// the entry window at + 20, + 40, wherever the setup window stands.
void TestCodeSetup::openedBeside()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    d.run(QStringLiteral("m4 t1"));
    d.setup()->move(130, 90);
    gui::settle();
    // Read back after the move rather than taken as (130, 90), because the window system may place
    // the window elsewhere. The offsets below are then counted from where it really stands.
    const QPoint origin = d.setup()->pos();

    gui::click(d.setup(), CodeSetupControls::m);
    QVERIFY(d.mPicker()->isVisible());
    QCOMPARE(d.mPicker()->pos(), origin + QPoint(75, 50));
    QVERIFY(!d.mPicker()->isModal());
    QVERIFY(d.mPicker()->windowFlags() & Qt::FramelessWindowHint);

    gui::click(d.setup(), CodeSetupControls::t);
    QVERIFY(d.tPicker()->isVisible());
    QCOMPARE(d.tPicker()->pos(), origin + QPoint(75, 50));
    QVERIFY(d.tPicker()->windowFlags() & Qt::FramelessWindowHint);

    gui::click(d.setup(), CodeSetupControls::info);
    QVERIFY(d.entry()->isVisible());
    QCOMPARE(d.entry()->pos(), origin + QPoint(20, 40));
    QVERIFY(!d.entry()->isModal());

    // Opened last and closed first: a modal window blocks input to the others, while the pickers
    // and the entry window opened above are not closed before it.
    gui::click(d.setup(), CodeSetupControls::minFunctions);
    QVERIFY(d.table()->isVisible());
    QCOMPARE(d.table()->pos(), origin + QPoint(75, 50));
    QVERIFY(d.table()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(d.table()));
    gui::click(d.table(), MinFunctionTableControls::back);
    QVERIFY(!d.table()->isVisible());
    gui::click(d.mPicker(), MPickerControls::back);
    QVERIFY(!d.mPicker()->isVisible());
}

// The distance panel turns to a hand once the extra root can be toggled, and
// stays one, even in the next exercise.
void TestCodeSetup::distancePointer()
{
    ProgramWindows w;
    SetupDriver d(w);
    d.launch();
    QWidget *panel9 = gui::control(d.setup(), CodeSetupControls::dmin);
    QTest::mouseMove(panel9, panel9->rect().center());
    QVERIFY(panel9->cursor().shape() != Qt::PointingHandCursor);
    d.run(QStringLiteral("m2 t1"));
    // One pixel beside the previous point, so that the pointer really moves. With m = 2 the extra
    // root is refused, and the panel must not offer a click yet.
    QTest::mouseMove(panel9, panel9->rect().center() + QPoint(1, 0));
    QVERIFY(panel9->cursor().shape() != Qt::PointingHandCursor);
    // A move of the system's pointer comes back as an event later on Windows.
    d.run(QStringLiteral("m3"));
    // m is now 3 and t is still 1, a code that takes the extra root.
    QTest::mouseMove(panel9, panel9->rect().center());
    QTRY_COMPARE(panel9->cursor().shape(), Qt::PointingHandCursor);
    d.run(QStringLiteral("close launch"));
    QTest::mouseMove(panel9, panel9->rect().center() + QPoint(1, 0));
    QTRY_COMPARE(panel9->cursor().shape(), Qt::PointingHandCursor);
}

void TestCodeSetup::continueChecks_data()
{
    QTest::addColumn<QString>("setup"); // the code and the symbols first entered
    QTest::addColumn<bool>("goesOnAtOnce");
    QTest::addColumn<QString>("change"); // what makes the symbols the wrong length
    QTest::addColumn<QString>("reentered");
    QTest::addColumn<bool>("extended"); // the encoder for an even dmin opens

    // The symbols fit at once: m = 4, t = 3 has k = 5. The last two columns that hold text are not
    // needed and stay empty.
    QTest::newRow("plain code") << "m4 t3 info:10110" << true << ""
                                << "" << false;
    // The root takes one information symbol away: k falls from 4 to 3, so 1011 is too long and 101
    // fits. d min becomes 4, which is even, hence the other encoder.
    QTest::newRow("extra root added after the symbols") << "m3 t1 info:1011" << false << "root"
                                                        << "101" << true;
    QTest::newRow("extra root removed after the symbols") << "m3 t1 root info:101" << false << "root"
                                                          << "0001" << false;
    // k is 21 - 1 = 20 with the root, which the 20 symbols fit. The new m drops the root and keeps
    // t = 2, so k becomes 63 - 12 = 51 and d min is odd again.
    QTest::newRow("m changed after the symbols") << "m5 t2 root info:10110011100110100110" << false
                                                 << "m6" << QString(51, QLatin1Char('1')) << false;
}

// "Продолжить" turns the symbols red while their number is not k and stays;
// once they fit they are black and the encoder of the distance's parity opens.
void TestCodeSetup::continueChecks()
{
    QFETCH(QString, setup);
    QFETCH(bool, goesOnAtOnce);
    QFETCH(QString, change);
    QFETCH(QString, reentered);
    QFETCH(bool, extended);
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    auto *pane = gui::control<Panel>(d.setup(), CodeSetupControls::info);
    // Nothing set yet: Pane20 is as long as k (0), but the value panels are empty.
    d.run(QStringLiteral("go"));
    QVERIFY(d.setup()->isVisible());
    // Black, since the lengths agree at 0: the refusal here comes from the missing code and not
    // from the symbols.
    QCOMPARE(pane->fontColour(), QColor(Qt::black));

    d.run(setup + QLatin1Char(' ') + change);
    QVERIFY(!QTest::currentTestFailed());
    if (!goesOnAtOnce) {
        d.run(QStringLiteral("go"));
        QVERIFY(d.setup()->isVisible());
        QVERIFY(!w.encoderWindow(Parity::Odd).isVisible() && !w.encoderWindow(Parity::Even).isVisible());
        QCOMPARE(pane->fontColour(), QColor(Qt::red));
        // Storing symbols of the right length is enough to turn the panel black; the checks below
        // come before "Продолжить" is pressed again. The text is compared as well as the session,
        // so a leading zero, as in 0001, has to survive in both.
        d.enterInfo(reentered);
        QCOMPARE(pane->text(), reentered);
        QCOMPARE(QString::fromStdString(w.session().exercise().info), reentered);
        QCOMPARE(pane->fontColour(), QColor(Qt::black));
    }
    // For the plain code this is the first press with everything set; for the other rows it
    // repeats the refused one after the correction.
    d.run(QStringLiteral("go"));
    QCOMPARE(pane->fontColour(), QColor(Qt::black));
    QVERIFY(!d.setup()->isVisible());
    QCOMPARE(w.encoderWindow(Parity::Odd).isVisible(), !extended);
    QCOMPARE(w.encoderWindow(Parity::Even).isVisible(), extended);
    QVERIFY(!w.mainWindow().isVisible());
}

// The close box ends the exercise: the main window comes back and resets.
void TestCodeSetup::closeBoxResets()
{
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.run(QStringLiteral("m5 t2 root info:10110011100110100110"));
    // 2 * 2 + 1 and one more for the extra root. This proves that there is something to reset
    // before the window is closed.
    QCOMPARE(w.session().code().dmin, 6);
    d.run(QStringLiteral("close"));
    QVERIFY(!d.setup()->isVisible());
    QVERIFY(w.mainWindow().isVisible());
    QCOMPARE(w.session().code().m, 0);
    QCOMPARE(w.session().code().n, 0);
    QCOMPARE(w.session().code().t, 0);
    QCOMPARE(w.session().code().dmin, 0);
    QVERIFY(w.session().exercise().info.empty());

    // The same windows serve the next exercise, so the panels must be cleared and not just the
    // session. n-k and k have to be empty again, not "0".
    d.run(QStringLiteral("launch"));
    QCOMPARE(values(d.setup()), QStringList({ "0", "0", "0", "0", "", "", "", "", "", "" }));
}

// Supplies main() with the application object that widgets need. The moc output included after it
// belongs to the test class, which is declared in this source file and not in a header.
QTEST_MAIN(TestCodeSetup)
#include "tst_code_setup.moc"
