// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/long_division.h"
#include "model/practice_check.h"

// Practice on the long division a circuit's register performs: before each
// clock that is a step of the division, the student predicts the partial
// remainder it leaves and its quotient digit. One object follows one run; it
// is told the division and how many clocks the run has made, and asks the
// step of the next clock.
//
// A step ends right, revealed, or left: the circuit made it first. A step left
// after a wrong try counts as shown, one never tried counts for nothing; the
// caller keeps the score and is told which (the methods' results).
class DivisionPractice
{
public:
    enum class Stage {
        Off, // practice is off, or no run is followed
        Loading, // the next clock only takes a digit into the register
        Finished, // no step of the division is left
        Asked, // the next clock's step waits for an answer
        Right, // answered right
        Revealed, // its answer was shown
    };

    // What became of the step asked before, when the practice moved on.
    enum class Left {
        Nothing, // none was asked, or it had ended
        Untried, // no try was made
        AfterWrongTry, // it counts as shown
    };

    // The run made `clocks` clocks of `division` (0: none yet): the step of
    // the next clock is asked, unless it is the one asked already.
    Left follow(const LongDivision &division, int clocks);
    // A run begun again: a step of the same clock is another step.
    Left restart(const LongDivision &division, int clocks);
    // Practice off: nothing is asked, nor counted.
    void stop();

    // The student's entry of the asked step. Right ends it; wrong is a try,
    // after which the student may try again; malformed changes nothing. An
    // entry with no step asked is malformed (part -1) and changes nothing.
    CheckResult check(std::string_view remainderText, std::string_view quotientText);
    // The answer of the asked step is shown; false, and nothing changes, where
    // no step waits for an answer.
    bool reveal();

    Stage stage() const { return m_stage; }
    // The clock whose step is asked (its answer may have been given or
    // shown); -1 while none is.
    int askedClock() const { return asking() ? m_clock : -1; }
    // The step asked, while one is; its expected answer.
    const DivisionStep &askedStep() const { return m_step; }
    DivisionExpectation expected() const { return { m_step.remainder, m_step.quotientDigit }; }
    bool tried() const { return m_tried; }
    // The clock that comes next, and the first clock of a step: what a
    // student waiting through the load clocks is told.
    int nextClock() const { return m_clock; }
    int firstStepClock() const { return m_loadClocks + 1; }
    int stages() const { return m_stages; }

private:
    bool asking() const
    {
        return m_stage == Stage::Asked || m_stage == Stage::Right || m_stage == Stage::Revealed;
    }
    Left leave();

    Stage m_stage = Stage::Off;
    int m_clock = 0;
    int m_loadClocks = 0;
    int m_stages = 0;
    DivisionStep m_step;
    bool m_tried = false;
};
