// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Meggitt decoder's window, reached as a student reaches it: the symbols
// flipped in the error window, the decoder run to its end, then Ctrl+M in the
// decoder or the result window. Its run is stepped by "Шаг >>", "Такт" and
// "До конца", and taken back by Backspace, Ctrl+Z and the context menu. Codes
// of one's own (the Golay code, a shortened CRC) are set up in the session as
// the own-code dialog leaves them. The verdicts are the oracle's: the
// bounded-distance decoder of the tests.

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "circuits/meggitt_engine.h"
#include "correction/correcting_practice.h"
#include "correction/meggitt_protocol.h"
#include "correction/meggitt_view.h"
#include "correction/meggitt_window.h"
#include "correction/word_strip.h"
#include "decoder/decoder_test_support.h"
#include "oracle/bounded_distance.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"
#include "support/csv_reader.h"
#include "support/file_dialog_answer.h"
#include "support/session_setup.h"
#include "widgets/controls.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

const QColor kRed(255, 0, 0);

std::string informationFor(int k)
{
    std::string info;
    for (int i = 0; i < k; ++i)
        info += "1101001"[i % 7];
    return info;
}

MeggittWindow *meggittWindow(ProgramWindows &windows)
{
    return qobject_cast<MeggittWindow *>(windows.builtWindow(WindowRole::Meggitt));
}

bool meggittShown(ProgramWindows &windows)
{
    MeggittWindow *window = meggittWindow(windows);
    return window && window->isVisible();
}

// The decoder run to its end on the word with the flips (from 1).
DecoderWindow *decodedWithFlips(ProgramWindows &windows, const CatalogueCode &code,
                                const QList<int> &flips)
{
    DecoderWindow *decoder = gui::openDecoder(windows, code, informationFor(code.k()));
    if (!flips.isEmpty())
        injectErrors(decoder, windows, { flips.begin(), flips.end() });
    runToEnd(decoder);
    return decoder;
}

// The exercise of an own code with the word sent and received, and the
// circuit begun and shown, as the command does.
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

QString generatorBits(std::uint64_t g)
{
    QString bits;
    for (int power = 63; power >= 0; --power)
        if (!bits.isEmpty() || ((g >> power) & 1))
            bits += (g >> power) & 1 ? u'1' : u'0';
    return bits;
}

// What the window shows of the run: every line, both words, every part of
// the circuit as assistive technology reads it, and what can be pressed.
QStringList shownState(MeggittWindow *window)
{
    QStringList state;
    for (const char *line : { "Progress", "Verdict", "Differences", "PastEnd" })
        state << gui::text(window, line);
    for (const char *word : { "ReceivedWord", "OutputWord" })
        state << gui::control<WordStrip>(window, word)->text();
    for (const MeggittView::Part &part : window->findChild<MeggittView *>()->parts())
        state << part.name;
    for (const char *button : { "StepButton", "ClockButton", "RunButton" })
        state << QString::number(gui::button(window, button)->isEnabled());
    return state;
}

QAction *stepBackAction(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("StepBackAction"));
}

// The protocol opened by F7 in the window, and its clock table; the circuit's
// window active again.
QAbstractItemModel *openProtocol(ProgramWindows &windows, MeggittWindow *window)
{
    QTest::keyClick(window, Qt::Key_F7);
    gui::settle();
    Form *protocol = windows.builtWindow(WindowRole::MeggittProtocol);
    if (!protocol || !protocol->isVisible())
        return nullptr;
    // The student goes back to the circuit, whose keys step it.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return gui::control<QTableView>(protocol, "ClockTable")->model();
}

QString cellOf(QAbstractItemModel *table, int row, int column)
{
    return table->data(table->index(row, column)).toString();
}

enum class Expected { NoError, Corrected, Detected, WrongCodeWord };

// What the oracle says the circuit must end with.
Expected expectedFor(const std::string &g, int n, int t, const std::string &sent,
                     const std::string &received)
{
    const std::optional<std::string> decoded = gf2::BoundedDistanceDecoder(g, n, t).decode(received);
    if (!decoded)
        return Expected::Detected;
    if (*decoded != sent)
        return Expected::WrongCodeWord;
    return received == sent ? Expected::NoError : Expected::Corrected;
}

