// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercise.h"

void startNewExercise(Exercise &exercise)
{
    CodeState &code = exercise.code;
    code.m = 0;
    code.n = 0;
    code.k = 0;
    code.nk = 0;
    code.t = 0;
    code.dmin = 0;
    code.g.clear();
    exercise.info.clear();
    exercise.sent.clear();
    exercise.flips.clear();
    exercise.received.clear();
    exercise.remainder.clear();
}
