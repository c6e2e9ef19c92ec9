// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/painted_part.h"

#include <QAccessible>
#include <QWindow>

// Answers accessibility queries through a guarded pointer to the view, taking name, description
// and place from the subclass. Once the view is gone, the window, parent, text and rectangle come
// back null or empty.
QWindow *PaintedPartInterface::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedPartInterface::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString PaintedPartInterface::text(QAccessible::Text kind) const
{
    if (!m_view)
        return QString();
    if (kind == QAccessible::Name)
        return partName();
    if (kind == QAccessible::DebugDescription)
        return partDescription();
    return QString();
}

QRect PaintedPartInterface::rect() const
{
    return m_view ? globalRect() : QRect();
}

QAccessible::State PaintedPartInterface::state() const
{
    QAccessible::State state;
    // isValid() is asked first and must be false once the view is gone, as m_view is dereferenced
    // next.
    if (!isValid() || !m_view->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}
