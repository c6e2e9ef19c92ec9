// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/division_practice.h"

// Asks for a division step before the circuit makes it. follow looks up the clock after those
// already made and sets the stage, check and reveal end the step asked, and leave tells the caller
// what became of one still open. An answered step stays current until follow hears of another
// clock.
DivisionPractice::Left DivisionPractice::follow(const LongDivision &division, int clocks)
{
    const int next = clocks + 1;
    if (asking() && next == m_clock)
        return Left::Nothing;
    // Must precede the changes below, as it judges the old step by m_stage and m_tried.
    const Left left = leave();
    m_clock = next;
    m_loadClocks = division.loadClocks;
    m_stages = division.nk();
    if (const DivisionStep *step = division.stepAtClock(next)) {
        m_step = *step;
        m_stage = Stage::Asked;
    } else {
        m_step = {};
        m_stage = next <= division.loadClocks ? Stage::Loading : Stage::Finished;
    }
    m_tried = false;
    return left;
}

DivisionPractice::Left DivisionPractice::restart(const LongDivision &division, int clocks)
{
    const Left left = leave();
    // leave turns off only an open step; an answered one would still count as asked and make
    // follow return early on the same clock.
    m_stage = Stage::Off;
    follow(division, clocks);
    return left;
}

void DivisionPractice::stop()
{
    m_stage = Stage::Off;
    m_step = {};
    m_tried = false;
}

DivisionPractice::Left DivisionPractice::leave()
{
    if (m_stage != Stage::Asked)
        return Left::Nothing;
    m_stage = Stage::Off;
    return m_tried ? Left::AfterWrongTry : Left::Untried;
}

CheckResult DivisionPractice::check(std::string_view remainderText, std::string_view quotientText)
{
    if (m_stage != Stage::Asked) {
        CheckResult none;
        none.verdict = CheckVerdict::Malformed;
        return none;
    }
    CheckResult result = checkDivisionStep(remainderText, quotientText, expected());
    if (result.verdict == CheckVerdict::Right)
        m_stage = Stage::Right;
    else if (result.verdict == CheckVerdict::Wrong)
        m_tried = true;
    return result;
}

bool DivisionPractice::reveal()
{
    if (m_stage != Stage::Asked)
        return false;
    m_stage = Stage::Revealed;
    return true;
}
