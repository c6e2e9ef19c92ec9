// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QAction;
class QKeySequence;
class QMenu;

// The frames a window of this program can have.
enum class FormBorder {
    Single, // fixed frame, close box only
    SingleNoButtons, // fixed frame, title bar without any button
    None, // no frame, no title bar (the pop-up pickers)
    Tool, // small tool-window title bar with a close box
};

// A top-level window with a fixed client area and the four events the windows
// are written in:
//   onShown      the window goes from hidden to shown;
//   onActivated  it becomes the active window (also right after onShown);
//   canClose     it is asked to close; returning false keeps it open;
//   onClosed     it closes (by close() or its close box), then it hides.
// Windows are created once and only shown and hidden afterwards.
//
// The keyboard works as on any desktop: Tab walks the controls in the order
// they were created (the order of the window's control table), skipping those
// the fixed windows park outside the client area; Space, Enter or Return press
// the focused button; a key bound with bindKey is a QShortcut that presses its
// button from anywhere in the window. When the focused control is disabled by
// a handler, the focus moves on to the next control that is enabled once the
// handler is done, which is the next step of the exercise: Qt would move it at
// once, before the handler has enabled that step's controls.
class Form : public QWidget
{
    Q_OBJECT
public:
    Form(const QString &caption, QSize clientSize, FormBorder border);

    // Shows the window beside the one that opened it. Showing a window that is
    // already visible only brings it to the front. When it hides again,
    // activation goes back to the opener, on every platform alike.
    void open(QWidget *opener);

    // As open(), but application-modal: the other windows take no input until
    // this one hides. It returns at once; whatever must happen when the window
    // closes belongs in its onClosed.
    void openModal(QWidget *opener);

    // Hides the window without giving activation back to its opener: a window
    // that goes with the exercise leaves the keyboard where the exercise went.
    void withdraw();

    // Places the window centred on the screen it will appear on.
    void centreOnScreen();
    // Moves the window, frame and all, back within its screen's available
    // area where it has grown past an edge, as far as its size allows.
    void keepOnScreen();

    // The client area as designed; a window may widen it at run time.
    void setClientSize(QSize size);

    // The key presses the button, as a click does, wherever the focus is in
    // the window, unless the focused control uses that key itself (Qt asks it
    // first by a ShortcutOverride event).
    void bindKey(Qt::Key key, QAbstractButton *button);

    // A command beyond the window's own controls, which stay as they are: it
    // is offered in the window's context menu (a right click anywhere in the
    // window, or the menu key) and run by its key from anywhere in the window.
    QAction *addCommand(const QString &text, const QKeySequence &key);

    // The control that has the focus each time the window is shown, when it is
    // enabled; else the focus goes to the first control in the tab order.
    void setFirstFocus(QWidget *control);

    // F1, the desktop's key for help, calls `showHelp` while this window is the
    // active one, wherever the focus is in it. A window that a modal one blocks
    // is never active, so F1 reaches only the modal window then.
    void setHelpKey(std::function<void()> showHelp);

    // A minimised window that the program hides is restored first, so that
    // it is hidden as a window, not as a button on the task bar.
    void setVisible(bool visible) override;

signals:

    void closed();

protected:
    // The window that opened this one last, while it exists.
    QWidget *opener() const { return m_opener; }

    virtual void onShown() { }
    virtual void onActivated() { }
    virtual bool canClose() { return true; }
    virtual void onClosed() { }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The menu of the right mouse button: the window's commands.
    void showCommandMenu(QPoint at);
    // Whether Tab stops at the control: enabled, shown, inside the client area.
    bool takesTabFocus(const QWidget *control) const;
    // Gives the focus to the next (or previous) control in the tab order after
    // `from`; false when there is none.
    bool moveFocus(QWidget *from, bool next);

    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_firstFocus;
    QMenu *m_commandMenu = nullptr;
};
