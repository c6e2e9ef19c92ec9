// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/correcting_run.h"

#include <algorithm>

#include "model/any_code.h"
#include "model/cyclic_word.h"

namespace {

using Word = CorrectingRegister::Word;

// a(x) b(x) mod g(x), all below degree nk <= 19, so nothing leaves the word.
Word multiplyMod(Word a, Word b, Word g, int nk)
{
    // The product is built without carries, then reduced from the top down: each xor clears bit i
    // and touches only lower ones. With g = 1011 and nk = 3, 100 times 010 gives 1000, and the xor
    // with g leaves 011.
    Word product = 0;
    for (int i = 0; b >> i; ++i)
        if ((b >> i) & 1)
            product ^= a << i;
    for (int i = 2 * nk; i >= nk; --i)
        if ((product >> i) & 1)
            product ^= g << (i - nk);
    return product;
}

// x^e mod g(x), by squaring: e reaches 2^19 for a short code of a long period.
Word powerOfXMod(std::uint64_t e, Word g, int nk)
{
    Word result = 1;
    // With nk = 1, x is itself of degree nk and must be reduced first: g = 11 gives 1.
    Word square = nk > 1 ? 2 : g ^ (Word{ 1 } << nk); // x mod g
    for (; e != 0; e >>= 1) {
        // Each set bit of e multiplies in the matching square, so e = 5 takes x and x^4; e = 0
        // leaves 1.
        if (e & 1)
            result = multiplyMod(result, square, g, nk);
        square = multiplyMod(square, square, g, nk);
    }
    return result;
}

} // namespace

CorrectingRefusal CorrectingRegister::setUp(std::string_view g, int n)
{
    Word polynomial = 0;
    // Emptiness is tested first because front() and back() need at least one character. The lone
    // "1" passes both end tests and is caught by its size.
    if (g.empty() || g.front() != '1' || g.back() != '1' || g.size() < 2
        || !CyclicWord::fromBits(g, polynomial))
        return CorrectingRefusal::NotAGenerator;
    const int nk = static_cast<int>(g.size()) - 1;
    if (nk > kMaxCheckSymbols)
        return CorrectingRefusal::TooManyCheckSymbols;
    // At least one information symbol must remain, so n = nk is refused too.
    if (n <= nk || n > kMaxLength)
        return CorrectingRefusal::BadLength;
    const std::optional<std::uint64_t> period = AnyCode::period(polynomial);
    // This check also keeps the unsigned exponent of ρ below from wrapping, since the period is at
    // least n from here on.
    if (!period || *period < static_cast<std::uint64_t>(n))
        return CorrectingRefusal::CorrectsNothing;
    // Members are written only after the last check, so a refusal leaves them as they were.
    m_n = n;
    m_nk = nk;
    m_period = *period;
    m_g = polynomial;
    // Dropping the leading term of g leaves x^nk mod g: 1011 becomes 011.
    m_highEnd = polynomial ^ (Word{ 1 } << nk);
    // For g = 1011 the period is 7: n = 7 gives x^3 mod g = 011, the same as the high end, while
    // the shortened n = 5 gives x^5 mod g = 111.
    m_rho = powerOfXMod(static_cast<std::uint64_t>(nk) + *period - n, polynomial, nk);
    return CorrectingRefusal::None;
}

CorrectingRegister::Word CorrectingRegister::syndromeOf(Word error) const
{
    Word stages = 0;
    // The highest power enters first, in the order step() feeds symbols, so both ways reach the
    // same stages. The result carries the factor ρ and is not the plain remainder.
    for (int power = m_n - 1; power >= 0; --power)
        stages = load(stages, static_cast<int>((error >> power) & 1));
    return stages;
}

CorrectingRegister::Decoding CorrectingRegister::decode(Word received) const
{
    Decoding decoding;
    Word stages = syndromeOf(received);
    decoding.output = received;
    for (int power = m_n - 1; power >= 0; --power) {
        // The test reads the stages before they shift, as in the input half-step of step().
        const Detection detection = detect(stages, power);
        if (detection.output) {
            decoding.output ^= Word{ 1 } << power;
            decoding.fired |= Word{ 1 } << power;
            decoding.reachedPastEnd |= detection.reachedPastEnd;
        }
        // The shift is needed at every clock, fired or not, as it brings the next symbol to the
        // place the test looks at.
        stages = correct(stages, detection.output);
    }
    decoding.stages = stages;
    return decoding;
}

