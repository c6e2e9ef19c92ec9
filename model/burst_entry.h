// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/practice_entry.h"

// A burst of errors a student asks the error window for: its length and its
// first place in a received word of n symbols, as typed.
namespace BurstEntry {

struct Burst
{
    int length = 0; // b, 1 .. n
    int first = 0; // from 1, the first symbol of the word
    bool operator==(const Burst &) const = default;
};

// Which of the two entries a problem is in.
enum class Field { Length, First };

struct Reading
{
    std::optional<Burst> burst;
    Field field = Field::Length;
    EntryProblem problem; // where in that field, when there is no burst
};

// Both entries are integers from 1 to n; the length is read first, so a text
// wrong in both is reported in the length. A burst that runs past the word's
// end goes on at its start, as a cyclic shift of one within the word would.
// No n below 1 takes any burst; no string makes this fail.
Reading read(std::string_view length, std::string_view first, int n);

// The places of the burst in the word, from 0 for its first symbol, in the
// order the burst covers them. Its first and last place are always in error;
// a place between them is when `allBetween`, or else when its bit of
// `between` is set (bit j for the place j + 1 after the first; bits past 62
// are never read, as no word is longer than 64 symbols here).
std::vector<int> places(int n, Burst burst, bool allBetween, std::uint64_t between);

} // namespace BurstEntry
