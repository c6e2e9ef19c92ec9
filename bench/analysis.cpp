// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of the codes, each beside the simplest correct way to the same
// figure, in one run:
// - the weight distributions of all 21 codes together, and of the codes with
//   k <= 21 against summing each of their 2^k code words afresh;
// - the channel experiment on one core, in words per second for every code,
//   against the same words checked by the decoder engine's division (half a
//   clock per step, as the decoder window runs it), and on every core.
//
//   bench_analysis [words per measurement]     (default 2^23)

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "bench/bench_timing.h"
#include "circuits/decoder_engine.h"
#include "model/channel_experiment.h"
#include "model/code_catalogue.h"
#include "model/cyclic_word.h"
#include "model/weight_distribution.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Code
{
    std::string name; // "(63,45) m6 t3"
    int n;
    int k;
    std::string g;
};

// Every code of the catalogue, plain and with the extra root, as the code
// setup window derives them.
std::vector<Code> catalogue()
{
    std::vector<Code> codes;
    for (bool even : { false, true })
        for (int m = 2; m <= 6; ++m)
            for (int t = 1; t <= (m <= 3 ? 1 : 3); ++t) {
                if (even && m == 2)
                    continue;
                CodeState state;
                CodeCatalogue::selectM(state, m);
                CodeCatalogue::selectT(state, t);
                CodeCatalogue::derive(state);
                if (even)
                    CodeCatalogue::toggleExtraRoot(state);
                char name[32];
                std::snprintf(name, sizeof name, "(%d,%d) m%d t%d%s", state.n, state.k, m, t,
                              even ? " +1" : "");
                codes.push_back({ name, state.n, state.k, state.g });
            }
    return codes;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The distributions every code needs, so the compiler cannot drop the work.
std::uint64_t g_sink = 0;

// Every code word u(x) g(x), summed afresh from the rows for each u.
std::vector<std::uint64_t> enumerateAll(const Code &code)
{
    CyclicWord::Word g = 0;
    CyclicWord::fromBits(code.g, g);
    std::vector<std::uint64_t> counts(code.n + 1, 0);
    for (std::uint64_t u = 0; u < (std::uint64_t{ 1 } << code.k); ++u) {
        std::uint64_t word = 0;
        for (int i = 0; i < code.k; ++i)
            if ((u >> i) & 1)
                word ^= g << i;
        ++counts[std::popcount(word)];
    }
    return counts;
}

void distributions(const std::vector<Code> &codes)
{
    std::vector<Code> small;
    for (const Code &code : codes)
        if (code.k <= 21)
            small.push_back(code);
    auto timeAll = [](const std::vector<Code> &set, int repetitions) {
        std::vector<double> times;
        for (int r = 0; r < repetitions; ++r) {
            const double start = threadSeconds();
            for (const Code &code : set)
                g_sink += weightDistribution(code.n, code.g)->counts[1];
            times.push_back((threadSeconds() - start) * 1e3);
        }
        return median(times);
    };
    std::printf("Weight distributions (median of repetitions)\n");
    std::printf("  all 21 codes, the smaller of code and dual + MacWilliams %10.3f ms\n",
                timeAll(codes, 51));
    std::printf("  the %zu codes with k <= 21, the same way                 %10.3f ms\n",
                small.size(), timeAll(small, 51));
    std::vector<double> times;
    for (int r = 0; r < 3; ++r) {
        const double start = threadSeconds();
        for (const Code &code : small)
            g_sink += enumerateAll(code)[1];
        times.push_back((threadSeconds() - start) * 1e3);
    }
    std::printf("  the %zu codes with k <= 21, every code word summed afresh %10.3f ms\n",
                small.size(), median(times));
}

// The best of three runs: on a machine shared with other work a run can only
// be slowed down, never sped up, so the fastest is the closest to the code's
// own speed.
double experimentRate(const Code &code, double p, std::uint64_t words, int threads)
{
    ChannelExperiment::Settings settings;
    settings.n = code.n;
    settings.g = code.g;
    settings.p = p;
    settings.words = words;
    settings.threads = threads;
    double best = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        settings.seed = seed;
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadSeconds();
        const ChannelExperiment::Result result = ChannelExperiment::run(settings);
        // One thread: all the work is the calling thread's.
        const double seconds = threads == 1 ? threadSeconds() - cpuStart : secondsSince(start);
        g_sink += result.undetected;
        best = std::max(best, static_cast<double>(result.words) / seconds);
    }
    return best;
}

