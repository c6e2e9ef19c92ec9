// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the window tests: the application look, answering message
// boxes without showing them, and finding and clicking the controls by their
// names.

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

// The window font and title, as the program sets them. The offscreen platform
// warns at every raise() and at every resize of a window with a fixed size, and
// the windows do both at every turn; the flood would bury the warnings that
// matter, so those two are dropped.
inline void useApplicationLook()
{
    applyApplicationLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message == QLatin1String("This plugin does not support raise()")
                    || message == QLatin1String("This plugin does not support propagateSizeHints()"))
                    return;
                if (previous)
                    previous(type, context, message);
            });
}

// While alive, message boxes are not shown: each call is recorded and a
// question is answered with `answer`.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(bool answer = true) : m_answer(answer)
    {
        setMessageBoxResponder([this](const MessageBoxCall &call) {
            calls.push_back(call);
            return m_answer;
        });
    }
    ~MessageBoxRecorder() { setMessageBoxResponder({}); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    void setAnswer(bool answer) { m_answer = answer; }

    std::vector<MessageBoxCall> calls;

private:
    bool m_answer;
};

// The named control of a window; fails the test (returns null) when absent.
template<typename T = QWidget>
T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

inline QPushButton *button(QWidget *window, const char *name)
{
    return control<QPushButton>(window, name);
}

// The text of a named label, panel or static text.
inline QString text(QWidget *window, const char *name)
{
    if (auto *label = control<QLabel>(window, name))
        return label->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Lets queued activation and show events arrive, as a desktop delivers them.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A left click in the middle of the widget, then the events it caused.
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

// A left click in the middle of the named control of a window.
inline void click(QWidget *window, const char *name)
{
    QWidget *found = control(window, name);
    QVERIFY(found);
    click(found);
}

// A left click in the middle of the widget delivered through its window, as
// the window system delivers one: a window blocked by a modal one ignores it.
inline void clickThroughWindow(QWidget *widget)
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, widget->rect().center()));
    settle();
}

// The frame of a top-level window in words: "single", "single, no buttons",
// "tool", "none" (no frame at all); ", min/max" is added when the title bar
// offers minimising or maximising.
inline QString borderOf(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint))
        return QStringLiteral("none");
    QString border =
            window->windowType() == Qt::Tool ? QStringLiteral("tool") : QStringLiteral("single");
    if (!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint)
        || flags.testFlag(Qt::WindowMaximizeButtonHint))
        return border + QStringLiteral(", min/max");
    if (!flags.testFlag(Qt::WindowCloseButtonHint))
        border += QStringLiteral(", no buttons");
    return border;
}

// Whether a one-line label, panel or static text shows the text whole in its
// own font: no glyph cut off at its edge. The metrics are those the label lays
// its text out with.
inline bool textFits(const QLabel *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    // A framed label indents its text by half an "x" unless told otherwise.
    int indent = label->indent() >= 0 ? label->indent()
            : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                      : 0;
    if (label->alignment() & Qt::AlignHCenter)
        indent = 0;
    return metrics.horizontalAdvance(text) + indent + 2 * label->margin()
            <= label->contentsRect().width();
}

// A label with a buddy shows its "&" as the underline of the next letter.
inline bool textFits(const QLabel *label)
{
    return textFits(label,
                    label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text());
}

// The same for a button's caption, whose "&" is not shown.
inline bool textFits(const QPushButton *button)
{
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    // A push button keeps a few pixels of its face for the frame and margins.
    return button->fontMetrics().horizontalAdvance(shown) + 8 <= button->width();
}

// A control of a window's table where the table puts it (an empty size: sized
// to its text, so only its place counts) with its caption, shown whole. Only a
// button, label or panel has a caption.
inline void checkControl(QWidget *control, QRect geometry, const QString &caption)
{
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (!geometry.size().isEmpty())
        QCOMPARE(control->size(), geometry.size());
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(textFits(button));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        QVERIFY(textFits(label, caption));
    } else {
        QVERIFY2(caption.isEmpty(), "a control with a caption that shows no text");
    }
}

// Waits until the window is the active one, as a desktop makes it after a show.
// Offscreen that is at once; Wine, several tests at a time, may take more than
// a second to pass a window manager's activation on.
inline bool becomesActive(QWidget *window)
{
    return QTest::qWaitForWindowActive(window, 5000);
}

// Waits until the window is active and has stayed so for a while. Under a
// window manager an activation asked for earlier, at another window's show, may
// still arrive after this one and take the keyboard back for a moment; a test
// of what an activation does waits for that to pass.
inline bool staysActive(QWidget *window)
{
    constexpr int kSteadyMs = 300;
    for (int attempt = 0; attempt < 10; ++attempt) {
        window->activateWindow();
        if (!becomesActive(window))
            continue;
        if (!QTest::qWaitFor([window] { return !window->isActiveWindow(); }, kSteadyMs))
            return true;
    }
    return false;
}

} // namespace gui
