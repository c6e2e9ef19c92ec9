// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in the circuit windows, driven by clicks and keys as a student
// drives it: the predictions are checked against the tests' own GF(2)
// arithmetic, the wrong cells are marked where they are wrong (read through
// what assistive technology reads), and the score counts every try.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/program_windows.h"
#include "decoder/decoder_window.h"
#include "encoder/encoder_window.h"
#include "decoder/result_window.h"
#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "frame/practice_toggle.h"
#include "oracle/gf2.h"
#include "shell/main_window.h"
#include "support/circuit_windows.h"
#include "support/controls/circuit_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/gui_support.h"
#include "widgets/circuit_view.h"

class TestCircuitPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toggleFollowsTheSession();
    void wholeExerciseByClicksAndKeys_data();
    void wholeExerciseByClicksAndKeys();
    void unsetOutputIsNoWrongAnswer();
    void practiceOffChangesNothing();
    void noPredictionOfAnEarlierRun();
    void scoreInTheResultAndTheRecord();

private:
    std::unique_ptr<ProgramWindows> m_windows;
};

namespace {

const QString kWrong = QStringLiteral(", неверно");

// The register after a half-step and the symbol that left, by the oracle.
struct Expected
{
    std::string stages; // stage 0 first
    int output;
};

// The encoder after `sent` symbols went to the line.
Expected encoderAfter(const std::string &info, const std::string &g, int sent)
{
    const int k = static_cast<int>(info.size());
    const int nk = static_cast<int>(g.size()) - 1;
    const std::string word = gf2::encode(info, g);
    if (sent <= k)
        return { gf2::remainderStages(info.substr(0, sent) + std::string(nk, '0'), g),
                 word[sent - 1] - '0' };
    const std::string full = gf2::remainderStages(info + std::string(nk, '0'), g);
    const int pushed = sent - k;
    return { std::string(pushed, '0') + full.substr(0, nk - pushed), word[sent - 1] - '0' };
}

// The decoder after `clocks` received symbols went in; its output is what the
// last stage held before.
Expected decoderAfter(const std::string &received, const std::string &g, int clocks)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const std::string before = gf2::remainderStages(received.substr(0, clocks - 1), g);
    return { gf2::remainderStages(received.substr(0, clocks), g), before[nk - 1] - '0' };
}

QPushButton *strip(QWidget *window, const char *name)
{
    return gui::button(window, name);
}

// The cell of stage j as the drawing shows it, and as it is read.
struct Cell
{
    int value;
    bool marked;
    QString name;
};

Cell cellOf(QWidget *window, int place)
{
    const CircuitView *view = gui::circuitView(window);
    const QString name = view->tileName(place);
    const int value = name.contains(QStringLiteral(": 1")) ? 1 : 0;
    return { value, view->marked(place), name };
}

// Clicks the cell as the window system delivers a click: the drawing lets it
// through to the window.
void clickCell(QWidget *window, int place)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      gui::circuitView(window)->placeRect(place).center());
    gui::settle();
}

// Sets the predicted output by clicks on its button: unset, 1, 0, 1, ...
void clickOutputTo(QWidget *window, int output)
{
    QPushButton *button = strip(window, "PracticeOutput");
    for (int i = 0; i < 3 && !button->text().contains(QString::number(output)); ++i)
        gui::click(button);
}

// Enters the prediction by clicks on the cells that differ.
void predictByClicks(QWidget *window, const std::string &stages, int output,
                     const std::function<int(int)> &placeOf)
{
    for (int j = 0; j < static_cast<int>(stages.size()); ++j)
        if (cellOf(window, placeOf(j)).value != stages[j] - '0')
            clickCell(window, placeOf(j));
    clickOutputTo(window, output);
}

// Enters the prediction from the keyboard alone: Tab to the drawing, Home,
// the bits, O until the output is right.
void predictByKeys(QWidget *window, const std::string &stages, int output)
{
    CircuitView *view = gui::circuitView(window);
    window->activateWindow();
    gui::settle();
    for (int i = 0; i < 40 && window->focusWidget() != view; ++i)
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Home);
    for (char bit : stages)
        QTest::keyClick(view, bit == '1' ? Qt::Key_1 : Qt::Key_0);
    QPushButton *button = strip(window, "PracticeOutput");
    for (int i = 0; i < 3 && !button->text().contains(QString::number(output)); ++i)
        QTest::keyClick(view, Qt::Key_O);
}

