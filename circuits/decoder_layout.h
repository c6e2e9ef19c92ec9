// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "circuits/circuit_geometry.h"

// The seven tiles of the decoding circuit.
enum class DecoderTile {
    Input, // the input wire
    Link, // link between two stages, coefficient 0
    Adder, // modulo-2 adder, coefficient 1
    FirstAdder, // the adder of g0, where the bus ends
    CellZero, // a stage holding 0
    CellOne, // a stage holding 1
    Output, // the output of the last stage
};

// How one decoder window lays out the circuit: the odd-distance window TForm9
// and the even-distance window TForm9a (extra root 1), which is 20 pixels wider
// and fits one more tile pair in a row.
struct DecoderPlacementRules
{
    int places; // image places of the window
    int clientWidth;
    int oneRowMaxNk; // longer circuits wrap into a second row
    int oneRowCentre; // one row: left of place 1 = oneRowCentre - 30 nk
    int rowLength; // two rows: places in the first row
    int wrappedLeft; // two rows: left of each row's first place
    int fullSecondRowLeft; // ... of a second row as long as the first
    int firstRowLabelLeft; // Labela, Labelb
    int secondRowLabelLeft; // Labelaa, Labelbb, their usual left
    int fullSecondRowLabelLeft; // ... beside a full second row
};

inline constexpr DecoderPlacementRules kOddDecoderPlacement{
    .places = 38,
    .clientWidth = 620,
    .oneRowMaxNk = 8,
    .oneRowCentre = 280,
    .rowLength = 19,
    .wrappedLeft = 40,
    .fullSecondRowLeft = 10,
    .firstRowLabelLeft = 612,
    .secondRowLabelLeft = 25,
    .fullSecondRowLabelLeft = 1,
};

inline constexpr DecoderPlacementRules kEvenDecoderPlacement{
    .places = 40,
    .clientWidth = 640,
    .oneRowMaxNk = 9,
    .oneRowCentre = 290,
    .rowLength = 20,
    .wrappedLeft = 20,
    .fullSecondRowLeft = 20,
    .firstRowLabelLeft = 622,
    .secondRowLabelLeft = 10,
    .fullSecondRowLabelLeft = 10,
};

// The wrap labels beside the feedback bus ("1") and the data path ("2") at the
// right end of the first row, then at the left end of the second: Labela,
// Labelb, Labelaa, Labelbb.
inline constexpr int kWrapLabelCount = 4;
inline constexpr int kWrapLabelTops[kWrapLabelCount] = { 93, 155, 193, 255 };

// Where the circuit of a generator stands in a decoder window.
struct DecoderLayout
{
    std::vector<circuit::PlacedTile<DecoderTile>> places; // place p at index p - 1
    circuit::Point inputBox; // Panelvh
    circuit::Point outputBox; // Panelvyh
    std::array<circuit::WireLabel, kWrapLabelCount> labels;

    // The place of stage j (from 0) of the register.
    static constexpr int cellPlace(int stage) { return 2 * stage + 3; }
};

// The circuit of g (highest power first, nk = its degree) with every cell at 0:
// input wire, first adder, then cell and adder or link by turns, then the
// output. Up to oneRowMaxNk stages stand in one row centred in the window;
// longer circuits break after rowLength places and go on in a second row, with
// the wrap labels "1" (feedback bus) and "2" (data path) at both ends.
// nk is at least 1.
DecoderLayout placeDecoderCircuit(const DecoderPlacementRules &rules, int nk, std::string_view g);
