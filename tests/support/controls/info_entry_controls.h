// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The information entry's controls by what they are for.
namespace InfoEntryControls {
inline constexpr const char *prompt = "Label1";
inline constexpr const char *total = "Label2";
inline constexpr const char *symbols = "Panel1";
inline constexpr const char *erase = "Button2";
inline constexpr const char *one = "Button3";
inline constexpr const char *zero = "Button4";
inline constexpr const char *remainingCaption = "Label3";
inline constexpr const char *remaining = "Label31";
inline constexpr const char *enteredCaption = "Label5";
inline constexpr const char *entered = "Label51";
inline constexpr const char *store = "Button1";
inline constexpr const char *back = "Button5";
} // namespace InfoEntryControls
