// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 21 codes of the catalogue as the tests know them, written down apart from
// the program's tables: the eleven plain codes and the ten with the extra root 1.
// Plain C++, for the engine tests as well as the window tests; every table of
// codes in the tests is made from this one.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/code_state.h"

struct CatalogueCode
{
    const char *name; // "m4 t2", with the extra root "m4 t2 +1"
    int m;
    int t;
    bool even; // with the extra root 1: an even dmin
    const char *g; // highest power first
    // The minimal functions whose product is g(x) (times x + 1 with the extra
    // root): m1 always, m3 from t = 2 and m5 from t = 3 on.
    const char *m1;
    const char *m3;
    const char *m5;

    int n() const { return (1 << m) - 1; }
    int nk() const { return static_cast<int>(std::string_view(g).size()) - 1; }
    int k() const { return n() - nk(); }
    int dmin() const { return 2 * t + 1 + (even ? 1 : 0); }
};

inline constexpr CatalogueCode kCatalogueCodes[] = {
    { "m2 t1", 2, 1, false, "111", "111", "", "" },
    { "m3 t1", 3, 1, false, "1011", "1011", "", "" },
    { "m4 t1", 4, 1, false, "10011", "10011", "", "" },
    { "m5 t1", 5, 1, false, "100101", "100101", "", "" },
    { "m6 t1", 6, 1, false, "1000011", "1000011", "", "" },
    { "m4 t2", 4, 2, false, "111010001", "10011", "11111", "" },
    { "m4 t3", 4, 3, false, "10100110111", "10011", "11111", "111" },
    { "m5 t2", 5, 2, false, "11101101001", "100101", "111101", "" },
    { "m6 t2", 6, 2, false, "1010100111001", "1000011", "1010111", "" },
    { "m5 t3", 5, 3, false, "1000111110101111", "100101", "111101", "110111" },
    { "m6 t3", 6, 3, false, "1111000001011001111", "1000011", "1010111", "1100111" },
    { "m3 t1 +1", 3, 1, true, "11101", "1011", "", "" },
    { "m4 t1 +1", 4, 1, true, "110101", "10011", "", "" },
    { "m5 t1 +1", 5, 1, true, "1101111", "100101", "", "" },
    { "m6 t1 +1", 6, 1, true, "11000101", "1000011", "", "" },
    { "m4 t2 +1", 4, 2, true, "1001110011", "10011", "11111", "" },
    { "m4 t3 +1", 4, 3, true, "111101011001", "10011", "11111", "111" },
    { "m5 t2 +1", 5, 2, true, "100110111011", "100101", "111101", "" },
    { "m6 t2 +1", 6, 2, true, "11111101001011", "1000011", "1010111", "" },
    { "m5 t3 +1", 5, 3, true, "11001000011110001", "100101", "111101", "110111" },
    { "m6 t3 +1", 6, 3, true, "10001000011101010001", "1000011", "1010111", "1100111" },
};

// The code of that name. A name the catalogue lacks is a fault of the test: the
// test program stops.
inline const CatalogueCode &catalogueCode(std::string_view name)
{
    for (const CatalogueCode &code : kCatalogueCodes)
        if (name == code.name)
            return code;
    std::fprintf(stderr, "no catalogue code %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

// The code of (m, t), plain or with the extra root.
inline const CatalogueCode &catalogueCode(int m, int t, bool even)
{
    for (const CatalogueCode &code : kCatalogueCodes)
        if (code.m == m && code.t == t && code.even == even)
            return code;
    std::fprintf(stderr, "no catalogue code m %d t %d%s\n", m, t, even ? " +1" : "");
    std::abort();
}

// The code as the setup window leaves it in the exercise: its sizes, distance
// and g(x); the minimal functions are not needed by the circuits.
inline CodeState codeStateOf(const CatalogueCode &code)
{
    CodeState state;
    state.m = code.m;
    state.t = code.t;
    state.n = code.n();
    state.dmin = code.dmin();
    state.g = code.g;
    state.nk = code.nk();
    state.k = code.k();
    return state;
}