QString verdictStart(Expected expected)
{
    switch (expected) {
    case Expected::NoError:
        return QStringLiteral("Регистр пуст, детектор не срабатывал");
    case Expected::Corrected:
        return QStringLiteral("Регистр пуст: слово исправлено");
    case Expected::Detected:
        return QStringLiteral("Регистр не пуст");
    case Expected::WrongCodeWord:
        return QStringLiteral("Ошибок больше, чем t");
    }
    return {};
}

int differencesOf(const std::string &a, const std::string &b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

// The part of the drawing assistive technology reads whose name begins so.
const MeggittView::Part *partNamed(MeggittWindow *window, const QString &start)
{
    for (const MeggittView::Part &part : window->findChild<MeggittView *>()->parts())
        if (part.name.startsWith(start))
            return &part;
    return nullptr;
}

// The register's cells as the drawing names them, stage 0 first: "0", "1",
// with a "!" after a cell marked wrong.
QString cellsShown(MeggittWindow *window, int nk)
{
    QString cells;
    for (int j = 0; j < nk; ++j) {
        const MeggittView::Part *part =
                partNamed(window, QStringLiteral("Ячейка регистра %1:").arg(j));
        if (!part)
            return QStringLiteral("no stage %1").arg(j);
        cells += part->name.section(QStringLiteral(": "), 1).left(1);
        if (part->name.endsWith(QStringLiteral(", неверно")))
            cells += u'!';
    }
    return cells;
}

void clickStage(MeggittWindow *window, int stage)
{
    auto *view = window->findChild<MeggittView *>();
    const MeggittView::Part *part =
            partNamed(window, QStringLiteral("Ячейка регистра %1:").arg(stage));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, part->rect.center());
}

// The prediction typed on the drawing: the stages from stage 0, or the
// detector's output, then Enter.
void typeOnDrawing(MeggittWindow *window, const QString &digits)
{
    auto *view = window->findChild<MeggittView *>();
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Home);
    for (QChar digit : digits)
        QTest::keyClick(view, digit == u'1' ? Qt::Key_1 : Qt::Key_0);
    QTest::keyClick(view, Qt::Key_Return);
}

} // namespace

class TestMeggittWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void opensFromTheResultWindow();
    void opensFromTheDecoderOnceItsRunIsOver();
    void catalogueRuns_data();
    void catalogueRuns();
    void ownCodeRuns_data();
    void ownCodeRuns();
    void halfStepsAndClocks();
    void stepBackRestoresEveryPress();
    void detectorTable();
    void practiceByClicksAndKeys();
    void recordHoldsTheRun();
    void codeThatCorrectsNothing();
    void closesWithItsExercise_data();
    void closesWithItsExercise();
    void showingChangesNothing();
};

void TestMeggittWindow::opensFromTheResultWindow()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t2"), { 3, 9 });
    gui::click(gui::button(decoder, DecoderControls::result));
    ResultWindow *result = &windows.resultWindow();
    QVERIFY(result->isVisible());
    auto *action = result->findChild<QAction *>(QStringLiteral("MeggittAction"));
    QVERIFY(action);
    QVERIFY(result->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("Декодер Меггитта"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    QTest::keyClick(result, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    QVERIFY(meggittShown(windows));
    QCOMPARE(meggittWindow(windows)->windowTitle(), QStringLiteral("Декодер Меггитта"));
    QCOMPARE(windows.session().meggitt()->receivedWord(), windows.session().exercise().received);
    QTest::keyClick(meggittWindow(windows), Qt::Key_Escape);
    gui::settle();
    QVERIFY(!meggittShown(windows));
}

// Before the last symbol is in, there is no word to correct.
void TestMeggittWindow::opensFromTheDecoderOnceItsRunIsOver()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m4 t3 +1");
    DecoderWindow *decoder = gui::openDecoder(windows, code, informationFor(code.k()));
    auto *action = decoder->findChild<QAction *>(QStringLiteral("MeggittAction"));
    QVERIFY(action);
    injectErrors(decoder, windows, { 2, 11 });
    gui::click(gui::button(decoder, DecoderControls::step));
    QVERIFY(!action->isEnabled());
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    QVERIFY(!meggittShown(windows));
    QVERIFY(!windows.session().meggittBegun());

    runToEnd(decoder);
    QVERIFY(action->isEnabled());
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    QVERIFY(meggittShown(windows));
}

// Whole runs by "Шаг >>", each with its verdict beside the differences from
// the sent word, and the last half-step taken back and made again.
void TestMeggittWindow::catalogueRuns_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("flips");
    QTest::newRow("(7, 4), one error") << "m3 t1" << QList<int>{ 5 };
    QTest::newRow("(15, 7), two errors") << "m4 t2" << QList<int>{ 3, 9 };
    QTest::newRow("(31, 16), three errors") << "m5 t3" << QList<int>{ 1, 17, 31 };
    QTest::newRow("(16, 11) even, no error") << "m4 t1 +1" << QList<int>{};
    QTest::newRow("(15, 7), three errors detected") << "m4 t2" << QList<int>{ 1, 2, 3 };
    QTest::newRow("(7, 4), two errors: another code word") << "m3 t1" << QList<int>{ 1, 2 };
    QTest::newRow("(8, 4) even, two errors detected") << "m3 t1 +1" << QList<int>{ 1, 4 };
}

