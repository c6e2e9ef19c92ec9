// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clickable_text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include "widgets/accessibility.h"
#include "widgets/controls.h"

// Turns a QLabel into a control whose clickability is simply whether anything is connected to
// clicked, with no separate flag to maintain. Mouse release, key press and click() all end in that
// signal, and connecting to it also opens the control to Tab.
ClickableText::ClickableText(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    useControlAccessibility();
}

void ClickableText::setFontColour(const QColor &colour)
{
    ::setFontColour(this, colour);
}

QColor ClickableText::fontColour() const
{
    return ::fontColour(this);
}

void ClickableText::setBackground(const QColor &colour)
{
    ::setBackground(this, colour);
}

bool ClickableText::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableText::clicked));
}

void ClickableText::click()
{
    emit clicked();
}

void ClickableText::paintFocus(QRect area)
{
    if (hasFocus())
        paintFocusFrame(this, area);
}

// A label that takes the focus gets a whole text document from QLabel when it
// is polished, to move a caret through its text; this one shows no caret, and
// drew the same pixels without it. Polished as a label without the focus, it
// gets the document only when the focus first comes to it, and the main
// window, whose author panel is clickable, starts without one.
bool ClickableText::event(QEvent *event)
{
    if (event->type() != QEvent::Polish || focusPolicy() == Qt::NoFocus)
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

void ClickableText::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the control cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableText::keyPressEvent(QKeyEvent *event)
{
    // Other keys, and every key while nothing is connected, go on to QLabel.
    if (isClickable() && isPressKey(event)) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableText::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&ClickableText::clicked))
        setFocusPolicy(Qt::TabFocus);
}
