// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result window: the counts E and C, the verdict with its colour, and how
// it ends the exercise or returns to the decoder.

#include <QtTest>

#include "decoder_test_support.h"
#include "shell/main_window.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/result_controls.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

const QColor kRed(255, 0, 0);

// Runs an exercise up to the point where the result can be asked for: decoder opened, symbols
// flipped, division carried to its end. Positions count from 1, and one listed twice is clicked
// twice and so ends up unflipped.
DecoderWindow *decodeWithErrors(ProgramWindows &windows, const CatalogueCode &c,
                                const std::string &info, const std::vector<int> &positions)
{
    DecoderWindow *decoder = gui::openDecoder(windows, c, info);
    // The decoder is placed before the result is shown, since layout() expects the result window
    // at an offset of (100, 50) from it.
    decoder->move(100, 70);
    // With no positions the error window is never opened, so the decoder works on the word exactly
    // as the encoder delivered it.
    if (!positions.empty())
        injectErrors(decoder, windows, positions);
    runToEnd(decoder);
    return decoder;
}

// Callers run the decoder to its end first, because the verdict depends on the finished remainder.
void showResult(DecoderWindow *decoder)
{
    gui::click(gui::button(decoder, DecoderControls::result));
}

// Reads the colour the Label itself reports, which the tests compare either with kRed or with the
// window's ordinary text colour.
QColor verdictColour(ProgramWindows &windows)
{
    return gui::control<Label>(&windows.resultWindow(), ResultControls::verdict)->fontColour();
}

} // namespace

// The helpers follow the user's path: decodeWithErrors prepares a finished run, showResult opens
// the report, and verdictColour reads its colour. Each test function has its own ProgramWindows,
// created anew for every data row as well.
class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void verdict_data();
    void verdict();
    void layout();
    void redClearedOnNextShowing();
    void showingWhileVisibleKeepsContents();
    void finishEndsTheExercise();
};

// The positions are flipped in the error window before decoding.
void TestResultWindow::verdict_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QList<int>>("flips");
    // The expected count has its own column because it can differ from the length of flips: { 4, 4
    // } has two entries but leaves 0 errors.
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("red");

    const QString none = QStringLiteral("Ошибки не было");
    const QString all = QStringLiteral("Все ошибки обнаружены");
    const QString notAll = QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !");

    QTest::newRow("no error") << "m3 t1"
                              << "1001" << QList<int>{} << 0 << none << false;
    // Unlike the row before it, this one passes through the error window, so it shows that the
    // count compares words and does not remember that a symbol was touched.
    QTest::newRow("flipped and flipped back") << "m3 t1"
                                              << "1001" << QList<int>{ 4, 4 } << 0 << none << false;
    QTest::newRow("one error, t 1") << "m3 t1"
                                    << "1001" << QList<int>{ 5 } << 1 << all << false;
    // Two errors are more than t = 1 can correct but fewer than the distance 3, so they must still
    // be reported as detected.
    QTest::newRow("two errors, t 1, dmin 3")
            << "m4 t1"
            << "10101010101" << QList<int>{ 2, 9 } << 2 << all << false;
    QTest::newRow("three errors, t 2, detected")
            << "m4 t2"
            << "1101001" << QList<int>{ 1, 2, 15 } << 3 << all << false;
    // 1001110 turned into the code word 0000000: three errors, remainder zero.
    QTest::newRow("on the 1s of a code word")
            << "m3 t1"
            << "1001" << QList<int>{ 1, 4, 5, 6 } << 4 << notAll << true;
    // Flips at 10, 11, 13 and 15 form the pattern 110101 at the end of the word. That is (x +
    // 1)(x^4 + x + 1), so adding it leaves the remainder at zero although four symbols changed.
    QTest::newRow("a code word added, even window")
            << "m4 t1 +1"
            << "0000000001" << QList<int>{ 10, 11, 13, 15 } << 4 << notAll << true;
}

