#pragma once

#include <QColor>
#include <QLabel>

// A one-line text area with up to two bevels, the outer one at the edge and
// the inner one just inside it, as the windows' panels are designed.
class Panel : public QLabel
{
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent, const QString &text = QString());

    void setBevels(Bevel outer, Bevel inner);
    Bevel outerBevel() const { return m_outer; }
    Bevel innerBevel() const { return m_inner; }

    void setBackground(const QColor &colour);
    void setFontColour(const QColor &colour);
    QColor fontColour() const;

    // The hand pointer that tells the student the panel reacts to a click.
    void setHandPointer(bool hand);

    // A panel that acts on a click (something is connected to clicked) is a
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
    void updateMargins();

    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
};
