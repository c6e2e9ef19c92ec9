// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/plain_cell_delegate.h"

#include <QPainter>

// Fills the cell, then draws its text from a cache of laid-out texts keyed by the text alone. The
// selection highlight wins over the model's own background, and a cell with neither is left
// unfilled. An empty text ends the work before the cache is touched.
void PlainCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : option.palette.color(QPalette::Text));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const bool centred = alignment.isValid() && (alignment.toInt() & Qt::AlignHCenter);
    auto cached = m_texts.find(text);
    if (cached == m_texts.end()) {
        // The size is tested before the insertion, so the cache can reach 2001 entries before the
        // next new text empties it.
        if (m_texts.size() > kMostCachedTexts)
            m_texts.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), option.font);
        cached = m_texts.insert(text, laidOut);
    }
    const QSizeF size = cached->size();
    const QRect &cell = option.rect;
    // A centred text 20 wide in a cell 50 wide starts 15 from the cell's left edge.
    const qreal left = centred ? cell.left() + (cell.width() - size.width()) / 2 : cell.left() + m_inset;
    painter->setFont(option.font);
    painter->drawStaticText(QPointF(left, cell.top() + (cell.height() - size.height()) / 2), *cached);
}
