// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/channel_experiment.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "model/cyclic_word.h"

using CyclicWord::Word;

namespace ChannelExperiment {
namespace {

std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

// xoshiro256**: a fast generator whose every bit is usable, which the
// symbol-wise Bernoulli draws below rely on.
class Random
{
public:
    // The stream of block `block` of the run of `seed`: the blocks' starting
    // states are consecutive outputs of one splitmix stream, so no two blocks
    // of a run start alike.
    Random(std::uint64_t seed, std::uint64_t block)
    {
        std::uint64_t mixer = seed;
        mixer = splitMix(mixer) + block * 4 * 0x9E3779B97F4A7C15;
        for (std::uint64_t &word : m_state)
            word = splitMix(mixer);
    }

    std::uint64_t operator()()
    {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

    // Uniform in (0, 1], never 0, so that its logarithm is finite.
    double unitInterval() { return static_cast<double>(((*this)() >> 11) + 1) * 0x1p-53; }

private:
    std::uint64_t m_state[4];
};

// For small p: the symbols of the whole block form one stream, and the gap to
// the next flipped symbol is drawn from its geometric distribution, so a word
// the channel leaves alone costs no random draw at all.
class SparseErrors
{
public:
    SparseErrors(int n, double p) : m_n(n), m_scale(p > 0 ? 1 / std::log1p(-p) : 0) { }

    void start(Random &random) { m_next = gap(random); }

    Word next(Random &random)
    {
        Word error = 0;
        while (m_next < m_n) {
            error |= Word{ 1 } << m_next;
            m_next += 1 + gap(random);
        }
        m_next -= m_n;
        return error;
    }

private:
    // Far enough that no run reaches it, and far from overflow.
    static constexpr std::int64_t kNever = std::int64_t{ 1 } << 62;

    // The symbols the channel leaves alone before its next flip.
    std::int64_t gap(Random &random) const
    {
        if (m_scale == 0)
            return kNever;
        const double symbols = std::floor(std::log(random.unitInterval()) * m_scale);
        return symbols >= static_cast<double>(kNever) ? kNever : static_cast<std::int64_t>(symbols);
    }

    int m_n;
    double m_scale;
    std::int64_t m_next = kNever;
};

// For larger p: all n symbols at once, each compared with p bit by bit, one
// random word deciding that bit for every symbol still undecided. Half the
// undecided symbols are settled by each word, so about log2(n) + 2 words
// make a pattern whatever p is, and its symbols are flipped with probability
// p rounded to 64 binary places.
class DenseErrors
{
public:
    DenseErrors(int n, double p)
        : m_threshold(static_cast<std::uint64_t>(std::ldexp(p, 64))),
          m_symbols(n == 64 ? ~Word{ 0 } : (Word{ 1 } << n) - 1)
    {
    }

    void start(Random &) { }

