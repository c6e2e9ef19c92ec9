// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QKeySequence>
#include <QRect>
#include <QString>

#include "frame/windows.h"

class QAction;
class QWidget;

// Opens the window of `role` from `window` without a control of its own, so
// the window looks exactly as before: a command of the window (Form::addCommand),
// run by its key or from the window's context menu. With
// `enabledWith`, the way is open only while that control of the window is
// enabled, as when a step of the exercise has to be finished first. The window
// opens beside `window` (placeBesideOwner). The action is named `objectName`
// so that tests find it. `begin`, where given, is what the command starts in
// the session before the window shows it, since showing a window changes
// nothing in the exercise.
QAction *offerWindow(Windows &windows, Form &window, WindowRole role, const QString &objectName,
                     const QString &text, const QKeySequence &key, QWidget *enabledWith = nullptr,
                     std::function<void()> begin = {});

// Where `window` goes beside `owner`, the window it belongs to, so that no
// button of the owner, nor of a shown circuit, error or result window, lies
// under it: the position of its frame and the size of its client area, which
// is smaller than the window's present one only where the screen has no room
// for that and `smallestClient` allows it (widgets/placement.h says where).
QRect placeBesideOwner(Windows &windows, const QWidget &window, const QWidget &owner,
                       QSize smallestClient = {});
