// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error-trapping decoder, the Meggitt window's second circuit, reached by
// its switch: bursts on the Fire codes put right, a random-error code's
// errors within n - k places put right and those spread wider detected, each
// with its verdict, its protocol (F7) and a step back; the codes it does not
// serve, and the two runs keeping their own places.

#include <bit>

#include <QAccessible>
#include <QAction>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "circuits/trapping_engine.h"
#include "correction/correcting_practice.h"
#include "correction/meggitt_protocol.h"
#include "correction/meggitt_view.h"
#include "correction/meggitt_window.h"
#include "correction/word_strip.h"
#include "decoder/decoder_test_support.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"
#include "support/csv_reader.h"
#include "support/file_dialog_answer.h"
#include "support/session_setup.h"
#include "widgets/controls.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

using Column = MeggittClockModel::TrapColumn;

MeggittWindow *meggittWindow(ProgramWindows &windows)
{
    return qobject_cast<MeggittWindow *>(windows.builtWindow(WindowRole::Meggitt));
}

// The exercise of an own code with the word sent and received, and the
// circuits begun and shown, as the command does.
MeggittWindow *openOwn(ProgramWindows &windows, const OwnCode &code, std::uint64_t sent,
                       std::uint64_t errors)
{
    if (windows.session().ownCode() != code && !windows.session().chooseOwnCode(code))
        return nullptr;
    prepareExercise(windows.session(), [&](Exercise &exercise) {
        exercise.sent = bitsOf(sent, code.n);
        exercise.received = bitsOf(sent ^ errors, code.n);
    });
    windows.session().beginMeggitt();
    Form &window = windows.window(WindowRole::Meggitt);
    window.open(nullptr);
    gui::settle();
    return qobject_cast<MeggittWindow *>(&window);
}

// The catalogue code's decoder run on the word with the flips (from 1), then
// Ctrl+M.
MeggittWindow *openCatalogue(ProgramWindows &windows, const char *name, const QList<int> &flips)
{
    const CatalogueCode &code = catalogueCode(name);
    std::string info;
    for (int i = 0; i < code.k(); ++i)
        info += "1101001"[i % 7];
    DecoderWindow *decoder = gui::openDecoder(windows, code, info);
    injectErrors(decoder, windows, { flips.begin(), flips.end() });
    runToEnd(decoder);
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    return meggittWindow(windows);
}

// A click on the switch's tab of that circuit.
void showCircuit(MeggittWindow *window, int tab)
{
    auto *circuits = gui::control<QTabBar>(window, "CircuitSwitch");
    QTest::mouseClick(circuits, Qt::LeftButton, {}, circuits->tabRect(tab).center());
}

void showTrap(MeggittWindow *window)
{
    showCircuit(window, 1);
}

// Ctrl+Tab goes over to the other circuit.
void switchCircuit(MeggittWindow *window)
{
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
}

MeggittView *trapView(MeggittWindow *window)
{
    return gui::control<MeggittView>(window, "TrappingCircuit");
}

// What the window shows of the trap's run, the circuit's parts as assistive
// technology reads them included.
QStringList shownState(MeggittWindow *window)
{
    QStringList state;
    for (const char *line : { "Progress", "Verdict", "Differences" })
        state << gui::text(window, line);
    state << gui::control<WordStrip>(window, "OutputWord")->text();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(trapView(window));
    for (int i = 0; i < view->childCount(); ++i)
        state << view->child(i)->text(QAccessible::Name);
    for (const char *button : { "StepButton", "ClockButton", "RunButton" })
        state << QString::number(gui::button(window, button)->isEnabled());
    return state;
}

// F7 in the window: the trap's clock table; the circuit's window active again.
QAbstractItemModel *openProtocol(ProgramWindows &windows, MeggittWindow *window)
{
    QTest::keyClick(window, Qt::Key_F7);
    gui::settle();
    Form *protocol = windows.builtWindow(WindowRole::TrappingProtocol);
    if (!protocol || !protocol->isVisible())
        return nullptr;
    if (const Form *meggitt = windows.builtWindow(WindowRole::MeggittProtocol);
        meggitt && meggitt->isVisible())
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return gui::control<QTableView>(protocol, "ClockTable")->model();
}