std::optional<std::string> CorrectingEngine::reset(std::shared_ptr<const CorrectingRegister> circuit,
                                                   std::string_view received)
{
    if (!circuit)
        return "the code has no correcting circuit";
    if (received.size() != static_cast<std::size_t>(circuit->n()))
        return "the received word must have " + std::to_string(circuit->n()) + " symbols";
    Word word = 0;
    if (!isBits(received) || !CyclicWord::fromBits(received, word))
        return "the received word holds a character other than 0 and 1";

    // All checks are behind us, so the old run can be replaced.
    m_circuit = std::move(circuit);
    m_received = BitString(received);
    m_receivedWord = word;
    m_history.clear();
    // There are 2n clocks of two half-steps each.
    m_history.reserve(static_cast<std::size_t>(4 * m_circuit->n()));
    return std::nullopt;
}

CorrectingEngine::Phase CorrectingEngine::phase() const
{
    // The phase is worked out from the history and not stored, so a step back needs no phase to
    // restore.
    if (!m_circuit || m_history.empty())
        return Phase::Ready;
    if (stepCount() == 4 * n())
        return Phase::Finished;
    // The half-step that ends clock n still counts as Loading. With n = 7, half-steps 1 to 14 are
    // loading, 15 to 27 correcting, and the 28th finishes.
    return m_history.back().clock <= n() ? Phase::Loading : Phase::Correcting;
}

CorrectingEngine::StepResult CorrectingEngine::step()
{
    StepResult result;
    if (!m_circuit || phase() == Phase::Finished) {
        // Without a circuit nothing is reported as finished, so a loop waiting for the end must
        // check the circuit itself.
        result.finished = m_circuit != nullptr;
        return result;
    }
    const CorrectingRegister &circuit = *m_circuit;
    const int n = circuit.n();
    const int h = stepCount();
    // Starting from a copy carries the stages and the output forward, and lets a clock half-step
    // find the values its input half-step showed.
    HalfStep next = m_history.empty() ? HalfStep{} : m_history.back();
    next.kind = h % 2 == 0 ? HalfStep::Kind::Input : HalfStep::Kind::Clock;
    // Half-steps 0 and 1 are clock 1, 2 and 3 are clock 2, and so on.
    next.clock = h / 2 + 1;

    if (next.clock <= n) {
        const int symbol = digit(m_received[static_cast<std::size_t>(next.clock - 1)]);
        next.input = symbol;
        if (next.kind == HalfStep::Kind::Clock)
            next.stages = circuit.load(next.stages, symbol);
    } else {
        // With n = 7, clock 8 handles position 0 at x^6 and clock 14 position 6 at x^0.
        const int position = next.clock - n - 1;
        const int power = n - 1 - position;
        if (next.kind == HalfStep::Kind::Input) {
            // The detector and the adder are wired to the register and the
            // buffer's end: they show their values before the clock moves them.
            next.input = kNoSymbol;
            next.outgoing = digit(m_received[static_cast<std::size_t>(position)]);
            const CorrectingRegister::Detection detection = circuit.detect(next.stages, power);
            next.pattern = detection.pattern;
            next.trapped = detection.trapped;
            next.detector = detection.output;
            next.corrected = next.outgoing ^ next.detector;
            next.reachedPastEnd = detection.reachedPastEnd;
        } else {
            // The detector value is the one stored by the input half-step; testing again here is
            // not needed, as the stages have not moved since.
            next.stages = circuit.correct(next.stages, next.detector);
            // Each power is written once in a run, so an or is enough to place the symbol.
            next.output |= static_cast<Word>(next.corrected) << power;
        }
    }
    m_history.push_back(next);
    result.clocked = next.kind == HalfStep::Kind::Clock;
    result.finished = stepCount() == 4 * n;
    return result;
}

CorrectingEngine::StepResult CorrectingEngine::stepClock()
{
    StepResult result = step();
    // A press at a pending clock has already clocked and stops here. The pending test also
    // prevents a second call when there is no circuit.
    if (!result.clocked && !result.finished && pending())
        result = step();
    return result;
}

void CorrectingEngine::runToEnd()
{
    // The circuit is tested first, since step() never reports the end without one and the loop
    // would not stop.
    while (m_circuit && !step().finished) { }
}

bool CorrectingEngine::stepBack()
{
    if (m_history.empty())
        return false;
    m_history.pop_back();
    return true;
}