// Which stages are marked wrong, by their marks and by what is read of them.
QString markedStages(QWidget *window, int nk, const std::function<int(int)> &placeOf)
{
    QString marked;
    for (int j = 0; j < nk; ++j) {
        const Cell cell = cellOf(window, placeOf(j));
        if (cell.marked != cell.name.endsWith(kWrong))
            return QStringLiteral("stage %1 marked %2 but read \"%3\"").arg(j).arg(cell.marked).arg(cell.name);
        if (cell.marked)
            marked += QString::number(j) + QLatin1Char(' ');
    }
    return marked.trimmed();
}

std::string flipped(std::string stages, int j)
{
    stages[j] = stages[j] == '1' ? '0' : '1';
    return stages;
}

// Answers the next file dialog with `path`.
void answerFileDialog(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no file dialog");
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog *>(dialog)->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
}

QByteArray savedRecord(ProgramWindows &windows, LabRecordAction action, const QString &path)
{
    answerFileDialog(path);
    windows.useLabRecord(action, &windows.resultWindow());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs the shown circuit window to its end, every prediction's answer shown
// but the first, which is tried once wrong: the cells as they stand.
void revealToTheEnd(QWidget *window, const std::function<bool()> &finished)
{
    bool tried = false;
    while (!finished()) {
        if (!strip(window, "PracticeCheck")->isEnabled()) {
            gui::click(window,
                       window->findChild<QPushButton *>(QString::fromLatin1(CircuitControls::step))->isEnabled()
                               ? CircuitControls::step
                               : CircuitControls::second);
            continue;
        }
        if (!tried) {
            tried = true;
            clickOutputTo(window, 1);
            gui::click(window, "PracticeCheck");
        }
        gui::click(window, "PracticeReveal");
    }
}

} // namespace

void TestCircuitPractice::initTestCase()
{
    gui::useApplicationLook();
}

void TestCircuitPractice::init()
{
    m_windows = std::make_unique<ProgramWindows>();
}

void TestCircuitPractice::cleanup()
{
    m_windows.reset();
}

// One switch in every menu, by the same key: each shows the session's mode.
void TestCircuitPractice::toggleFollowsTheSession()
{
    ExerciseSession &session = m_windows->session();
    MainWindow &main = m_windows->mainWindow();
    main.show();
    gui::settle();
    auto *mainToggle = main.findChild<QAction *>(QStringLiteral("PracticeToggle"));
    QVERIFY(mainToggle);
    QCOMPARE(mainToggle->text(), QStringLiteral("Самопроверка"));
    QVERIFY(mainToggle->isCheckable());
    QVERIFY(!mainToggle->isChecked());
    QTest::keyClick(&main, Qt::Key_F6);
    QVERIFY(session.practiceMode());
    QVERIFY(mainToggle->isChecked());

    EncoderWindow *encoder = gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1011");
    auto *encoderToggle = encoder->findChild<QAction *>(QStringLiteral("PracticeToggle"));
    QVERIFY(encoderToggle);
    QVERIFY(encoder->actions().contains(encoderToggle)); // in the menu of the right button
    QCOMPARE(encoderToggle->shortcut(), practiceKey());
    QVERIFY(encoderToggle->isChecked());
    // The mode outlives the exercise: it belongs to the session.
    QVERIFY(strip(encoder, "PracticeCheck")->isVisible());
    QTest::keyClick(encoder, Qt::Key_F6);
    QVERIFY(!session.practiceMode());
    QVERIFY(!mainToggle->isChecked());
    QVERIFY(!strip(encoder, "PracticeCheck")->isVisible());
    QCOMPARE(encoder->size(), QSize(620, 367));
}

void TestCircuitPractice::wholeExerciseByClicksAndKeys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("flip"); // the received symbol flipped, from 0
    QTest::newRow("m3 t1") << QStringLiteral("m3 t1") << QStringLiteral("1011") << 2;
    QTest::newRow("m4 t2 +1") << QStringLiteral("m4 t2 +1") << QStringLiteral("101101") << 7;
    QTest::newRow("m6 t3, n = 63")
            << QStringLiteral("m6 t3")
            << QStringLiteral("101100111000101011110010011010001110110100101") << 40;
}

