// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole exercises through the real windows, one per code of the catalogue:
// from "&Запуск" in the main window to "Завершить работу" in the result window,
// with a seeded random information word and error pattern, checked against the
// GF(2) oracle at the decoder's input, in its register and in the result. One
// of them runs again in English.

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

#include "decoder_test_support.h"
#include "encoder/encoder_window.h"
#include "support/code_setup_driver.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/result_controls.h"
#include "widgets/translation.h"

Q_DECLARE_METATYPE(Language)

using namespace decoder_test;

namespace {

void press(QWidget *window, const char *name, int times = 1)
{
    QPushButton *b = gui::button(window, name);
    QVERIFY(b);
    for (int i = 0; i < times; ++i) {
        QVERIFY2(b->isEnabled(), name);
        gui::click(b);
    }
}

// What the program says of an exercise, in each language it speaks.
struct Sayings
{
    QString rootAdded;
    QString noError;
    QString allDetected;
    QString notAllDetected;
};

Sayings sayingsIn(Language language)
{
    if (language == Language::English)
        return { QStringLiteral("The extra root 1 is added !"), QStringLiteral("There was no error"),
                 QStringLiteral("All errors detected"), QStringLiteral("NOT ALL ERRORS DETECTED !") };
    return { QStringLiteral("Единичный корень добавлен !"), QStringLiteral("Ошибки не было"),
             QStringLiteral("Все ошибки обнаружены"), QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !") };
}

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void cleanup() { QVERIFY(useLanguage(Language::Russian)); }

    void wholeExercise_data();
    void wholeExercise();
};

void TestExercise::wholeExercise_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Language>("language");
    int english = -1;
    for (int i = 0; i < static_cast<int>(std::size(kCatalogueCodes)); ++i) {
        QTest::newRow(kCatalogueCodes[i].name) << i << Language::Russian;
        if (std::string_view(kCatalogueCodes[i].name) == "m4 t2 +1")
            english = i;
    }
    // The longest path in words: the extra root, errors and a verdict.
    QTest::newRow("m4 t2 +1 in English") << english << Language::English;
}

void TestExercise::wholeExercise()
{
    QFETCH(int, index);
    QFETCH(Language, language);
    QVERIFY(index >= 0);
    QVERIFY(useLanguage(language));
    const Sayings says = sayingsIn(language);
    const CatalogueCode &c = kCatalogueCodes[index];
    QRandomGenerator random(0x5eed + 7919 * index);

    std::string info;
    for (int i = 0; i < c.k(); ++i)
        info += random.bounded(2) ? '1' : '0';
    const std::string sent = gf2::encode(info, c.g);

    std::vector<int> positions(c.n());
    std::iota(positions.begin(), positions.end(), 1);
    std::shuffle(positions.begin(), positions.end(), std::mt19937(random.generate()));
    positions.resize(random.bounded(std::min(c.n(), c.dmin()) + 1));
    std::string received = sent;
    for (int i : positions)
        received = flipped(received, { i });

    ProgramWindows windows;
    SetupDriver d(windows);
    gui::MessageBoxRecorder boxes;

    // The main window, "&Запуск", the code and the information symbols.
    d.launch();
    QVERIFY(d.setup()->isVisible());
    d.pickM(c.m);
    d.pickT(c.t);
    if (c.even) {
        d.toggleRoot();
        QCOMPARE(boxes.calls.size(), std::size_t(1));
        QCOMPARE(boxes.calls[0].text, says.rootAdded);
    }
    QCOMPARE(windows.session().code().g, std::string(c.g));
    QCOMPARE(windows.session().code().dmin, c.dmin());
    d.enterInfo(QString::fromStdString(info));
    d.run(QStringLiteral("go"));

    // The encoder, to the end of the remainder.
    EncoderWindow *encoder = gui::encoderOf(windows, c.even);
    QVERIFY(encoder->isVisible());
    press(encoder, EncoderControls::step, 2 * c.k());
    press(encoder, EncoderControls::pushRemainder, c.nk());
    encoder->move(60, 40);
    const QPoint place = encoder->pos();
    press(encoder, EncoderControls::toDecoder);

    // The decoder of the same parity, where the encoder stood, with the errors.
    DecoderWindow *decoder = gui::decoderOf(windows, c.even);
    QVERIFY(decoder->isVisible());
    QVERIFY(!encoder->isVisible());
    QCOMPARE(decoder->pos(), place);
    QCOMPARE(windows.session().exercise().sent, sent);
    QCOMPARE(gui::text(decoder, DecoderControls::received), QString::fromStdString(sent));
    press(decoder, DecoderControls::errors);
    clickSymbols(windows, positions);
    QCOMPARE(gui::text(&windows.errorWindow(), ErrorWindowControls::errorCount),
             QString::number(positions.size()));
    press(&windows.errorWindow(), ErrorWindowControls::back);
    QCOMPARE(gui::text(decoder, DecoderControls::received), QString::fromStdString(received));

    press(decoder, DecoderControls::step, 2 * c.n());
    QVERIFY(!gui::button(decoder, DecoderControls::step)->isEnabled());
    const QString remainder = remainderStages(received, c.g);
    QCOMPARE(cellsShown(decoder), remainder);

    // The result as the oracle sees it.
    press(decoder, DecoderControls::result);
    ResultWindow *result = &windows.resultWindow();
    QVERIFY(result->isVisible());
    const int errors = static_cast<int>(positions.size());
    const bool detected = remainder.contains(QLatin1Char('1'));
    QCOMPARE(gui::text(result, ResultControls::corrected), QString::number(c.t));
    QCOMPARE(gui::text(result, ResultControls::channel), QString::number(errors));
    QCOMPARE(gui::text(result, ResultControls::detected), QString::number(c.dmin() - 1));
    QCOMPARE(gui::text(result, ResultControls::sent), QString::fromStdString(sent));
    QCOMPARE(gui::text(result, ResultControls::received), QString::fromStdString(received));
    const QString verdict = errors == 0 ? says.noError
            : detected || errors <= c.t ? says.allDetected
                                        : says.notAllDetected;
    QCOMPARE(gui::text(result, ResultControls::verdict), verdict);
    // Fewer errors than the distance are always detected.
    if (errors > 0 && errors < c.dmin())
        QVERIFY(detected);

    // "Завершить работу": back at the main window, the state reset.
    press(result, ResultControls::finish);
    QVERIFY(!result->isVisible());
    QVERIFY(!windows.decoderWindow(Parity::Odd).isVisible());
    QVERIFY(!windows.decoderWindow(Parity::Even).isVisible());
    QVERIFY(windows.mainWindow().isVisible());
    const CodeState &state = windows.session().code();
    QCOMPARE(state.m, 0);
    QCOMPARE(state.n, 0);
    QCOMPARE(state.k, 0);
    QCOMPARE(state.nk, 0);
    QCOMPARE(state.t, 0);
    QCOMPARE(state.dmin, 0);
    QVERIFY(windows.session().exercise().info.empty());
    QVERIFY(windows.session().exercise().sent.empty());
    QVERIFY(state.g.empty());
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