void TestMeggittWindow::catalogueRuns()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, flips);
    ProgramWindows windows;
    const CatalogueCode &catalogue = catalogueCode(code.toLatin1().constData());
    DecoderWindow *decoder = decodedWithFlips(windows, catalogue, flips);
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    QVERIFY(window && window->isVisible());
    const Exercise &exercise = windows.session().exercise();
    const int n = catalogue.n();
    const Expected expected =
            expectedFor(catalogue.g, n, catalogue.t, exercise.sent, exercise.received);

    QPushButton *step = gui::button(window, "StepButton");
    for (int press = 0; press < 4 * n - 1; ++press)
        gui::click(step);
    QVERIFY(step->isEnabled());
    QVERIFY(gui::text(window, "Verdict").isEmpty());
    gui::click(step);
    QVERIFY(!step->isEnabled());
    const QString verdict = gui::text(window, "Verdict");
    QVERIFY2(verdict.startsWith(verdictStart(expected)), qPrintable(verdict));
    QCOMPARE(fontColour(gui::control<Label>(window, "Verdict")) == kRed,
             expected == Expected::WrongCodeWord);
    const std::string output = windows.session().meggitt()->outputWord();
    QCOMPARE(gui::control<WordStrip>(window, "OutputWord")->text(), QString::fromStdString(output));
    if (expected != Expected::Detected)
        QCOMPARE(output,
                 *gf2::BoundedDistanceDecoder(catalogue.g, n, catalogue.t).decode(exercise.received));
    QCOMPARE(gui::text(window, "Differences"),
             QStringLiteral("Отличается от посланной в символах: %1")
                     .arg(differencesOf(output, exercise.sent)));

    // The protocol: a row a clock; the received word at the input while
    // loading, then the word leaving the buffer, the detector firing where
    // the output differs from the input, and the corrected word put out.
    QAbstractItemModel *table = openProtocol(windows, window);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2 * n);
    QCOMPARE(table->columnCount(), MeggittClockModel::FirstStage + catalogue.nk());
    QString input, outgoing, detector, corrected;
    for (int row = 0; row < n; ++row) {
        QCOMPARE(cellOf(table, row, MeggittClockModel::Clock), QString::number(row + 1));
        input += cellOf(table, row, MeggittClockModel::Input);
        QVERIFY(cellOf(table, row, MeggittClockModel::Detector).isEmpty());
        outgoing += cellOf(table, n + row, MeggittClockModel::Outgoing);
        detector += cellOf(table, n + row, MeggittClockModel::Detector);
        corrected += cellOf(table, n + row, MeggittClockModel::Corrected);
    }
    QCOMPARE(input, QString::fromStdString(exercise.received));
    QCOMPARE(outgoing, QString::fromStdString(exercise.received));
    QCOMPARE(corrected, QString::fromStdString(output));
    for (int i = 0; i < n; ++i)
        QCOMPARE(detector[i] == u'1', output[i] != exercise.received[i]);
    // The register after the last clock: zero exactly when it is a code word.
    QString last;
    for (int j = 0; j < catalogue.nk(); ++j)
        last += cellOf(table, 2 * n - 1, MeggittClockModel::FirstStage + j);
    QCOMPARE(last == QString(catalogue.nk(), u'0'), expected != Expected::Detected);

    // Backspace takes the last clock back: the verdict goes, the protocol's
    // last row waits for its clock, and both come again.
    const QStringList atEnd = shownState(window);
    QTest::keyClick(window, Qt::Key_Backspace);
    QVERIFY(gui::text(window, "Verdict").isEmpty());
    QVERIFY(step->isEnabled());
    QCOMPARE(table->rowCount(), 2 * n);
    QVERIFY(cellOf(table, 2 * n - 1, MeggittClockModel::FirstStage).isEmpty());
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(table->rowCount(), 2 * n - 1);
    gui::click(window, "ClockButton");
    QCOMPARE(shownState(window), atEnd);
    QCOMPARE(table->rowCount(), 2 * n);
}

