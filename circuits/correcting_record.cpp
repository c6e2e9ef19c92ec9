// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/correcting_record.h"

#include <array>

#include "circuits/trapping_engine.h"

// Collects a run, finished or not, into one record without changing it: the parameters come from
// the circuit, the clocks, firings and words from the engine, and the practice tallies from the
// score. A run without a circuit still gives a record, with k = 0 and no comparison.
LabCorrectingRun labCorrectingRunOf(const CorrectingEngine &run, int t, std::string_view sent,
                                    const PracticeScore *score)
{
    LabCorrectingRun record;
    record.n = run.n();
    record.t = t;
    // The cast gives null for another kind of circuit and for no circuit alike, so b keeps its
    // default in both cases.
    const auto *trap = dynamic_cast<const TrappingCircuit *>(run.circuit());
    record.trapping = trap != nullptr;
    if (trap && trap->test() == TrappingCircuit::Test::Burst)
        record.b = trap->strength();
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
    // Only the kinds of this circuit's type are looked up, so practice at the other type stays
    // out.
    const std::array kinds = record.trapping
            ? std::array{ StepKind::TrappingClock, StepKind::Gate }
            : std::array{ StepKind::CorrectingClock, StepKind::Detector };
    if (score)
        for (StepKind kind : kinds)
            if (const StepTally &tally = score->tally(kind); tally.steps > 0 || tally.retries > 0)
                record.practice.emplace_back(kind, tally);
    return record;
}