    Word next(Random &random)
    {
        Word below = 0;
        Word undecided = m_symbols;
        for (int bit = 63; bit >= 0 && undecided != 0; --bit) {
            const Word draw = random();
            if ((m_threshold >> bit) & 1) {
                below |= undecided & ~draw;
                undecided &= draw;
            } else {
                undecided &= ~draw;
            }
        }
        return below;
    }

private:
    std::uint64_t m_threshold;
    Word m_symbols;
};

struct Tally
{
    std::uint64_t words = 0;
    std::uint64_t corrupted = 0;
    std::uint64_t undetected = 0;
};

struct Code
{
    int n;
    int k;
    CyclicWord::CheckTable table;
};

template<typename Errors>
void sendBlock(const Code &code, Errors &errors, Random &random, std::uint64_t words, Tally &tally)
{
    const Word infoMask = (Word{ 1 } << code.k) - 1;
    std::uint64_t corrupted = 0;
    std::uint64_t undetected = 0;
    errors.start(random);
    for (std::uint64_t i = 0; i < words; ++i) {
        const Word sent = code.table.encode(random() & infoMask);
        const Word error = errors.next(random);
        const Word received = sent ^ error;
        const bool hit = error != 0;
        corrupted += hit;
        undetected += hit & (code.table.remainderOf(received) == 0);
    }
    tally.words += words;
    tally.corrupted += corrupted;
    tally.undetected += undetected;
}

// Below about one flipped symbol in two words the geometric gaps are cheaper;
// above it the draws per flip would outnumber the bitwise comparison's.
bool sparse(int n, double p)
{
    return n * p < 0.5;
}

} // namespace

Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials, double z)
{
    if (trials == 0)
        return { 0, 1 };
    const double count = static_cast<double>(trials);
    const double rate = static_cast<double>(successes) / count;
    const double z2 = z * z;
    const double centre = (rate + z2 / (2 * count)) / (1 + z2 / count);
    const double half =
            z / (1 + z2 / count) * std::sqrt(rate * (1 - rate) / count + z2 / (4 * count * count));
    return { std::max(0.0, centre - half), std::min(1.0, centre + half) };
}

std::optional<std::string> settingsError(const Settings &settings)
{
    const std::optional<Word> g = CyclicWord::cyclicGenerator(settings.n, settings.g);
    if (!g)
        return "the generator does not generate a cyclic code of length n (1..63)";
    const int nk = CyclicWord::degree(*g);
    if (nk < 1 || nk >= settings.n)
        return "the code has no information or no check symbols";
    if (settings.words == 0)
        return "no words to send";
    if (!(settings.p >= 0 && settings.p <= 0.5))
        return "the channel's error probability is not in 0..0.5";
    if (settings.threads < 0)
        return "a negative number of threads";
    return std::nullopt;
}

Result run(const Settings &settings, const std::atomic<bool> *cancel, const Progress &progress)
{
    Result result;
    if (settingsError(settings))
        return result;
    const Word g = *CyclicWord::cyclicGenerator(settings.n, settings.g);
    const int k = settings.n - CyclicWord::degree(g);
    const Code code{ settings.n, k, CyclicWord::CheckTable(g, k) };

    const std::uint64_t blocks = (settings.words + kBlockWords - 1) / kBlockWords;
    std::uint64_t threads = settings.threads > 0
            ? static_cast<std::uint64_t>(settings.threads)
            : (blocks >= 4 ? std::max(1U, std::thread::hardware_concurrency()) : 1);
    threads = std::min(threads, blocks);

    std::atomic<std::uint64_t> nextBlock{ 0 };
    std::atomic<std::uint64_t> sent{ 0 };
    const bool useSparse = sparse(settings.n, settings.p);
    auto work = [&](Tally &tally, bool reports) {
        SparseErrors sparseErrors(settings.n, settings.p);
        DenseErrors denseErrors(settings.n, settings.p);
        for (;;) {
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
                return;
            const std::uint64_t block = nextBlock.fetch_add(1, std::memory_order_relaxed);
            if (block >= blocks)
                return;
            const std::uint64_t words = std::min(kBlockWords, settings.words - block * kBlockWords);
            Random random(settings.seed, block);
            if (useSparse)
                sendBlock(code, sparseErrors, random, words, tally);
            else
                sendBlock(code, denseErrors, random, words, tally);
            const std::uint64_t done = sent.fetch_add(words, std::memory_order_relaxed) + words;
            if (reports && progress)
                progress(done);
        }
    };

    std::vector<Tally> tallies(threads);
    std::vector<std::thread> helpers;
    for (std::uint64_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work, std::ref(tallies[i]), false);
        } catch (const std::system_error &) {
            break; // the threads already started, and this one, do the work
        }
    }
    work(tallies[0], true);
    for (std::thread &helper : helpers)
        helper.join();

    for (const Tally &tally : tallies) {
        result.words += tally.words;
        result.corrupted += tally.corrupted;
        result.undetected += tally.undetected;
    }
    result.cancelled = result.words < settings.words;
    return result;
}

} // namespace ChannelExperiment
