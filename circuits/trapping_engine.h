// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "circuits/correcting_run.h"
#include "model/code_state.h"

// The error-trapping decoder of one cyclic code: the same buffer and register
// as the Meggitt decoder, with a test on the register instead of a detector's
// table. An error that lies within the n - k places about to leave the buffer
// stands in the register as it is, stage n - k - 1 for the symbol leaving
// now; the test recognises that moment, and the register's highest stage is
// then the error in the outgoing symbol. Added to it and fed back, it leaves
// the rest of the error trapped, one stage higher, until the register is zero.
//
// - For bursts of length up to b: the test is that the n - k - b stages below
//   the b highest are all zero, the burst trapped in those b.
// - For random errors, up to t: the test is that at most t stages hold a 1.
//
// Either way it corrects exactly the errors that lie within a window of the
// word (b, or n - k consecutive places) and do not run past its end: an error
// at the word's first symbol leaves at the first clock, before the register
// could show the rest of an end-around burst, whose tail is then still to
// come. Such an error is detected: the register ends nonzero.
class TrappingCircuit : public CorrectingRegister
{
public:
    enum class Test { Burst, Weight };

    struct Creation
    {
        std::shared_ptr<const TrappingCircuit> circuit; // null when refused
        CorrectingRefusal refusal = CorrectingRefusal::None;
    };

    // Bursts of length up to b, 1 <= b < n - k, on a cyclic code (n the period
    // of g; a shorter n is refused as BadLength). A b above the code's
    // burst-correcting ability is TooManyErrors.
    static Creation forBursts(std::string_view g, int n, int b);
    // Up to t random errors, t at most ⌊(d − 1)/2⌋ of the code's distance,
    // on a cyclic code, as forBursts.
    static Creation forErrors(std::string_view g, int n, int t);
    // The exercise's code: a code that corrects longer bursts than its t
    // errors (a Fire code) traps its bursts; any other its t errors, t as
    // MeggittCircuit::create takes it.
    static Creation create(const CodeState &code);

    Test test() const { return m_test; }
    // b, or t.
    int strength() const { return m_strength; }
    // The places an error must lie within: b, or n - k.
    int window() const { return m_test == Test::Burst ? m_strength : nk(); }
    bool trapped(Word stages) const;

    Detection detect(Word stages, int power) const override;
    bool sameTest(const CorrectingRegister &other) const override;

    // Whether the circuit puts the error right: nonzero, within window()
    // consecutive places of the word, and of weight up to t for random errors.
    bool corrects(Word error) const;
    struct Coverage
    {
        std::uint64_t corrected = 0; // the errors corrects() holds for
        // Among: every error of weight 1 .. t, or every burst of length 1 .. b,
        // end-around ones included.
        std::uint64_t among = 0;
    };
    Coverage coverage() const;

private:
    TrappingCircuit() = default;
    static Creation make(std::string_view g, int n, Test test, int strength);

    Test m_test = Test::Burst;
    int m_strength = 0;
    Word m_below = 0; // Burst: the n - k - b stages that must be zero
};

// A run of the error-trapping decoder on one received word, as
// CorrectingEngine steps it.
class TrappingEngine : public CorrectingEngine
{
public:
    std::optional<std::string> reset(std::shared_ptr<const TrappingCircuit> circuit,
                                     std::string_view received)
    {
        return CorrectingEngine::reset(std::move(circuit), received);
    }
    const TrappingCircuit *circuit() const
    {
        return static_cast<const TrappingCircuit *>(CorrectingEngine::circuit());
    }
};
