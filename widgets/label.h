#pragma once

#include <QColor>
#include <QLabel>

// A text without a frame. Sized to its text unless a fixed size is given.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& text = QString());

    // Keeps the label as wide as its text, as the labels "sized to their text"
    // are; a fixed size switches this off.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    void setText(const QString& text);
    void setFontColour(const QColor& colour);
    QColor fontColour() const;
    void setBackground(const QColor& colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_autoSize = false;
};
