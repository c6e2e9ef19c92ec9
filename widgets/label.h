// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/clickable_text.h"

// A text without a frame. Sized to its text unless a fixed size is given.
class Label : public ClickableText
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &text = QString());

    // Keeps the label as wide as its text, as the labels "sized to their text"
    // are; a fixed size switches this off.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoSize = false;
};
