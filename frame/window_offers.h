// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include "frame/windows.h"

class QAction;
class QWidget;

// Opens the window of `role` from `window` without a control of its own, so
// the window looks exactly as before: a command of the window (Form::addCommand),
// run by its key or from the window's context menu. With
// `enabledWith`, the way is open only while that control of the window is
// enabled, as when a step of the exercise has to be finished first. The action
// is named `objectName` so that tests find it.
QAction *offerWindow(Windows &windows, Form &window, WindowRole role, const QString &objectName,
                     const QString &text, const QKeySequence &key, QWidget *enabledWith = nullptr);