QString cellOf(QAbstractItemModel *table, int row, int column)
{
    return table->data(table->index(row, column)).toString();
}

QString partNamed(MeggittWindow *window, const QString &start)
{
    for (const MeggittView::Part &part : trapView(window)->parts())
        if (part.name.startsWith(start))
            return part.name;
    return {};
}

} // namespace

class TestTrappingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void burstsOnFireCodes_data();
    void burstsOnFireCodes();
    void randomErrors_data();
    void randomErrors();
    void codesTheTrapDoesNotServe_data();
    void codesTheTrapDoesNotServe();
    void eachCircuitKeepsItsPlace();
    void practice();
    void recordHoldsTheTrapOnceStepped();
};

void TestTrappingWindow::burstsOnFireCodes_data()
{
    QTest::addColumn<std::uint64_t>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::uint64_t>("burst"); // bit i the error at x^i
    QTest::addColumn<QString>("patterns");
    const std::uint64_t fire21 = 0b1010011;
    const std::uint64_t fire35 = 0b101101011;
    // Within the word: n + (n - 1) + 2 (n - 2) + ... of the n + n + 2n + ...
    // bursts, end-around ones counted.
    const QString b2 = QStringLiteral("до b = 2, лежащий внутри слова: это 41 из 42 ");
    const QString b3 = QStringLiteral("до b = 3, лежащий внутри слова: это 135 из 140 ");
    QTest::newRow("(21, 15), 11 in the middle") << fire21 << 21 << std::uint64_t{ 0b11 << 9 } << b2;
    QTest::newRow("(21, 15), the first symbol") << fire21 << 21 << (std::uint64_t{ 1 } << 20) << b2;
    QTest::newRow("(35, 27), 101 at the end") << fire35 << 35 << std::uint64_t{ 0b101 } << b3;
    QTest::newRow("(35, 27), 111 at the start") << fire35 << 35 << (std::uint64_t{ 0b111 } << 32) << b3;
}

void TestTrappingWindow::burstsOnFireCodes()
{
    QFETCH(std::uint64_t, g);
    QFETCH(int, n);
    QFETCH(std::uint64_t, burst);
    QFETCH(QString, patterns);
    ProgramWindows windows;
    const std::uint64_t sent = codeWord(g, 0b1011001);
    MeggittWindow *window = openOwn(windows, OwnCode{ g, n, {} }, sent, burst);
    QVERIFY(window && window->isVisible());
    showTrap(window);
    QCOMPARE(gui::control<QTabBar>(window, "CircuitSwitch")->currentIndex(), 1);
    QVERIFY(trapView(window)->isVisible());
    QVERIFY(!window->findChild<MeggittView *>(QStringLiteral("MeggittCircuit"))->isVisible());
    QVERIFY(!gui::button(window, "DetectorTableButton")->isVisible());
    QVERIFY2(gui::text(window, "TrapPatterns").contains(patterns),
             qPrintable(gui::text(window, "TrapPatterns")));
    QVERIFY(gui::text(window, "CodeLine").contains(QStringLiteral(", b = ")));

    // Every press by "Шаг >>": the gate passes the trapped burst's errors on
    // exactly as they leave the buffer.
    QPushButton *step = gui::button(window, "StepButton");
    QString gate;
    while (step->isEnabled()) {
        gui::click(step);
        const CorrectingEngine::HalfStep *half = windows.session().trapping()->current();
        if (half->kind == CorrectingEngine::HalfStep::Kind::Input && half->outgoing != kNoSymbol) {
            gate += QString::number(half->detector);
            QCOMPARE(partNamed(window, QStringLiteral("Вентиль"))
                             .endsWith(QStringLiteral("на выходе %1").arg(half->detector)),
                     true);
        }
    }
    QCOMPARE(gate, QString::fromStdString(bitsOf(burst, n)));
    QCOMPARE(gui::text(window, "Verdict"), QStringLiteral("Регистр пуст: слово исправлено"));
    QCOMPARE(gui::text(window, "Differences"), QStringLiteral("Отличается от посланной в символах: 0"));
    QCOMPARE(gui::control<WordStrip>(window, "OutputWord")->text(),
             QString::fromStdString(bitsOf(sent, n)));
    // The Meggitt run has not moved.
    QCOMPARE(windows.session().meggitt()->stepCount(), 0);

    // The protocol: the received word at the input, then leaving the buffer,
    // the test holding and the gate passing the burst, the sent word put out.
    QAbstractItemModel *table = openProtocol(windows, window);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2 * n);
    QCOMPARE(table->columnCount(), Column::TrapFirstStage + 63 - std::countl_zero(g));
    QString input, outgoing, gates, corrected;
    for (int row = 0; row < n; ++row) {
        input += cellOf(table, row, Column::TrapInput);
        QVERIFY(cellOf(table, row, Column::TrapTest).isEmpty());
        outgoing += cellOf(table, n + row, Column::TrapOutgoing);
        gates += cellOf(table, n + row, Column::TrapGate);
        corrected += cellOf(table, n + row, Column::TrapCorrected);
        // Where the gate passes a 1 on, the test holds.
        if (gates.back() == u'1')
            QCOMPARE(cellOf(table, n + row, Column::TrapTest), QStringLiteral("1"));
    }
    QCOMPARE(input, QString::fromStdString(bitsOf(sent ^ burst, n)));
    QCOMPARE(outgoing, input);
    QCOMPARE(gates, gate);
    QCOMPARE(corrected, QString::fromStdString(bitsOf(sent, n)));

    // Backspace and Ctrl+Z take the last clock back: the verdict goes and the
    // protocol's last row goes with its clock; "Такт" brings both again.
    const QStringList atEnd = shownState(window);
    QTest::keyClick(window, Qt::Key_Backspace);
    QVERIFY(gui::text(window, "Verdict").isEmpty());
    QVERIFY(step->isEnabled());
    QVERIFY(cellOf(table, 2 * n - 1, Column::TrapFirstStage).isEmpty());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table->rowCount(), 2 * n - 1);
    gui::click(window, "ClockButton");
    QCOMPARE(shownState(window), atEnd);
    QCOMPARE(table->rowCount(), 2 * n);
}

