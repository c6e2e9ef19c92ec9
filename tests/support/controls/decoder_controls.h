// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "circuit_controls.h"

// The decoder's controls by what they are for.
namespace DecoderControls {
using namespace CircuitControls;
inline constexpr const char *received = word;
inline constexpr const char *result = second;
inline constexpr const char *toEncoder = third;
inline constexpr const char *errors = "Button6";
} // namespace DecoderControls
