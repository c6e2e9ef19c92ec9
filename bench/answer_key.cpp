// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer key for all 999 variants: every key worked out (the variant,
// both divisions, the verdict, the syndromes, the Berlekamp–Massey table and
// the Chien search), then the whole CSV; and, beside it, the model's half of
// checking one prediction of the longest code. Plain C++: the model alone.
//
//   bench_answer_key [runs]      (default 21; medians are printed)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "frame/record_wording.h"
#include "model/answer_key.h"
#include "model/practice_check.h"

namespace {

using Clock = std::chrono::steady_clock;

// The median over runs of one run's time, in milliseconds.
double timeRuns(int runs, const std::function<long()> &work)
{
    std::vector<double> times;
    long sink = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        sink += work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (sink == -1)
        std::puts("");
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    const double keys = timeRuns(runs, [] {
        long count = 0;
        for (int number = Variant::kFirst; number <= Variant::kLast; ++number)
            count += static_cast<long>(answerKeyOf(number)->correction.table.size());
        return count;
    });
    // In the words the program writes, as it does without a translation.
    const LabWording words = recordWording();
    std::size_t csvBytes = 0;
    const double csv = timeRuns(runs, [&csvBytes, &words] {
        csvBytes = answerKeyCsv(Variant::kFirst, Variant::kLast, words).size();
        return static_cast<long>(csvBytes);
    });
    std::printf("The answer key of all %d variants, median of %d runs (target: under 5 s)\n",
                Variant::kLast, runs);
    std::printf("  %-44s %10.1f ms\n", "every key", keys);
    std::printf("  %-44s %10.1f ms (%.0f KB)\n", "the keys and the whole CSV", csv, csvBytes / 1024.0);

    // One prediction of the n = 63, t = 3 code: a register of 18 stages
    // typed, and a Berlekamp–Massey row.
    const RegisterState expected{ std::vector<int>(18, 1), 0 };
    const GaloisField field = *GaloisField::forDegree(6);
    const BerlekampMasseyRow row{ 4, { 1, 2, 4, 8 }, 16, 3 };
    constexpr int kChecks = 100000;
    const double registerCheck = timeRuns(runs, [&expected] {
        long wrong = 0;
        for (int i = 0; i < kChecks; ++i)
            wrong += static_cast<long>(
                    checkRegisterEntry("111111111111111110", "0", expected).wrongParts.size());
        return wrong;
    });
    const double rowCheck = timeRuns(runs, [&row, &field] {
        long wrong = 0;
        for (int i = 0; i < kChecks; ++i)
            wrong += static_cast<long>(
                    checkBerlekampMasseyRow("1 + a x + a^2 x^2 + a^3 x^3", "a^4", "3", row, field)
                            .wrongParts.size());
        return wrong;
    });
    std::printf("Checking one prediction, the model's part (the window adds its repaint)\n");
    std::printf("  %-44s %10.2f µs\n", "a register of 18 stages and the output",
                registerCheck * 1000 / kChecks);
    std::printf("  %-44s %10.2f µs\n", "a Berlekamp–Massey row of GF(64)", rowCheck * 1000 / kChecks);
    return 0;
}
