// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

class ExerciseSession;
class QAction;

// Practice ("Самопроверка") is turned on and off by one command, offered in
// the main window's menu and in the menus of the windows that check the
// student's steps, always by the same key.
QKeySequence practiceKey();

// Makes `command` the switch of practice: checkable, named "PracticeToggle",
// checked while the session's practice is on, and turning it on and off.
void makePracticeToggle(ExerciseSession &session, QAction *command);
