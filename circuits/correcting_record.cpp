// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/correcting_record.h"

LabCorrectingRun labCorrectingRunOf(const CorrectingEngine &run, int t, std::string_view sent,
                                    const PracticeScore *score)
{
    LabCorrectingRun record;
    record.n = run.n();
    record.t = t;
    record.k = run.circuit() ? run.circuit()->k() : 0;
    record.received = run.receivedWord();
    record.clocks = run.clockCount();
    for (const CorrectingEngine::Firing &firing : run.firings()) {
        record.firedClocks.push_back(firing.clock);
        if (firing.reachedPastEnd)
            record.pastEndClocks.push_back(firing.clock);
    }
    record.output = run.outputWord();
    record.comparison = run.compareWithSent(sent);
    if (score)
        for (StepKind kind : { StepKind::CorrectingClock, StepKind::Detector })
            if (const StepTally &tally = score->tally(kind); tally.steps > 0 || tally.retries > 0)
                record.practice.emplace_back(kind, tally);
    return record;
}
