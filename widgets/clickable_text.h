// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// What a label and a panel share: a text in a colour on a ground, that may act
// on a click. One that does (something is connected to clicked) is a control
// like a button: Tab reaches it, Space, Enter or Return press it, and it shows
// a focus frame while it has the focus. Only the keyboard moves the focus to
// it: a click acts without leaving a focus frame behind.
class ClickableText : public QLabel
{
    Q_OBJECT
public:
    void setFontColour(const QColor &colour);
    QColor fontColour() const;
    void setBackground(const QColor &colour);

    bool isClickable() const;
    void click();

signals:
    void clicked();

protected:
    ClickableText(const QString &text, QWidget *parent);

    // The focus frame inside `area`, while the control has the focus.
    void paintFocus(QRect area);

    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
};