void TestTrappingWindow::randomErrors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<int>("differences");
    // (15, 7), t = 2, n - k = 8: the 15 single errors and the 77 pairs at
    // most seven apart, of 15 + 105.
    const QString m4t2 = QStringLiteral(
            "Схема исправляет до t = 2 ошибок, если все они лежат в n − k = 8 соседних символах "
            "слова: это 92 из 120 образцов ошибок веса до 2. Остальные обнаруживаются, но не "
            "исправляются.");
    QTest::newRow("(15, 7), within eight places") << "m4 t2" << QList<int>{ 4, 11 } << m4t2 << 0;
    // Eight places end-around: the second error is trapped once the first
    // has left the buffer unmended.
    QTest::newRow("(15, 7), eight places end-around") << "m4 t2" << QList<int>{ 3, 11 } << m4t2 << 1;
    QTest::newRow("(31, 21), sixteen places either way")
            << "m5 t2" << QList<int>{ 1, 16 }
            << QStringLiteral("это 265 из 496 образцов ошибок веса до 2") << 2;
}

// A random-error code's trap: the register's weight at most t.
void TestTrappingWindow::randomErrors()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, flips);
    QFETCH(QString, patterns);
    QFETCH(int, differences);
    ProgramWindows windows;
    MeggittWindow *window = openCatalogue(windows, code.toLatin1().constData(), flips);
    QVERIFY(window && window->isVisible());
    const int n = windows.session().exercise().code.n;
    showTrap(window);
    QVERIFY2(gui::text(window, "TrapPatterns").contains(patterns),
             qPrintable(gui::text(window, "TrapPatterns")));
    QVERIFY(partNamed(window, QStringLiteral("Проверка ловушки, вес ≤ 2")).size() > 0);
    gui::click(window, "RunButton");
    QCOMPARE(gui::text(window, "Verdict"),
             differences == 0 ? QStringLiteral("Регистр пуст: слово исправлено")
                              : QStringLiteral("Регистр не пуст: обнаружена ошибка, которую схема "
                                               "вылавливания не исправляет"));
    QCOMPARE(gui::text(window, "Differences"),
             QStringLiteral("Отличается от посланной в символах: %1").arg(differences));
    QAbstractItemModel *table = openProtocol(windows, window);
    QVERIFY(table);
    QString gates;
    for (int row = n; row < 2 * n; ++row)
        gates += cellOf(table, row, Column::TrapGate);
    QCOMPARE(gates.count(u'1'), 2 - differences);
    // The context menu's step back, to where the word has just entered.
    QAction *back = window->findChild<QAction *>(QStringLiteral("StepBackAction"));
    QVERIFY(window->actions().contains(back));
    for (int press = 0; press < 2 * n; ++press)
        back->trigger();
    QCOMPARE(windows.session().trapping()->stepCount(), 2 * n);
    QCOMPARE(table->rowCount(), n);
    QVERIFY(gui::text(window, "Verdict").isEmpty());
    // The Meggitt decoder corrects them all.
    showCircuit(window, 0);
    gui::click(window, "RunButton");
    QCOMPARE(gui::text(window, "Verdict"), QStringLiteral("Регистр пуст: слово исправлено"));
}