// The same experiment with the decoder engine as the check: each word encoded,
// each symbol flipped with probability p, and the received word divided by
// g(x) half a clock per step.
double engineRate(const Code &code, double p, std::uint64_t words)
{
    CyclicWord::Word g = 0;
    CyclicWord::fromBits(code.g, g);
    const CyclicWord::CheckTable table(g, code.k);
    std::mt19937_64 random(1);
    std::bernoulli_distribution flip(p);
    DecoderEngine engine;
    std::uint64_t undetected = 0;
    const double start = threadSeconds();
    for (std::uint64_t i = 0; i < words; ++i) {
        const std::string sent = CyclicWord::toBits(
                table.encode(random() & ((std::uint64_t{ 1 } << code.k) - 1)), code.n);
        std::string received = sent;
        for (char &symbol : received)
            if (flip(random))
                symbol = symbol == '1' ? '0' : '1';
        engine.reset(sent, code.g);
        engine.setReceivedWord(received);
        while (!engine.step().finished) { }
        undetected += received != sent && !engine.errorDetected();
    }
    const double seconds = threadSeconds() - start;
    g_sink += undetected;
    return static_cast<double>(words) / seconds;
}

void experiments(const std::vector<Code> &codes, std::uint64_t words)
{
    // Geometric gaps at the first two, the drawn patterns at the third.
    const double ps[] = { 1e-3, 0.05, 0.3 };
    const double engineP = 0.05;
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    std::printf("\nChannel experiment, million words per second, the best of three runs of %llu\n"
                "words (the engine: one of %llu): one core (thread time) at three p, the same\n"
                "words checked by the decoder engine at p = %g and the ratio, and all %u cores\n"
                "(wall time) at p = %g\n",
                static_cast<unsigned long long>(words),
                static_cast<unsigned long long>(words / 256), engineP, cores, engineP);
    std::printf("  %-18s %9s %9s %9s %9s %8s %9s\n", "code", "p=1e-3", "p=0.05", "p=0.3", "engine",
                "ratio", "cores");
    double slowest = 1e300;
    double lowestRatio = 1e300;
    for (const Code &code : codes) {
        double rates[3];
        for (int i = 0; i < 3; ++i) {
            rates[i] = experimentRate(code, ps[i], words, 1);
            slowest = std::min(slowest, rates[i]);
        }
        const double engine = engineRate(code, engineP, words / 256);
        const double all = experimentRate(code, engineP, words * cores, 0);
        lowestRatio = std::min(lowestRatio, rates[1] / engine);
        std::printf("  %-18s %9.1f %9.1f %9.1f %9.3f %7.0fx %9.1f\n", code.name.c_str(), rates[0] / 1e6,
                    rates[1] / 1e6, rates[2] / 1e6, engine / 1e6, rates[1] / engine, all / 1e6);
    }
    std::printf("  slowest code on one core %.1f million words per second; lowest ratio %.0fx\n",
                slowest / 1e6, lowestRatio);
}

} // namespace

int main(int argc, char **argv)
{
    const std::uint64_t words = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1ULL << 23;
    const std::vector<Code> codes = catalogue();
    distributions(codes);
    experiments(codes, std::max<std::uint64_t>(words, 256));
    return g_sink == 42 ? 1 : 0;
}
