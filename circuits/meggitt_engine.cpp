// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/meggitt_engine.h"

#include <algorithm>
#include <bit>

#include "model/any_code.h"
#include "model/cyclic_word.h"

namespace {

using Word = MeggittCircuit::Word;

// a(x) b(x) mod g(x), all below degree nk <= 19, so nothing leaves the word.
Word multiplyMod(Word a, Word b, Word g, int nk)
{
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
    Word square = nk > 1 ? 2 : g ^ (Word{ 1 } << nk); // x mod g
    for (; e != 0; e >>= 1) {
        if (e & 1)
            result = multiplyMod(result, square, g, nk);
        square = multiplyMod(square, square, g, nk);
    }
    return result;
}

} // namespace

MeggittCircuit::Creation MeggittCircuit::create(std::string_view g, int n, int t)
{
    Creation creation;
    Word polynomial = 0;
    if (g.empty() || g.front() != '1' || g.back() != '1' || g.size() < 2
        || !CyclicWord::fromBits(g, polynomial)) {
        creation.refusal = MeggittRefusal::NotAGenerator;
        return creation;
    }
    const int nk = static_cast<int>(g.size()) - 1;
    if (nk > kMaxCheckSymbols) {
        creation.refusal = MeggittRefusal::TooManyCheckSymbols;
        return creation;
    }
    if (n <= nk || n > kMaxLength) {
        creation.refusal = MeggittRefusal::BadLength;
        return creation;
    }
    const std::optional<std::uint64_t> period = AnyCode::period(polynomial);
    if (t <= 0 || !period || *period < static_cast<std::uint64_t>(n)) {
        creation.refusal = MeggittRefusal::CorrectsNothing;
        return creation;
    }

    std::shared_ptr<MeggittCircuit> circuit(new MeggittCircuit);
    circuit->m_n = n;
    circuit->m_nk = nk;
    circuit->m_t = t;
    circuit->m_period = *period;
    circuit->m_g = polynomial;
    circuit->m_highEnd = polynomial ^ (Word{ 1 } << nk);
    circuit->m_rho = powerOfXMod(static_cast<std::uint64_t>(nk) + *period - n, polynomial, nk);
    if (!circuit->buildDetector()) {
        creation.refusal = MeggittRefusal::TooManyErrors;
        return creation;
    }
    creation.circuit = std::move(circuit);
    return creation;
}

MeggittCircuit::Creation MeggittCircuit::create(const CodeState &code)
{
    if (code.m > 0)
        return create(code.g, code.n, code.t);
    int distance = code.dmin;
    if (distance == 0) {
        Word g = 0;
        if (CyclicWord::fromBits(code.g, g) && !code.g.empty())
            if (const std::optional<AnyCode::Weights> weights = AnyCode::weights(g, code.n))
                distance = weights->minimumDistance();
    }
    return create(code.g, code.n, distance > 0 ? (distance - 1) / 2 : 0);
}

Word MeggittCircuit::syndromeOf(Word error) const
{
    Word stages = 0;
    for (int power = m_n - 1; power >= 0; --power)
        stages = load(stages, static_cast<int>((error >> power) & 1));
    return stages;
}

bool MeggittCircuit::buildDetector()
{
    // What a single error at x^i leaves in the register, x^i ρ(x) mod g(x);
    // a pattern's syndrome is the sum of its errors'.
    std::vector<Word> column(static_cast<std::size_t>(m_n));
    column[0] = m_rho;
    for (int i = 1; i < m_n; ++i)
        column[static_cast<std::size_t>(i)] = shifted(column[static_cast<std::size_t>(i - 1)]);

    const int top = m_n - 1;
    const Pattern highest{ Word{ 1 } << top, column[static_cast<std::size_t>(top)], 1, 0 };
    m_patterns.clear();
    m_patterns.push_back(highest);
    // The patterns of one weight from those of the weight below, each with one
    // more error below its lowest: nearest the highest first, as promised.
    std::size_t from = 0;
    for (int weight = 2; weight <= std::min(m_t, m_n); ++weight) {
        const std::size_t to = m_patterns.size();
        for (std::size_t p = from; p < to; ++p) {
            const Pattern base = m_patterns[p];
            for (int i = top - base.span - 1; i >= 0; --i)
                m_patterns.push_back({ base.error | (Word{ 1 } << i),
                                       base.syndrome ^ column[static_cast<std::size_t>(i)], weight,
                                       top - i });
        }
        from = to;
    }

    if (!patternsOfUpToTAreDistinct(column))
        return false;
    m_detector.assign(std::size_t{ 1 } << m_nk, -1);
    for (std::size_t p = 0; p < m_patterns.size(); ++p)
        m_detector[m_patterns[p].syndrome] = static_cast<std::int32_t>(p);
    return true;
}

