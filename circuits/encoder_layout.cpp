// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/encoder_layout.h"

#include <algorithm>

namespace {

using circuit::kBoxSize;
using circuit::kInputBoxTop;
using circuit::kParkedBoxTop;
using circuit::kRowTops;
using circuit::kTilePitch;

constexpr int kFirstRowLabelTop = 93; // beside the first row's top wire
constexpr int kSecondRowLabelTop = 193;
constexpr int kLabelWireSpacing = 40; // top to middle to bottom wire
constexpr int kInputBoxGap = 25; // from the box's left to tile 1
constexpr int kOutputBoxOffset = 35; // from the last tile's left to the box

void setLabels(EncoderLayout &layout, int firstLeft, int secondLeft, bool numbered)
{
    for (int wire = 0; wire < 3; ++wire) {
        const std::string text = numbered ? std::to_string(wire + 1) : std::string();
        layout.labels[wire] = { text, { firstLeft, kFirstRowLabelTop + wire * kLabelWireSpacing } };
        layout.labels[wire + 3] = { text,
                                    { secondLeft, kSecondRowLabelTop + wire * kLabelWireSpacing } };
    }
}

} // namespace

EncoderLayout encoderAtRest(const EncoderPlacementRules &rules)
{
    EncoderLayout layout;
    layout.rows = 0;
    layout.inputBox = { 0, kParkedBoxTop };
    layout.outputBox = { 0, kParkedBoxTop };
    setLabels(layout, rules.firstRowLabelLeft, rules.secondRowLabelLeft, false);
    return layout;
}

std::optional<EncoderLayout> placeEncoderCircuit(const EncoderPlacementRules &rules, std::string_view g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const int count = 2 * nk + 2;
    if (nk < 1 || count > rules.places || count > 2 * rules.rowLength)
        return std::nullopt;

    EncoderLayout layout = encoderAtRest(rules);
    layout.nk = nk;

    // Coefficient a of g(x) is character nk - a; g_0 and g_nk have no tile of
    // their own (the start and the input adder draw them).
    std::vector<EncoderTile> strip;
    strip.reserve(count);
    strip.push_back(EncoderTile::Start);
    for (int j = 0; j < nk; ++j) {
        strip.push_back(EncoderTile::CellZero);
        if (j + 1 < nk)
            strip.push_back(g[nk - (j + 1)] == '1' ? EncoderTile::Adder : EncoderTile::Link);
    }
    strip.push_back(EncoderTile::SwitchOpen);
    strip.push_back(EncoderTile::Output);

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
    layout.outputBox = { std::min(last.x + kOutputBoxOffset, rules.clientWidth - kBoxSize), last.y };
    return layout;
}
