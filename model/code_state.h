#pragma once

#include "model/bit_string.h"

// Everything a run knows about the current code and exercise. There is one
// instance for the whole program (owned by the window registry); every window
// reads and writes its fields directly. An integer 0 or an empty text means
// "not set".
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
    BitString info; // the information symbols, first symbol first
    BitString sent; // the redundant sequence the encoder sent
    BitString g; // the generator polynomial
    int remainderLeft = 0; // check symbols the encoder has still to push out
};
