#pragma once

// Helpers shared by the window tests: the application look, answering message
// boxes without showing them, and finding the controls by their names.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <vector>

#include "widgets/app_look.h"
#include "widgets/message_boxes.h"

namespace gui {

// The window font and title, as the program sets them.
inline void useApplicationLook()
{
    applyApplicationLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// While alive, message boxes are not shown: each call is recorded and a
// question is answered with `answer`.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(bool answer = true)
        : m_answer(answer)
    {
        setMessageBoxResponder([this](const MessageBoxCall& call) {
            calls.push_back(call);
            return m_answer;
        });
    }
    ~MessageBoxRecorder() { setMessageBoxResponder({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void setAnswer(bool answer) { m_answer = answer; }

    std::vector<MessageBoxCall> calls;

private:
    bool m_answer;
};

// The named control of a window; fails the test (returns null) when absent.
template <typename T = QWidget>
T* control(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// Lets queued activation and show events arrive, as a desktop delivers them.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A left click in the middle of the widget, then the events it caused.
inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

// A left click in the middle of the widget delivered through its window, as
// the window system delivers one: a window blocked by a modal one ignores it.
inline void clickThroughWindow(QWidget* widget)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, widget->rect().center()));
    settle();
}

// The frame of a top-level window in words: "single", "single, no buttons",
// "tool", "none" (no frame at all); ", min/max" is added when the title bar
// offers minimising or maximising.
inline QString borderOf(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint))
        return QStringLiteral("none");
    QString border = window->windowType() == Qt::Tool ? QStringLiteral("tool") : QStringLiteral("single");
    if (!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint)
        || flags.testFlag(Qt::WindowMaximizeButtonHint))
        return border + QStringLiteral(", min/max");
    if (!flags.testFlag(Qt::WindowCloseButtonHint))
        border += QStringLiteral(", no buttons");
    return border;
}

// Whether a one-line text control shows its whole text in its own font.
inline bool textFits(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

inline bool textFits(const QPushButton* button)
{
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    // A push button keeps a few pixels of its face for the frame and margins.
    return button->fontMetrics().horizontalAdvance(shown) + 8 <= button->width();
}

// Waits until the window is the active one, as a desktop makes it after a show.
inline bool becomesActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, 1000);
}

}  // namespace gui
