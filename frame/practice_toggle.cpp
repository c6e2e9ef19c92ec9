// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/practice_toggle.h"

#include <QAction>

#include "frame/exercise_session.h"

QKeySequence practiceKey()
{
    return QKeySequence(Qt::Key_F6);
}

void makePracticeToggle(ExerciseSession &session, QAction *command)
{
    command->setObjectName(QStringLiteral("PracticeToggle"));
    command->setCheckable(true);
    command->setChecked(session.practiceMode());
    QObject::connect(command, &QAction::toggled, &session, &ExerciseSession::setPracticeMode);
    QObject::connect(&session, &ExerciseSession::practiceModeChanged, command, &QAction::setChecked);
}
