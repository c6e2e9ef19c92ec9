// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The measures both circuits are laid out in, apart from their drawing, so that
// the layouts need no widgets. A tile is 30 x 100 logical pixels.
namespace circuit {

inline constexpr QSize kTileSize{ 30, 100 };

// Where both circuits stand in their windows: strips of tiles edge to edge in
// one row or two; image places and boxes not in use wait below the client area.
inline constexpr int kTilePitch = kTileSize.width();
inline constexpr int kRowTops[2] = { 90, 190 };
inline constexpr int kParkedTileTop = 400;
inline constexpr int kParkedBoxTop = 500;
inline constexpr int kInputBoxTop = 170; // beside the first row's bottom wire
inline constexpr int kBoxSize = 20;

} // namespace circuit
