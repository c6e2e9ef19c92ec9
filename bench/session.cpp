// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long session: complete exercises one after another through the real
// windows, headless: the code set up, the encoder shown and pressed through,
// "Декодер", the decoder pressed through, "Результат", "Завершить работу". The
// codes take turns over the whole catalogue with random information words.
// Prints the resident memory (/proc/self/statm) after the first 1,000
// exercises and at the end, and the time per exercise.
//
//   bench_session [exercises]      (default 10000)

#include <QElapsedTimer>

#include <fstream>
#include <random>
#include <unistd.h>

#include "bench_support.h"
#include "decoder/decoder_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/main_window.h"
#include "tests/support/controls/decoder_controls.h"
#include "tests/support/controls/encoder_controls.h"
#include "tests/support/controls/result_controls.h"

namespace {

struct Code
{
    int m;
    int t;
    bool even;
};

// Every code of the catalogue, plain and with the extra root.
constexpr Code kCodes[] = {
    { 2, 1, false }, { 3, 1, false }, { 4, 1, false }, { 4, 2, false }, { 4, 3, false },
    { 5, 1, false }, { 5, 2, false }, { 5, 3, false }, { 6, 1, false }, { 6, 2, false },
    { 6, 3, false }, { 3, 1, true },  { 4, 1, true },  { 4, 2, true },  { 4, 3, true },
    { 5, 1, true },  { 5, 2, true },  { 5, 3, true },  { 6, 1, true },  { 6, 2, true },
    { 6, 3, true },
};

double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void exercise(ProgramWindows &w, const Code &code, std::mt19937 &random)
{
    w.mainWindow().hide();
    Exercise probe;
    bench::setCode(probe, code.m, code.t, code.even, std::string());
    std::string info;
    for (int i = 0; i < probe.code.k; ++i)
        info += random() % 2 ? '1' : '0';
    bench::setCode(w.session(), code.m, code.t, code.even, info);
    const int k = w.session().code().k, nk = w.session().code().nk, n = w.session().code().n;

    QWidget *encoder = code.even ? static_cast<QWidget *>(&w.encoderWindow(Parity::Even))
                                 : static_cast<QWidget *>(&w.encoderWindow(Parity::Odd));
    QWidget *decoder = code.even ? static_cast<QWidget *>(&w.decoderWindow(Parity::Even))
                                 : static_cast<QWidget *>(&w.decoderWindow(Parity::Odd));
    // The events (activation, repaints) are let through at every change of
    // window and at the end of every phase, as a student would see them.
    w.openEncoder(code.even ? Parity::Even : Parity::Odd);
    bench::settle();
    for (int i = 0; i < 2 * k; ++i)
        bench::press(encoder, EncoderControls::step);
    bench::settle();
    for (int i = 0; i < nk; ++i)
        bench::press(encoder, EncoderControls::pushRemainder);
    bench::settle();
    bench::press(encoder, EncoderControls::toDecoder); // "Декодер"
    bench::settle();
    for (int i = 0; i < 2 * n; ++i)
        bench::press(decoder, DecoderControls::step);
    bench::settle();
    bench::press(decoder, DecoderControls::result); // "Результат"
    bench::settle();
    bench::press(&w.resultWindow(), ResultControls::finish); // "Завершить работу"
    bench::settle();
}

} // namespace

int main(int argc, char *argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    bench::setUp(app);
    const int exercises = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;

    ProgramWindows w;
    w.mainWindow().show();
    bench::settle();
    std::mt19937 random(1);

    QElapsedTimer timer;
    timer.start();
    double afterThousand = 0;
    for (int i = 0; i < exercises; ++i) {
        exercise(w, kCodes[i % std::size(kCodes)], random);
        if (i + 1 == 1000)
            afterThousand = residentMb();
    }
    const double atEnd = residentMb();
    const double seconds = timer.nsecsElapsed() / 1e9;

    std::printf("A session of %d complete exercises through the windows (offscreen platform):\n",
                exercises);
    std::printf("  resident memory after 1,000: %.2f MB; after %d: %.2f MB (%+.2f %%; target "
                "within 2 %%)\n",
                afterThousand, exercises, atEnd, 100.0 * (atEnd - afterThousand) / afterThousand);
    std::printf("  %.1f s in all, %.2f ms per exercise\n", seconds, 1000.0 * seconds / exercises);
    return 0;
}