bool MeggittCircuit::patternsOfUpToTAreDistinct(const std::vector<Word> &column) const
{
    // Each error of weight up to t must leave a syndrome of its own, or the
    // detector would put right a pattern that is not the error: the t asked
    // for is more than the code's distance corrects. Every pattern is visited
    // once, adding errors below its lowest; the first syndrome met twice ends
    // the search, so it visits at most 2^(n-k) of them.
    std::vector<std::uint64_t> seen(((std::size_t{ 1 } << m_nk) + 63) / 64, 0);
    const auto visit = [&](const auto &self, int left, int below, Word syndrome) -> bool {
        std::uint64_t &block = seen[syndrome >> 6];
        const std::uint64_t bit = std::uint64_t{ 1 } << (syndrome & 63);
        if (block & bit)
            return false;
        block |= bit;
        for (int i = below - 1; left > 0 && i >= 0; --i)
            if (!self(self, left - 1, i, syndrome ^ column[static_cast<std::size_t>(i)]))
                return false;
        return true;
    };
    return visit(visit, m_t, m_n, 0);
}

MeggittCircuit::Decoding MeggittCircuit::decode(Word received) const
{
    Decoding decoding;
    Word stages = 0;
    for (int power = m_n - 1; power >= 0; --power)
        stages = load(stages, static_cast<int>((received >> power) & 1));
    decoding.output = received;
    for (int power = m_n - 1; power >= 0; --power) {
        const int pattern = patternOf(stages);
        const int fired = pattern >= 0 ? 1 : 0;
        if (fired) {
            decoding.output ^= Word{ 1 } << power;
            decoding.fired |= Word{ 1 } << power;
            decoding.reachedPastEnd |= reachesPastEnd(pattern, power);
        }
        stages = correct(stages, fired);
    }
    decoding.stages = stages;
    return decoding;
}

std::optional<std::string> MeggittEngine::reset(std::shared_ptr<const MeggittCircuit> circuit,
                                                std::string_view received)
{
    if (!circuit)
        return "the code has no correcting circuit";
    if (received.size() != static_cast<std::size_t>(circuit->n()))
        return "the received word must have " + std::to_string(circuit->n()) + " symbols";
    Word word = 0;
    if (!isBits(received) || !CyclicWord::fromBits(received, word))
        return "the received word holds a character other than 0 and 1";

    m_circuit = std::move(circuit);
    m_received = BitString(received);
    m_receivedWord = word;
    m_history.clear();
    m_history.reserve(static_cast<std::size_t>(4 * m_circuit->n()));
    return std::nullopt;
}

MeggittEngine::Phase MeggittEngine::phase() const
{
    if (!m_circuit || m_history.empty())
        return Phase::Ready;
    if (stepCount() == 4 * n())
        return Phase::Finished;
    return m_history.back().clock <= n() ? Phase::Loading : Phase::Correcting;
}

MeggittEngine::StepResult MeggittEngine::step()
{
    StepResult result;
    if (!m_circuit || phase() == Phase::Finished) {
        result.finished = m_circuit != nullptr;
        return result;
    }
    const MeggittCircuit &circuit = *m_circuit;
    const int n = circuit.n();
    const int h = stepCount();
    HalfStep next = m_history.empty() ? HalfStep{} : m_history.back();
    next.kind = h % 2 == 0 ? HalfStep::Kind::Input : HalfStep::Kind::Clock;
    next.clock = h / 2 + 1;

    if (next.clock <= n) {
        const int symbol = digit(m_received[static_cast<std::size_t>(next.clock - 1)]);
        next.input = symbol;
        if (next.kind == HalfStep::Kind::Clock)
            next.stages = circuit.load(next.stages, symbol);
    } else {
        const int position = next.clock - n - 1;
        const int power = n - 1 - position;
        if (next.kind == HalfStep::Kind::Input) {
            // The detector and the adder are wired to the register and the
            // buffer's end: they show their values before the clock moves them.
            next.input = kNoSymbol;
            next.outgoing = digit(m_received[static_cast<std::size_t>(position)]);
            next.pattern = circuit.patternOf(next.stages);
            next.detector = next.pattern >= 0 ? 1 : 0;
            next.corrected = next.outgoing ^ next.detector;
            next.reachedPastEnd = next.detector == 1 && circuit.reachesPastEnd(next.pattern, power);
        } else {
            next.stages = circuit.correct(next.stages, next.detector);
            next.output |= static_cast<Word>(next.corrected) << power;
        }
    }
    m_history.push_back(next);
    result.clocked = next.kind == HalfStep::Kind::Clock;
    result.finished = stepCount() == 4 * n;
    return result;
}

