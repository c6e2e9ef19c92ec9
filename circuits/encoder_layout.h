// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <QPoint>
#include <QString>

#include "circuits/circuit_geometry.h"

// The nine tiles of the encoding circuit, 30 x 100 each. Every tile carries
// its wires at the same heights (feedback bus and line on top, data path in
// the middle, input bus at the bottom), so neighbours join up.
enum class EncoderTile {
    A, // Imagea: start of the circuit, the feedback turns into stage 0
    B, // Imageb: coefficient 0 between two stages
    C, // Imagec: coefficient 1, an adder fed from the feedback bus
    D, // Imaged: input adder, switch open
    E, // Imagee: input adder, switch to the feedback
    F, // Imagef: input adder, switch to the line
    G, // Imageg: cell holding 0
    H, // Imageh: cell holding 1
    I, // Imagei: end of the circuit, the line to the output box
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

// The connector labels, in the order Labela, Labelb, Labelc, Labelaa,
// Labelbb, Labelcc.
inline constexpr int kConnectorLabelCount = 6;

struct ConnectorLabelPlace
{
    QString text; // "1", "2", "3" in a two-row layout, empty otherwise
    QPoint pos;
};

// The whole circuit of one code as the window shows it at reset: the tile of
// every place of the strip (cells holding 0, switch open) and where every place,
// box and label goes.
struct EncoderCircuitLayout
{
    int nk = 0;
    int rows = 1;
    std::vector<EncoderTile> tiles; // place p at index p - 1
    std::vector<QPoint> places; // every place of the window; those after the strip parked
    QPoint inputBox; // Panelvh
    QPoint outputBox; // Panelvyh
    std::array<ConnectorLabelPlace, kConnectorLabelCount> labels;

    static int cellPlace(int stage) { return 2 * stage + 2; }
    int switchPlace() const { return 2 * nk + 1; }
};

// The layout for the generator g (highest power first, nk = length - 1). No
// value when g has no stage or its strip of 2·nk + 2 tiles needs more places
// than the window has.
std::optional<EncoderCircuitLayout> placeEncoderCircuit(const EncoderPlacementRules &rules,
                                                        std::string_view g);

// The same layout with nothing in use: every place and box parked, the labels
// empty at their usual lefts.
EncoderCircuitLayout parkedEncoderCircuit(const EncoderPlacementRules &rules);
