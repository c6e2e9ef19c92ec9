// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The author window's controls by what they are for.
namespace AuthorControls {
inline constexpr const char *icon = "Image1";
inline constexpr const char *title = "Label1";
inline constexpr const char *lines[] = { "Label2", "Label3", "Label4", "Label5" };
inline constexpr const char *close = "Button1";
} // namespace AuthorControls
