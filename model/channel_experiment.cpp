// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/channel_experiment.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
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

// wyrand: one multiplication per 64 random bits, all of them usable (the
// pattern draws below use every bit of a word). The runs need at most about
// 10^10 words of it, far below where it shows any pattern.
class Random
{
public:
    // The stream of block `block` of the run of `seed`: the blocks' starting
    // states are outputs of a splitmix stream, so no two blocks of a run
    // start alike.
    Random(std::uint64_t seed, std::uint64_t block)
    {
        std::uint64_t mixer = seed;
        mixer = splitMix(mixer) + block * 0x9E3779B97F4A7C15;
        m_state = splitMix(mixer);
    }

    std::uint64_t operator()()
    {
        m_state += 0xA0761D6478BD642F;
        const Wide product = static_cast<Wide>(m_state) * (m_state ^ 0xE7037ED1A0B428DB);
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }

private:
    __extension__ typedef unsigned __int128 Wide;

    std::uint64_t m_state;
};

// The channel's flips for a chunk of words: one stream of bits, the symbols
// of word j at bits j n .. j n + n - 1, so that neither way of drawing them
// spends anything on the boundaries between words.
constexpr std::uint64_t kChunkWords = 1024;
using ErrorStream = std::array<Word, kChunkWords * CyclicWord::kMaxLength / 64 + 2>;

// The n symbols of word j of the stream.
inline Word errorOf(const ErrorStream &stream, std::uint64_t j, int n, Word symbols)
{
    const std::uint64_t first = j * static_cast<std::uint64_t>(n);
    const std::uint64_t index = first / 64;
    const unsigned offset = first % 64;
    // The high part is shifted in two steps, as a shift by 64 is undefined.
    const Word word = (stream[index] >> offset) | ((stream[index + 1] << 1) << (63 - offset));
    return word & symbols;
}

// For small p: the gap to the next flipped symbol is drawn from its geometric
// distribution, floor(ln U / ln(1 - p)), so symbols the channel leaves alone
// cost no random draw at all; the gap runs on from chunk to chunk. The
// logarithm is mostly looked up: the top bits of the random word that makes
// U select a cell of the unit interval, and a cell over which the gap does
// not change holds that gap. The few cells where it changes (and p = 0)
// compute it: the table changes the speed, not the distribution.
class GeometricErrors
{
public:
    explicit GeometricErrors(double p) : m_scale(p > 0 ? 1 / std::log1p(-p) : 0)
    {
        for (std::uint64_t cell = 0; cell < kCells; ++cell) {
            const std::uint64_t first = cell << (64 - kCellBits);
            const std::uint64_t last = first | (~std::uint64_t{ 0 } >> kCellBits);
            const std::int64_t gap = computed(first);
            m_cells[cell] = gap == computed(last) && gap <= std::numeric_limits<std::int32_t>::max()
                    ? static_cast<std::int32_t>(gap)
                    : kComputed;
        }
    }

    void start(Random &random) { m_next = gap(random()); }

    void fill(ErrorStream &stream, std::uint64_t symbols, Random &random)
    {
        stream.fill(0);
        std::int64_t next = m_next;
        const auto end = static_cast<std::int64_t>(symbols);
        while (next < end) {
            stream[static_cast<std::uint64_t>(next) / 64] |= Word{ 1 } << (next % 64);
            next += 1 + gap(random());
        }
        m_next = next - end;
    }

private:
    static constexpr int kCellBits = 12;
    static constexpr std::uint64_t kCells = std::uint64_t{ 1 } << kCellBits;
    static constexpr std::int32_t kComputed = -1;
    // Far enough that no run reaches it, and far from overflow.
    static constexpr std::int64_t kNever = std::int64_t{ 1 } << 62;

    // The symbols the channel leaves alone before its next flip.
    std::int64_t gap(std::uint64_t draw) const
    {
        const std::int32_t looked = m_cells[draw >> (64 - kCellBits)];
        return looked != kComputed ? looked : computed(draw);
    }

