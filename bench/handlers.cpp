// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The slowest handlers of the program, timed call by call on the real windows:
// showing the even decoder window for the longest generator (nk = 19), showing
// the error injection window for a 63-symbol word, one press of the encoder's
// buttons for nk = 18, and showing the correction window for n = 63, t = 3 and
// its "Все шаги", a press of the Meggitt decoder's "Шаг >>" for n = 63, t = 3
// with its table and protocol open, and of the error trap beside it; in
// practice, the check of a prediction at n = 63, wrong in every cell (all of
// them marked) and right (the circuit clocks), a wrong step of the division
// typed in the decoder's protocol (n = 63) and a wrong corrected word of 63
// symbols, each checked with its marks repainted; the page of the bursts of
// errors told a code of 63 and of 4,128 symbols. Prints the median and the 99th
// percentile per call, each with and without the events the call leaves behind
// (repaints).
//
//   bench_handlers [repetitions]      (default 2000)

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabBar>

#include <cstdio>
#include <functional>
#include <random>

#include "analysis/burst_page.h"
#include "bench_support.h"
#include "model/cyclic_word.h"
#include "model/long_division.h"
#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "frame/register_practice.h"
#include "shell/main_window.h"
#include "tests/support/controls/decoder_controls.h"
#include "tests/support/controls/encoder_controls.h"

