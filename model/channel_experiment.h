// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/bit_string.h"

// Sends random information words of a cyclic code through a binary symmetric
// channel and counts the errors the decoder's remainder does not see.
namespace ChannelExperiment {

constexpr std::uint64_t kDefaultWords = 1'000'000;

// Words are sent in blocks of this many, each block with its own random
// stream drawn from the seed and the block's number, so that the counts
// depend on the seed alone and not on how many threads share the blocks.
constexpr std::uint64_t kBlockWords = 1 << 16;

struct Settings
{
    int n = 0; // code length, 1..63
    BitString g; // generator, highest power first; must divide x^n - 1
    std::uint64_t words = kDefaultWords;
    double p = 0; // probability that the channel flips a symbol, 0..0.5
    std::uint64_t seed = 0;
    // Threads to share the blocks; 0: one per core once there are enough
    // blocks to share, one otherwise.
    int threads = 0;
};

struct Result
{
    std::uint64_t words = 0; // sent: fewer than asked when cancelled
    std::uint64_t corrupted = 0; // received with a nonzero error pattern
    std::uint64_t undetected = 0; // of those, left with a zero remainder
    bool cancelled = false;

    double rate() const { return words == 0 ? 0 : static_cast<double>(undetected) / words; }
};

struct Interval
{
    double low = 0;
    double high = 0;
};

// z of the two-sided 95 % interval of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

// The Wilson score interval of a proportion: `successes` of `trials` (at least
// one), at the confidence of z. Unlike the plain normal interval it stays
// inside 0..1 and does not shrink to a point when no success was seen, which
// is the usual outcome for a code with small P_ud.
Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials, double z = kZ95);

// Why the settings cannot run; no value when they can.
std::optional<std::string> settingsError(const Settings &settings);

// Called with the number of words sent so far, on the thread that called run,
// after each block that thread finished.
using Progress = std::function<void(std::uint64_t wordsSent)>;

// Runs the experiment. Other threads are started and joined inside, the
// calling thread working with them. `cancel`, when given and set, stops the
// run within a block per thread; the result then counts the finished blocks
// and says it was cancelled. Settings with an error run nothing and return
// an empty result.
Result run(const Settings &settings, const std::atomic<bool> *cancel = nullptr,
           const Progress &progress = {});

} // namespace ChannelExperiment
