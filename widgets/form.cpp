#include "widgets/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

Qt::WindowFlags flagsFor(FormBorder border)
{
    switch (border) {
    case FormBorder::Single:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case FormBorder::SingleNoButtons:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case FormBorder::None:
        // A tool window, not a Qt popup: a popup would close itself at the
        // first click outside it, and the pickers stay open beside the setup window.
        return Qt::Tool | Qt::FramelessWindowHint;
    case FormBorder::Tool:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

}  // namespace

Form::Form(const QString& caption, QSize clientSize, FormBorder border)
    : QWidget(nullptr, flagsFor(border))
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    setClientSize(clientSize);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Form::setClientSize(QSize size)
{
    setFixedSize(size);
}

void Form::centreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::open(QWidget* opener)
{
    if (opener != this)
        m_opener = opener;
    show();
    raise();
    activateWindow();
}

void Form::openModal(QWidget* opener)
{
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    open(opener);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window manager restoring a minimised window:
    // the run goes on where it stood.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (m_opener && m_opener->isVisible()) {
        m_opener->raise();
        m_opener->activateWindow();
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit closed();
}
