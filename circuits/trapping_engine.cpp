// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/trapping_engine.h"

#include <bit>

#include "model/any_code.h"
#include "model/bursts.h"
#include "model/cyclic_word.h"

namespace {

// Decides whether the register of a cyclic code holds an error that can be corrected as it leaves
// the buffer, and tells which errors this covers. The public factories all end in make, which
// hands out a circuit, const from then on, only after its test, strength and mask are set. During
// a run, detect asks trapped about the register and reads the outgoing error from the highest
// stage. The methods corrects and coverage give the same limits without running a register, for
// one error and as totals.
std::uint64_t choose(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    std::uint64_t value = 1;
    // After step i the value is the binomial of n - r + i over i, so each division is exact: for 7
    // over 3 it goes 5, 15, 35.
    for (int i = 1; i <= r; ++i)
        value = value * static_cast<std::uint64_t>(n - r + i) / static_cast<std::uint64_t>(i);
    return value;
}

// Returns 0 when the polynomial is empty or unreadable or its weights cannot be had; make then
// refuses any number of random errors.
int distanceOf(std::string_view g, int n)
{
    CyclicWord::Word polynomial = 0;
    if (g.empty() || !CyclicWord::fromBits(g, polynomial))
        return 0;
    const std::optional<AnyCode::Weights> weights = AnyCode::weights(polynomial, n);
    return weights ? weights->minimumDistance() : 0;
}

} // namespace

TrappingCircuit::Creation TrappingCircuit::make(std::string_view g, int n, Test test, int strength)
{
    Creation creation;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TrappingCircuit> circuit(new TrappingCircuit);
    creation.refusal = circuit->setUp(g, n);
    if (creation.refusal != CorrectingRefusal::None)
        return creation;
    // The test sees an error only once all of it is in the register, which
    // for a shortened code's word is a frame longer than the word: a burst
    // or pattern wrapping there could pass for one within the word.
    if (circuit->shortened()) {
        creation.refusal = CorrectingRefusal::BadLength;
        return creation;
    }
    const int nk = circuit->nk();
    // A burst as long as the register would leave no stage that must be zero, and every nonzero
    // register would pass as trapped.
    if (strength < 1 || (test == Test::Burst && strength >= nk)) {
        creation.refusal = CorrectingRefusal::CorrectsNothing;
        return creation;
    }
    if (test == Test::Burst) {
        const std::optional<Bursts::Correction> ability = Bursts::correction(circuit->generator(), n);
        if (!ability || ability->ability < strength) {
            creation.refusal = CorrectingRefusal::TooManyErrors;
            return creation;
        }
    } else if (2 * strength + 1 > distanceOf(g, n)) {
        // Correcting t errors needs a distance of at least 2t + 1: with distance 5, t = 2 passes
        // and t = 3 is refused.
        creation.refusal = CorrectingRefusal::TooManyErrors;
        return creation;
    }
    circuit->m_test = test;
    circuit->m_strength = strength;
    // With 8 stages and b = 3 the mask is 2^5 - 1 = 31, so stages 0 to 4 must be zero and the
    // burst sits in stages 5 to 7.
    circuit->m_below = test == Test::Burst ? (Word{ 1 } << (nk - strength)) - 1 : 0;
    creation.circuit = std::move(circuit);
    return creation;
}

TrappingCircuit::Creation TrappingCircuit::forBursts(std::string_view g, int n, int b)
{
    return make(g, n, Test::Burst, b);
}

TrappingCircuit::Creation TrappingCircuit::forErrors(std::string_view g, int n, int t)
{
    return make(g, n, Test::Weight, t);
}

TrappingCircuit::Creation TrappingCircuit::create(const CodeState &code)
{
    const int distance = code.m > 0 ? code.dmin : distanceOf(code.g, code.n);
    const int t = code.m > 0 ? code.t : (distance > 0 ? (distance - 1) / 2 : 0);
    CyclicWord::Word g = 0;
    // Burst trapping is tried only for a code of one's own, and only if it reaches further than t.
    // If that circuit is refused, the code falls back to random errors.
    if (code.m == 0 && CyclicWord::fromBits(code.g, g) && !code.g.empty())
        if (const std::optional<Bursts::Correction> bursts = Bursts::correction(g, code.n);
            bursts && bursts->ability > t)
            if (Creation creation = forBursts(code.g, code.n, bursts->ability); creation.circuit)
                return creation;
    return forErrors(code.g, code.n, t);
}

bool TrappingCircuit::trapped(Word stages) const
{
    // A zero register would pass either test below, yet it holds nothing to correct.
    if (stages == 0)
        return false;
    if (m_test == Test::Burst)
        return (stages & m_below) == 0;
    return std::popcount(stages) <= m_strength;
}

CorrectingRegister::Detection TrappingCircuit::detect(Word stages, int) const
{
    // The test does not depend on which symbol is leaving, so the power is ignored. The output is
    // set only when the error is trapped.
    Detection detection;
    detection.trapped = trapped(stages);
    if (detection.trapped)
        detection.output = static_cast<int>((stages >> (nk() - 1)) & 1);
    return detection;
}

bool TrappingCircuit::sameTest(const CorrectingRegister &other) const
{
    const auto *trap = dynamic_cast<const TrappingCircuit *>(&other);
    return trap && trap->m_test == m_test && trap->m_strength == m_strength;
}

bool TrappingCircuit::corrects(Word error) const
{
    // Shifting a 64-bit word by 64 is undefined, hence the test of n first.
    if (error == 0 || (n() < 64 && (error >> n()) != 0))
        return false;
    // Places from the lowest to the highest error, both counted: errors at bits 2 and 4 give 64 -
    // 59 - 2 = 3. Errors at both ends of the word span all of it and are not treated as
    // neighbours.
    const int span = 64 - std::countl_zero(error) - std::countr_zero(error);
    if (span > window())
        return false;
    return m_test == Test::Burst || std::popcount(error) <= m_strength;
}

TrappingCircuit::Coverage TrappingCircuit::coverage() const
{
    Coverage coverage;
    const int places = n();
    if (m_test == Test::Burst) {
        // A burst of length L >= 2 has 2^(L-2) middles, at n - L + 1 starts
        // within the word and L - 1 more running past its end.
        coverage.corrected = static_cast<std::uint64_t>(places);
        // For n = 15 and b = 3 this gives 15 + 15 + 30 = 60 bursts, of which 15 + 14 + 26 = 55 are
        // corrected; the other 5 run past the end.
        coverage.among = static_cast<std::uint64_t>(places);
        for (int length = 2; length <= m_strength; ++length) {
            const std::uint64_t middles = std::uint64_t{ 1 } << (length - 2);
            coverage.corrected += static_cast<std::uint64_t>(places - length + 1) * middles;
            coverage.among += static_cast<std::uint64_t>(places) * middles;
        }
        return coverage;
    }
    // Weight w within a span of L places from its first error to its last:
    // n - L + 1 starts, the w - 2 others among the L - 2 between.
    for (int weight = 1; weight <= m_strength; ++weight) {
        coverage.among += choose(places, weight);
        // A single error has no first and last place to fix, so the formula below would count
        // none; it fits the window at every place.
        if (weight == 1) {
            coverage.corrected += static_cast<std::uint64_t>(places);
            continue;
        }
        // With n = 15, 8 stages and t = 2, the pairs add 14 + 13 + ... + 8 = 77 to the 15 single
        // errors: 92 corrected among 120.
        for (int length = weight; length <= window(); ++length)
            coverage.corrected +=
                    static_cast<std::uint64_t>(places - length + 1) * choose(length - 2, weight - 2);
    }
    return coverage;
}
