// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's controls by what they are for; the strings are the
// objectNames the window gives them.
namespace MainWindowControls {
inline constexpr const char *start = "Button1";
inline constexpr const char *exit = "Button2";
inline constexpr const char *author = "Panel3";
inline constexpr const char *rule = "Shape1";
inline constexpr const char *leftBadge = "Panel4";
inline constexpr const char *title = "Panel6";
inline constexpr const char *rightBadge = "Panel5";
inline constexpr const char *firstTitleLine = "Label1";
inline constexpr const char *secondTitleLine = "Label2";
inline constexpr const char *thirdTitleLine = "Label3";
// The two prerequisite topics: switching circuits, then flip-flops and registers.
inline constexpr const char *switchingCircuits = "Panel2";
inline constexpr const char *registers = "Panel1";
} // namespace MainWindowControls
