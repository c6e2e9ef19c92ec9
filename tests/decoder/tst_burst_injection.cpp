// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A burst of errors made in the error window ("Пакет ошибок…", Ctrl+B), then
// the decoder's verdict: every burst of up to n - k symbols is detected, end-
// around ones too in a cyclic code; a burst of n - k + 1 that is x^i g(x)
// goes undetected and the result window says why.

#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>

#include <random>

#include "decoder_test_support.h"
#include "decoder/burst_dialog.h"
#include "support/bit_words.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

// Drives the program's own windows through Qt's test events: a burst is typed into the dialog over
// the error window, the decoder is stepped to its end, and the result window's verdict is compared
// with one of these two strings. Each test builds its own ProgramWindows, whose session holds the
// sent and received words that the helpers read. The order matters: the error window must be
// active before the dialog is asked for, and the burst must be taken before the run. Symbols are
// numbered from 1 in the windows and from 0 in the lists of places.
const QString kDetected = QStringLiteral("Все ошибки обнаружены");
const QString kMissed = QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !");

// Returns null when the error window does not become active or the dialog does not show, so a
// caller can fail its own check instead of typing into nothing.
BurstDialog *askForBurst(ProgramWindows &windows)
{
    ErrorWindow &errors = windows.errorWindow();
    errors.activateWindow();
    // The key press below is meant for a shortcut, and Qt shortcuts fire only in an active window.
    if (!gui::becomesActive(&errors))
        return nullptr;
    QTest::keyClick(&errors, Qt::Key_B, Qt::ControlModifier);
    gui::settle();
    auto *dialog = errors.findChild<BurstDialog *>(QStringLiteral("BurstDialog"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Types the burst into the dialog and takes it; false when the dialog stays.
bool makeBurst(ProgramWindows &windows, const QString &length, const QString &first, bool all)
{
    BurstDialog *dialog = askForBurst(windows);
    if (!dialog)
        return false;
    for (const auto &[name, text] :
         { std::pair{ "BurstLength", length }, std::pair{ "BurstFirst", first } }) {
        auto *field = dialog->findChild<QLineEdit *>(QLatin1String(name));
        // Typed keys are added to what the field already holds, so an entry left there would run
        // together with the new one.
        field->clear();
        QTest::keyClicks(field, text);
    }
    dialog->findChild<QCheckBox *>(QStringLiteral("BurstAllBetween"))->setChecked(all);
    gui::click(dialog->findChild<QPushButton *>(QStringLiteral("BurstTake")));
    // The dialog's visibility is the signal: an accepted entry closes it, a refused one leaves it
    // open with its complaint.
    return !dialog->isVisible();
}

// The places (from 0) where the error window's symbols differ from the sent word.
std::vector<int> errorPlaces(ProgramWindows &windows)
{
    // Compares with the session's sent word, not with an earlier reading, so the result is the
    // whole error pattern on show, in ascending order, whichever way the flips were made.
    const std::string &sent = windows.session().exercise().sent;
    std::vector<int> places;
    for (int i = 1; i <= static_cast<int>(sent.size()); ++i)
        if (errorSymbol(windows, i)->property("text").toString()
            != QString(QLatin1Char(sent[static_cast<std::size_t>(i - 1)])))
            places.push_back(i - 1);
    return places;
}

// Leaves the error window, steps the decoder until its step button goes grey, then opens the
// result window; the verdict is read last because it belongs to the finished run.
QString verdictAfterRun(ProgramWindows &windows, DecoderWindow *decoder)
{
    gui::click(gui::button(&windows.errorWindow(), "Button1"));
    runToEnd(decoder);
    gui::click(gui::button(decoder, "Button2"));
    return gui::text(&windows.resultWindow(), "Label1");
}

} // namespace

class TestBurstInjection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void burstIsDetected_data();
    void burstIsDetected();
    void shiftedGeneratorGoesUndetected_data();
    void shiftedGeneratorGoesUndetected();
    void badEntryChangesNothing_data();
    void badEntryChangesNothing();
};

void TestBurstInjection::burstIsDetected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("all");
    QTest::newRow("one symbol") << "m3 t1" << 1 << 7 << false;
    QTest::newRow("n - k, drawn") << "m4 t1" << 4 << 3 << false;
    QTest::newRow("n - k, all") << "m4 t2" << 8 << 8 << true;
    // With n = 31 the five symbols are 29, 30, 31, 1 and 2.
    QTest::newRow("n - k, end-around") << "m5 t1" << 5 << 29 << false;
    QTest::newRow("n - k, 63 symbols") << "m6 t3" << 18 << 40 << false;
    // With n = 63 the thirteen symbols are 55 to 63 and then 1 to 4.
    QTest::newRow("n - k, extra root, end-around") << "m6 t2 +1" << 13 << 55 << false;
    // All ones is x^i g(x) only for g of all ones.
    QTest::newRow("n - k + 1, all") << "m4 t1" << 5 << 2 << true;
}

