// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into each start-up subject: ends the process's event loop once a
// window has been painted for the first time, the moment a student sees it.
// It hooks in as the application object is built, so the program's subject is
// the program's own main(), unchanged. A window's face may lie wholly under its
// controls, so the first paint of any widget counts; the whole window is
// painted in that one pass, before the queued exit arrives. exit(), not quit():
// quit() would first close the windows, and closing the main window asks
// "Выход ?".

#include <QCoreApplication>
#include <QEvent>

namespace {

class QuitOnFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                    Qt::QueuedConnection);
        }
        return false;
    }
};

void quitOnFirstPaint()
{
    auto *watcher = new QuitOnFirstPaint;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitOnFirstPaint)
