// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The correcting circuit: building the error-pattern detector of the n = 63,
// t = 3 code (its 1,954 patterns, their syndromes and the table the detector
// looks them up in), and the check of the tests that runs every received word
// of every catalogue code with n <= 15 through the stepped engine and the
// bounded-distance search of the tests, side by side with each half alone;
// and a press of the error-trapping decoder, which shares the engine.
//
//   bench_meggitt [repeats]      (default 101)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "circuits/meggitt_engine.h"
#include "circuits/trapping_engine.h"
#include "tests/oracle/bounded_distance.h"

namespace {

struct Code
{
    const char *name;
    const char *g;
    int n;
    int t;
};

// The catalogue's codes of n <= 15, plain and with the extra root.
constexpr Code kShortCodes[] = {
    { "m2 t1", "111", 3, 1 },
    { "m3 t1", "1011", 7, 1 },
    { "m4 t1", "10011", 15, 1 },
    { "m4 t2", "111010001", 15, 2 },
    { "m4 t3", "10100110111", 15, 3 },
    { "m3 t1 +1", "11101", 7, 1 },
    { "m4 t1 +1", "110101", 15, 1 },
    { "m4 t2 +1", "1001110011", 15, 2 },
    { "m4 t3 +1", "111101011001", 15, 3 },
};

std::string textOf(unsigned long word, int n)
{
    std::string s(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i)
        if ((word >> (n - 1 - i)) & 1)
            s[static_cast<std::size_t>(i)] = '1';
    return s;
}

// What the check does for one word: the circuit's whole run, half a clock a
// press, and the search's word; a disagreement counts.
struct Parts
{
    bool engine = true;
    bool oracle = true;
};

struct Count
{
    long disagreements = 0;
    long decoded = 0; // words the search put right, so that its work is kept
};

Count checkEveryWord(Parts parts)
{
    Count count;
    for (const Code &code : kShortCodes) {
        const MeggittCircuit::Creation creation = MeggittCircuit::create(code.g, code.n, code.t);
        const gf2::BoundedDistanceDecoder oracle(code.g, code.n, code.t);
        MeggittEngine engine;
        for (unsigned long r = 0; r < (1UL << code.n); ++r) {
            const std::string received = textOf(r, code.n);
            std::string output = received;
            bool zero = true;
            if (parts.engine) {
                engine.reset(creation.circuit, received);
                engine.runToEnd();
                output = engine.outputWord();
                zero = engine.stages() == 0;
            }
            if (parts.oracle) {
                const std::optional<std::string> decoded = oracle.decode(received);
                count.decoded += decoded ? 1 : 0;
                if (parts.engine && (decoded ? *decoded != output || !zero : zero))
                    ++count.disagreements;
            }
        }
    }
    return count;
}

double medianSeconds(int repeats, const auto &work)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const double start = threadSeconds();
        work();
        times.push_back(threadSeconds() - start);
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;

    std::printf("The Meggitt decoder's detector, median of %d builds (target: under 1 ms)\n", repeats);
    for (const Code &code : { Code{ "m6 t3", "1111000001011001111", 63, 3 },
                              Code{ "m6 t3 +1", "10001000011101010001", 63, 3 },
                              Code{ "Golay shortened to 18", "110001110101", 18, 3 } }) {
        std::size_t patterns = 0;
        const double seconds = medianSeconds(repeats, [&] {
            const MeggittCircuit::Creation creation = MeggittCircuit::create(code.g, code.n, code.t);
            patterns = creation.circuit->patterns().size();
        });
        std::printf("  %-24s %5zu patterns %10.3f ms\n", code.name, patterns, seconds * 1e3);
    }

    // The whole check is long enough to time a few times only.
    const int checks = std::max(1, repeats / 20);
    Count count;
    const double whole = medianSeconds(checks, [&] { count = checkEveryWord({ true, true }); });
    const double engine = medianSeconds(checks, [&] { checkEveryWord({ true, false }); });
    const double oracle = medianSeconds(checks, [&] {
        count.decoded += checkEveryWord({ false, true }).decoded;
    });
    long words = 0;
    long presses = 0;
    for (const Code &code : kShortCodes) {
        words += 1L << code.n;
        presses += (1L << code.n) * 4 * code.n;
    }
    const long disagreements = count.disagreements;
    std::printf("\nEvery received word of the %zu catalogue codes with n <= 15 (%ld words), "
                "median of %d (target: under 1 s)\n",
                std::size(kShortCodes), words, checks);
    std::printf("  %-44s %10.1f ms  (%ld disagreements)\n", "the check: stepped engine and search",
                whole * 1e3, disagreements);
    std::printf("  %-44s %10.1f ms  (%.2f µs a word, %.1f ns a press)\n",
                "the stepped engine alone, 4n presses a word", engine * 1e3, engine / words * 1e6,
                engine / presses * 1e9);
    std::printf("  %-44s %10.1f ms  (%ld words put right)\n", "the bounded-distance search alone",
                oracle * 1e3, count.decoded);

    // The error trap shares the Meggitt engine's run; a press is one
    // half-step with its test on the register. Its window is still to come:
    // this is the engine's part of the press.
    std::printf("\nThe error-trapping decoder's press, median of %d runs of 4n presses "
                "(target: with its repaint under 2 ms)\n",
                repeats);
    struct Trap
    {
        const char *name;
        TrappingCircuit::Creation creation;
    };
    const Trap traps[] = {
        { "m6 t3, weight up to 3", TrappingCircuit::forErrors("1111000001011001111", 63, 3) },
        { "Fire (35, 27), bursts up to 3", TrappingCircuit::forBursts("101101011", 35, 3) },
    };
    for (const Trap &trap : traps) {
        const int n = trap.creation.circuit->n();
        TrappingEngine engine;
        unsigned long seed = 1;
        const double run = medianSeconds(repeats, [&] {
            seed = seed * 6364136223846793005UL + 1442695040888963407UL;
            engine.reset(trap.creation.circuit, textOf(seed >> (64 - n), n));
            engine.runToEnd();
        });
        std::printf("  %-32s n = %2d %10.3f µs a press\n", trap.name, n, run / (4 * n) * 1e6);
    }
    return disagreements == 0 ? 0 : 1;
}