void TestMeggittWindow::ownCodeRuns_data()
{
    QTest::addColumn<std::uint64_t>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::uint64_t>("message");
    QTest::addColumn<std::uint64_t>("errors");
    QTest::addColumn<bool>("wraps");
    const std::uint64_t golay = 0b101011100011;
    const std::uint64_t crc8 = 0b100000111;
    const std::uint64_t bch = 0b111010001;
    QTest::newRow("Golay, three errors") << golay << 23 << std::uint64_t{ 0b1011001 }
                                         << std::uint64_t{ 0b10000000001000000000001 } << false;
    QTest::newRow("Golay, four errors: another code word")
            << golay << 23 << std::uint64_t{ 0b1011001 }
            << std::uint64_t{ 0b11110000000000000000000 } << false;
    QTest::newRow("shortened CRC-8 at 20, one error")
            << crc8 << 20 << std::uint64_t{ 0b1011001 } << std::uint64_t{ 1 } << false;
    QTest::newRow("shortened CRC-8 at 20, two errors detected")
            << crc8 << 20 << std::uint64_t{ 0b1011001 } << std::uint64_t{ 0b10000000000000000001 }
            << false;
    // No code word within two; the detector fires as the eighth symbol leaves
    // on x^11 + x^4, whose second error lies past the word's end.
    QTest::newRow("(15, 7) shortened to 12: fired past the end")
            << bch << 12 << std::uint64_t{ 0 } << std::uint64_t{ 0b110100000000 } << true;
}

void TestMeggittWindow::ownCodeRuns()
{
    QFETCH(std::uint64_t, g);
    QFETCH(int, n);
    QFETCH(std::uint64_t, message);
    QFETCH(std::uint64_t, errors);
    QFETCH(bool, wraps);
    ProgramWindows windows;
    const std::uint64_t sent = codeWord(g, message);
    MeggittWindow *window = openOwn(windows, OwnCode{ g, n, {} }, sent, errors);
    QVERIFY(window && window->isVisible());
    const MeggittEngine *run = windows.session().meggitt();
    QVERIFY(run);
    const QString code = gui::text(window, "CodeLine");
    QCOMPARE(code.contains(QStringLiteral("укороченный")), run->circuit()->shortened());
    gui::click(window, "RunButton");
    const std::string bits = generatorBits(g).toStdString();
    const Expected expected =
            expectedFor(bits, n, run->circuit()->t(), bitsOf(sent, n), bitsOf(sent ^ errors, n));
    QVERIFY2(gui::text(window, "Verdict").startsWith(verdictStart(expected)),
             qPrintable(gui::text(window, "Verdict")));
    QCOMPARE(fontColour(gui::control<Label>(window, "Verdict")) == kRed,
             expected == Expected::WrongCodeWord);
    const std::vector<MeggittEngine::Firing> firings = run->firings();
    const bool wrapped = std::any_of(firings.begin(), firings.end(),
                                     [](const MeggittEngine::Firing &f) { return f.reachedPastEnd; });
    QCOMPARE(gui::control<Label>(window, "PastEnd")->isVisible(), wrapped);
    if (wraps)
        QVERIFY(wrapped);
    // The protocol marks the clock where the pattern reached past the end.
    QAbstractItemModel *table = openProtocol(windows, window);
    QVERIFY(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool marked =
                cellOf(table, row, MeggittClockModel::Detector).endsWith(QStringLiteral("*"));
        const bool past =
                std::any_of(firings.begin(), firings.end(), [row](const MeggittEngine::Firing &f) {
                    return f.clock == row + 1 && f.reachedPastEnd;
                });
        QCOMPARE(marked, past);
    }
    QCOMPARE(gui::control<Label>(windows.builtWindow(WindowRole::MeggittProtocol), "PastEndNote")->isVisible(),
             wrapped);

    // Ctrl+Z takes back the half-steps one by one.
    const int steps = run->stepCount();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(windows.session().meggitt()->stepCount(), steps - 2);
    QVERIFY(gui::text(window, "Verdict").isEmpty());
}

