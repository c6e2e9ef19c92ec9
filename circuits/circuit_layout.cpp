// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/circuit_layout.h"

#include <algorithm>
#include <string>

namespace {

using circuit::kBoxSize;
using circuit::kInputBoxTop;
using circuit::kParkedBoxTop;
using circuit::kRowTops;
using circuit::kTilePitch;

constexpr int kSecondRowLabelDrop = 100; // from a first-row label to its second-row twin
constexpr int kInputBoxGap = 25; // from the box's left to place 1
constexpr int kOutputBoxOffset = 35; // from the last place's left to the box

void setLabels(CircuitLayout &layout, const Circuit &circuit, int firstLeft, int secondLeft, bool numbered)
{
    const std::size_t wires = circuit.labelTops.size();
    layout.labels.resize(2 * wires);
    for (std::size_t wire = 0; wire < wires; ++wire) {
        const std::string text = numbered ? std::to_string(wire + 1) : std::string();
        const int top = circuit.labelTops[wire];
        layout.labels[wire] = { text, { firstLeft, top } };
        layout.labels[wire + wires] = { text, { secondLeft, top + kSecondRowLabelDrop } };
    }
}

} // namespace

CircuitLayout circuitAtRest(const Circuit &circuit, const CircuitVariant &variant)
{
    CircuitLayout layout;
    layout.rows = 0;
    layout.inputBox = { 0, kParkedBoxTop };
    layout.outputBox = { 0, kParkedBoxTop };
    setLabels(layout, circuit, variant.firstRowLabelLeft, variant.secondRowLabelLeft, false);
    return layout;
}

std::optional<CircuitLayout> placeCircuit(const Circuit &circuit, const CircuitVariant &variant,
                                          std::string_view g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    if (nk < 1)
        return std::nullopt;

    CircuitLayout layout = circuitAtRest(circuit, variant);
    layout.nk = nk;
    layout.rows = 1;

    // Coefficient a of g(x) is character nk - a; g_0 and g_nk have no tile of
    // their own (the head and the tail draw them).
    std::vector<CircuitTile> strip(circuit.head.begin(), circuit.head.end());
    for (int j = 0; j < nk; ++j) {
        strip.push_back(CircuitTile::CellZero);
        if (j + 1 < nk)
            strip.push_back(g[nk - (j + 1)] == '1' ? CircuitTile::Adder : CircuitTile::Link);
    }
    strip.insert(strip.end(), circuit.tail.begin(), circuit.tail.end());
    const int count = static_cast<int>(strip.size());

    int firstLeft = variant.oneRowMiddle - count * kTilePitch / 2;
    int secondLeft = 0;
    int firstRowTiles = count;
    if (count > variant.rowLength) {
        layout.rows = 2;
        firstRowTiles = variant.rowLength;
        firstLeft = variant.wrappedLeft;
        const bool fullSecondRow = count == 2 * variant.rowLength;
        secondLeft = fullSecondRow ? variant.fullSecondRowLeft : variant.wrappedLeft;
        const int parity = variant.parity == Parity::Odd ? 0 : 1;
        setLabels(layout, circuit, variant.firstRowLabelLeft,
                  fullSecondRow ? circuit.fullSecondRowLabelLeft[parity] : variant.secondRowLabelLeft,
                  true);
    }

    layout.places.reserve(count);
    for (int i = 0; i < count; ++i) {
        const circuit::Point topLeft = i < firstRowTiles
                ? circuit::Point{ firstLeft + i * kTilePitch, kRowTops[0] }
                : circuit::Point{ secondLeft + (i - firstRowTiles) * kTilePitch, kRowTops[1] };
        layout.places.push_back({ strip[i], topLeft });
    }

    layout.inputBox = { std::max(firstLeft - kInputBoxGap, 0), kInputBoxTop };
    // Beside the last tile's line, or flush with the window's right edge when
    // the strip reaches it.
    const circuit::Point last = layout.places.back().topLeft;
    layout.outputBox = { std::min(last.x + kOutputBoxOffset, variant.clientWidth - kBoxSize), last.y };
    return layout;
}
