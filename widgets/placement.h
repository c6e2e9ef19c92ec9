// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// What a window opened beside another must leave in sight, on a screen that
// may be small (1280 × 1024, 1366 × 768): all in screen coordinates, frames
// included.
struct PlacementRequest
{
    QRect owner; // the window it belongs to, which does not move
    QList<QRect> controls; // the controls of the program's windows that stay uncovered
    QSize preferred; // the window's frame as designed
    QSize smallest; // the smallest frame it can still be used at (its tables scroll)
    QRect area; // the screen's available area
};

// Where the window goes, and how large its frame is: beside the owner, its
// controls and those of `controls`, on the right, else on the left, else
// below, else above, at the preferred size where a side has room; else
// smaller, on the side where most of it fits, as long as that is not below
// `smallest`. A window that cannot be made small enough keeps its size and
// goes where it covers the fewest of `controls`, the nearest such place to
// the owner. Always on the screen as far as its size allows.
QRect placeBeside(const PlacementRequest &request);
