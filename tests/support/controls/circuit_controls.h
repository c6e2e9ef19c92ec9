// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the encoder's and the decoder's windows share, by what it is for.
namespace CircuitControls {
inline constexpr const char *caption = "Panela";
inline constexpr const char *minimise = "BitBtn1";
inline constexpr const char *close = "BitBtn2";
inline constexpr const char *generatorCaption = "StaticText1";
inline constexpr const char *degreeCaption = "StaticText2";
inline constexpr const char *generator = "StaticText3";
inline constexpr const char *degree = "StaticText4";
inline constexpr const char *wordCaption = "Label3";
// The word fed in, the information word or the received one.
inline constexpr const char *word = "Label4";
inline constexpr const char *pointer = "Label5";
inline constexpr const char *input = "Panelvh";
inline constexpr const char *output = "Panelvyh";
// The letters where a long register breaks onto its second row and comes back.
inline constexpr const char *breakA = "Labela";
inline constexpr const char *breakB = "Labelb";
inline constexpr const char *breakC = "Labelc";
inline constexpr const char *joinA = "Labelaa";
inline constexpr const char *joinB = "Labelbb";
inline constexpr const char *joinC = "Labelcc";
// The button row: "Шаг >>", the window's own two, "Повторить"; then "Помощь".
inline constexpr const char *step = "Button1";
inline constexpr const char *second = "Button2";
inline constexpr const char *third = "Button3";
inline constexpr const char *repeat = "Button4";
inline constexpr const char *help = "Button5";

// The picture at place 1, 2, … of the circuit.
inline QString place(int i)
{
    return QStringLiteral("Image%1").arg(i);
}
} // namespace CircuitControls
