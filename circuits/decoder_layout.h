// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include <QPoint>
#include <QString>

#include "circuits/circuit_geometry.h"

// The seven tiles of the decoding circuit, 30 x 100 each. Every tile carries
// the feedback bus at y = 10 and the data path at y = 70, so neighbours join up.
enum class DecoderTile {
    A, // Imagea: input wire
    B, // Imageb: link between two stages, coefficient 0
    C, // Imagec: modulo-2 adder, coefficient 1
    D, // Imaged: first adder (g0), where the bus ends
    G, // Imageg: cell holding 0
    H, // Imageh: cell holding 1
    I, // Imagei: output of the last cell
};

inline constexpr int kDecoderTileCount = 7;

// How one decoder window lays out the circuit: the odd-distance window TForm9
// and the even-distance window TForm9a (extra root 1), which is 20 pixels wider
// and fits one more tile pair in a row.
struct DecoderPlacementRules
{
    int clientWidth;
    int slotCount; // Image1 .. Image<slotCount>
    int oneRowMaxNk; // longer circuits wrap into a second row
    int oneRowCentre; // one row: left of slot 1 = oneRowCentre - 30 nk
    int firstRowSlots; // two rows: slots in the first row
    int rowLeft; // two rows: left of each row's first slot
    int fullSecondRowLeft; // ... of a second row as long as the first
    int rightLabelLeft; // Labela, Labelb
    int leftLabelLeft; // Labelaa, Labelbb
    int fullSecondRowLabelLeft; // ... beside a full second row
};

inline constexpr DecoderPlacementRules kOddDecoderPlacement{
    .clientWidth = 620,
    .slotCount = 38,
    .oneRowMaxNk = 8,
    .oneRowCentre = 280,
    .firstRowSlots = 19,
    .rowLeft = 40,
    .fullSecondRowLeft = 10,
    .rightLabelLeft = 612,
    .leftLabelLeft = 25,
    .fullSecondRowLabelLeft = 1,
};

inline constexpr DecoderPlacementRules kEvenDecoderPlacement{
    .clientWidth = 640,
    .slotCount = 40,
    .oneRowMaxNk = 9,
    .oneRowCentre = 290,
    .firstRowSlots = 20,
    .rowLeft = 20,
    .fullSecondRowLeft = 20,
    .rightLabelLeft = 622,
    .leftLabelLeft = 10,
    .fullSecondRowLabelLeft = 10,
};

// The wrap labels stand beside the feedback bus ("1") and the data path ("2")
// at the right end of the first row and the left end of the second.
inline constexpr int kDecoderLabelaTop = 93;
inline constexpr int kDecoderLabelbTop = 155;
inline constexpr int kDecoderLabelaaTop = 193;
inline constexpr int kDecoderLabelbbTop = 255;

// Where the circuit of a generator stands in a decoder window.
struct DecoderLayout
{
    struct Slot
    {
        DecoderTile tile;
        QPoint topLeft;
    };
    struct WrapLabel
    {
        QString text; // empty in a one-row circuit
        QPoint topLeft;
    };

    std::vector<Slot> tiles; // slot p (from 1) at index p - 1
    QPoint inputBox; // Panelvh
    QPoint outputBox; // Panelvyh
    WrapLabel labela, labelb, labelaa, labelbb;
};

// The slot (from 1) that shows stage j (from 0) of the register.
constexpr int decoderCellSlot(int stage)
{
    return 2 * stage + 3;
}

// The circuit of g (highest power first, nk = its degree) with every cell at 0:
// input wire, first adder, then cell and adder or link by turns, then the
// output. Up to oneRowMaxNk stages stand in one row centred in the window;
// longer circuits break after firstRowSlots and go on in a second row, with
// the wrap labels "1" (feedback bus) and "2" (data path) at both ends.
// nk is at least 1.
DecoderLayout placeDecoderCircuit(const DecoderPlacementRules &rules, int nk, std::string_view g);
