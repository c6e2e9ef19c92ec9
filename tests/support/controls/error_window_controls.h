// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>

// The error window's controls by what they are for.
namespace ErrorWindowControls {
inline constexpr const char *sent = "Panel1";
inline constexpr const char *errorCountCaption = "Label64";
inline constexpr const char *errorCount = "StaticText1";
inline constexpr const char *back = "Button1";

// The label of symbol 1 … 63 of the received word, which a click flips.
inline const char *symbol(int i)
{
    static const std::array<QByteArray, 64> names = [] {
        std::array<QByteArray, 64> made;
        for (int n = 0; n < 64; ++n)
            made[n] = "Label" + QByteArray::number(n);
        return made;
    }();
    return names.at(static_cast<std::size_t>(i)).constData();
}
} // namespace ErrorWindowControls
