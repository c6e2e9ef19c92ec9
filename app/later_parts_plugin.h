// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>

#include "app/later_parts.h"

// What the module loaded on first use offers through Qt's plugin loader: the
// table of the later parts.
class LaterPartsPlugin
{
public:
    virtual ~LaterPartsPlugin() = default;
    virtual const LaterParts &parts() const = 0;
};

#define TARVELIN_LATER_PARTS_IID "org.example.tarvelin.LaterParts/1"
Q_DECLARE_INTERFACE(LaterPartsPlugin, TARVELIN_LATER_PARTS_IID)