// Two presses of "Шаг >>" make one clock: the symbol at the input, then the
// clock; "Такт" makes the whole of it, and "Такт" after a half-step its rest.
void TestMeggittWindow::halfStepsAndClocks()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m3 t1"), { 2 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    const ExerciseSession &session = windows.session();
    const std::string received = session.exercise().received;

    gui::click(window, "StepButton");
    QVERIFY(session.meggitt()->pending());
    QCOMPARE(gui::text(window, "Progress"),
             QStringLiteral("Загрузка, такт 1 из 14: символ %1 на входе").arg(received[0]));
    gui::click(window, "ClockButton");
    QCOMPARE(session.meggitt()->clockCount(), 1);
    QVERIFY(!session.meggitt()->pending());
    gui::click(window, "ClockButton");
    QCOMPARE(session.meggitt()->clockCount(), 2);
    // The symbols stand in the buffer's cells as they entered.
    const QString buffer = window->findChild<MeggittView *>()->parts()[1].name;
    QCOMPARE(buffer, QStringLiteral("Буфер, n = 7: %1%2·····").arg(received[1]).arg(received[0]));
    for (int clock = 2; clock < 7; ++clock)
        gui::click(window, "ClockButton");
    // The first correcting clock's first half: the detector and the adder
    // show their values before the clock.
    gui::click(window, "StepButton");
    const MeggittEngine::HalfStep *half = session.meggitt()->current();
    QCOMPARE(half->outgoing, received[0] - '0');
    QCOMPARE(gui::text(window, "Progress"),
             QStringLiteral(
                     "Исправление, такт 8 из 14: из буфера выходит %1, детектор %2, на выходе %3")
                     .arg(half->outgoing)
                     .arg(half->detector)
                     .arg(half->corrected));
    gui::click(window, "RunButton");
    QCOMPARE(session.meggitt()->phase(), MeggittEngine::Phase::Finished);
    QCOMPARE(gui::text(window, "Verdict"), QStringLiteral("Регистр пуст: слово исправлено"));
    QCOMPARE(gui::control<WordStrip>(window, "OutputWord")->marked(), std::vector<int>{ 2 });
}

// Pressed back to the start, the run and all the window shows equal what a
// fresh run showed at that press: by Backspace, Ctrl+Z and the context menu's
// command in turn.
void TestMeggittWindow::stepBackRestoresEveryPress()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t2"), { 4, 12 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    QAction *back = stepBackAction(window);
    QVERIFY(back);
    QVERIFY(window->actions().contains(back));
    QCOMPARE(back->text(), QStringLiteral("Шаг назад"));
    QVERIFY(back->shortcuts().contains(QKeySequence(Qt::Key_Backspace)));
    QVERIFY(!back->isEnabled());

    std::vector<MeggittEngine> runs{ *windows.session().meggitt() };
    std::vector<QStringList> shown{ shownState(window) };
    while (gui::button(window, "StepButton")->isEnabled()) {
        gui::click(window, "StepButton");
        runs.push_back(*windows.session().meggitt());
        shown.push_back(shownState(window));
    }
    QCOMPARE(static_cast<int>(runs.size()), 4 * 15 + 1);
    for (int press = static_cast<int>(runs.size()) - 2; press >= 0; --press) {
        switch (press % 3) {
        case 0:
            QTest::keyClick(window, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            break;
        default:
            back->trigger();
        }
        QVERIFY2(*windows.session().meggitt() == runs[static_cast<std::size_t>(press)],
                 qPrintable(QStringLiteral("press %1").arg(press)));
        QCOMPARE(shownState(window), shown[static_cast<std::size_t>(press)]);
    }
    QVERIFY(!back->isEnabled());
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(windows.session().meggitt()->stepCount(), 0);
}

