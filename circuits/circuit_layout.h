// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "circuits/circuit_geometry.h"
#include "model/exercise.h"

// The tiles of both circuits; the first four are the encoder's own, the next
// two the decoder's.
enum class CircuitTile {
    Start, // the encoder's feedback turning into stage 0
    SwitchOpen, // the encoder's input adder, its switch open
    SwitchToFeedback, // ... its switch to the feedback
    SwitchToLine, // ... its switch to the line
    Input, // the decoder's input wire
    FirstAdder, // the decoder's adder of g0, where the bus ends
    Link, // coefficient 0 between two stages
    Adder, // coefficient 1, an adder fed from the feedback bus
    CellZero, // a stage holding 0
    CellOne, // a stage holding 1
    Output, // the end of the circuit
};

inline constexpr int kCircuitTileCount = 11;

inline constexpr bool isCell(CircuitTile tile)
{
    return tile == CircuitTile::CellZero || tile == CircuitTile::CellOne;
}

inline constexpr CircuitTile cellTile(int value)
{
    return value == 1 ? CircuitTile::CellOne : CircuitTile::CellZero;
}

// What tells the circuit windows of the two parities apart, the encoder's and
// the decoder's alike: the window with the extra root 1 is 20 pixels wider, and
// its strip of tiles one pair longer. A strip that fits one row is centred; a
// longer one fills a first row and goes on in a second one.
struct CircuitVariant
{
    Parity parity;
    int clientWidth;
    int generatorWidth; // the box showing g(x)
    int minimiseLeft; // the two small buttons in place of the title bar's
    int closeLeft;
    int places; // the circuit's image places
    int rowLength; // tiles of a full row; a longer strip wraps after it
    int oneRowMiddle; // x of the middle of a one-row strip
    int wrappedLeft; // left of both rows of a wrapped strip
    int fullSecondRowLeft; // left of a second row as long as the first
    int firstRowLabelLeft; // the wire labels at the first row's right end
    int secondRowLabelLeft; // ... at the second row's left end, their usual left
};

inline constexpr CircuitVariant kOddCircuitVariant{
    .parity = Parity::Odd,
    .clientWidth = 620,
    .generatorWidth = 116,
    .minimiseLeft = 560,
    .closeLeft = 585,
    .places = 38,
    .rowLength = 19,
    .oneRowMiddle = 310,
    .wrappedLeft = 40,
    .fullSecondRowLeft = 10,
    .firstRowLabelLeft = 612,
    .secondRowLabelLeft = 25,
};
inline constexpr CircuitVariant kEvenCircuitVariant{
    .parity = Parity::Even,
    .clientWidth = 640,
    .generatorWidth = 125,
    .minimiseLeft = 584,
    .closeLeft = 609,
    .places = 40,
    .rowLength = 20,
    .oneRowMiddle = 320,
    .wrappedLeft = 20,
    .fullSecondRowLeft = 20,
    .firstRowLabelLeft = 622,
    .secondRowLabelLeft = 10,
};

inline constexpr const CircuitVariant &circuitVariant(Parity parity)
{
    return parity == Parity::Odd ? kOddCircuitVariant : kEvenCircuitVariant;
}

// Where the encoder's and the decoder's strips differ: the tiles before stage
// 0 and after the last stage, and the wires labelled where a strip wraps.
struct Circuit
{
    std::span<const CircuitTile> head;
    std::span<const CircuitTile> tail;
    // The tops of the wire labels beside the first row; the second row's
    // stand 100 pixels lower. Numbered from 1 in a strip of two rows.
    std::span<const int> labelTops;
    // The left of the second row's labels beside a full second row, in the
    // odd and the even window.
    int fullSecondRowLabelLeft[2];

    // The place (from 1) of stage j (from 0).
    constexpr int cellPlace(int stage) const
    {
        return static_cast<int>(head.size()) + 2 * stage + 1;
    }
    // The stage a place holds, or -1.
    constexpr int stageAt(int place) const
    {
        const int offset = place - static_cast<int>(head.size()) - 1;
        return offset >= 0 && offset % 2 == 0 ? offset / 2 : -1;
    }
};

namespace circuit_parts {
inline constexpr CircuitTile kEncoderHead[] = { CircuitTile::Start };
inline constexpr CircuitTile kEncoderTail[] = { CircuitTile::SwitchOpen, CircuitTile::Output };
inline constexpr int kEncoderLabelTops[] = { 93, 133, 173 }; // the three wires
inline constexpr CircuitTile kDecoderHead[] = { CircuitTile::Input, CircuitTile::FirstAdder };
inline constexpr CircuitTile kDecoderTail[] = { CircuitTile::Output };
inline constexpr int kDecoderLabelTops[] = { 93, 155 }; // the feedback bus and the data path
} // namespace circuit_parts

// Labela, Labelb, Labelc beside the first row, Labelaa, Labelbb, Labelcc
// beside the second.
inline constexpr Circuit kEncoderCircuit{
    .head = circuit_parts::kEncoderHead,
    .tail = circuit_parts::kEncoderTail,
    .labelTops = circuit_parts::kEncoderLabelTops,
    .fullSecondRowLabelLeft = { 1, 1 },
};
// Labela, Labelb; Labelaa, Labelbb. The even window's labels keep their left.
inline constexpr Circuit kDecoderCircuit{
    .head = circuit_parts::kDecoderHead,
    .tail = circuit_parts::kDecoderTail,
    .labelTops = circuit_parts::kDecoderLabelTops,
    .fullSecondRowLabelLeft = { 1, 10 },
};

// The whole circuit of one code as its window shows it at reset: the tile of
// every place of the strip (cells holding 0, the switch open) and where every
// place, box and label goes.
struct CircuitLayout
{
    int nk = 0;
    int rows = 1; // 0: nothing in use
    std::vector<circuit::PlacedTile<CircuitTile>> places; // place p at index p - 1
    circuit::Point inputBox; // Panelvh
    circuit::Point outputBox; // Panelvyh
    std::vector<circuit::WireLabel> labels; // the first row's, then the second row's
};

// The layout for the generator g (highest power first, nk = length - 1): head,
// then a cell and an adder or a link by turns, the last cell, tail. No value
// when g has no stage. A strip longer than the variant's places is laid out
// all the same; the window decides what it shows of it.
std::optional<CircuitLayout> placeCircuit(const Circuit &circuit, const CircuitVariant &variant,
                                          std::string_view g);

// The layout with nothing in use: no place, the boxes parked, the labels empty
// at their usual lefts.
CircuitLayout circuitAtRest(const Circuit &circuit, const CircuitVariant &variant);
