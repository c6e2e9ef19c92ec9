// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code of any generator, on one core (thread time):
// - the weight distribution of the (23, 12) Golay code, beside summing each of
//   its 2^12 code words afresh; and of long shortened CRCs from their duals;
// - the distance-by-length table for message lengths 1 .. 4,096 of CRCs of
//   degree 16 (and of CRC-32);
// - the coset-leader table of a code with 20 check symbols, and one
//   correction by it;
// - the bursts a code detects and corrects, at n = 63 and for 4,096 message
//   symbols, beside trying the bursts one by one.
//
//   bench_any_code

#include <algorithm>
#include <bit>
#include <cstdio>
#include <random>
#include <unordered_map>
#include <vector>

#include <time.h>

#include "bench/bench_timing.h"
#include "model/any_code.h"
#include "model/bursts.h"
#include "model/coset_decoder.h"

namespace {

using AnyCode::Polynomial;

std::uint64_t g_sink = 0;

// Each repetition is timed on its own; the median of them, in milliseconds.
template<typename Work>
double medianMs(int repetitions, Work work)
{
    std::vector<double> times;
    for (int r = 0; r < repetitions; ++r) {
        const double start = threadSeconds();
        work();
        times.push_back((threadSeconds() - start) * 1e3);
    }
    return median(times);
}

constexpr Polynomial kGolay = 0b110001110101;

void weights()
{
    std::printf("Weight distributions (median)\n");
    const double golay =
            medianMs(1001, [] { g_sink += AnyCode::weights(kGolay, 23)->counts[7].low64(); });
    const double afresh = medianMs(101, [] {
        std::vector<std::uint64_t> counts(24, 0);
        for (std::uint64_t u = 0; u < 4096; ++u) {
            std::uint64_t word = 0;
            for (int i = 0; i < 12; ++i)
                if ((u >> i) & 1)
                    word ^= kGolay << i;
            ++counts[static_cast<std::size_t>(std::popcount(word))];
        }
        g_sink += counts[7];
    });
    std::printf("  (23, 12) Golay code, the dual's 2^11 words + MacWilliams %9.4f ms (every code "
                "word afresh: "
                "%.4f ms)\n",
                golay, afresh);
    for (int n : { 255, 1024, 4104 }) {
        const double ms = medianMs(n > 1000 ? 3 : 11,
                                   [n] { g_sink += AnyCode::weights(0x107, n)->counts[4].low64(); });
        std::printf("  CRC-8/ITU-T at n = %4d (2^8 dual words, counts beyond 128 bits) %9.3f ms\n",
                    n, ms);
    }
    const double d24 =
            medianMs(1, [] { g_sink += AnyCode::weights(0x1864CFB, 4120)->counts[4].low64(); });
    std::printf("  CRC-24/OPENPGP at n = 4120 (2^24 dual weights by the transform) %9.3f ms\n", d24);
    const double k24 =
            medianMs(3, [] { g_sink += AnyCode::weights(0x104C11DB7, 56)->counts[4].low64(); });
    std::printf("  CRC-32 at n = 56 (2^24 code words)                          %9.3f ms\n", k24);
}

void distances()
{
    struct Named
    {
        const char *name;
        Polynomial g;
    };
    const Named crcs[] = {
        { "CRC-16/ITU-T", 0x11021 },   { "CRC-16/IBM", 0x18005 },      { "CRC-16/DNP", 0x13D65 },
        { "CRC-16 0x1755B", 0x1755B }, { "CRC-16/CDMA2000", 0x1C867 }, { "CRC-32", 0x104C11DB7 },
    };
    std::printf("\nDistance by message length 1 .. 4,096 (median)\n");
    for (const Named &crc : crcs) {
        AnyCode::DistanceByLength table;
        const double ms = medianMs(11, [&] { table = *AnyCode::distanceByLength(crc.g); });
        std::printf("  %-16s %9.3f ms   distance >= 3, 4, 5, 6 up to %d, %d, %d, %d bits\n", crc.name,
                    ms, table.longest[0], table.longest[1], table.longest[2], table.longest[3]);
    }
    // The slowest of many generators of degree 16 with g(0) = 1.
    std::mt19937_64 random(16);
    double slowest = 0;
    Polynomial slowestG = 0;
    for (int i = 0; i < 500; ++i) {
        const Polynomial g = 0x10001 | (random() & 0xFFFE);
        const double start = threadSeconds();
        g_sink += static_cast<std::uint64_t>(AnyCode::distanceByLength(g)->longest[3]);
        const double ms = (threadSeconds() - start) * 1e3;
        if (ms > slowest) {
            slowest = ms;
            slowestG = g;
        }
    }
    std::printf("  slowest of 500 random generators of degree 16: %.3f ms (0x%llX)\n", slowest,
                static_cast<unsigned long long>(slowestG));
}

void correction()
{
    // x^20 + x^3 + 1: 20 check symbols at n = 63.
    const Polynomial g = (Polynomial{ 1 } << 20) | 0b1001;
    std::printf("\nCoset-leader correction, n = 63, n - k = 20\n");
    std::optional<CosetDecoder> decoder;
    const double build = medianMs(5, [&] { decoder = CosetDecoder::create(g, 63); });
    std::printf("  building the table of 2^20 leaders (median of 5)     %9.1f ms\n", build);
    std::mt19937_64 random(63);
    std::vector<CosetDecoder::Word> words(1 << 16);
    for (CosetDecoder::Word &w : words)
        w = random() >> 1;
    const int rounds = 64;
    const double start = threadSeconds();
    for (int r = 0; r < rounds; ++r)
        for (CosetDecoder::Word w : words)
            g_sink += decoder->correct(w).corrected;
    const double ns = (threadSeconds() - start) * 1e9 / (rounds * static_cast<double>(words.size()));
    std::printf("  one correction (syndrome, leader, corrected word)     %9.1f ns\n", ns);
}

// x^0 .. x^(n-1) mod g, one at a time.
std::vector<Polynomial> powers(Polynomial g, int n)
{
    const int d = std::bit_width(g) - 1;
    std::vector<Polynomial> power(static_cast<std::size_t>(n));
    Polynomial value = 1;
    for (Polynomial &p : power) {
        p = value;
        value <<= 1;
        if ((value >> d) & 1)
            value ^= g;
    }
    return power;
}

// The simplest correct way to the ability: every burst of length <= b at every
// start put in a table by syndrome, b growing until two share one (or one has
// 0). Within the word only; end-around too for a cyclic code.
int abilityByTable(Polynomial g, int n, bool endAround)
{
    const std::vector<Polynomial> power = powers(g, n);
    std::unordered_map<Polynomial, std::pair<int, std::uint32_t>> seen;
    for (int b = 1;; ++b) {
        const int starts = endAround ? n : n - b + 1;
        for (int start = 0; start < starts; ++start)
            for (std::uint32_t free = 0; free < (b <= 2 ? 1U : 1U << (b - 2)); ++free) {
                const std::uint32_t pattern = b == 1 ? 1 : 1 | (free << 1) | (1U << (b - 1));
                Polynomial sum = 0;
                for (std::uint32_t bits = pattern; bits != 0; bits &= bits - 1)
                    sum ^= power[static_cast<std::size_t>((start + std::countr_zero(bits)) % n)];
                if (sum == 0 || !seen.emplace(sum, std::make_pair(start, pattern)).second)
                    return b - 1;
            }
    }
}

// Every burst of length <= maxLength at every start, tried; the undetected ones.
std::uint64_t undetectedByTrying(Polynomial g, int n, int maxLength)
{
    const std::vector<Polynomial> power = powers(g, n);
    std::uint64_t undetected = 0;
    for (int b = 2; b <= maxLength; ++b)
        for (int start = 0; start + b <= n; ++start) {
            Polynomial sum = power[static_cast<std::size_t>(start)]
                    ^ power[static_cast<std::size_t>(start + b - 1)];
            for (std::uint64_t i = 1; i <= (std::uint64_t{ 1 } << (b - 2)); ++i) {
                undetected += sum == 0 ? 1 : 0;
                sum ^= power[static_cast<std::size_t>(start + 1 + std::countr_zero(i))];
            }
        }
    return undetected;
}

void bursts()
{
    struct Case
    {
        const char *name;
        Polynomial g;
        int n;
    };
    const Case cases[] = {
        { "BCH (63, 45), m = 6, t = 3", 0b1111000001011001111, 63 },
        { "CRC-16/ITU-T, n = 4,112", 0x11021, 4112 },
        { "CRC-32, n = 4,128", 0x104C11DB7, 4128 },
    };
    std::printf("\nBursts: every length's counts, and the burst-correcting ability (median)\n");
    for (const Case &c : cases) {
        const double counts =
                medianMs(11, [&] { g_sink += Bursts::detection(c.g, c.n)->rows.size(); });
        Bursts::Correction found;
        const double ability = medianMs(11, [&] { found = *Bursts::correction(c.g, c.n); });
        std::printf("  %-28s counts %7.3f ms, ability %d (Reiger %d) %7.3f ms, together %7.3f ms\n",
                    c.name, counts, found.ability, found.reigerBound, ability, counts + ability);
        if (c.g == 0x104C11DB7)
            continue; // bursts of 12 at 4,128 starts: 8 million in the table
        int byTable = 0;
        const double table = medianMs(1, [&] { byTable = abilityByTable(c.g, c.n, found.endAround); });
        std::printf("  %-28s every burst by syndrome: ability %d %9.1f ms\n", "", byTable, table);
    }
    const Case &bch = cases[0];
    const int upTo = 22;
    std::uint64_t tried = 0;
    const double trying = medianMs(1, [&] { tried = undetectedByTrying(bch.g, bch.n, upTo); });
    std::uint64_t counted = 0;
    const std::optional<Bursts::Detection> detection = Bursts::detection(bch.g, bch.n);
    for (const Bursts::Row &row : detection->rows)
        if (row.length <= upTo)
            counted += row.undetected.low64();
    std::printf("  %-28s every burst of length <= %d tried: %llu undetected (counted: %llu) %9.1f "
                "ms\n",
                bch.name, upTo, static_cast<unsigned long long>(tried),
                static_cast<unsigned long long>(counted), trying);
}

} // namespace

int main()
{
    weights();
    distances();
    correction();
    bursts();
    return g_sink == 42 ? 1 : 0;
}
