// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/bit_string.h"

// The code of an exercise as the student sets it up. An integer 0 or an empty
// text means "not set".
struct CodeState
{
    int m = 0; // degree of the field extension GF(2^m): 0, 2..6
    int t = 0; // multiplicity of the corrected error: 0, 1..3
    int k = 0; // information symbols, n - nk
    int nk = 0; // check symbols, the degree of g
    int n = 0; // code length, 2^m - 1
    int dmin = 0; // odd: the plain code; even: with the extra root 1
    BitString m1;
    BitString m3;
    BitString m5;
    BitString g; // the generator polynomial

    bool operator==(const CodeState &) const = default;
};