void TestResultWindow::verdict()
{
    QFETCH(QString, code);
    QFETCH(QString, info);
    QFETCH(QList<int>, flips);
    QFETCH(int, errors);
    QFETCH(QString, verdict);
    QFETCH(bool, red);

    const CatalogueCode &c = catalogueCode(code.toLatin1().constData());
    ProgramWindows windows;
    DecoderWindow *decoder = decodeWithErrors(windows, c, info.toStdString(),
                                              std::vector<int>(flips.begin(), flips.end()));

    // The received word and what the oracle says of it.
    std::string received = windows.session().exercise().sent;
    // Flipping one position after another makes a repeated position cancel itself, as two clicks
    // do in the error window.
    for (int i : flips)
        received = flipped(received, { i });
    const bool remainderZero = gf2::divides(gf2::fromBits(c.g), gf2::fromBits(received));
    // Checks the data row against the oracle before looking at the window: the remainder may be
    // zero only when nothing was changed or when the red verdict is expected. A badly chosen flip
    // pattern fails here and is not mistaken for a fault in the window.
    QCOMPARE(remainderZero, red || errors == 0);

    showResult(decoder);
    ResultWindow *result = &windows.resultWindow();
    QVERIFY(result->isVisible());
    // The corrected and detected counts describe the code, while the channel count describes this
    // run. For m4 t1 with distance 3 the window shows 1 corrected and 3 - 1 = 2 detected, whatever
    // was flipped.
    QCOMPARE(gui::text(result, ResultControls::corrected), QString::number(c.t));
    QCOMPARE(gui::text(result, ResultControls::channel), QString::number(errors));
    QCOMPARE(gui::text(result, ResultControls::detected), QString::number(c.dmin() - 1));
    QCOMPARE(gui::text(result, ResultControls::sent),
             QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(gui::text(result, ResultControls::received), QString::fromStdString(received));
    QCOMPARE(gui::text(result, ResultControls::verdict), verdict);
    if (red)
        QCOMPARE(verdictColour(windows), kRed);
    else
        QCOMPARE(verdictColour(windows), result->palette().color(QPalette::WindowText));
}

// Uses a 63-symbol code, whose information word has 45 symbols, so that the panels for the sent
// and received words are measured with the longest text the windows handle.
void TestResultWindow::layout()
{
    ProgramWindows windows;
    DecoderWindow *decoder =
            decodeWithErrors(windows, catalogueCode("m6 t3"), std::string(45, '1'), {});
    showResult(decoder);
    ResultWindow *result = &windows.resultWindow();
    QCOMPARE(result->windowTitle(), QStringLiteral("Результат"));
    QCOMPARE(result->size(), QSize(420, 273));
    QCOMPARE(gui::borderOf(result), QStringLiteral("single, no buttons"));
    QCOMPARE(result->pos(), decoder->pos() + QPoint(100, 50));

    // The expected numbers belong to m6 t3 decoded without errors: t = 3, no channel errors, and 6
    // detectable errors from the distance 7. Choosing another code above means changing these
    // texts too.
    const struct
    {
        const char *name;
        QRect geometry;
        const char *text;
    } rows[] = {
        { ResultControls::correctedCaption, { 0, 8, 361, 17 }, " Кратность исправляемой ошибки :" },
        { ResultControls::corrected, { 376, 8, 40, 17 }, "3" },
        { ResultControls::channelCaption, { 0, 32, 361, 17 }, " Кратность ошибки в канале связи :" },
        { ResultControls::channel, { 376, 32, 40, 17 }, "0" },
        { ResultControls::detectedCaption, { 0, 56, 361, 17 }, " Кратность обнаруживаемой ошибки :" },
        { ResultControls::detected, { 376, 56, 40, 17 }, "6" },
        { ResultControls::sentCaption, { 0, 88, 420, 13 }, "Посланная избыточная последовательность" },
        { ResultControls::receivedCaption, { 0, 136, 420, 13 }, "Принятая избыточная последовательность" },
        { ResultControls::verdictCaption, { 0, 181, 420, 17 }, "Результат " },
        { ResultControls::verdict, { 0, 202, 420, 30 }, "Ошибки не было" },
    };
    for (const auto &row : rows) {
        auto *label = gui::control<QLabel>(result, row.name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), row.geometry);
        // The row texts are plain char strings holding Cyrillic in UTF-8, so they must be
        // converted with fromUtf8 to compare correctly.
        QCOMPARE(label->text(), QString::fromUtf8(row.text));
        QVERIFY(gui::textFits(label));
    }
    // These two are kept out of the table because their text is the code word itself, so just the
    // width and the fit are checked.
    for (const char *name : { ResultControls::sent, ResultControls::received }) {
        auto *panel = gui::control<QLabel>(result, name);
        QCOMPARE(panel->width(), 420);
        QVERIFY(gui::textFits(panel));
    }
    QVERIFY(gui::control<QLabel>(result, ResultControls::verdictCaption)->font().bold());
    // The two buttons of 150 leave equal margins: the first starts at 30 and the second ends at
    // 240 + 150 = 390, which is 30 short of the width of 420.
    QCOMPARE(gui::button(result, ResultControls::finish)->geometry(), QRect(30, 240, 150, 25));
    QCOMPARE(gui::button(result, ResultControls::finish)->toolTip(),
             QStringLiteral("Завершение работы программы"));
    QCOMPARE(gui::button(result, ResultControls::back)->geometry(), QRect(240, 240, 150, 25));
    QCOMPARE(gui::button(result, ResultControls::back)->text(), QStringLiteral("Вернуться"));
    QCOMPARE(gui::button(result, ResultControls::back)->toolTip(),
             QStringLiteral("Возврат к работе схемы декодера"));
}

