#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Ends the event loop once the window has been painted for the first time, the
// moment a student sees it. The window's own face may lie wholly under its
// controls, so the first paint of anything in it counts; the whole window is
// painted in that one pass, before the queued exit arrives. exit(), not
// quit(): quit() would first close the windows, and closing the main window
// asks "Выход ?".
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget* window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
};
