// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/encoder_layout.h"

#include <algorithm>

namespace {

using circuit::kBoxSize;
using circuit::kInputBoxTop;
using circuit::kParkedBoxTop;
using circuit::kParkedTileTop;
using circuit::kRowTops;
using circuit::kTilePitch;

constexpr int kFirstRowLabelTop = 93; // beside the first row's top wire
constexpr int kSecondRowLabelTop = 193;
constexpr int kLabelWireSpacing = 40; // top to middle to bottom wire
constexpr int kInputBoxGap = 25; // from the box's left to tile 1
constexpr int kOutputBoxOffset = 35; // from the last tile's left to the box

void setLabels(EncoderCircuitLayout &layout, int firstLeft, int secondLeft, bool numbered)
{
    for (int wire = 0; wire < 3; ++wire) {
        const QString text = numbered ? QString::number(wire + 1) : QString();
        layout.labels[wire] = { text, QPoint(firstLeft, kFirstRowLabelTop + wire * kLabelWireSpacing) };
        layout.labels[wire + 3] = { text,
                                    QPoint(secondLeft, kSecondRowLabelTop + wire * kLabelWireSpacing) };
    }
}

} // namespace

EncoderCircuitLayout parkedEncoderCircuit(const EncoderPlacementRules &rules)
{
    EncoderCircuitLayout layout;
    layout.rows = 0;
    layout.places.assign(rules.places, QPoint(0, kParkedTileTop));
    layout.inputBox = QPoint(0, kParkedBoxTop);
    layout.outputBox = QPoint(0, kParkedBoxTop);
    setLabels(layout, rules.firstRowLabelLeft, rules.secondRowLabelLeft, false);
    return layout;
}

std::optional<EncoderCircuitLayout> placeEncoderCircuit(const EncoderPlacementRules &rules,
                                                        std::string_view g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const int count = 2 * nk + 2;
    if (nk < 1 || count > rules.places || count > 2 * rules.rowLength)
        return std::nullopt;

    EncoderCircuitLayout layout = parkedEncoderCircuit(rules);
    layout.nk = nk;

    // Coefficient a of g(x) is character nk - a; g_0 and g_nk have no tile of
    // their own (tile a and the input adder draw them).
    layout.tiles.reserve(count);
    layout.tiles.push_back(EncoderTile::A);
    for (int j = 0; j < nk; ++j) {
        layout.tiles.push_back(EncoderTile::G);
        if (j + 1 < nk)
            layout.tiles.push_back(g[nk - (j + 1)] == '1' ? EncoderTile::C : EncoderTile::B);
    }
    layout.tiles.push_back(EncoderTile::D);
    layout.tiles.push_back(EncoderTile::I);

    int firstLeft = 0;
    int secondLeft = 0;
    int firstRowTiles = count;
    if (count <= rules.rowLength) {
        layout.rows = 1;
        firstLeft = rules.oneRowMiddle - count * kTilePitch / 2;
        setLabels(layout, rules.firstRowLabelLeft, rules.secondRowLabelLeft, false);
    } else {
        layout.rows = 2;
        firstRowTiles = rules.rowLength;
        firstLeft = rules.wrappedLeft;
        const bool fullSecondRow = count == 2 * rules.rowLength;
        secondLeft = fullSecondRow ? rules.fullSecondRowLeft : rules.wrappedLeft;
        setLabels(layout, rules.firstRowLabelLeft,
                  fullSecondRow ? rules.fullSecondRowLabelLeft : rules.secondRowLabelLeft, true);
    }

    for (int i = 0; i < count; ++i) {
        layout.places[i] = i < firstRowTiles
                ? QPoint(firstLeft + i * kTilePitch, kRowTops[0])
                : QPoint(secondLeft + (i - firstRowTiles) * kTilePitch, kRowTops[1]);
    }

    layout.inputBox = QPoint(std::max(firstLeft - kInputBoxGap, 0), kInputBoxTop);
    // Beside the last tile's line, or flush with the window's right edge when
    // the strip reaches it.
    const QPoint last = layout.places[count - 1];
    layout.outputBox =
            QPoint(std::min(last.x() + kOutputBoxOffset, rules.clientWidth - kBoxSize), last.y());
    return layout;
}
