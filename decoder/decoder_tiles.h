// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "circuits/decoder_layout.h"

class QPainter;

// The pictures of the decoding circuit's tiles, 30 x 100 each. Every tile
// carries the feedback bus at y = 10 and the data path at y = 70, so neighbours
// join up.

// Draws the tile on a ground already filled, in logical pixels.
void paintDecoderTile(QPainter &painter, DecoderTile tile);

// What a tile means, as assistive technology reads it. A cell names its stage
// (counted from 0 at the input) and the digit it holds.
QString decoderTileName(DecoderTile tile, int stage = -1);