void TestTrappingWindow::codesTheTrapDoesNotServe_data()
{
    QTest::addColumn<std::uint64_t>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("meggitt");
    QTest::newRow("(15, 7) shortened to 12")
            << std::uint64_t{ 0b111010001 } << 12 << QStringLiteral("Код укороченный") << true;
    QTest::newRow("t = 0") << std::uint64_t{ 0b11 } << 9
                           << QStringLiteral("Этот код не исправляет ни одной ошибки (t = 0), "
                                             "поэтому схемы вылавливания ошибок для него нет.")
                           << false;
}

void TestTrappingWindow::codesTheTrapDoesNotServe()
{
    QFETCH(std::uint64_t, g);
    QFETCH(int, n);
    QFETCH(QString, refusal);
    QFETCH(bool, meggitt);
    ProgramWindows windows;
    MeggittWindow *window = openOwn(windows, OwnCode{ g, n, {} }, 0, 1);
    QVERIFY(window);
    showTrap(window);
    QVERIFY(!windows.session().trapping());
    QVERIFY2(gui::text(window, "Refusal").startsWith(refusal),
             qPrintable(gui::text(window, "Refusal")));
    QVERIFY(!trapView(window)->isVisible());
    QVERIFY(!gui::button(window, "StepButton")->isEnabled());
    // The switch back finds the Meggitt decoder as it was.
    switchCircuit(window);
    QCOMPARE(gui::control<Label>(window, "Refusal")->isVisible(), !meggitt);
    QCOMPARE(gui::button(window, "StepButton")->isEnabled(), meggitt);
}

// Stepping one circuit leaves the other where it stood, and the shown one's
// protocol is the one F7 opens.
void TestTrappingWindow::eachCircuitKeepsItsPlace()
{
    ProgramWindows windows;
    MeggittWindow *window = openCatalogue(windows, "m3 t1", { 3 });
    const ExerciseSession &session = windows.session();
    for (int press = 0; press < 5; ++press)
        gui::click(window, "StepButton");
    switchCircuit(window);
    QCOMPARE(session.trapping()->stepCount(), 0);
    QVERIFY(gui::text(window, "Progress").startsWith(QStringLiteral("Слово ещё не вошло")));
    gui::click(window, "ClockButton");
    gui::click(window, "ClockButton");
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(session.trapping()->stepCount(), 3);
    QCOMPARE(session.meggitt()->stepCount(), 5);
    QVERIFY(openProtocol(windows, window));
    switchCircuit(window);
    QCOMPARE(session.meggitt()->stepCount(), 5);
    QVERIFY(gui::text(window, "Progress").startsWith(QStringLiteral("Загрузка, такт 3 из 14")));
}

