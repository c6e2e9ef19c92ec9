// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "circuits/correcting_run.h"
#include "model/lab_record.h"
#include "model/practice_score.h"

// What the record says of a correcting circuit's run on the exercise, which
// sent `sent`, as far as it has gone: the circuit corrects `t` errors (an
// error trap for bursts says its b instead). With the steps practised at it,
// where `score` (the exercise's) has any.
LabCorrectingRun labCorrectingRunOf(const CorrectingEngine &run, int t, std::string_view sent,
                                    const PracticeScore *score);