// Every correctable pattern with an error in the highest position: for n = 63,
// t = 3 that is 1 + 62 + 1,891. The search keeps the rows that hold its text,
// and the pattern that fired is marked.
void TestMeggittWindow::detectorTable()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m6 t3"), { 1, 40 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    gui::click(window, "DetectorTableButton");
    auto *table = gui::control<QTableWidget>(window, "DetectorTable");
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 1 + 62 + 1891);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("x^62"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("x^62 + x^61"));

    auto *search = gui::control<QLineEdit>(window, "DetectorSearch");
    QTest::keyClicks(search, QStringLiteral("x^62 + x^23"));
    int shownRows = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row)) {
            ++shownRows;
            QVERIFY(table->item(row, 0)->text().contains(QStringLiteral("x^62 + x^23")));
        }
    // x^62 + x^23 itself and with a third error below x^23.
    QCOMPARE(shownRows, 1 + 23);
    search->clear();

    // The error in the first symbol is put right at the first correcting
    // clock, by the pattern of both errors.
    for (int press = 0; press < 2 * 63 + 1; ++press)
        gui::click(window, "StepButton");
    const MeggittEngine::HalfStep *half = windows.session().meggitt()->current();
    QCOMPARE(half->detector, 1);
    QCOMPARE(table->item(half->pattern, 0)->text(), QStringLiteral("x^62 + x^23"));
    QVERIFY(table->item(half->pattern, 0)->font().bold());
    QCOMPARE(table->currentRow(), half->pattern);
    QVERIFY(!table->item(0, 0)->font().bold());
    // Taken back, the pattern is no longer marked.
    QTest::keyClick(window, Qt::Key_Backspace);
    QVERIFY(!table->item(half->pattern, 0)->font().bold());
}

