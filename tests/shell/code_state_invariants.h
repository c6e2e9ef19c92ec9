// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules the shared CodeState keeps, for the tests that click the windows in
// random order. Each function returns the first rule broken, or an empty text.

#include <QLabel>
#include <QString>
#include <QStringList>

#include <string>

#include "model/code_state.h"
#include "support/catalogue_codes.h"
#include "support/controls/code_setup_controls.h"

namespace code_state_invariants {

// Whether g is the generator of one of the catalogue's codes.
inline bool isCatalogueGenerator(const std::string &g)
{
    for (const CatalogueCode &code : kCatalogueCodes)
        if (g == code.g)
            return true;
    return false;
}

// The plain generator of (m, t); m of 2 or 3 has only t = 1.
inline std::string plainGenerator(int m, int t)
{
    return catalogueCode(m, m <= 3 ? 1 : t, false).g;
}

inline int lengthOf(int m)
{
    return m == 0 ? 0 : (1 << m) - 1;
}

// What holds at every moment, whatever window is open:
//   - m is 0 or 2..6, t is 0..3 and dmin is 0 or 3..8;
//   - g is empty with nk = k = 0 (the reset state), or g is one of the
//     catalogue's generators and nk = length(g) - 1.
inline QString brokenAtAnyTime(const CodeState &s)
{
    if (s.m != 0 && (s.m < 2 || s.m > 6))
        return QStringLiteral("m out of range");
    if (s.t < 0 || s.t > 3)
        return QStringLiteral("t out of range");
    if (s.dmin != 0 && (s.dmin < 3 || s.dmin > 8))
        return QStringLiteral("dmin out of range");
    if (s.g.empty()) {
        if (s.nk != 0 || s.k != 0)
            return QStringLiteral("nk or k set without g");
    } else {
        if (!isCatalogueGenerator(s.g))
            return QStringLiteral("g is no generator of the catalogue");
        if (s.nk != static_cast<int>(s.g.size()) - 1)
            return QStringLiteral("nk is not the degree of g");
    }
    return QString();
}

// n = 2^m - 1 (0 for m = 0): the m picker writes them together.
inline QString brokenLength(const CodeState &s)
{
    if (s.n != lengthOf(s.m))
        return QStringLiteral("n is not 2^m - 1");
    return QString();
}

// What holds whenever the code setup window is the active window: it has
// derived the code on activation and nothing but its own clicks came since.
//   - its value panels show m, n, t and dmin;
//   - t <= 1 when m is 2 or 3;
//   - k = n - nk when g is set;
//   - with m, t chosen and dmin odd, g is the plain code of (m, t).
// Not required: dmin = 2t + 1 or 2t + 2. Closing the t picker without a pick
// sets dmin to the distance it last showed, which can belong to another t (or
// leave t at 0).
inline QString brokenWhileSetupActive(const CodeState &s, const QWidget *setup)
{
    QStringList panels;
    for (const char *name : { CodeSetupControls::m, CodeSetupControls::n, CodeSetupControls::t,
                              CodeSetupControls::dmin }) {
        const auto *panel = setup->findChild<const QLabel *>(QString::fromLatin1(name));
        panels << (panel ? panel->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name)));
    }
    const QStringList fields = { QString::number(s.m), QString::number(s.n), QString::number(s.t),
                                 QString::number(s.dmin) };
    if (panels != fields)
        return QStringLiteral("value panels %1 differ from the state %2")
                .arg(panels.join(' '), fields.join(' '));
    if ((s.m == 2 || s.m == 3) && s.t > 1)
        return QStringLiteral("t > 1 for a small field");
    if (!s.g.empty() && s.k != s.n - s.nk)
        return QStringLiteral("k is not n - nk");
    if (s.m != 0 && s.t != 0 && s.dmin % 2 != 0 && s.g != plainGenerator(s.m, s.t))
        return QStringLiteral("g is not the plain code of m and t");
    return QString();
}

} // namespace code_state_invariants
