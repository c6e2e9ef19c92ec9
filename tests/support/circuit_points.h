// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layouts' plain points as Qt's, so that a test compares them with QCOMPARE
// and prints them when they differ.

#include <QPoint>

#include "circuits/circuit_geometry.h"

inline QPoint qPoint(circuit::Point point)
{
    return QPoint(point.x, point.y);
}
