// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/glyph_button.h"

#include <QEvent>
#include <QPainter>

#include "widgets/circuit_painting.h"

// Renders a glyph into a pixmap and shows it as the button's icon. The constructor does this once,
// and event() repeats it when the button changes screen, so that the icon is drawn for the new
// screen's pixel ratio instead of being scaled.
GlyphButton::GlyphButton(QWidget *parent, Glyph glyph) : QPushButton(parent), m_glyph(glyph)
{
    setIconSize(QSize(20, 20));
    setAccessibleName(glyph == Glyph::Minimise ? tr("Свернуть") : tr("Закрыть"));
    updateIcon();
}

QPixmap GlyphButton::picture(Glyph glyph, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels, 30 x 30 at a ratio of 1.5. Setting that ratio on it
    // lets the drawing below stay in 20 x 20 coordinates.
    QPixmap picture(QSize(20, 20) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(circuit::kGround);
    QPainter painter(&picture);
    if (glyph == Glyph::Minimise) {
        painter.fillRect(QRectF(5, 15, 11, 1), QColor(245, 22, 22));
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(255, 0, 0), 1.0));
        painter.drawLine(QPointF(2.5, 2.5), QPointF(18.5, 18.5));
        painter.drawLine(QPointF(18.5, 2.5), QPointF(2.5, 18.5));
    }
    return picture;
}

// A screen change reaches event() only, never changeEvent().
bool GlyphButton::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        updateIcon();
    return handled;
}

void GlyphButton::updateIcon()
{
    setIcon(QIcon(picture(m_glyph, devicePixelRatioF())));
}
