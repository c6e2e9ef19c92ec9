// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/label.h"

// Refits the label to its text at every setText while automatic sizing is on, and paints the focus
// over the text.
Label::Label(QWidget *parent, const QString &text) : ClickableText(text, parent) { }

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        adjustSize();
}

// QLabel::setText is not virtual, so a call through a QLabel pointer skips the refit.
void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        adjustSize();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    paintFocus(rect());
}
