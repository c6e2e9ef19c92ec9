// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "circuit_controls.h"

// The encoder's controls by what they are for.
namespace EncoderControls {
using namespace CircuitControls;
inline constexpr const char *info = word;
inline constexpr const char *pushRemainder = second;
inline constexpr const char *toDecoder = third;
inline constexpr const char *lineCaption = "Label1";
inline constexpr const char *line = "Panel1";
} // namespace EncoderControls