// Drawn a few times: no burst of up to n - k symbols, whatever lies between
// its ends, leaves a zero remainder.
void TestBurstInjection::burstIsDetected()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(int, first);
    QFETCH(bool, all);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    // A burst with all its symbols wrong has nothing left to draw, so one pass is enough;
    // otherwise four passes try different middles.
    for (int draw = 0; draw < (all ? 1 : 4); ++draw) {
        ProgramWindows windows;
        // Seeding with the pass number makes the information word repeatable; the burst's middle
        // is drawn by the program, not by this generator.
        std::mt19937 random(static_cast<unsigned>(draw));
        DecoderWindow *decoder = gui::openDecoder(windows, code, randomBits(random, code.k()));
        gui::click(gui::button(decoder, "Button6"));
        QVERIFY(gui::becomesActive(&windows.errorWindow()));
        // A flip made before is undone by the burst.
        clickSymbols(windows, { first == 1 ? 2 : 1 });
        QVERIFY(makeBurst(windows, QString::number(length), QString::number(first), all));
        const std::vector<int> places = errorPlaces(windows);
        QVERIFY(!places.empty());
        const int n = code.n();
        // Distance from the burst's first symbol, counted cyclically. With n = 31 and first = 29,
        // place 28 gives 0 and place 0 gives (0 - 28 + 31) % 31 = 3; adding n keeps the operand of
        // % from going negative.
        const auto offset = [&](int place) { return (place - (first - 1) + n) % n; };
        std::vector<int> offsets;
        for (int place : places)
            offsets.push_back(offset(place));
        // Places come in word order, so an end-around burst lists its tail before its head;
        // sorting the offsets puts the head first again.
        std::sort(offsets.begin(), offsets.end());
        QCOMPARE(offsets.front(), 0);
        // Both end symbols must be wrong, or the burst would be shorter than asked for. For length
        // 1 the two checks meet on the same symbol. An earlier flip left outside the burst would
        // also break this one.
        QCOMPARE(offsets.back(), length - 1);
        if (all)
            QCOMPARE(static_cast<int>(offsets.size()), length);
        QCOMPARE(gui::text(&windows.errorWindow(), "StaticText1"), QString::number(places.size()));
        QCOMPARE(verdictAfterRun(windows, decoder), kDetected);
        // The session's words must differ in as many symbols as the error window showed, so the
        // verdict was given on this very burst.
        QCOMPARE(static_cast<int>(flippedPositions(windows.session().exercise().sent,
                                                   windows.session().exercise().received)
                                          .size()),
                 static_cast<int>(places.size()));
    }
}

void TestBurstInjection::shiftedGeneratorGoesUndetected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("all");
    // Here g is 111, so the burst with all symbols wrong is the generator at the first attempt.
    QTest::newRow("g of all ones") << "m2 t1" << 1 << true;
    QTest::newRow("drawn until it is x^i g(x)") << "m4 t1" << 6 << false;
    QTest::newRow("even distance") << "m3 t1 +1" << 2 << false;
}

