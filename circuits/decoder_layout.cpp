// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/decoder_layout.h"

#include <algorithm>

namespace {

using circuit::kBoxSize;
using circuit::kInputBoxTop;
using circuit::kRowTops;
using circuit::kTilePitch;

constexpr int kInputBoxGap = 25; // from the box's left to slot 1
constexpr int kOutputBoxOffset = 35; // from the last slot's left to the box

} // namespace

DecoderLayout placeDecoderCircuit(const DecoderPlacementRules &rules, int nk, std::string_view g)
{
    DecoderLayout layout;
    std::vector<DecoderTile> strip;
    strip.reserve(2 * nk + 2);
    strip.push_back(DecoderTile::A);
    strip.push_back(DecoderTile::D);
    for (int j = 0; j < nk; ++j) {
        strip.push_back(DecoderTile::G);
        if (j + 1 < nk) {
            // g_(j+1), the coefficient of x^(j+1), is character nk - j - 1 from 0.
            const bool one = g.size() > static_cast<std::size_t>(nk - j - 1) && g[nk - j - 1] == '1';
            strip.push_back(one ? DecoderTile::C : DecoderTile::B);
        }
    }
    strip.push_back(DecoderTile::I);
    const int count = static_cast<int>(strip.size());

    const bool twoRows = nk > rules.oneRowMaxNk;
    const int firstRowSlots = twoRows ? rules.firstRowSlots : count;
    const int secondRowSlots = count - firstRowSlots;
    const bool fullSecondRow = secondRowSlots == rules.firstRowSlots;
    const int firstLeft = twoRows ? rules.rowLeft : rules.oneRowCentre - kTilePitch * nk;
    const int secondLeft = fullSecondRow ? rules.fullSecondRowLeft : rules.rowLeft;

    for (int p = 0; p < count; ++p) {
        const bool first = p < firstRowSlots;
        const int left =
                first ? firstLeft + kTilePitch * p : secondLeft + kTilePitch * (p - firstRowSlots);
        layout.tiles.push_back({ strip[p], QPoint(left, kRowTops[first ? 0 : 1]) });
    }

    layout.inputBox = QPoint(std::max(0, firstLeft - kInputBoxGap), kInputBoxTop);
    // The output box stands at the tip of the output arrow, but never beyond
    // the right edge of the client area.
    const DecoderLayout::Slot &last = layout.tiles.back();
    layout.outputBox =
            QPoint(std::min(last.topLeft.x() + kOutputBoxOffset, rules.clientWidth - kBoxSize),
                   last.topLeft.y());

    const int leftLabels = fullSecondRow ? rules.fullSecondRowLabelLeft : rules.leftLabelLeft;
    const QString one = twoRows ? QStringLiteral("1") : QString();
    const QString two = twoRows ? QStringLiteral("2") : QString();
    const int left = twoRows ? leftLabels : rules.leftLabelLeft;
    layout.labela = { one, QPoint(rules.rightLabelLeft, kDecoderLabelaTop) };
    layout.labelb = { two, QPoint(rules.rightLabelLeft, kDecoderLabelbTop) };
    layout.labelaa = { one, QPoint(left, kDecoderLabelaaTop) };
    layout.labelbb = { two, QPoint(left, kDecoderLabelbbTop) };
    return layout;
}
