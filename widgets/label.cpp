#include "widgets/label.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include "widgets/accessibility.h"
#include "widgets/controls.h"

Label::Label(QWidget *parent, const QString &text) : QLabel(text, parent)
{
    useControlAccessibility();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        adjustSize();
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        adjustSize();
}

void Label::setFontColour(const QColor &colour)
{
    ::setFontColour(this, colour);
}

QColor Label::fontColour() const
{
    return ::fontColour(this);
}

void Label::setBackground(const QColor &colour)
{
    ::setBackground(this, colour);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

bool Label::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

void Label::click()
{
    emit clicked();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this, rect());
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (isClickable() && isPressKey(event)) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Only the keyboard moves the focus to a label: a click acts without leaving a
// focus frame behind.
void Label::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&Label::clicked))
        setFocusPolicy(Qt::TabFocus);
}
