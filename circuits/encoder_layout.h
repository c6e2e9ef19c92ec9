// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "circuits/circuit_geometry.h"

// The nine tiles of the encoding circuit.
enum class EncoderTile {
    Start, // the feedback turns into stage 0
    Link, // coefficient 0 between two stages
    Adder, // coefficient 1, an adder fed from the feedback bus
    SwitchOpen, // the input adder, its switch open
    SwitchToFeedback, // ... its switch to the feedback
    SwitchToLine, // ... its switch to the line
    CellZero, // a stage holding 0
    CellOne, // a stage holding 1
    Output, // the end of the circuit, the line to the output box
};

inline constexpr int kEncoderTileCount = 9;

// How one encoder window lays out the circuit strip. A strip that fits one row
// is centred; a longer one fills a first row and goes on in a second one.
struct EncoderPlacementRules
{
    int places; // image places of the window
    int clientWidth;
    int rowLength; // tiles of a full row; a longer strip wraps after it
    int oneRowMiddle; // x of the middle of a one-row strip
    int wrappedLeft; // left of both rows of a wrapped strip
    int fullSecondRowLeft; // left of a second row as long as the first
    int firstRowLabelLeft; // Labela, Labelb, Labelc
    int secondRowLabelLeft; // Labelaa, Labelbb, Labelcc, their usual left
    int fullSecondRowLabelLeft; // ... beside a full second row
};

// The odd-distance window TForm8 and the even-distance window TForm8a.
inline constexpr EncoderPlacementRules kOddWindowPlacement{
    .places = 38,
    .clientWidth = 620,
    .rowLength = 19,
    .oneRowMiddle = 310,
    .wrappedLeft = 40,
    .fullSecondRowLeft = 10,
    .firstRowLabelLeft = 612,
    .secondRowLabelLeft = 25,
    .fullSecondRowLabelLeft = 1,
};
inline constexpr EncoderPlacementRules kEvenWindowPlacement{
    .places = 40,
    .clientWidth = 640,
    .rowLength = 20,
    .oneRowMiddle = 320,
    .wrappedLeft = 20,
    .fullSecondRowLeft = 20,
    .firstRowLabelLeft = 622,
    .secondRowLabelLeft = 10,
    .fullSecondRowLabelLeft = 1,
};

// The connector labels beside the three wires (top, middle, bottom) at the
// right end of the first row, then at the left end of the second row: Labela,
// Labelb, Labelc, Labelaa, Labelbb, Labelcc. "1", "2", "3" in a strip of two
// rows.
inline constexpr int kConnectorLabelCount = 6;

// The whole circuit of one code as the window shows it at reset: the tile of
// every place of the strip (cells holding 0, switch open) and where every place,
// box and label goes.
struct EncoderLayout
{
    int nk = 0;
    int rows = 1; // 0: nothing in use
    std::vector<circuit::PlacedTile<EncoderTile>> places; // place p at index p - 1
    circuit::Point inputBox; // Panelvh
    circuit::Point outputBox; // Panelvyh
    std::array<circuit::WireLabel, kConnectorLabelCount> labels;

    // The place of stage j (from 0) and of the input adder with its switch.
    static int cellPlace(int stage) { return 2 * stage + 2; }
    int switchPlace() const { return 2 * nk + 1; }
};

// The layout for the generator g (highest power first, nk = length - 1). No
// value when g has no stage or its strip of 2·nk + 2 tiles needs more places
// than the window has.
std::optional<EncoderLayout> placeEncoderCircuit(const EncoderPlacementRules &rules, std::string_view g);

// The layout with nothing in use: no place, the boxes parked, the labels empty
// at their usual lefts.
EncoderLayout encoderAtRest(const EncoderPlacementRules &rules);
