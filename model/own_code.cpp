// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/own_code.h"

#include <algorithm>
#include <bit>

#include "model/any_code.h"
#include "model/exercise.h"

std::optional<CodeState> ownCodeState(const OwnCode &code)
{
    const std::optional<AnyCode::Shape> shape = AnyCode::shape(code.g, code.n);
    if (!shape)
        return std::nullopt;
    CodeState state;
    state.n = shape->n;
    state.k = shape->k;
    state.nk = shape->degree;
    state.g = GeneratorEntry::toBits(code.g);
    // Counted at once only where it is quick (2^20 words at most, a few
    // milliseconds); every code that runs in the circuits is among them. A
    // larger code's distance is counted by the properties window, off the
    // user-interface thread.
    if (std::min(state.k, state.nk) <= kMaxDistanceCountedAtOnce)
        if (const std::optional<AnyCode::Weights> weights = AnyCode::weights(code.g, code.n))
            state.dmin = weights->minimumDistance();
    return state;
}

bool runsInCircuits(const OwnCode &code)
{
    const int degree = std::bit_width(code.g) - 1;
    return degree <= kEvenCircuitMaxDegree && code.n - degree <= kMaxCircuitMessage
            && GeneratorEntry::checkLength(degree, code.n, GeneratorEntry::kMaxCircuitLength)
            == GeneratorEntry::LengthFault::None;
}
