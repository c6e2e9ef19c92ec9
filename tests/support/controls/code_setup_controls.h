// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The code setup window's controls by what they are for: a value panel is named
// after its parameter, its caption beside it with "Caption".
namespace CodeSetupControls {
inline constexpr const char *status = "Panel1";
inline constexpr const char *parametersHeading = "Label1";
inline constexpr const char *mCaption = "Panel2";
// A click on m, t or the word does what its button below does; one on d min
// switches the root shown.
inline constexpr const char *m = "Panel3";
inline constexpr const char *nCaption = "Panel4";
inline constexpr const char *n = "Panel5";
inline constexpr const char *tCaption = "Panel6";
inline constexpr const char *t = "Panel7";
inline constexpr const char *dminCaption = "Panel8";
inline constexpr const char *dmin = "Panel9";
inline constexpr const char *generatorCaption = "Panel10";
inline constexpr const char *generator = "Panel11";
inline constexpr const char *nkCaption = "Panel12";
inline constexpr const char *nk = "Panel13";
inline constexpr const char *kCaption = "Panel14";
inline constexpr const char *k = "Panel15";
inline constexpr const char *functionsHeading = "Label2";
inline constexpr const char *m1Caption = "StaticText1";
inline constexpr const char *m1 = "Panel16";
inline constexpr const char *m3Caption = "StaticText2";
inline constexpr const char *m3 = "Panel17";
inline constexpr const char *m5Caption = "StaticText3";
inline constexpr const char *m5 = "Panel18";
inline constexpr const char *infoHeading = "Label3";
inline constexpr const char *info = "Pane20";
inline constexpr const char *chooseM = "Button1";
inline constexpr const char *chooseT = "Button2";
inline constexpr const char *enterInfo = "Button3";
inline constexpr const char *proceed = "Button4";
inline constexpr const char *minFunctions = "Button5";
inline constexpr const char *help = "Button6";
} // namespace CodeSetupControls