// After a red verdict, "Вернуться", a new clean run and "Результат" show the
// next verdict in the default colour.
void TestResultWindow::redClearedOnNextShowing()
{
    ProgramWindows windows;
    // Flipping the four 1s of 1001110 gives the zero word, which g divides, so the first showing
    // is certain to have an undetected error.
    DecoderWindow *decoder = decodeWithErrors(windows, catalogueCode("m3 t1"), "1001", { 1, 4, 5, 6 });
    showResult(decoder);
    // Red has to be confirmed first, otherwise the default colour at the end would prove nothing
    // about clearing it.
    QCOMPARE(verdictColour(windows), kRed);

    // Going back hides the report but leaves the decoder open with its result button enabled,
    // which the rest of this test relies on.
    gui::click(gui::button(&windows.resultWindow(), ResultControls::back));
    QVERIFY(!windows.resultWindow().isVisible());
    QVERIFY(decoder->isVisible());
    QVERIFY(gui::button(decoder, DecoderControls::result)->isEnabled());

    // No error is injected after the repeat, so the verdict below also shows that the flips of the
    // first run are gone.
    gui::click(gui::button(decoder, DecoderControls::repeat));
    QPushButton *step = gui::button(decoder, DecoderControls::step);
    while (step->isEnabled())
        gui::click(step);
    showResult(decoder);
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::verdict),
             QStringLiteral("Ошибки не было"));
    QCOMPARE(verdictColour(windows), windows.resultWindow().palette().color(QPalette::WindowText));
}

// Asked to show while visible, the window only comes to the front: a second
// run with errors, finished beside it, does not change what it reports.
void TestResultWindow::showingWhileVisibleKeepsContents()
{
    ProgramWindows windows;
    // The first report is made from a run without errors, so its 0 and its verdict differ from
    // what the second run would give.
    DecoderWindow *decoder = decodeWithErrors(windows, catalogueCode("m3 t1"), "1001", {});
    showResult(decoder);

    gui::click(gui::button(decoder, DecoderControls::repeat));
    gui::click(gui::button(decoder, DecoderControls::errors));
    // One flipped symbol would turn the count into 1 and the verdict into detected, so refreshed
    // contents could not pass for the old ones.
    gui::click(gui::control(&windows.errorWindow(), ErrorWindowControls::symbol(3)));
    gui::click(gui::button(&windows.errorWindow(), ErrorWindowControls::back));
    QPushButton *step = gui::button(decoder, DecoderControls::step);
    while (step->isEnabled())
        gui::click(step);
    // The result window has not been closed since the first showing, which is the condition under
    // test. Closing it in between would make this an ordinary new showing.
    showResult(decoder);

    QVERIFY(windows.resultWindow().isVisible());
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::channel), QStringLiteral("0"));
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::verdict),
             QStringLiteral("Ошибки не было"));
}

void TestResultWindow::finishEndsTheExercise()
{
    ProgramWindows windows;
    // The +1 code is decoded in the even window, and its k is 20, hence the twenty information
    // symbols.
    DecoderWindow *decoder =
            decodeWithErrors(windows, catalogueCode("m5 t2 +1"), std::string(20, '1'), { 3 });
    // Opening the odd decoder as well puts both on screen, so the checks below show that finishing
    // hides the two of them and not just the one that asked for the result.
    windows.openDecoder(Parity::Odd);
    showResult(decoder);
    gui::click(gui::button(&windows.resultWindow(), ResultControls::finish));

    QVERIFY(!windows.resultWindow().isVisible());
    QVERIFY(!windows.decoderWindow(Parity::Odd).isVisible());
    QVERIFY(!windows.decoderWindow(Parity::Even).isVisible());
    QVERIFY(windows.mainWindow().isVisible());
    // An empty generator, an empty sent word and nk = 0 show that the session was reset along with
    // the windows, so the next exercise starts without the old code.
    QCOMPARE(windows.session().code().g, std::string());
    QCOMPARE(windows.session().exercise().sent, std::string());
    QCOMPARE(windows.session().code().nk, 0);
}

QTEST_MAIN(TestResultWindow)
#include "tst_result_window.moc"
