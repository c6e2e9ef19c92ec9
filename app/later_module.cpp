// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the installed program loads on first use. What the parts need of
// the program's own code comes from the library the two share.

#include <QObject>

#include "app/later_parts_plugin.h"

class LaterModule : public QObject, public LaterPartsPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVELIN_LATER_PARTS_IID)
    Q_INTERFACES(LaterPartsPlugin)

public:
    const LaterParts &parts() const override { return m_parts; }

private:
    const LaterParts m_parts = laterPartsTable();
};

#include "later_module.moc"
