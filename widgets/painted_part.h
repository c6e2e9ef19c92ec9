// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// One part of a painted view as assistive technology reads it: a picture with
// a name, and no children of its own. It stands for a place in the view's
// drawing, not for what the place shows, so it lives as long as the view and is
// invalid while its place is not in use. The views differ only in what a place
// is: whether it is in use, its name, and where it lies.
class PaintedPartInterface : public QAccessibleInterface
{
public:
    explicit PaintedPartInterface(QWidget *view) : m_view(view) { }

    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

protected:
    // Null once the view is gone.
    QWidget *view() const { return m_view.data(); }
    // Asked only while the view lives.
    virtual QString partName() const = 0;
    virtual QString partDescription() const { return QString(); }
    // Where the part lies on the screen.
    virtual QRect globalRect() const = 0;

private:
    QPointer<QWidget> m_view;
};
