#pragma once

// Helpers shared by the window tests: the application look, answering message
// boxes without showing them, and finding the controls by their names.

#include <QApplication>
#include <QPushButton>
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

}  // namespace gui
