// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result window's controls by what they are for; a value's caption is
// named after it with "Caption".
namespace ResultControls {
inline constexpr const char *correctedCaption = "StaticText1";
inline constexpr const char *corrected = "Panel1";
inline constexpr const char *channelCaption = "StaticText2";
inline constexpr const char *channel = "Panel2";
inline constexpr const char *detectedCaption = "StaticText4";
inline constexpr const char *detected = "Panel3";
inline constexpr const char *sentCaption = "Label2";
inline constexpr const char *sent = "Panel4";
inline constexpr const char *receivedCaption = "Label3";
inline constexpr const char *received = "Panel5";
inline constexpr const char *verdictCaption = "StaticText3";
inline constexpr const char *verdict = "Label1";
inline constexpr const char *finish = "Button1";
inline constexpr const char *back = "Button2";
} // namespace ResultControls
