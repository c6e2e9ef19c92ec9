// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/decoder_layout.h"

#include <algorithm>

namespace {

using circuit::kBoxSize;
using circuit::kInputBoxTop;
using circuit::kRowTops;
using circuit::kTilePitch;

constexpr int kInputBoxGap = 25; // from the box's left to place 1
constexpr int kOutputBoxOffset = 35; // from the last place's left to the box

} // namespace

DecoderLayout placeDecoderCircuit(const DecoderPlacementRules &rules, int nk, std::string_view g)
{
    DecoderLayout layout;
    std::vector<DecoderTile> strip;
    strip.reserve(2 * nk + 2);
    strip.push_back(DecoderTile::Input);
    strip.push_back(DecoderTile::FirstAdder);
    for (int j = 0; j < nk; ++j) {
        strip.push_back(DecoderTile::CellZero);
        if (j + 1 < nk) {
            // g_(j+1), the coefficient of x^(j+1), is character nk - j - 1 from 0.
            const bool one = g.size() > static_cast<std::size_t>(nk - j - 1) && g[nk - j - 1] == '1';
            strip.push_back(one ? DecoderTile::Adder : DecoderTile::Link);
        }
    }
    strip.push_back(DecoderTile::Output);
    const int count = static_cast<int>(strip.size());

    const bool twoRows = nk > rules.oneRowMaxNk;
    const int firstRowPlaces = twoRows ? rules.rowLength : count;
    const int secondRowPlaces = count - firstRowPlaces;
    const bool fullSecondRow = secondRowPlaces == rules.rowLength;
    const int firstLeft = twoRows ? rules.wrappedLeft : rules.oneRowCentre - kTilePitch * nk;
    const int secondLeft = fullSecondRow ? rules.fullSecondRowLeft : rules.wrappedLeft;

    layout.places.reserve(count);
    for (int p = 0; p < count; ++p) {
        const bool first = p < firstRowPlaces;
        const int left =
                first ? firstLeft + kTilePitch * p : secondLeft + kTilePitch * (p - firstRowPlaces);
        layout.places.push_back({ strip[p], { left, kRowTops[first ? 0 : 1] } });
    }

    layout.inputBox = { std::max(0, firstLeft - kInputBoxGap), kInputBoxTop };
    // The output box stands at the tip of the output arrow, but never beyond
    // the right edge of the client area.
    const circuit::Point last = layout.places.back().topLeft;
    layout.outputBox = { std::min(last.x + kOutputBoxOffset, rules.clientWidth - kBoxSize), last.y };

    const int secondRowLabelLeft =
            twoRows && fullSecondRow ? rules.fullSecondRowLabelLeft : rules.secondRowLabelLeft;
    const char *const texts[kWrapLabelCount] = { "1", "2", "1", "2" };
    for (int i = 0; i < kWrapLabelCount; ++i) {
        const int left = i < 2 ? rules.firstRowLabelLeft : secondRowLabelLeft;
        layout.labels[i] = { twoRows ? texts[i] : "", { left, kWrapLabelTops[i] } };
    }
    return layout;
}
