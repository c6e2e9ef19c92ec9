// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

} // namespace

Form::Form(const QString &caption, QSize clientSize, FormBorder border)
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
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::keepOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(pos() + QPoint(x - frame.left(), y - frame.top()));
}

void Form::bindKey(Qt::Key key, QAbstractButton *button)
{
    // Qt offers the key to the focused control first (ShortcutOverride): a
    // field that takes it keeps it, as a line edit keeps Backspace and digits.
    auto *shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible())
            button->click();
    });
}

QAction *Form::addCommand(const QString &text, const QKeySequence &key)
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *command = new QAction(text, this);
    command->setShortcut(key);
    command->setShortcutContext(Qt::WindowShortcut);
    addAction(command);
    return command;
}

void Form::setFirstFocus(QWidget *control)
{
    m_firstFocus = control;
}

void Form::setHelpKey(std::function<void()> showHelp)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    key->setObjectName(QStringLiteral("helpKey"));
    connect(key, &QShortcut::activated, this, std::move(showHelp));
}

void Form::open(QWidget *opener)
{
    if (opener != this)
        m_opener = opener;
    show();
    // Qt may still have learnt from the window manager, after the window
    // was hidden, that it was minimised (see setVisible): restored from the
    // task bar, as the student would.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void Form::setVisible(bool visible)
{
    // Hidden while minimised, the window keeps that state: the student who
    // minimised it before its exercise ended would find it in the next one
    // as a button on the task bar. Restored only at that next showing, it
    // is mapped at once by Qt, and openbox, which still took it for hidden,
    // took it in minimised now and then all the same.
    if (!visible && isVisible() && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::setVisible(visible);
}

void Form::withdraw()
{
    m_opener = nullptr;
    hide();
}

void Form::openModal(QWidget *opener)
{
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    open(opener);
}

bool Form::event(QEvent *event)
{
    // A desktop passes activation on when it gets round to it: an activation
    // asked for at a window's show may come after the window was hidden again.
    // That is no one coming back to the window.
    if (event->type() == QEvent::WindowActivate && isVisible())
        onActivated();
    // A screen reader names the window by what its title bar says, the
    // variant's tail included.
    if (event->type() == QEvent::WindowTitleChange)
        setAccessibleName(windowTitle());
    if (event->type() == QEvent::ContextMenu && contextMenuPolicy() == Qt::ActionsContextMenu
        && !actions().isEmpty()) {
        showCommandMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QWidget::event(event);
}

// Qt would build a menu of the commands at each opening and destroy it on
// closing. A screen reader knows a menu's items by their actions, and Qt keeps
// what it told it of an item for as long as the action lives, tied to the menu
// that first showed it: from the second opening on, the items belonged to a
// menu that was gone and read as empty. One menu for the window's life keeps
// them whole.
void Form::showCommandMenu(QPoint at)
{
    if (!m_commandMenu) {
        m_commandMenu = new QMenu(this);
        m_commandMenu->setObjectName(QStringLiteral("CommandMenu"));
    }
    if (m_commandMenu->actions() != actions()) {
        m_commandMenu->clear();
        m_commandMenu->addActions(actions());
    }
    m_commandMenu->exec(at);
}

void Form::showEvent(QShowEvent *event)
{
    // A spontaneous show is the window manager restoring a minimised window:
    // the run goes on where it stood.
    if (!event->spontaneous()) {
        onShown();
        // Every showing starts the window's work afresh, so the focus does too.
        if (m_firstFocus && takesTabFocus(m_firstFocus))
            m_firstFocus->setFocus(Qt::OtherFocusReason);
        else
            moveFocus(nullptr, true);
    }

    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden window would keep the picture of its whole area until it is
    // shown again, and every window of the program lives to its end: over a
    // day the pictures of windows long closed added up. An empty one makes
    // the next showing paint the window afresh, as a first showing does.
    // Zero by zero, not an invalid size: every platform takes an empty
    // picture, while Windows' ends the program on one of -1 by -1.
    if (QBackingStore *store = backingStore())
        store->resize(QSize(0, 0));
#ifdef __GLIBC__
    // What the window freed lies between blocks still in use, where the
    // allocator keeps the pages for ever: the heap stood at the most that was
    // ever open at once, and crept up over a day as windows came and went.
    malloc_trim(0);
#endif
    // The activation goes back to the opener unless the student has put it in
    // a third window: one hidden by the program meanwhile (the exercise
    // restarted by the main window's activation) leaves it there.
    const QWidget *active = QApplication::activeWindow();
    if (m_opener && m_opener->isVisible()
        && (!active || active == this || active == m_opener || isActiveWindow())) {
        m_opener->raise();
        m_opener->activateWindow();
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close is carried out here and refused to Qt: an accepted close
    // destroys the native window, and Qt 6.4 then leaves one connection behind
    // for every closing of the focused window, so a long session would grow.
    // The window is only ever hidden.
    event->ignore();
    if (!canClose())
        return;
    onClosed();
    emit closed();
    hide();
}

// Qt presses a focused push button on Enter only where it is an auto-default
// button, and a focused auto-default button becomes the default one, drawn
// with the default button's frame: the windows would look otherwise than they
// do whenever a button has the focus. So Enter is passed on here.
void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget *focused = focusWidget();
    if (focused && !focused->isEnabled()) {
        // A handler has just disabled the focused control and is still
        // enabling the controls of the next step: move on once it is done.
        QMetaObject::invokeMethod(
                this,
                [this, disabled = QPointer<QWidget>(focused), next] {
                    if (isVisible() && disabled && focusWidget() == disabled && !disabled->isEnabled())
                        moveFocus(disabled, next);
                },
                Qt::QueuedConnection);
        return true;
    }
    return moveFocus(focused, next);
}

bool Form::takesTabFocus(const QWidget *control) const
{
    if (control == this || control->window() != this || control->focusProxy())
        return false;
    if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() || !control->isVisibleTo(this))
        return false;
    return rect().intersects(QRect(control->mapTo(this, QPoint(0, 0)), control->size()));
}

bool Form::moveFocus(QWidget *from, bool next)
{
    // The tab order is a ring through the window and all its controls.
    QWidget *const start = from ? from : this;
    QWidget *candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (takesTabFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate && candidate != start);
    return false;
}