// The encoder by clicks, the decoder by keys: one wrong prediction at the
// first clock and at the first push of the remainder, tried again and right;
// one wrong at the decoder's first clock, its answer shown.
void TestCircuitPractice::wholeExerciseByClicksAndKeys()
{
    QFETCH(QString, code);
    QFETCH(QString, info);
    QFETCH(int, flip);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    const std::string word = info.toStdString();
    const std::string g = c.g;
    const int k = c.k();
    const int nk = c.nk();
    const int n = k + nk;
    ExerciseSession &session = m_windows->session();
    session.setPracticeMode(true);

    EncoderWindow *encoder = gui::openEncoder(*m_windows, c, word);
    QCOMPARE(encoder->height(), 367 + encoder->findChild<RegisterPractice *>()->stripHeight());
    const auto encoderPlace = [](int j) { return kEncoderCircuit.cellPlace(j); };
    int sent = 0;
    bool missedClock = false;
    bool missedPush = false;
    while (session.encoder().phase() != EncoderEngine::Phase::Finished) {
        const bool push = session.encoder().phase() == EncoderEngine::Phase::RemainderPhase;
        if (!push && !strip(encoder, "PracticeCheck")->isEnabled()) {
            gui::click(encoder, EncoderControls::step); // the next symbol to the input
            continue;
        }
        const Expected expected = encoderAfter(word, g, sent + 1);
        bool &missed = push ? missedPush : missedClock;
        if (!missed) {
            missed = true;
            const int wrongStage = push ? nk - 1 : 1 % nk;
            predictByClicks(encoder, flipped(expected.stages, wrongStage), 1 - expected.output,
                            encoderPlace);
            gui::click(encoder, push ? EncoderControls::pushRemainder : EncoderControls::step);
            QCOMPARE(session.encoder().sentCount(), sent); // no clock
            QCOMPARE(markedStages(encoder, nk, encoderPlace), QString::number(wrongStage));
            QVERIFY(strip(encoder, "PracticeOutput")->accessibleName().endsWith(kWrong));
            QVERIFY(gui::text(encoder, "PracticeStatus").startsWith(QStringLiteral("Неверно")));
            // Put right, and checked again by the strip's own button.
            clickCell(encoder, encoderPlace(wrongStage));
            QCOMPARE(markedStages(encoder, nk, encoderPlace), QString());
            clickOutputTo(encoder, expected.output);
            gui::click(encoder, "PracticeCheck");
        } else {
            predictByClicks(encoder, expected.stages, expected.output, encoderPlace);
            gui::click(encoder, push ? EncoderControls::pushRemainder : EncoderControls::step);
        }
        ++sent;
        QCOMPARE(session.encoder().sentCount(), sent);
        // The drawing shows the register the clock left.
        for (int j = 0; j < nk; ++j)
            QCOMPARE(cellOf(encoder, encoderPlace(j)).value, expected.stages[j] - '0');
    }
    QCOMPARE(sent, n);
    QCOMPARE(session.score().tally(StepKind::Register), (StepTally{ k, k - 1, 1, 0 }));
    QCOMPARE(session.score().tally(StepKind::RemainderPush), (StepTally{ nk, nk - 1, 1, 0 }));

    gui::click(encoder, EncoderControls::toDecoder);
    DecoderWindow *decoder = gui::decoderOf(*m_windows, c.even);
    std::string received = gf2::encode(word, g);
    received[flip] = received[flip] == '1' ? '0' : '1';
    session.setErrors(received);
    const auto decoderPlace = [](int j) { return kDecoderCircuit.cellPlace(j); };
    int clocks = 0;
    bool missed = false;
    while (session.decoder().phase() != DecoderEngine::Phase::Finished) {
        if (!strip(decoder, "PracticeCheck")->isEnabled()) {
            decoder->activateWindow();
            gui::click(decoder, DecoderControls::step);
            continue;
        }
        const Expected expected = decoderAfter(received, g, clocks + 1);
        if (!missed) {
            missed = true;
            predictByKeys(decoder, flipped(flipped(expected.stages, 0), nk - 1), expected.output);
            QTest::keyClick(gui::circuitView(decoder), Qt::Key_Return);
            QCOMPARE(session.decoder().clockCount(), clocks);
            QCOMPARE(markedStages(decoder, nk, decoderPlace), QStringLiteral("0 %1").arg(nk - 1));
            QVERIFY(!strip(decoder, "PracticeOutput")->accessibleName().endsWith(kWrong));
            gui::click(decoder, "PracticeReveal");
        } else {
            predictByKeys(decoder, expected.stages, expected.output);
            QTest::keyClick(gui::circuitView(decoder), Qt::Key_Return);
        }
        ++clocks;
        QCOMPARE(session.decoder().clockCount(), clocks);
        QCOMPARE(markedStages(decoder, nk, decoderPlace), QString());
    }
    QCOMPARE(session.decoder().receivedWord(), received);
    QCOMPARE(session.score().tally(StepKind::Register), (StepTally{ k + n, k - 1 + n - 1, 2, 1 }));
    QCOMPARE(session.score().tally(StepKind::RemainderPush), (StepTally{ nk, nk - 1, 1, 0 }));
    QCOMPARE(gui::text(decoder, "PracticeScore"),
             QStringLiteral("Сразу верно: %1 из %2").arg(k - 1 + n - 1 + nk - 1).arg(k + n + nk));
}

