// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints a cell of a clock table: its background and its text. A press adds a
// row and scrolls, and every visible cell is painted again; the style's own
// painting of a cell, with its palette, font and focus frame, costs several
// times more than this. A text not centred keeps `inset` from the column
// before.
class PlainCellDelegate : public QStyledItemDelegate
{
public:
    PlainCellDelegate(QObject *parent, int inset) : QStyledItemDelegate(parent), m_inset(inset) { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    static constexpr int kMostCachedTexts = 2000;
    int m_inset = 0;
    // The tables hold few distinct texts, digits mostly: each is laid out
    // once, not at every paint.
    mutable QHash<QString, QStaticText> m_texts;
};
