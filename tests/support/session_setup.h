// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/exercise_session.h"

// An exercise prepared by a test: the session's exercise as `change` leaves
// it, taken up as a whole.
template<typename Change>
void prepareExercise(ExerciseSession &session, Change change)
{
    Exercise exercise = session.exercise();
    change(exercise);
    session.takeUp(exercise);
}
