// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The measures both circuits are laid out in, apart from their drawing: plain
// numbers in logical pixels of the window's client area, so that the layouts
// need no toolkit. A tile is 30 x 100 logical pixels.
namespace circuit {

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

struct Size
{
    int width = 0;
    int height = 0;

    friend bool operator==(const Size &, const Size &) = default;
};

inline constexpr Size kTileSize{ 30, 100 };

// Where both circuits stand in their windows: strips of tiles edge to edge in
// one row or two; the input and output boxes wait below the client area while
// not in use.
inline constexpr int kTilePitch = kTileSize.width;
inline constexpr int kRowTops[2] = { 90, 190 };
inline constexpr int kParkedBoxTop = 500;
inline constexpr int kInputBoxTop = 170; // beside the first row's bottom wire
inline constexpr int kBoxSize = 20;

// One place of a strip: the tile it shows and where it stands.
template<typename Tile>
struct PlacedTile
{
    Tile tile;
    Point topLeft;

    friend bool operator==(const PlacedTile &, const PlacedTile &) = default;
};

// The number beside a wire where a strip wraps into a second row; empty in a
// strip of one row.
struct WireLabel
{
    std::string text;
    Point topLeft;

    friend bool operator==(const WireLabel &, const WireLabel &) = default;
};

} // namespace circuit