    std::int64_t computed(std::uint64_t draw) const
    {
        if (m_scale == 0)
            return kNever;
        // U in (0, 1], never 0, so that its logarithm is finite.
        const double unit = static_cast<double>((draw >> 11) + 1) * 0x1p-53;
        const double symbols = std::floor(std::log(unit) * m_scale);
        return symbols >= static_cast<double>(kNever) ? kNever : static_cast<std::int64_t>(symbols);
    }

    double m_scale;
    std::int64_t m_next = kNever;
    std::array<std::int32_t, kCells> m_cells{};
};

// For larger p: twelve symbols at a time, their pattern drawn by Walker's
// alias method from one random word. The top twelve bits of the word pick a
// pattern; the other 52 keep it or turn it into the pattern's alias, so each
// of the 4096 patterns comes with its probability p^w (1 - p)^(12 - w) to
// within 2^-52, whatever p is. Sixteen patterns fill three words of the
// stream.
class PatternErrors
{
public:
    explicit PatternErrors(double p)
    {
        // Vose's construction: each cell holds its own pattern with the
        // probability `keep` and its alias otherwise; the cells' shares of the
        // 4096 equal parts add up to the patterns' probabilities.
        std::array<long double, kPatterns> share{};
        const long double q = 1.0L - p;
        for (std::size_t pattern = 0; pattern < kPatterns; ++pattern) {
            const int w = std::popcount(pattern);
            share[pattern] = std::pow(static_cast<long double>(p), w)
                    * std::pow(q, kPatternSymbols - w) * kPatterns;
        }
        std::vector<std::size_t> small;
        std::vector<std::size_t> large;
        for (std::size_t pattern = 0; pattern < kPatterns; ++pattern)
            (share[pattern] < 1 ? small : large).push_back(pattern);
        std::array<std::size_t, kPatterns> alias{};
        std::array<long double, kPatterns> keep{};
        for (std::size_t pattern = 0; pattern < kPatterns; ++pattern) {
            alias[pattern] = pattern;
            keep[pattern] = 1;
        }
        while (!small.empty() && !large.empty()) {
            const std::size_t light = small.back();
            small.pop_back();
            const std::size_t heavy = large.back();
            keep[light] = share[light];
            alias[light] = heavy;
            share[heavy] -= 1 - share[light];
            if (share[heavy] < 1) {
                large.pop_back();
                small.push_back(heavy);
            }
        }
        // What is left holds its own pattern whole (rounding left it a hair
        // from 1).
        const long double scale = static_cast<long double>(kKeepLimit);
        for (std::size_t pattern = 0; pattern < kPatterns; ++pattern) {
            const auto limit = static_cast<std::uint64_t>(
                    std::min(scale - 1, std::max(0.0L, std::round(keep[pattern] * scale))));
            const std::uint64_t other = keep[pattern] >= 1 ? pattern : alias[pattern];
            m_cells[pattern] = (limit << kPatternSymbols) | other;
        }
    }

    void start(Random &) { }

    void fill(ErrorStream &stream, std::uint64_t symbols, Random &random) const
    {
        const std::uint64_t groups = (symbols + 191) / 192;
        for (std::uint64_t group = 0; group < groups; ++group) {
            Word p[16];
            for (Word &pattern : p)
                pattern = next(random());
            stream[3 * group] = p[0] | p[1] << 12 | p[2] << 24 | p[3] << 36 | p[4] << 48 | p[5] << 60;
            stream[3 * group + 1] =
                    p[5] >> 4 | p[6] << 8 | p[7] << 20 | p[8] << 32 | p[9] << 44 | p[10] << 56;
            stream[3 * group + 2] =
                    p[10] >> 8 | p[11] << 4 | p[12] << 16 | p[13] << 28 | p[14] << 40 | p[15] << 52;
        }
        stream[3 * groups] = 0;
    }

private:
    static constexpr int kPatternSymbols = 12;
    static constexpr std::size_t kPatterns = std::size_t{ 1 } << kPatternSymbols;
    static constexpr std::uint64_t kKeepLimit = std::uint64_t{ 1 } << (64 - kPatternSymbols);

