// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/bit_string.h"
#include "model/code_state.h"

// The two circuits of each kind: the plain code has an odd minimum distance,
// the code with the extra root 1 an even one.
enum class Parity { Odd, Even };

// One exercise as the student works it through: the chosen code, the word
// entered, the word the encoder sent, the symbols flipped on the way and the
// word the decoder took in, and what the decoder's register held at the end.
// There is one for the whole program (owned by the window registry); the
// windows write it and show it, and every view of the exercise reads it here.
struct Exercise
{
    CodeState code;
    BitString info; // the information symbols, first symbol first
    BitString sent; // the redundant sequence the encoder sent
    int remainderLeft = 0; // check symbols the encoder has still to push out
    std::vector<int> flips; // positions (from 0) of the sent word flipped, in ascending order
    BitString received; // the word the decoder is fed with
    BitString remainder; // the decoder's stages after its run, stage 0 first; empty before

    Parity parity() const { return code.dmin % 2 == 0 ? Parity::Even : Parity::Odd; }
};

// Every exercise starts from scratch: no code, no words. The minimal functions
// and the encoder's remainder count stay, since nothing shows them until a new
// code or run sets them again.
void startNewExercise(Exercise &exercise);
