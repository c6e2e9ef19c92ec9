// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Errors the decoder cannot see, made on purpose and explained: the error
// window's "Необнаруживаемая ошибка" flips a code word of least weight, the
// decoder ends with a zero remainder and the result window's red verdict,
// and its "Почему ошибка не обнаружена" writes e(x) = q(x)·g(x) out.

#include <QtTest>

#include <random>

#include "decoder_test_support.h"
#include "model/undetectable_error.h"
#include "model/weight_distribution.h"
#include "support/bit_words.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/result_controls.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

const QColor kRed(255, 0, 0);

// The sent and received words differ where the received word was flipped.
std::string errorOf(const Exercise &exercise)
{
    std::string error = exercise.sent;
    for (std::size_t i = 0; i < error.size(); ++i)
        error[i] = exercise.sent[i] == exercise.received[i] ? '0' : '1';
    return error;
}

} // namespace

class TestUndetectedError : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void leastWeightWordGoesUndetected_data();
    void leastWeightWordGoesUndetected();
    void noExplanationForADetectedError();
};

// m6 t3 has g(x) of weight 11 and distance 7: the generator itself would not
// be a word of least weight.
void TestUndetectedError::leastWeightWordGoesUndetected_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "m2 t1", "m3 t1", "m4 t3", "m5 t2 +1", "m6 t3", "m6 t3 +1" })
        QTest::newRow(name) << name;
}

void TestUndetectedError::leastWeightWordGoesUndetected()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    ProgramWindows windows;
    std::mt19937 random(static_cast<unsigned>(code.n()));
    DecoderWindow *decoder = gui::openDecoder(windows, code, randomBits(random, code.k()));
    gui::click(gui::button(decoder, DecoderControls::errors));
    ErrorWindow &errors = windows.errorWindow();
    QVERIFY(gui::becomesActive(&errors));
    // Flips made before are undone: only the code word is flipped.
    clickSymbols(windows, { 1, 2 });
    QTest::keyClick(&errors, Qt::Key_N, Qt::ControlModifier);
    gui::settle();
    const int dmin = weightDistribution(code.n(), code.g)->minimumDistance();
    QCOMPARE(gui::text(&errors, ErrorWindowControls::errorCount), QString::number(dmin));
    gui::click(gui::button(&errors, ErrorWindowControls::back));

    const Exercise &exercise = windows.session().exercise();
    QVERIFY(exercise.received != exercise.sent);
    QVERIFY(gf2::divides(gf2::fromBits(code.g), gf2::fromBits(exercise.received)));
    runToEnd(decoder);
    gui::click(gui::button(decoder, DecoderControls::result));
    QCOMPARE(exercise.remainder, std::string(code.nk(), '0'));
    ResultWindow &result = windows.resultWindow();
    QCOMPARE(gui::text(&result, ResultControls::verdict), QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !"));
    QCOMPARE(gui::control<Label>(&result, ResultControls::verdict)->fontColour(), kRed);

    // The sentence, with q(x) as the oracle divides it out, below the
    // designed area, which the window grows to hold.
    const gf2::Division division =
            gf2::divide(gf2::fromBits(errorOf(exercise)), gf2::fromBits(code.g));
    QVERIFY(division.remainder.empty());
    const QString q = QString::fromStdString(polynomialTerms(gf2::toBits(division.quotient)));
    QVERIFY(gui::becomesActive(&result));
    const QSize designed = result.size();
    auto *explanation = gui::control<Label>(&result, "Explanation");
    QVERIFY(!explanation->isVisible());
    QTest::keyClick(&result, Qt::Key_E, Qt::ControlModifier);
    gui::settle();
    QVERIFY(explanation->isVisible());
    QVERIFY2(explanation->text().contains(QStringLiteral("e(x) = q(x)·g(x), где q(x) = ") + q
                                          + QStringLiteral(", g(x) = ")),
             qPrintable(explanation->text()));
    QCOMPARE(result.width(), designed.width());
    QVERIFY(result.height() >= explanation->geometry().bottom());
    QCOMPARE(gui::control<Label>(&result, ResultControls::verdict)->toolTip(), explanation->text());
}

// A detected error has nothing to explain, and the window keeps its designed
// size the next time it is shown.
void TestUndetectedError::noExplanationForADetectedError()
{
    const CatalogueCode &code = catalogueCode("m4 t2");
    ProgramWindows windows;
    DecoderWindow *decoder = gui::openDecoder(windows, code, "1011001");
    injectErrors(decoder, windows, { 3 });
    runToEnd(decoder);
    gui::click(gui::button(decoder, DecoderControls::result));
    ResultWindow &result = windows.resultWindow();
    QVERIFY(gui::becomesActive(&result));
    QTest::keyClick(&result, Qt::Key_E, Qt::ControlModifier);
    gui::settle();
    QVERIFY(!gui::control<Label>(&result, "Explanation")->isVisible());
    QCOMPARE(result.size(), QSize(420, 273));
    const auto commands = result.actions();
    QVERIFY(std::any_of(commands.begin(), commands.end(), [](const QAction *command) {
        return command->text() == QStringLiteral("Почему ошибка не обнаружена")
                && !command->isEnabled();
    }));
}

QTEST_MAIN(TestUndetectedError)
#include "tst_undetected_error.moc"