// In practice the trap asks as the Meggitt decoder does, in a strip of its
// own: the register after each clock, and the gate's output before each
// correcting clock. A wrong gate is marked and asked again; a step taken back
// is asked again but counted once.
void TestTrappingWindow::practice()
{
    ProgramWindows windows;
    const std::uint64_t g = 0b1010011;
    const std::uint64_t burst = 0b11 << 12;
    MeggittWindow *window = openOwn(windows, OwnCode{ g, 21, {} }, codeWord(g, 0b100111), burst);
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_F6);
    showTrap(window);
    auto *strip = gui::control<CorrectingPractice>(window, "TrappingPracticeStrip");
    QVERIFY(strip->isVisible());
    QVERIFY(!gui::control<CorrectingPractice>(window, "PracticeStrip")->isVisible());
    QVERIFY(!gui::button(window, "ClockButton")->isEnabled());
    const auto status = [strip] { return gui::text(strip, "PracticeStatus"); };
    const ExerciseSession &session = windows.session();

    QPushButton *step = gui::button(window, "StepButton");
    bool wrongTried = false;
    int asked = 0;
    while (step->isEnabled()) {
        if (!strip->asking()) {
            gui::click(step);
            continue;
        }
        ++asked;
        if (!status().contains(QStringLiteral("Что пропустит вентиль"))) {
            gui::click(strip, "PracticeReveal");
            continue;
        }
        // The gate passes on the error in the symbol leaving.
        const int leaving = 21 - 1 - (session.trapping()->clockCount() - 21);
        const int gate = static_cast<int>((burst >> leaving) & 1);
        if (gate == 1 && !wrongTried) {
            QTest::keyClick(trapView(window), Qt::Key_0);
            gui::click(step);
            QCOMPARE(status(),
                     QStringLiteral("Неверно: выход вентиля. Исправьте и проверьте снова "
                                    "или покажите ответ"));
            QVERIFY(partNamed(window, QStringLiteral("Вентиль"))
                            .endsWith(QStringLiteral(", предсказан неверно")));
            wrongTried = true;
        }
        const int before = session.trapping()->stepCount();
        QTest::keyClick(trapView(window), gate ? Qt::Key_1 : Qt::Key_0);
        gui::click(step);
        QCOMPARE(session.trapping()->stepCount(), before + 1);
    }
    QVERIFY(wrongTried);
    QCOMPARE(gui::text(window, "Verdict"), QStringLiteral("Регистр пуст: слово исправлено"));
    // Every clock's register, and the gate at each of the 21 correcting clocks.
    QCOMPARE(asked, 2 * 21 + 21);
    const StepTally counted = session.score().total();
    QCOMPARE(counted.steps, asked);
    QCOMPARE(counted.retries, 1);
    QCOMPARE(session.meggitt()->stepCount(), 0);

    QTest::keyClick(window, Qt::Key_Backspace);
    QVERIFY(strip->asking());
    gui::click(strip, "PracticeReveal");
    QCOMPARE(session.score().total(), counted);
    QVERIFY(!step->isEnabled());
}

// The trap is begun beside the Meggitt decoder, but the record speaks of it
// only once the student has stepped it.
void TestTrappingWindow::recordHoldsTheTrapOnceStepped()
{
    ProgramWindows windows;
    MeggittWindow *window = openCatalogue(windows, "m4 t2", { 4, 11 });
    windows.session().nameStudent({ "Студент", "Группа" });
    QTemporaryDir folder;
    const auto saved = [&](const QString &name) {
        const QString path = folder.filePath(name);
        gui::answerFileDialog(path);
        windows.useLabRecord(LabRecordAction::SaveCsv, window);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? readCsv(file.readAll().toStdString().substr(3))
                                              : std::vector<std::vector<std::string>>{};
    };
    const std::vector<std::string> title{ "Декодер с вылавливанием ошибок" };
    std::vector<std::vector<std::string>> lines = saved(QStringLiteral("a.csv"));
    QVERIFY(!lines.empty());
    QVERIFY(std::find(lines.begin(), lines.end(), title) == lines.end());

    showTrap(window);
    gui::click(window, "RunButton");
    lines = saved(QStringLiteral("b.csv"));
    const auto at = std::find(lines.begin(), lines.end(), title);
    QVERIFY(at != lines.end());
    QVERIFY(std::find(at, lines.end(),
                      std::vector<std::string>{ "Вентиль пропустил 1 на тактах", "19, 26" })
            != lines.end());
}

QTEST_MAIN(TestTrappingWindow)
#include "tst_trapping_window.moc"
