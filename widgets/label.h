#pragma once

#include <QColor>
#include <QLabel>

// A text without a frame. Sized to its text unless a fixed size is given.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &text = QString());

    // Keeps the label as wide as its text, as the labels "sized to their text"
    // are; a fixed size switches this off.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    void setText(const QString &text);
    void setFontColour(const QColor &colour);
    QColor fontColour() const;
    void setBackground(const QColor &colour);

    // A label that acts on a click (something is connected to clicked) is a
    // control like a button: Tab reaches it and Space, Enter or Return press it.
    bool isClickable() const;
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    bool m_autoSize = false;
};