// The middle symbols are drawn again until the burst is the generator,
// shifted: 1 in 2^(n-k-1) of the drawings.
void TestBurstInjection::shiftedGeneratorGoesUndetected()
{
    QFETCH(QString, name);
    QFETCH(int, first);
    QFETCH(bool, all);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    ProgramWindows windows;
    // The sent word is free to choose: the code is linear, so the remainder depends on the errors
    // alone.
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    gui::click(gui::button(decoder, "Button6"));
    QVERIFY(gui::becomesActive(&windows.errorWindow()));
    const int length = code.nk() + 1;
    // Symbol 1 stands for the highest power, so the shift is the number of symbols after the
    // burst. For the (15, 11) code with first = 6 and length = 5 it is 15 - 6 - 5 + 1 = 5: five
    // zeros, the five digits of g, five zeros.
    const int shift = code.n() - first - length + 1;
    const std::string shifted = std::string(first - 1, '0') + code.g + std::string(shift, '0');
    std::vector<int> expected;
    for (std::size_t i = 0; i < shifted.size(); ++i)
        if (shifted[i] == '1')
            expected.push_back(static_cast<int>(i));
    int draws = 0;
    // A new burst replaces the previous one, so the comparison sees the latest drawing alone. Both
    // ends of g are 1, as are a burst's, which is why a match can come up.
    do {
        QVERIFY(makeBurst(windows, QString::number(length), QString::number(first), all));
        // Bounds the loop. At 1 in 8 for n - k = 4, running out of attempts by chance is
        // practically impossible.
        QVERIFY2(++draws < 2000, "the drawing never gave the generator");
    } while (errorPlaces(windows) != expected);

    QCOMPARE(verdictAfterRun(windows, decoder), kMissed);
    ResultWindow &result = windows.resultWindow();
    QVERIFY(gui::becomesActive(&result));
    QTest::keyClick(&result, Qt::Key_E, Qt::ControlModifier);
    gui::settle();
    auto *explanation = gui::control<Label>(&result, "Explanation");
    QVERIFY(explanation->isVisible());
    QVERIFY2(explanation->text().contains(QStringLiteral("e(x) = x^%1·g(x)").arg(shift)),
             qPrintable(explanation->text()));
    QVERIFY(explanation->text().contains(QStringLiteral("n − k + 1 = %1").arg(length)));
    // The window must be tall enough for the explanation, or its last lines would be cut off.
    QVERIFY(result.height() >= explanation->geometry().bottom());
}

void TestBurstInjection::badEntryChangesNothing_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("complaint");
    // Each row has one bad field and one good one, so the complaint can be traced to its field.
    QTest::newRow("length 0") << "0"
                              << "1"
                              << "Длина пакета: число вне допустимых пределов";
    QTest::newRow("letter in the first") << "3"
                                         << "1q"
                                         << "Первый символ: знак на месте 2 здесь не читается";
    // The word has 15 symbols, so 16 is the first number out of range.
    QTest::newRow("first past the word") << "3"
                                         << "16"
                                         << "Первый символ: число вне допустимых пределов";
}

void TestBurstInjection::badEntryChangesNothing()
{
    QFETCH(QString, length);
    QFETCH(QString, first);
    QFETCH(QString, complaint);
    ProgramWindows windows;
    DecoderWindow *decoder = gui::openDecoder(windows, catalogueCode("m4 t2"), "1011001");
    gui::click(gui::button(decoder, "Button6"));
    QVERIFY(gui::becomesActive(&windows.errorWindow()));
    // A flip made beforehand gives the refusal something to spoil: symbol 4 must still be the one
    // error, place 3, both while the dialog complains and after it is left.
    clickSymbols(windows, { 4 });
    QVERIFY(!makeBurst(windows, length, first, false));
    auto *dialog = windows.errorWindow().findChild<BurstDialog *>();
    auto *problem = dialog->findChild<QLabel *>(QStringLiteral("BurstProblem"));
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().startsWith(complaint), qPrintable(problem->text()));
    QCOMPARE(errorPlaces(windows), std::vector<int>{ 3 });
    // Leaving the dialog leaves the word as it was.
    QTest::keyClick(dialog, Qt::Key_Escape);
    gui::settle();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(errorPlaces(windows), std::vector<int>{ 3 });
    QCOMPARE(gui::text(&windows.errorWindow(), "StaticText1"), QStringLiteral("1"));
}

// The test class is declared in this source file, so its moc output has to be included after it
// for the Q_OBJECT members to be defined.
QTEST_MAIN(TestBurstInjection)
#include "tst_burst_injection.moc"