MeggittEngine::StepResult MeggittEngine::stepClock()
{
    StepResult result = step();
    if (!result.clocked && !result.finished && pending())
        result = step();
    return result;
}

void MeggittEngine::runToEnd()
{
    while (m_circuit && !step().finished) { }
}

bool MeggittEngine::stepBack()
{
    if (m_history.empty())
        return false;
    m_history.pop_back();
    return true;
}

int MeggittEngine::bufferCell(int cell) const
{
    // The symbol of position q (from 1) entered at clock q and moves a cell a
    // clock, so after C clocks it stands in cell C - q until it leaves.
    const int q = clockCount() - cell;
    if (cell < 0 || cell >= n() || q < 1 || q > n())
        return kNoSymbol;
    return digit(m_received[static_cast<std::size_t>(q - 1)]);
}

BitString MeggittEngine::outputWord() const
{
    const int sent = std::max(0, clockCount() - n());
    BitString word;
    const Word output = m_history.empty() ? 0 : m_history.back().output;
    for (int position = 0; position < sent; ++position)
        word += static_cast<char>('0' + ((output >> (n() - 1 - position)) & 1));
    return word;
}

std::vector<MeggittEngine::Firing> MeggittEngine::firings() const
{
    std::vector<Firing> result;
    for (const HalfStep &half : m_history)
        if (half.kind == HalfStep::Kind::Input && half.detector == 1)
            result.push_back({ half.clock, half.clock - n() - 1, half.pattern, half.reachedPastEnd });
    return result;
}

MeggittEngine::Outcome MeggittEngine::outcome() const
{
    if (phase() != Phase::Finished)
        return Outcome::Running;
    if (stages() != 0)
        return Outcome::Uncorrectable;
    return m_history.back().output == m_receivedWord ? Outcome::NoError : Outcome::Corrected;
}

std::optional<CorrectionComparison> MeggittEngine::compareWithSent(std::string_view sent) const
{
    if (phase() != Phase::Finished || sent.size() != m_received.size())
        return std::nullopt;
    const BitString output = outputWord();
    int differences = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
        differences += output[i] != sent[i] ? 1 : 0;
    CorrectionVerdict verdict = CorrectionVerdict::WrongCodeWord;
    if (stages() != 0)
        verdict = CorrectionVerdict::Detected;
    else if (differences == 0)
        verdict = m_received == sent ? CorrectionVerdict::NoErrors : CorrectionVerdict::CorrectedExactly;
    return CorrectionComparison{ verdict, differences };
}

bool MeggittEngine::operator==(const MeggittEngine &other) const
{
    const auto sameCircuit = [](const MeggittCircuit *a, const MeggittCircuit *b) {
        if (a == b)
            return true;
        return a && b && a->generator() == b->generator() && a->n() == b->n() && a->t() == b->t();
    };
    return sameCircuit(m_circuit.get(), other.m_circuit.get()) && m_received == other.m_received
            && m_history == other.m_history;
}

std::vector<MeggittClockRow> meggittClockTable(const std::vector<MeggittEngine::HalfStep> &history,
                                               int nk)
{
    std::vector<MeggittClockRow> rows;
    for (const MeggittEngine::HalfStep &half : history) {
        if (half.kind == MeggittEngine::HalfStep::Kind::Input || rows.empty())
            rows.emplace_back();
        MeggittClockRow &row = rows.back();
        row.clock = half.clock;
        row.input = half.input;
        row.outgoing = half.outgoing;
        row.detector = half.detector;
        row.corrected = half.corrected;
        row.stages.resize(static_cast<std::size_t>(nk));
        for (int j = 0; j < nk; ++j)
            row.stages[static_cast<std::size_t>(j)] = static_cast<int>((half.stages >> j) & 1);
        row.pending = half.kind == MeggittEngine::HalfStep::Kind::Input;
    }
    return rows;
}
