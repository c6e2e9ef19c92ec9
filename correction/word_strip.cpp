// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/word_strip.h"

#include <QPainter>

#include "widgets/app_look.h"

namespace {

const QColor kMarkGround(255, 200, 200);
const QColor kMarkLine(Qt::red);

} // namespace

WordStrip::WordStrip(QWidget *parent, const QString &meaning) : QLabel(parent), m_meaning(meaning)
{
    useSymbolRowFont(this);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName(meaning);
}

// Positions count from 1. The accessible name repeats the word and the marked positions, since the
// colours tell a screen reader nothing.
void WordStrip::setWord(const QString &word, const std::vector<int> &marked)
{
    m_marked = marked;
    setText(word);
    QString name = m_meaning;
    if (!word.isEmpty())
        name += QStringLiteral(": ") + word;
    if (!marked.empty()) {
        QStringList positions;
        for (int position : marked)
            positions << QString::number(position);
        name += tr(", отмечены позиции ") + positions.join(QStringLiteral(", "));
    }
    setAccessibleName(name);
    // The marks may change while the text stays the same, so a repaint is requested here and not
    // left to setText.
    update();
}

// Needs a position from 1 on. The left edge is the width of the text before the symbol: position 3
// measures the first two symbols.
QRect WordStrip::symbolRect(int position) const
{
    const QString shown = text();
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(shown.left(position - 1));
    const int width = metrics.horizontalAdvance(shown.mid(position - 1, 1));
    return { contentsRect().left() + left, contentsRect().top(), width, contentsRect().height() };
}

void WordStrip::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QLabel::paintEvent opens its own on the same
        // widget. Painting the marks first keeps the symbols on top of them.
        QPainter painter(this);
        for (int position : m_marked) {
            if (position < 1 || position > text().size())
                continue;
            const QRect place = symbolRect(position);
            painter.fillRect(place, kMarkGround);
            painter.fillRect(QRect(place.left(), place.bottom() - 1, place.width(), 2), kMarkLine);
        }
    }
    QLabel::paintEvent(event);
}
