#include "widgets/label.h"

#include <QMouseEvent>

Label::Label(QWidget* parent, const QString& text)
    : QLabel(text, parent)
{
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        adjustSize();
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_autoSize)
        adjustSize();
}

void Label::setFontColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor Label::fontColour() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setBackground(const QColor& colour)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
