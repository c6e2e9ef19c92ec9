// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window_offers.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "widgets/form.h"
#include "widgets/placement.h"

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
                     const QString &text, const QKeySequence &key, QWidget *enabledWith,
                     std::function<void()> begin)
{
    QAction *action = window.addCommand(text, key);
    action->setObjectName(objectName);
    if (enabledWith)
        new EnabledFollower(action, enabledWith);
    QObject::connect(action, &QAction::triggered, &window, [&windows, &window, role, begin] {
        if (begin)
            begin();
        Form &offered = windows.window(role);
        // Beside the window it is opened from, covering none of the buttons
        // the exercise goes on with; a window already open stays where it is.
        // A window laid out by a layout of fixed size takes its size from
        // what it shows only when the layout next runs: it runs now, so that
        // the place is found for the size the window shows at.
        if (!offered.isVisible()) {
            if (QLayout *layout = offered.layout())
                layout->activate();
            offered.move(placeBesideOwner(windows, offered, window).topLeft());
        }
        offered.open(&window);
    });
    return action;
}

namespace {

void addButtonsOf(const QWidget &window, QList<QRect> &controls)
{
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisible())
            controls.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
}

} // namespace

QRect placeBesideOwner(Windows &windows, const QWidget &window, const QWidget &owner, QSize smallestClient)
{
    PlacementRequest request;
    request.owner = owner.frameGeometry();
    addButtonsOf(owner, request.controls);
    for (WindowRole role : { WindowRole::OddEncoder, WindowRole::EvenEncoder, WindowRole::OddDecoder,
                             WindowRole::EvenDecoder, WindowRole::Errors, WindowRole::Result })
        if (const Form *shown = windows.builtWindow(role); shown && shown != &window
            && shown != &owner && shown->isVisible() && !shown->isMinimized())
            addButtonsOf(*shown, request.controls);
    // A window not yet mapped on a desktop knows no frame yet: the owner's
    // is a fair guess.
    QSize frame = window.frameGeometry().size() - window.size();
    frame = frame.expandedTo(owner.frameGeometry().size() - owner.size());
    request.preferred = window.size() + frame;
    request.smallest = (smallestClient.isValid() ? smallestClient : window.size()) + frame;
    const QScreen *screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    request.area = screen ? screen->availableGeometry() : request.owner;
    const QRect placed = placeBeside(request);
    return { placed.topLeft(), placed.size() - frame };
}
