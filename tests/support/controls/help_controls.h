// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help window's controls by what they are for.
namespace HelpControls {
inline constexpr const char *pages = "TabbedNotebook1";
inline constexpr const char *close = "Button1";
inline constexpr const char *version = "StaticText1";
} // namespace HelpControls
