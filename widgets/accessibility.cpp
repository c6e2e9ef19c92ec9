// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// Makes QLabel-based controls readable to assistive technology and usable from the keyboard. A
// factory registered with Qt hands out an interface for the listed class names, and that interface
// works out role, name, state and actions from the control at each query, so it keeps no copy that
// could go stale. The meaning of a value travels from setValueName to accessibleNameOf as a
// dynamic property on the control itself.
constexpr char kValueName[] = "accessibleValueName";

bool isClickable(const QLabel *control)
{
    if (const auto *panel = qobject_cast<const Panel *>(control))
        return panel->isClickable();
    if (const auto *label = qobject_cast<const Label *>(control))
        return label->isClickable();
    return false;
}

void click(QLabel *control)
{
    if (auto *panel = qobject_cast<Panel *>(control))
        panel->click();
    else if (auto *label = qobject_cast<Label *>(control))
        label->click();
}

bool showsPicture(const QLabel *control)
{
    return !control->pixmap().isNull();
}

// Whether the student sees anything of the control: it lies in its window's
// client area and shows a text, a picture, a frame or a ground of its own.
bool isSeen(const QLabel *control)
{
    const QWidget *window = control->window();
    // Edges count exactly: in a window 400 pixels wide a control at x = 399 still meets the client
    // area, one at x = 400 does not.
    if (!window->rect().intersects(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
        return false;
    return !control->text().isEmpty() || showsPicture(control) || control->frameWidth() > 0
            || control->autoFillBackground();
}

class TextControlInterface : public QAccessibleWidget
{
public:
    explicit TextControlInterface(QLabel *control) : QAccessibleWidget(control) { }

    QAccessible::Role role() const override
    {
        // Asked before the picture, so a clickable control that shows a picture is a button, not a
        // graphic.
        if (isClickable(control()))
            return QAccessible::Button;
        return showsPicture(control()) ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return accessibleNameOf(control());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Flags are only added to the base state, so a control Qt already reports as invisible
        // stays invisible.
        if (!isSeen(control())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isClickable(control()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        // Clickability is asked again because it depends on live connections, which may have
        // changed since the names were listed.
        if (action == pressAction() && isClickable(control()))
            click(control());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QLabel *control() const { return static_cast<QLabel *>(widget()); }
};

QAccessibleInterface *textControlInterface(const QString &className, QObject *object)
{
    static const QStringList kKinds = { QStringLiteral("Panel"), QStringLiteral("Label"),
                                        QStringLiteral("StaticText") };
    // The cast is unchecked and relies on the class name alone, so every name in kKinds must
    // belong to a QLabel subclass. A null result lets Qt go on looking for another interface.
    if (object && object->isWidgetType() && kKinds.contains(className))
        return new TextControlInterface(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void setValueName(QLabel *control, const QString &meaning)
{
    control->setProperty(kValueName, meaning);
}

QString accessibleNameOf(const QLabel *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    // Line breaks and runs of spaces collapse to single spaces: "1\n0" with the meaning "m" reads
    // "m: 1 0".
    const QString shown = control->text().simplified();
    const QString meaning = control->property(kValueName).toString();
    if (meaning.isEmpty())
        return shown;
    return shown.isEmpty() ? meaning : meaning + QStringLiteral(": ") + shown;
}

void useControlAccessibility()
{
    // The initialiser of a function static runs once, so the factory is installed once however
    // many controls call this.
    static const bool installed = [] {
        QAccessible::installFactory(textControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

bool isPressKey(const QKeyEvent *event)
{
    // Enter on the numeric pad arrives with KeypadModifier set, so that one is masked out;
    // Shift+Space is still refused.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// A tint and a frame in the highlight colour: the style's own focus frame is
// too faint to find on a six-pixel symbol.
void paintFocusFrame(QLabel *control, QRect area)
{
    // As the style does it: shown only once the keyboard has moved the focus.
    if (!control->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(control);
    QColor highlight = control->palette().color(QPalette::Highlight);
    painter.setPen(highlight);
    // The pen already holds the opaque colour; lowering alpha any earlier would fade the frame
    // too. 64 of 255 tints at about a quarter.
    highlight.setAlpha(64);
    painter.setBrush(highlight);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so a
    // 10-pixel area needs a rectangle of 9.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}
