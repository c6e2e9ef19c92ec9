// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// What one press of the step or the remainder button did to a circuit, as the engines
// record it for the clock table and the long division. A symbol is 0 or 1;
// kNoSymbol stands for an empty box or a wire that carries nothing.
inline constexpr int kNoSymbol = -1;

// The encoder's switch at the input adder; the decoder has none.
enum class SwitchPosition { None, Open, Feedback, Line };

struct HalfStepRecord
{
    enum class Kind {
        Input, // the next symbol is shown at the input; the stages keep their contents
        Clock, // the shown symbol enters and the register shifts
        Push, // the encoder shifts a check symbol out to the line; nothing enters
    };
    Kind kind = Kind::Input;
    int clock = 0; // the clock this half-step belongs to, from 1
    int input = kNoSymbol; // the symbol at the input, or the one that entered
    int feedback = kNoSymbol; // the symbol on the feedback wire; none while it is cut
    SwitchPosition switchPosition = SwitchPosition::None;
    std::vector<int> stages; // stage j holds the coefficient of x^j, after the half-step
    int output = kNoSymbol; // the symbol sent to the line or shifted out

    bool operator==(const HalfStepRecord &) const = default;
};

// One row of the clock table: a clock, with the symbol shown before it. The
// last row is `pending` while its symbol is shown but not yet clocked in; its
// stages are then those of the clock before.
struct ClockRow
{
    int clock = 0;
    int input = kNoSymbol;
    int feedback = kNoSymbol;
    SwitchPosition switchPosition = SwitchPosition::None;
    std::vector<int> stages;
    int output = kNoSymbol;
    bool pending = false;

    bool operator==(const ClockRow &) const = default;
};

// The clock table of a run from its half-steps: one row per clock, in order.
std::vector<ClockRow> clockTable(const std::vector<HalfStepRecord> &history);
