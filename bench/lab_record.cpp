// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lab record costs for the longest code (m = 6, t = 3 with the extra
// root: nk = 19, n = 63), side by side: a whole run of both engines, which
// records its history as it goes; then, from that history, the clock tables,
// the two long divisions and the CSV text, which a protocol window rebuilds on
// a press and a save writes. Plain C++, no windows.
//
//   bench_lab_record [repetitions]      (default 20000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "frame/record_wording.h"
#include "model/lab_record.h"
#include "model/long_division.h"

namespace {

constexpr const char *kGenerator = "10001000011101010001";
constexpr int kInfoSymbols = 44;

using Clock = std::chrono::steady_clock;

template<typename Act>
double medianMicroseconds(int repetitions, Act act)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(repetitions));
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        act();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return median(times);
}

std::size_t historyBytes(const std::vector<HalfStepRecord> &history)
{
    std::size_t bytes = history.capacity() * sizeof(HalfStepRecord);
    for (const HalfStepRecord &record : history)
        bytes += record.stages.capacity() * sizeof(int);
    return bytes;
}

// Keeps the optimiser from dropping work whose result is not used.
volatile std::size_t g_sink = 0;

} // namespace

int main(int argc, char *argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    std::mt19937 random(12);
    std::string info;
    for (int i = 0; i < kInfoSymbols; ++i)
        info += random() % 2 ? '1' : '0';

    EncoderEngine encoder;
    DecoderEngine decoder;
    const auto runBoth = [&] {
        encoder.reset(info, kGenerator);
        while (encoder.phase() != EncoderEngine::Phase::Finished) {
            encoder.step();
            encoder.pushRemainder();
        }
        std::string received = encoder.lineText();
        received[3] = received[3] == '1' ? '0' : '1';
        decoder.reset(received, kGenerator);
        while (decoder.phase() != DecoderEngine::Phase::Finished)
            decoder.step();
    };
    const int presses = 2 * kInfoSymbols + 19 + 2 * 63;

    const double run = medianMicroseconds(repetitions, runBoth);
    const double tables = medianMicroseconds(repetitions, [&] {
        g_sink = g_sink + clockTable(encoder.history()).size() + clockTable(decoder.history()).size();
    });
    const double divisions = medianMicroseconds(repetitions, [&] {
        g_sink = g_sink + encoderDivision(info, kGenerator).steps.size()
                + decoderDivision(decoder.receivedWord(), kGenerator).steps.size();
    });
    LabRecord record;
    record.m = 6;
    record.t = 3;
    record.n = 63;
    record.k = kInfoSymbols;
    record.dmin = 8;
    record.extraRoot = true;
    record.g = kGenerator;
    record.info = info;
    record.sent = encoder.lineText();
    record.received = decoder.receivedWord();
    record.flippedPositions = flippedPositions(record.sent, record.received);
    record.verdict = Verdict::AllDetected;
    record.encoderClocks = clockTable(encoder.history());
    record.decoderClocks = clockTable(decoder.history());
    // In the words the program writes, as it does without a translation.
    const LabWording words = recordWording();
    std::size_t csvBytes = 0;
    const double csv = medianMicroseconds(repetitions, [&] {
        const std::string text = labRecordCsv(record, words);
        csvBytes = text.size();
        g_sink = g_sink + text.size();
    });

    std::printf("The lab record of m = 6, t = 3 with the extra root (nk = 19, n = 63), median of "
                "%d:\n",
                repetitions);
    const std::string runName =
            "both engines, a whole run of " + std::to_string(presses) + " presses, with history";
    const std::string csvName = "the CSV text (" + std::to_string(csvBytes) + " bytes)";
    std::printf("  %-58s %8.2f us (%.3f us a press)\n", runName.c_str(), run, run / presses);
    std::printf("  %-58s %8.2f us\n", "the two clock tables from the history", tables);
    std::printf("  %-58s %8.2f us\n", "the two long divisions", divisions);
    std::printf("  %-58s %8.2f us\n", csvName.c_str(), csv);
    std::printf("  the history in memory: encoder %zu bytes, decoder %zu bytes\n",
                historyBytes(encoder.history()), historyBytes(decoder.history()));
    return 0;
}