int CorrectingEngine::bufferCell(int cell) const
{
    // The symbol of position q (from 1) entered at clock q and moves a cell a
    // clock, so after C clocks it stands in cell C - q until it leaves.
    const int q = clockCount() - cell;
    // A q above n is a cell emptied behind the word. With n = 7 after 9 clocks, cell 6 holds
    // symbol 3, and cells 0 and 1 are empty.
    if (cell < 0 || cell >= n() || q < 1 || q > n())
        return kNoSymbol;
    return digit(m_received[static_cast<std::size_t>(q - 1)]);
}

BitString CorrectingEngine::outputWord() const
{
    // Only completed clocks past n have put out a symbol, so a pending one adds nothing.
    const int sent = std::max(0, clockCount() - n());
    BitString word;
    const Word output = m_history.empty() ? 0 : m_history.back().output;
    for (int position = 0; position < sent; ++position)
        word += static_cast<char>('0' + ((output >> (n() - 1 - position)) & 1));
    return word;
}

std::vector<CorrectingEngine::Firing> CorrectingEngine::firings() const
{
    std::vector<Firing> result;
    // The clock half-step carries a copy of the detector value, so only input half-steps are
    // counted; otherwise each firing would appear twice.
    for (const HalfStep &half : m_history)
        if (half.kind == HalfStep::Kind::Input && half.detector == 1)
            result.push_back({ half.clock, half.clock - n() - 1, half.pattern, half.reachedPastEnd });
    return result;
}

CorrectingEngine::Outcome CorrectingEngine::outcome() const
{
    if (phase() != Phase::Finished)
        return Outcome::Running;
    // A nonzero register decides first, even if the test fired on the way.
    if (stages() != 0)
        return Outcome::Uncorrectable;
    // Every firing inverts a different symbol, so an output equal to the received word means that
    // none occurred.
    return m_history.back().output == m_receivedWord ? Outcome::NoError : Outcome::Corrected;
}

std::optional<CorrectionComparison> CorrectingEngine::compareWithSent(std::string_view sent) const
{
    // Equal lengths keep the loop below within both words.
    if (phase() != Phase::Finished || sent.size() != m_received.size())
        return std::nullopt;
    const BitString output = outputWord();
    int differences = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
        differences += output[i] != sent[i] ? 1 : 0;
    // This verdict stands when the register ended zero but the output differs from the sent word:
    // the run landed on another code word.
    CorrectionVerdict verdict = CorrectionVerdict::WrongCodeWord;
    if (stages() != 0)
        verdict = CorrectionVerdict::Detected;
    else if (differences == 0)
        verdict = m_received == sent ? CorrectionVerdict::NoErrors : CorrectionVerdict::CorrectedExactly;
    return CorrectionComparison{ verdict, differences };
}

bool CorrectingEngine::operator==(const CorrectingEngine &other) const
{
    // Circuits are compared by what they compute, so separately built ones can match; the pointer
    // test also covers two engines without a circuit.
    const auto sameCircuit = [](const CorrectingRegister *a, const CorrectingRegister *b) {
        if (a == b)
            return true;
        return a && b && a->generator() == b->generator() && a->n() == b->n() && a->sameTest(*b);
    };
    return sameCircuit(m_circuit.get(), other.m_circuit.get()) && m_received == other.m_received
            && m_history == other.m_history;
}

std::vector<CorrectingClockRow>
correctingClockTable(const std::vector<CorrectingEngine::HalfStep> &history, int nk)
{
    std::vector<CorrectingClockRow> rows;
    for (const CorrectingEngine::HalfStep &half : history) {
        // An input half-step opens a row and its clock overwrites the same row, so 15 half-steps
        // give 8 rows, the last pending.
        if (half.kind == CorrectingEngine::HalfStep::Kind::Input || rows.empty())
            rows.emplace_back();
        CorrectingClockRow &row = rows.back();
        row.clock = half.clock;
        row.input = half.input;
        row.outgoing = half.outgoing;
        row.detector = half.detector;
        row.corrected = half.corrected;
        row.stages.resize(static_cast<std::size_t>(nk));
        for (int j = 0; j < nk; ++j)
            row.stages[static_cast<std::size_t>(j)] = static_cast<int>((half.stages >> j) & 1);
        row.pending = half.kind == CorrectingEngine::HalfStep::Kind::Input;
    }
    return rows;
}
