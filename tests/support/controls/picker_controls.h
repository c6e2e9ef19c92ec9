// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The m and the t picker are one window with different digits.
namespace PickerControls {
inline constexpr const char *title = "Panel1";
inline constexpr const char *value = "Label1";
inline constexpr const char *consequence = "Label2";
inline constexpr const char *back = "Button1";
} // namespace PickerControls

namespace MPickerControls {
using namespace PickerControls;
// The button that picks m = 2 … 6.
constexpr const char *digit(int m)
{
    constexpr const char *names[] = { "Button2", "Button3", "Button4", "Button5", "Button6" };
    return names[m - 2];
}
} // namespace MPickerControls

namespace TPickerControls {
using namespace PickerControls;
// The button that picks t = 1 … 3.
constexpr const char *digit(int t)
{
    constexpr const char *names[] = { "Button2", "Button3", "Button4" };
    return names[t - 1];
}
} // namespace TPickerControls