    Word next(std::uint64_t draw) const
    {
        const std::uint64_t cell = m_cells[draw >> (64 - kPatternSymbols)];
        const std::uint64_t below = draw & (kKeepLimit - 1);
        const Word own = draw >> (64 - kPatternSymbols);
        const Word other = cell & (kPatterns - 1);
        // Chosen by a mask, not a branch: the choice is a coin toss.
        const Word toOther = Word{ 0 } - static_cast<Word>(below >= (cell >> kPatternSymbols));
        return own ^ ((own ^ other) & toOther);
    }

    std::array<std::uint64_t, kPatterns> m_cells{};
};

// Above this p the patterns' one random word per twelve symbols costs less
// than the geometric gaps' one per flip.
constexpr double kPatternsFrom = 0.06;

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

// Sends `words` words, a chunk at a time: the chunk's flips first, then each
// word drawn, encoded, flipped and checked, without a branch that depends on
// the data.
template<int Bytes, typename Errors>
void sendBlock(const Code &code, Errors &errors, ErrorStream &stream, Random &random,
               std::uint64_t words, Tally &tally)
{
    const Word infoMask = (Word{ 1 } << code.k) - 1;
    const Word symbols = (Word{ 1 } << code.n) - 1;
    std::uint64_t corrupted = 0;
    std::uint64_t undetected = 0;
    errors.start(random);
    for (std::uint64_t done = 0; done < words; done += kChunkWords) {
        const std::uint64_t chunk = std::min(kChunkWords, words - done);
        errors.fill(stream, chunk * static_cast<std::uint64_t>(code.n), random);
        for (std::uint64_t j = 0; j < chunk; ++j) {
            const Word sent = code.table.encode<Bytes>(random() & infoMask);
            const Word error = errorOf(stream, j, code.n, symbols);
            const Word received = sent ^ error;
            const bool hit = error != 0;
            corrupted += hit;
            undetected += hit & (code.table.remainderOf<Bytes>(received) == 0);
        }
    }
    tally.words += words;
    tally.corrupted += corrupted;
    tally.undetected += undetected;
}

// The block's loop for the code's number of information bytes (1..8).
template<typename Errors>
void sendBlock(const Code &code, Errors &errors, ErrorStream &stream, Random &random,
               std::uint64_t words, Tally &tally)
{
    switch (code.table.bytes()) {
    case 1:
        return sendBlock<1>(code, errors, stream, random, words, tally);
    case 2:
        return sendBlock<2>(code, errors, stream, random, words, tally);
    case 3:
        return sendBlock<3>(code, errors, stream, random, words, tally);
    case 4:
        return sendBlock<4>(code, errors, stream, random, words, tally);
    case 5:
        return sendBlock<5>(code, errors, stream, random, words, tally);
    case 6:
        return sendBlock<6>(code, errors, stream, random, words, tally);
    case 7:
        return sendBlock<7>(code, errors, stream, random, words, tally);
    default:
        return sendBlock<8>(code, errors, stream, random, words, tally);
    }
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
    // At the ends the bounds are 0 and 1 exactly; the formula would leave
    // rounding residue there.
    return { successes == 0 ? 0.0 : std::max(0.0, centre - half),
             successes == trials ? 1.0 : std::min(1.0, centre + half) };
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
    const bool patterns = settings.p >= kPatternsFrom;
    auto sendBlocks = [&](auto &errors, Tally &tally, bool reports) {
        ErrorStream stream;
        for (;;) {
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
                return;
            const std::uint64_t block = nextBlock.fetch_add(1, std::memory_order_relaxed);
            if (block >= blocks)
                return;
            const std::uint64_t words = std::min(kBlockWords, settings.words - block * kBlockWords);
            Random random(settings.seed, block);
            sendBlock(code, errors, stream, random, words, tally);
            const std::uint64_t done = sent.fetch_add(words, std::memory_order_relaxed) + words;
            if (reports && progress)
                progress(done);
        }
    };
    // Each thread builds its own tables: they are small, and no thread waits
    // for another's.
    auto work = [&](Tally &tally, bool reports) {
        if (patterns) {
            PatternErrors errors(settings.p);
            sendBlocks(errors, tally, reports);
        } else {
            GeometricErrors errors(settings.p);
            sendBlocks(errors, tally, reports);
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
