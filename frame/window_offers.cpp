// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window_offers.h"

#include <QAction>
#include <QEvent>

#include "widgets/form.h"

namespace {

// Keeps an action enabled while its control is.
class EnabledFollower : public QObject
{
public:
    // The action is the parent, so the follower is deleted with it and nobody has to keep a
    // pointer to it.
    EnabledFollower(QAction *action, QWidget *control) : QObject(action), m_action(action)
    {
        control->installEventFilter(this);
        // The filter only hears of later changes, so the present state is copied once here.
        action->setEnabled(control->isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends EnabledChange after the state has changed, also when a parent widget caused it,
        // so isEnabled already gives the new value. The filter sits on the control alone, which
        // makes the cast valid.
        if (event->type() == QEvent::EnabledChange)
            m_action->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        // The event goes on to the control, which still has to react to it itself.
        return false;
    }

private:
    QAction *m_action;
};

} // namespace

QAction *offerWindow(Windows &windows, Form &window, WindowRole role, const QString &objectName,
                     const QString &text, const QKeySequence &key, QWidget *enabledWith)
{
    QAction *action = window.addCommand(text, key);
    action->setObjectName(objectName);
    if (enabledWith)
        new EnabledFollower(action, enabledWith);
    // The target is looked up when the action runs, so a window not yet built is built only then.
    // As the context object, the window ends the connection when it is destroyed; the registry is
    // held by reference and has to outlive it.
    QObject::connect(action, &QAction::triggered, &window,
                     [&windows, &window, role] { windows.window(role).open(&window); });
    return action;
}