// Practice, as a student works it: F6 turns it on, and "Такт" and "До конца"
// wait while every half-step is asked. A wrong register is marked cell by
// cell and put right by clicks; the detector's output is set by keys, and its
// answer shown takes the half-step. Taken back, a step is asked again and
// counted once. The answers are the oracle's.
void TestMeggittWindow::practiceByClicksAndKeys()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m3 t1");
    DecoderWindow *decoder = decodedWithFlips(windows, code, { 2 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    auto *strip = window->findChild<CorrectingPractice *>();
    QVERIFY(strip && !strip->isVisible());
    const std::string received = windows.session().exercise().received;
    const std::string decoded = *gf2::BoundedDistanceDecoder(code.g, 7, 1).decode(received);
    const auto registerAfter = [&](int clocks) {
        return QString::fromStdString(gf2::remainderStages(received.substr(0, clocks) + "000", code.g));
    };
    const auto status = [window] { return gui::text(window, "PracticeStatus"); };

    QTest::keyClick(window, Qt::Key_F6);
    QVERIFY(windows.session().practiceMode());
    QVERIFY(strip->isVisible());
    QVERIFY(!gui::button(window, "ClockButton")->isEnabled());
    QVERIFY(!gui::button(window, "RunButton")->isEnabled());
    QCOMPARE(status(), QStringLiteral("Следующее нажатие подаёт символ на вход: предсказывать нечего"));
    QVERIFY(!gui::button(window, "PracticeCheck")->isEnabled());

    // The first clock: checked as the register stands, then mended cell by cell.
    QPushButton *step = gui::button(window, "StepButton");
    gui::click(step);
    QCOMPARE(status(), QStringLiteral("Задайте ячейки регистра после такта"));
    QVERIFY(!gui::button(window, "PracticeOutput")->isEnabled());
    const QString first = registerAfter(1);
    QCOMPARE(first, QStringLiteral("110")); // x^3 mod g, the fixture's first symbol a 1
    gui::click(step);
    QCOMPARE(windows.session().meggitt()->stepCount(), 1);
    QCOMPARE(
            status(),
            QStringLiteral("Неверно: ячейки 0, 1. Исправьте и проверьте снова или покажите ответ"));
    QCOMPARE(cellsShown(window, 3), QStringLiteral("0!0!0"));
    clickStage(window, 0);
    QCOMPARE(cellsShown(window, 3), QStringLiteral("10!0"));
    gui::click(window, "PracticeCheck");
    QCOMPARE(status(),
             QStringLiteral("Неверно: ячейки 1. Исправьте и проверьте снова или покажите ответ"));
    clickStage(window, 1);
    gui::click(step);
    QCOMPARE(windows.session().meggitt()->stepCount(), 2);
    QCOMPARE(
            status(),
            QStringLiteral("Верно. Следующее нажатие подаёт символ на вход: предсказывать нечего"));
    QCOMPARE(cellsShown(window, 3), first);

    // The other six clocks of the loading typed right.
    for (int clock = 2; clock <= 7; ++clock) {
        gui::click(step);
        typeOnDrawing(window, registerAfter(clock));
        QCOMPARE(windows.session().meggitt()->clockCount(), clock);
    }
    // The first correcting clock asks the detector before its first half:
    // unset, then wrong by a key, then its answer shown.
    QCOMPARE(
            status(),
            QStringLiteral("Верно. Что покажет детектор, когда символ выйдет из буфера: 0 или 1?"));
    QVERIFY(partNamed(window, QStringLiteral("Детектор ошибок"))
                    ->name.endsWith(QStringLiteral("предсказывается")));
    QCOMPARE(gui::button(window, "PracticeOutput")->text(), QStringLiteral("Детектор: ?"));
    gui::click(step);
    QCOMPARE(status(), QStringLiteral("Задайте выход детектора: кнопка «Детектор» или клавиша D"));
    QCOMPARE(windows.session().meggitt()->stepCount(), 14);
    const int fires = decoded[0] != received[0] ? 1 : 0;
    typeOnDrawing(window, QString::number(1 - fires));
    QCOMPARE(status(),
             QStringLiteral(
                     "Неверно: выход детектора. Исправьте и проверьте снова или покажите ответ"));
    QCOMPARE(gui::button(window, "PracticeOutput")->text(),
             QStringLiteral("Детектор: %1 ✗").arg(1 - fires));
    gui::click(window, "PracticeReveal");
    QCOMPARE(windows.session().meggitt()->current()->detector, fires);
    QVERIFY(status().startsWith(
            QStringLiteral("Ответ показан. Задайте ячейки регистра после такта")));
    QCOMPARE(gui::text(window, "PracticeScore"), QStringLiteral("Сразу верно: 6 из 8"));

    // Taken back, the detector is asked again; set by its button, it is
    // right but counts no more.
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(windows.session().meggitt()->stepCount(), 14);
    QCOMPARE(gui::button(window, "PracticeOutput")->text(), QStringLiteral("Детектор: ?"));
    // Unset, then 1, 0, 1, ...
    for (int press = 0; press < 2 - fires; ++press)
        gui::click(window, "PracticeOutput");
    QCOMPARE(gui::button(window, "PracticeOutput")->text(), QStringLiteral("Детектор: %1").arg(fires));
    gui::click(step);
    QCOMPARE(windows.session().meggitt()->stepCount(), 15);
    QCOMPARE(gui::text(window, "PracticeScore"), QStringLiteral("Сразу верно: 6 из 8"));
    const StepTally detector = windows.session().score().tally(StepKind::Detector);
    QCOMPARE(detector.steps, 1);
    QCOMPARE(detector.reveals, 1);
    QCOMPARE(detector.retries, 1);

    // Off, the run goes on by whole clocks and shows the run's own register.
    QTest::keyClick(window, Qt::Key_F6);
    QVERIFY(!strip->isVisible());
    QVERIFY(gui::button(window, "RunButton")->isEnabled());
    gui::click(window, "RunButton");
    QCOMPARE(windows.session().meggitt()->outputWord(), decoded);
    QCOMPARE(cellsShown(window, 3), QStringLiteral("000"));
}

// The record saved from the result window beside the circuit holds the run
// as it stands, and drops it with its exercise.
void TestMeggittWindow::recordHoldsTheRun()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m4 t2");
    DecoderWindow *decoder = decodedWithFlips(windows, code, { 3, 9 });
    gui::click(gui::button(decoder, DecoderControls::result));
    QTest::keyClick(&windows.resultWindow(), Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    gui::click(window, "RunButton");
    windows.session().nameStudent({ "Студент", "Группа" });
    QTemporaryDir folder;
    const auto saved = [&](const QString &name) {
        const QString path = folder.filePath(name);
        gui::answerFileDialog(path);
        windows.useLabRecord(LabRecordAction::SaveCsv, &windows.resultWindow());
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString().substr(3) : std::string();
    };
    const std::vector<std::vector<std::string>> lines = readCsv(saved(QStringLiteral("a.csv")));
    const auto title =
            std::find(lines.begin(), lines.end(), std::vector<std::string>{ "Декодер Меггитта" });
    QVERIFY(title != lines.end());
    const std::string received = windows.session().exercise().received;
    const auto value = [&](const char *name) {
        for (auto line = title; line != lines.end() && !line->empty() && line->front() != ""; ++line)
            if (line->size() == 2 && line->front() == name)
                return line->back();
        return std::string("no line");
    };
    QCOMPARE(value("Детектор сработал на тактах"), std::string("18, 24"));
    QCOMPARE(value("Исправление"), std::string("Исправлено: принята посланная последовательность"));
    QCOMPARE(value("Отличается от посланной в символах"), std::string("0"));

    windows.session().restart();
    const std::string after = saved(QStringLiteral("b.csv"));
    QVERIFY(!after.empty());
    QVERIFY(after.find("Декодер Меггитта") == std::string::npos);
}

// x + 1 at length 9 detects one error and corrects none.
void TestMeggittWindow::codeThatCorrectsNothing()
{
    ProgramWindows windows;
    MeggittWindow *window = openOwn(windows, OwnCode{ 0b11, 9, {} }, 0b11, 0b1);
    QVERIFY(window && window->isVisible());
    QVERIFY(!windows.session().meggitt());
    QCOMPARE(windows.session().meggittRefusal(), MeggittRefusal::CorrectsNothing);
    QVERIFY(gui::control<Label>(window, "Refusal")->isVisible());
    QVERIFY(gui::text(window, "Refusal").contains(QStringLiteral("t = 0")));
    QVERIFY(!window->findChild<MeggittView *>()->isVisible());
    QVERIFY(!gui::button(window, "StepButton")->isEnabled());
}

void TestMeggittWindow::closesWithItsExercise_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("restart") << 0;
    QTest::newRow("a new decoder run") << 1;
    QTest::newRow("another code") << 2;
}

