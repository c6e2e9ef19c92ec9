// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "circuits/decoder_layout.h"

class QPainter;

// Draws the tile on a ground already filled, in logical pixels.
void paintDecoderTile(QPainter &painter, DecoderTile tile);

// What a tile means, as assistive technology reads it. A cell in the circuit
// names its stage (counted from 0 at the input) and the digit it holds; a
// source tile, which stands for no stage, only the digit.
QString decoderTileName(DecoderTile tile, int stage = -1);