// Without the output symbol set the prediction is incomplete, not wrong.
void TestCircuitPractice::unsetOutputIsNoWrongAnswer()
{
    ExerciseSession &session = m_windows->session();
    session.setPracticeMode(true);
    EncoderWindow *encoder = gui::openEncoder(*m_windows, catalogueCode("m3 t1"), "1011");
    gui::click(encoder, EncoderControls::step);
    gui::click(encoder, EncoderControls::step);
    QCOMPARE(session.encoder().sentCount(), 0);
    QCOMPARE(session.score().total(), StepTally{});
    QVERIFY(gui::text(encoder, "PracticeStatus").contains(QStringLiteral("выходе")));
    QCOMPARE(markedStages(encoder, 3, [](int j) { return kEncoderCircuit.cellPlace(j); }), QString());
}

// Practice off: the windows keep their size, the step clocks at once, nothing
// of practice is shown; turned off in the middle of a prediction, the cells
// show the run again.
void TestCircuitPractice::practiceOffChangesNothing()
{
    ExerciseSession &session = m_windows->session();
    const CatalogueCode &c = catalogueCode("m4 t2 +1");
    EncoderWindow *encoder = gui::openEncoder(*m_windows, c, "101101");
    QCOMPARE(encoder->size(), QSize(640, 367));
    QVERIFY(!strip(encoder, "PracticeCheck")->isVisible());
    QCOMPARE(gui::circuitView(encoder)->focusPolicy(), Qt::NoFocus);
    gui::click(encoder, EncoderControls::step);
    gui::click(encoder, EncoderControls::step);
    QCOMPARE(session.encoder().sentCount(), 1);
    gui::click(encoder, EncoderControls::step);

    session.setPracticeMode(true);
    gui::settle();
    const int place = kEncoderCircuit.cellPlace(0);
    const int before = cellOf(encoder, place).value;
    clickCell(encoder, place);
    QCOMPARE(cellOf(encoder, place).value, 1 - before);
    session.setPracticeMode(false);
    gui::settle();
    QCOMPARE(encoder->size(), QSize(640, 367));
    QCOMPARE(cellOf(encoder, place).value, session.encoder().cells()[0]);
    clickCell(encoder, place);
    QCOMPARE(cellOf(encoder, place).value, session.encoder().cells()[0]);
    gui::click(encoder, EncoderControls::step);
    QCOMPARE(session.encoder().sentCount(), 2);
    QCOMPARE(session.score().total(), StepTally{});
}

// A decoder shown again once the exercise has no code runs nothing: the
// session's decoder still holds the earlier run, halfway through a
// prediction, and practice must not ask for its next clock, nor take it when
// the answer is asked for.
void TestCircuitPractice::noPredictionOfAnEarlierRun()
{
    ExerciseSession &session = m_windows->session();
    session.setPracticeMode(true);
    const CatalogueCode &c = catalogueCode("m3 t1");
    DecoderWindow *decoder = gui::openDecoder(*m_windows, c, "1011");
    for (int press = 0; press < 4 && !strip(decoder, "PracticeCheck")->isEnabled(); ++press)
        gui::click(decoder, DecoderControls::step);
    QVERIFY(strip(decoder, "PracticeReveal")->isEnabled());
    decoder->hide();
    session.restart();
    const std::size_t halfSteps = session.decoder().history().size();

    gui::openedDecoder(*m_windows, false);
    QVERIFY(!session.decoderRunIsCurrent());
    QVERIFY(!strip(decoder, "PracticeCheck")->isEnabled());
    QVERIFY(!strip(decoder, "PracticeReveal")->isEnabled());
    QTest::keyClick(gui::circuitView(decoder), Qt::Key_Return);
    QCOMPARE(session.decoder().history().size(), halfSteps);
    QVERIFY(gui::control<QPushButton>(decoder, DecoderControls::errors)->isEnabled()); // "Ошибки"
    QVERIFY(!gui::control<QPushButton>(decoder, DecoderControls::step)->isEnabled());
}