void TestMeggittWindow::closesWithItsExercise()
{
    QFETCH(int, change);
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t2"), { 3 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    QVERIFY(meggittShown(windows));
    gui::click(meggittWindow(windows), "StepButton");
    QVERIFY(openProtocol(windows, meggittWindow(windows)));
    QSignalSpy changed(&windows.session(), &ExerciseSession::meggittChanged);
    if (change == 0)
        windows.session().restart();
    else if (change == 1)
        windows.session().startDecoding();
    else
        windows.session().pickT(1);
    gui::settle();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!windows.session().meggittBegun());
    QVERIFY(!meggittShown(windows));
    QVERIFY(!windows.builtWindow(WindowRole::MeggittProtocol)->isVisible());
}

// The window shown again, hidden and activated: the run stays as it was.
void TestMeggittWindow::showingChangesNothing()
{
    ProgramWindows windows;
    DecoderWindow *decoder = decodedWithFlips(windows, catalogueCode("m4 t1"), { 6 });
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    MeggittWindow *window = meggittWindow(windows);
    gui::click(window, "ClockButton");
    const MeggittEngine before = *windows.session().meggitt();
    QSignalSpy changed(&windows.session(), &ExerciseSession::meggittChanged);
    window->hide();
    window->open(decoder);
    window->activateWindow();
    gui::settle();
    // The command again keeps the run under way.
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    QCOMPARE(changed.count(), 0);
    QVERIFY(*windows.session().meggitt() == before);
}

QTEST_MAIN(TestMeggittWindow)
#include "tst_meggitt_window.moc"
