// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/panel.h"

#include <QPainter>

namespace {

// One bevel, one pixel wide: light on the top and left, dark on the bottom and
// right for a raised bevel, the other way round for a lowered one.
void drawBevel(QPainter &painter, QRect rect, Panel::Bevel bevel, const QPalette &palette)
{
    if (bevel == Panel::Bevel::None)
        return;
    const bool raised = bevel == Panel::Bevel::Raised;
    const QColor topLeft = raised ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
    const QColor bottomRight = raised ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the two corners the colours share, top right and bottom left, take this
    // one.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

Panel::Panel(QWidget *parent, const QString &text) : ClickableText(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // The default outer bevel needs its margin even if setBevels is never called.
    updateMargins();
}

void Panel::setBevels(Bevel outer, Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    updateMargins();
    // Going from Raised to Lowered leaves the margins as they were, so the repaint is asked for
    // explicitly.
    update();
}

void Panel::setHandPointer(bool hand)
{
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Panel::updateMargins()
{
    // One pixel for each bevel present, plus one of space beside the text: the default single
    // bevel gives side margins of 2, two bevels give 3.
    const int width = (m_outer != Bevel::None ? 1 : 0) + (m_inner != Bevel::None ? 1 : 0);
    setContentsMargins(width + 1, 0, width + 1, 0);
}

void Panel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    QRect rect = this->rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, rect, m_outer, palette());
    if (m_outer != Bevel::None)
        rect.adjust(1, 1, -1, -1);
    drawBevel(painter, rect, m_inner, palette());
    // Ended before paintFocus, because Qt allows only one active painter on a widget at a time.
    painter.end();
    if (m_inner != Bevel::None)
        rect.adjust(1, 1, -1, -1);
    // Gives back the pixel taken off the right and bottom above. A 100 x 20 panel with only an
    // outer bevel passes 98 x 18 at (1, 1), the area inside the bevel.
    paintFocus(rect.adjusted(0, 0, 1, 1));
}
