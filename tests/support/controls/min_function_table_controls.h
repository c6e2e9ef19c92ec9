// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of minimal functions by what its controls are for.
namespace MinFunctionTableControls {
inline constexpr const char *title = "Panel1";
inline constexpr const char *back = "Button1";
// The rule under the column headers, then the four between the columns.
inline constexpr const char *rules[] = { "Shape1", "Shape2", "Shape3", "Shape4", "Shape5" };

// The header of the row of m = 2 … 6.
constexpr const char *rowHeader(int m)
{
    constexpr const char *names[] = { "Label1", "Label2", "Label3", "Label4", "Label5" };
    return names[m - 2];
}

// The header of the column of t = 1 … 3.
constexpr const char *columnHeader(int t)
{
    constexpr const char *names[] = { "Label6", "Label7", "Label8" };
    return names[t - 1];
}

// The cell of m and t; m = 2 and 3 have only t = 1.
constexpr const char *cell(int m, int t)
{
    constexpr const char *names[] = { "StaticText1", "StaticText2",  "StaticText3", "StaticText4",
                                      "StaticText5", "StaticText6",  "StaticText7", "StaticText8",
                                      "StaticText9", "StaticText10", "StaticText11" };
    return names[m <= 3 ? m - 2 : 2 + 3 * (m - 4) + t - 1];
}
} // namespace MinFunctionTableControls