namespace {

struct Timing
{
    std::vector<double> call; // the handler itself
    std::vector<double> painted; // the handler and the events it caused
};

// Times `act`, then the events it left, after `before` (not timed).
void timeOnce(Timing &timing, const std::function<void()> &before, const std::function<void()> &act)
{
    before();
    bench::settle();
    QElapsedTimer timer;
    timer.start();
    act();
    timing.call.push_back(bench::elapsedMs(timer));
    bench::settle();
    timing.painted.push_back(bench::elapsedMs(timer));
}

void report(const char *what, const Timing &timing)
{
    // Padded by characters, not bytes: the names are in Russian.
    const QString name = QString::fromUtf8(what).leftJustified(44);
    std::printf("  %s %8.3f ms %8.3f ms %10.3f ms %8.3f ms\n", name.toUtf8().constData(),
                bench::median(timing.call), bench::percentile(timing.call, 0.99),
                bench::median(timing.painted), bench::percentile(timing.painted, 0.99));
}

std::string randomWord(std::mt19937 &random, int length)
{
    std::string word;
    for (int i = 0; i < length; ++i)
        word += random() % 2 ? '1' : '0';
    return word;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    bench::setUp(app);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    ProgramWindows w;
    w.mainWindow().show();
    bench::settle();
    w.mainWindow().hide();
    std::mt19937 random(1);

    // The even encoder hands the longest code word (m = 6, t = 3, extra root:
    // nk = 19, n = 63) to TForm9a.
    bench::setCode(w.session(), 6, 3, true, randomWord(random, 44));
    w.openEncoder(Parity::Even);
    for (int i = 0; i < 2 * 44; ++i)
        bench::press(&w.encoderWindow(Parity::Even), EncoderControls::step);
    for (int i = 0; i < 19; ++i)
        bench::press(&w.encoderWindow(Parity::Even), EncoderControls::pushRemainder);
    bench::press(&w.encoderWindow(Parity::Even), EncoderControls::toDecoder);
    bench::settle();
    DecoderWindow *decoder = &w.decoderWindow(Parity::Even);

    Timing showDecoder;
    for (int i = 0; i < repetitions; ++i)
        timeOnce(
                showDecoder, [&] { decoder->hide(); }, [&] { w.openDecoder(Parity::Even); });

    // "Ошибки" of the ready decoder opens TForm11 on the 63 symbols.
    Timing showErrors;
    for (int i = 0; i < repetitions; ++i)
        timeOnce(
                showErrors, [&] { w.errorWindow().close(); },
                [&] { bench::press(decoder, DecoderControls::errors); });
    w.errorWindow().close();
    decoder->hide();

    // The odd encoder for m = 6, t = 3: nk = 18, k = 45.
    bench::setCode(w.session(), 6, 3, false, randomWord(random, 45));
    EncoderWindow *encoder = &w.encoderWindow(Parity::Odd);
    w.openEncoder(Parity::Odd);
    Timing step, push;
    const auto nothing = [] {};
    while (static_cast<int>(step.call.size()) < repetitions) {
        for (int i = 0; i < 2 * 45; ++i)
            timeOnce(step, nothing, [&] { bench::press(encoder, EncoderControls::step); });
        for (int i = 0; i < 18; ++i)
            timeOnce(push, nothing, [&] { bench::press(encoder, EncoderControls::pushRemainder); });
        bench::press(encoder, EncoderControls::repeat); // "Повторить"
    }

    // The same presses with the protocol open beside the encoder (F7), and
    // the decoder's presses of n = 63 with its protocol: each press also adds
    // a row to the clock table and a step to the division.
    encoder->findChild<QAction *>(QStringLiteral("OpenProtocol"))->trigger();
    bench::settle();
    Timing protocolStep, protocolPush;
    while (static_cast<int>(protocolStep.call.size()) < repetitions) {
        for (int i = 0; i < 2 * 45; ++i)
            timeOnce(protocolStep, nothing, [&] { bench::press(encoder, EncoderControls::step); });
        for (int i = 0; i < 18; ++i)
            timeOnce(protocolPush, nothing,
                     [&] { bench::press(encoder, EncoderControls::pushRemainder); });
        bench::press(encoder, EncoderControls::repeat);
    }
    encoder->hide();
    bench::setCode(w.session(), 6, 3, true, randomWord(random, 44));
    EncoderWindow *evenEncoder = &w.encoderWindow(Parity::Even);
    w.openEncoder(Parity::Even);
    for (int i = 0; i < 2 * 44; ++i)
        bench::press(evenEncoder, EncoderControls::step);
    for (int i = 0; i < 19; ++i)
        bench::press(evenEncoder, EncoderControls::pushRemainder);
    bench::press(evenEncoder, EncoderControls::toDecoder);
    bench::settle();
    decoder->findChild<QAction *>(QStringLiteral("OpenProtocol"))->trigger();
    bench::settle();
    Timing protocolDecoderStep;
    while (static_cast<int>(protocolDecoderStep.call.size()) < repetitions) {
        for (int i = 0; i < 2 * 63; ++i)
            timeOnce(protocolDecoderStep, nothing,
                     [&] { bench::press(decoder, DecoderControls::step); });
        bench::press(decoder, DecoderControls::repeat);
    }
    // Practice: the decoder's protocol asks the next step of the division; a
    // wrong remainder is checked, its wrong digit marked. The circuit is
    // clocked first, as in practice its "Шаг >>" checks a prediction of the
    // register instead.
    for (int i = 0; i < 2 * 30; ++i)
        bench::press(decoder, DecoderControls::step);
    w.session().setPracticeMode(true);
    bench::settle();
    QWidget *decoderProtocol = w.builtWindow(WindowRole::EvenDecoderProtocol);
    auto *remainderField =
            decoderProtocol->findChild<QLineEdit *>(QStringLiteral("PracticeRemainder"));
    auto *quotientField =
            decoderProtocol->findChild<QLineEdit *>(QStringLiteral("PracticeQuotient"));
    const LongDivision division =
            decoderDivision(w.session().decoder().receivedWord(), w.session().decoder().generator());
    const DivisionStep *asked = division.stepAtClock(31);
    // Two wrong entries by turns, so that every check marks other digits.
    std::string wrongRemainders[2] = { asked->remainder, asked->remainder };
    for (auto [entry, digit] : { std::pair{ 0, 3 }, std::pair{ 1, 12 } })
        wrongRemainders[entry][digit] = wrongRemainders[entry][digit] == '1' ? '0' : '1';
    Timing divisionCheck;
    for (int i = 0; i < repetitions; ++i)
        timeOnce(
                divisionCheck,
                [&] {
                    remainderField->setText(QString::fromStdString(wrongRemainders[i % 2]));
                    quotientField->setText(QString::number(asked->quotientDigit));
                },
                [&] { bench::press(decoderProtocol, "PracticeCheck"); });
    w.session().setPracticeMode(false);
    decoder->hide();

    // The correction window for m = 6, t = 3 (n = 63), opened from the result
    // window with three symbols flipped, a new received word each time, so
    // that every showing corrects it anew; then "Все шаги".
    bench::setCode(w.session(), 6, 3, false, randomWord(random, 45));
    {
        CyclicWord::Word info = 0, g = 0;
        CyclicWord::fromBits(w.session().exercise().info, info);
        CyclicWord::fromBits(w.session().code().g, g);
        const CyclicWord::Word shifted = info << w.session().code().nk;
        Exercise sent = w.session().exercise();
        sent.sent = CyclicWord::toBits(shifted ^ CyclicWord::divide(shifted, g).remainder, 63);
        w.session().takeUp(sent);
    }
    Form *result = &w.window(WindowRole::Result);
    result->show();
    Form *correction = &w.window(WindowRole::Correction);
    Timing showCorrection, correctAll;
    for (int i = 0; i < repetitions; ++i) {
        timeOnce(
                showCorrection,
                [&] {
                    correction->hide();
                    Exercise flipped = w.session().exercise();
                    flipped.received = flipped.sent;
                    for (int flip = 0; flip < 3; ++flip) {
                        char &symbol = flipped.received[random() % 63];
                        symbol = symbol == '1' ? '0' : '1';
                    }
                    w.session().takeUp(flipped);
                },
                [&] {
                    w.session().beginCorrection();
                    correction->open(result);
                });
        timeOnce(correctAll, nothing, [&] { bench::press(correction, "AllStepsButton"); });
    }
    // Practice: the steps before the corrected word shown, then a corrected
    // word with three wrong symbols checked, marked in the entry and the strip.
    w.session().setPracticeMode(true);
    w.session().beginCorrection();
    correction->open(result);
    bench::settle();
    for (int i = 0; i < 10; ++i)
        if (QPushButton *reveal =
                    correction->findChild<QPushButton *>(QStringLiteral("PracticeReveal"));
            reveal->isEnabled() && !correction->findChild<QLineEdit *>(QStringLiteral("PracticeWord")))
            bench::press(correction, "PracticeReveal");
    auto *wordField = correction->findChild<QLineEdit *>(QStringLiteral("PracticeWord"));
    std::string wrongWords[2] = { w.session().exercise().sent, w.session().exercise().sent };
    for (auto [entry, symbol] : { std::pair{ 0, 5 }, std::pair{ 0, 30 }, std::pair{ 0, 60 },
                                  std::pair{ 1, 9 }, std::pair{ 1, 41 }, std::pair{ 1, 62 } }) {
        char &c = wrongWords[entry][static_cast<std::size_t>(symbol)];
        c = c == '1' ? '0' : '1';
    }
    Timing wordCheck;
    for (int i = 0; wordField && i < repetitions; ++i)
        timeOnce(
                wordCheck, [&] { wordField->setText(QString::fromStdString(wrongWords[i % 2])); },
                [&] { bench::press(correction, "PracticeCheck"); });
    w.session().setPracticeMode(false);
    correction->hide();

    // The Meggitt decoder for m = 6, t = 3 (n = 63) on the last word received,
    // its detector table and its protocol open: each press of "Шаг >>", the
    // run taken back to its start (not timed) once it is over.
    w.session().beginMeggitt();
    Form *meggitt = &w.window(WindowRole::Meggitt);
    meggitt->open(result);
    bench::press(meggitt, "DetectorTableButton");
    w.window(WindowRole::MeggittProtocol).open(meggitt);
    Timing meggittStep;
    for (int i = 0; i < repetitions; ++i)
        timeOnce(
                meggittStep,
                [&] {
                    if (w.session().meggitt()->phase() == MeggittEngine::Phase::Finished)
                        while (w.session().meggitt()->stepCount() > 0)
                            w.session().stepMeggittBack();
                },
                [&] { bench::press(meggitt, "StepButton"); });
    w.window(WindowRole::MeggittProtocol).hide();
    // The error trap of the same code and word beside it, by the switch, with
    // its own protocol open: the register's weight at most 3.
    meggitt->findChild<QTabBar *>(QStringLiteral("CircuitSwitch"))->setCurrentIndex(1);
    w.window(WindowRole::TrappingProtocol).open(meggitt);
    Timing trapStep;
    for (int i = 0; i < repetitions; ++i)
        timeOnce(
                trapStep,
                [&] {
                    if (w.session().trapping()->phase() == TrappingEngine::Phase::Finished)
                        while (w.session().trapping()->stepCount() > 0)
                            w.session().stepTrappingBack();
                },
                [&] { bench::press(meggitt, "StepButton"); });
    w.window(WindowRole::TrappingProtocol).hide();
    meggitt->findChild<QTabBar *>(QStringLiteral("CircuitSwitch"))->setCurrentIndex(0);
    meggitt->hide();
    result->hide();

    // Practice in the odd encoder for m = 6, t = 3 (n = 63, nk = 18): each
    // clock and push predicted first with every cell wrong, then right.
    w.session().setPracticeMode(true);
    bench::setCode(w.session(), 6, 3, false, randomWord(random, 45));
    w.openEncoder(Parity::Odd);
    bench::settle();
    auto *practice = encoder->findChild<RegisterPractice *>();
    Timing checkWrong, checkRight;
    const auto predict = [&](bool right) {
        const std::optional<RegisterPrediction> next = nextEncoderPrediction(w.session().encoder());
        for (int j = 0; j < static_cast<int>(next->expected.stages.size()); ++j)
            practice->setStage(j, right ? next->expected.stages[j] : 1 - next->expected.stages[j]);
        practice->setOutput(next->expected.output);
    };
    while (static_cast<int>(checkWrong.call.size()) < repetitions) {
        while (w.session().encoder().phase() != EncoderEngine::Phase::Finished) {
            if (!practice->asking()) {
                bench::press(encoder, EncoderControls::step);
                continue;
            }
            timeOnce(
                    checkWrong, [&] { predict(false); }, [&] { practice->check(); });
            timeOnce(
                    checkRight, [&] { predict(true); }, [&] { practice->check(); });
        }
        bench::press(encoder, EncoderControls::repeat);
    }
    encoder->hide();
    w.session().setPracticeMode(false);

    std::printf("Handlers on the offscreen platform, %d calls or more each:\n", repetitions);
    std::printf("  %-44s %11s %11s %13s %11s\n", "", "median", "99th pct", "+ repaint", "99th pct");
    // The page of the bursts of errors told a code: its counts, its ability
    // and its repaint, at n = 63 and for CRC-32 of 4,096 message symbols.
    BurstPage bursts;
    bursts.resize(844, 340);
    bursts.show();
    bench::settle();
    Timing bursts63, bursts4128;
    for (int i = 0; i < std::min(repetitions, 200); ++i) {
        timeOnce(bursts63, nothing, [&] { bursts.showCode(0b1111000001011001111, 63); });
        timeOnce(bursts4128, nothing, [&] { bursts.showCode(0x104C11DB7, 4128); });
    }
    bursts.hide();

    report("show TForm9a, nk = 19 (onShown)", showDecoder);
    report("show TForm11, n = 63 (\"Ошибки\")", showErrors);
    report("encoder press \"Шаг >>\", nk = 18", step);
    report("encoder press \"Остаток >>\", nk = 18", push);
    report("the same \"Шаг >>\", protocol open", protocolStep);
    report("the same \"Остаток >>\", protocol open", protocolPush);
    report("decoder press \"Шаг >>\", n = 63, protocol open", protocolDecoderStep);
    report("show the correction window, n = 63, t = 3", showCorrection);
    report("correction \"Все шаги\", n = 63, t = 3", correctAll);
    report("Meggitt press \"Шаг >>\", n = 63, t = 3, all open", meggittStep);
    report("error trap press \"Шаг >>\", n = 63, t = 3, protocol open", trapStep);
    report("practice: a wrong division step, n = 63", divisionCheck);
    if (!wordCheck.call.empty())
        report("practice: a wrong corrected word, n = 63", wordCheck);
    report("practice: check, 18 cells wrong, n = 63", checkWrong);
    report("practice: check, right (clocks), n = 63", checkRight);
    report("bursts page, n = 63 (target 10 ms)", bursts63);
    report("bursts page, CRC-32, n = 4,128 (target 10 ms)", bursts4128);
    std::printf("  (target: every handler under 2 ms)\n");
    return 0;
}
