// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Correcting one received word of the n = 63, t = 3 code: the program's
// syndromes, Berlekamp–Massey table and Chien search, beside the simplest
// correct method, the bounded-distance search of the tests (every error
// pattern of weight 0 .. t against the remainder of the word), on the same
// words in the same run. Words with t flips are corrected; words with t + 1
// flips are, for the search, its worst case: it tries every pattern.
//
//   bench_correction [batches]      (default 200, of 1,000 words each)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/bch_correction.h"
#include "tests/oracle/bounded_distance.h"

namespace {

constexpr int kM = 6;
constexpr int kT = 3;
constexpr const char *kGenerator = "1111000001011001111";
constexpr int kWordsPerBatch = 1000;

std::vector<std::string> receivedWords(std::mt19937 &random, int flips)
{
    const int n = (1 << kM) - 1;
    const int k = n - static_cast<int>(std::string(kGenerator).size()) + 1;
    std::vector<std::string> words;
    for (int i = 0; i < kWordsPerBatch; ++i) {
        std::string info(k, '0');
        for (char &symbol : info)
            symbol = random() % 2 ? '1' : '0';
        std::string word = gf2::encode(info, kGenerator);
        std::vector<int> positions(n);
        for (int p = 0; p < n; ++p)
            positions[p] = p;
        std::shuffle(positions.begin(), positions.end(), random);
        for (int f = 0; f < flips; ++f)
            word[positions[f]] = word[positions[f]] == '1' ? '0' : '1';
        words.push_back(word);
    }
    return words;
}

// The median over batches of the mean time per word, in microseconds.
double timePerWord(const std::vector<std::string> &words, int batches,
                   const std::function<int(const std::string &)> &decode)
{
    std::vector<double> means;
    long sink = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string &word : words)
            sink += decode(word);
        const std::chrono::duration<double, std::micro> elapsed =
                std::chrono::steady_clock::now() - start;
        means.push_back(elapsed.count() / words.size());
    }
    if (sink == -1)
        std::puts("");
    std::sort(means.begin(), means.end());
    return means[means.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int batches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const BchDecoder decoder = *BchDecoder::create(kM, kT, false);
    const gf2::BoundedDistanceDecoder search(kGenerator, decoder.length(), kT);
    std::mt19937 random(63);

    const auto program = [&decoder](const std::string &word) {
        return static_cast<int>(decoder.correct(word)->outcome);
    };
    const auto simplest = [&search](const std::string &word) { return search.decode(word) ? 1 : 0; };
    // The search is slow on far words: fewer batches keep the run short.
    const int searchBatches = std::max(1, batches / 20);

    std::printf("Correcting one word of the n = 63, t = 3 code, median of batches of %d words "
                "(target: under 20 µs)\n",
                kWordsPerBatch);
    std::printf("  %-22s %26s %26s %8s\n", "flips", "syndromes, BM, Chien",
                "bounded-distance search", "ratio");
    for (int flips : { kT, kT + 1 }) {
        const std::vector<std::string> words = receivedWords(random, flips);
        const double ours = timePerWord(words, batches, program);
        const double theirs = timePerWord(words, searchBatches, simplest);
        std::printf("  %-22d %23.2f µs %23.2f µs %7.0fx\n", flips, ours, theirs, theirs / ours);
    }
    return 0;
}