// "Итоги самопроверки" shows the score's table; the lab record holds it after
// its tables, in the CSV and the PDF, only where the student practised.
void TestCircuitPractice::scoreInTheResultAndTheRecord()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ExerciseSession &session = m_windows->session();
    session.nameStudent({ "Студент", "Группа" });
    const CatalogueCode &c = catalogueCode("m3 t1");
    EncoderWindow *encoder = gui::openEncoder(*m_windows, c, "1101");
    QAction *scoreCommand =
            m_windows->resultWindow().findChild<QAction *>(QStringLiteral("PracticeScoreAction"));
    QVERIFY(scoreCommand);
    QVERIFY(!scoreCommand->isEnabled());
    QTest::keyClick(encoder, Qt::Key_F6);
    QVERIFY(session.practiceMode());
    QVERIFY(scoreCommand->isEnabled());

    revealToTheEnd(encoder,
                   [&] { return session.encoder().phase() == EncoderEngine::Phase::Finished; });
    gui::click(encoder, EncoderControls::toDecoder);
    DecoderWindow *decoder = gui::decoderOf(*m_windows, c.even);
    revealToTheEnd(decoder,
                   [&] { return session.decoder().phase() == DecoderEngine::Phase::Finished; });
    // The first clock of each window was tried once.
    QCOMPARE(session.score().tally(StepKind::Register), (StepTally{ 4 + 7, 0, 2, 4 + 7 }));
    QCOMPARE(session.score().tally(StepKind::RemainderPush), (StepTally{ 3, 0, 0, 3 }));
    gui::click(decoder, DecoderControls::result);
    Form &result = m_windows->resultWindow();
    QVERIFY(result.isVisible());

    scoreCommand->trigger();
    gui::settle();
    auto *dialog = result.findChild<QDialog *>(QStringLiteral("PracticeScoreDialog"));
    QVERIFY(dialog && dialog->isVisible());
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("PracticeScoreTable"));
    const auto rows = practiceScoreRows(session.score(), recordWording());
    QCOMPARE(table->rowCount(), int(rows.size()));
    QCOMPARE(table->columnCount(), 6);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int col = 0; col < table->columnCount(); ++col)
            QCOMPARE(table->item(r, col)->text(), qtText(rows[r][col]));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Всего"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    const QByteArray csv = savedRecord(*m_windows, LabRecordAction::SaveCsv,
                                       folder.filePath(QStringLiteral("a.csv")));
    QVERIFY(csv.endsWith(QByteArray::fromStdString(practiceScoreCsv(session.score(), recordWording()))));
    const QString pdf = folder.filePath(QStringLiteral("a.pdf"));
    QVERIFY(!savedRecord(*m_windows, LabRecordAction::SavePdf, pdf).isEmpty());

    // A new exercise without practice: no score in its record.
    result.hide();
    decoder->findChild<QAction *>(QStringLiteral("PracticeToggle"))->trigger();
    QVERIFY(!session.practiceMode());
    gui::openEncoder(*m_windows, c, "0110");
    QVERIFY(!scoreCommand->isEnabled());
    const QByteArray plain = savedRecord(*m_windows, LabRecordAction::SaveCsv,
                                         folder.filePath(QStringLiteral("b.csv")));
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains("Итоги самопроверки"));

#ifdef Q_OS_WIN
    QSKIP("the PDF is written; reading it back takes pdftotext, a Linux program");
#endif
    // The table's cells may break their words across lines.
    const QString text = pdfText(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY(text.contains(QStringLiteral("Итогисамопроверки")));
    QVERIFY(text.contains(QStringLiteral("Тактырегистра")));
    QVERIFY(text.contains(QStringLiteral("Выводостатка")));
}

QTEST_MAIN(TestCircuitPractice)
#include "tst_circuit_practice.moc"
