// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/register_history.h"

std::vector<ClockRow> clockTable(const std::vector<HalfStepRecord> &history)
{
    std::vector<ClockRow> rows;
    for (const HalfStepRecord &record : history) {
        // A clock completes the row its input half-step opened; a push, which
        // has no input half-step, opens and completes its own.
        const bool continuesRow = record.kind == HalfStepRecord::Kind::Clock && !rows.empty()
                && rows.back().pending && rows.back().clock == record.clock;
        if (!continuesRow)
            rows.emplace_back();
        ClockRow &row = rows.back();
        row.clock = record.clock;
        row.input = record.input;
        row.feedback = record.feedback;
        row.switchPosition = record.switchPosition;
        row.stages = record.stages;
        row.output = record.output;
        row.pending = record.kind == HalfStepRecord::Kind::Input;
    }
    return rows;
}
