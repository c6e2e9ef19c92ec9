// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/decoder_engine.h"

// Divides a received word by g(x) in a shift register, half a clock at a time. A reset fills the
// symbol and coefficient arrays and clears the run; step() then alternates between showing a
// symbol and clocking it in, the parity of the step count choosing which. Whatever a half-step
// changes, apart from the history, sits in one State, copied beforehand so that stepBack() can
// restore it.
std::optional<std::string> DecoderEngine::reset(std::string_view sent, std::string_view g)
{
    // Everything is checked before anything changes, so a rejected call
    // leaves the run on screen untouched.
    if (auto error = generatorError(g, kCoefficients))
        return error;
    if (!isBits(sent))
        return "the received word holds a character other than 0 and 1";
    if (sent.size() > static_cast<std::size_t>(kWordSymbols))
        return "the received word is longer than " + std::to_string(kWordSymbols) + " symbols";

    m_receivedWord = BitString(sent);
    m_g = BitString(g);
    m_nk = static_cast<int>(g.size()) - 1;

    m_state = State{};
    loadWords();
    m_history.clear();
    m_history.reserve(2 * m_receivedWord.size());
    m_before.clear();
    m_before.reserve(2 * m_receivedWord.size());
    // With no symbol to feed, the run is over before it starts.
    if (m_receivedWord.empty())
        m_state.phase = Phase::Finished;
    return std::nullopt;
}

std::optional<std::string> DecoderEngine::setReceivedWord(std::string_view word)
{
    // A reset with an empty word goes straight to Finished, so replacing that word is refused as
    // well.
    if (m_state.phase != Phase::Ready)
        return "the received word can only be changed before the first step";
    if (word.size() != m_receivedWord.size())
        return "the received word must keep its length of " + std::to_string(n()) + " symbols";
    if (!isBits(word))
        return "the received word holds a character other than 0 and 1";

    m_receivedWord = BitString(word);
    loadWords();
    return std::nullopt;
}

void DecoderEngine::loadWords()
{
    const int n = this->n();
    // Symbols are stored from index 1 to match the clock numbers; clearing first leaves zeros
    // around the word.
    m_recvSym.fill(0);
    for (int i = 1; i <= n; ++i)
        m_recvSym[i] = digit(m_receivedWord[i - 1]);
    m_genCoef.fill(0);
    // The text has the highest power first, so the index is reversed: in "1011" the coefficient of
    // x^2 is character 1, a 0.
    for (int a = m_nk; a >= 0; --a)
        m_genCoef[a] = digit(m_g[m_nk - a]);
}

void DecoderEngine::loadInput()
{
    // The step count is even here, and half of it is the index of the next symbol from 0.
    const int i = m_state.stepCount / 2;
    if (!m_state.pointerVisible) {
        m_state.pointerVisible = true;
        m_state.pointerIndex = 0;
        m_state.phase = Phase::DecodingPhase;
    } else {
        ++m_state.pointerIndex;
    }
    m_state.inputShown = std::string(1, m_receivedWord[i]);
    m_state.outputShown.clear();
    recordHalfStep(HalfStepRecord::Kind::Input, i + 1, digit(m_receivedWord[i]), kNoSymbol);
}

void DecoderEngine::clock()
{
    const int c = ++m_state.clockCount;
    // The last stage must be read before the loop overwrites it, as every adder uses this value.
    const int feedback = m_state.cells[m_nk - 1];
    m_state.outSym[c] = feedback;
    // Going down from the top lets each stage read its neighbour's old value. With g = 1011,
    // stages 0, 0, 1 (stage 0 first) and symbol 1, the feedback is 1 and the stages become 0, 1,
    // 0.
    for (int j = m_nk - 1; j >= 1; --j)
        m_state.cells[j] = (m_state.cells[j - 1] + feedback * m_genCoef[j]) % 2;
    m_state.cells[0] = (m_recvSym[c] + feedback * m_genCoef[0]) % 2;

    m_state.outputShown = std::to_string(feedback);
    m_state.inputShown.clear();
}

DecoderEngine::StepResult DecoderEngine::step()
{
    StepResult result;
    // Before the first reset there is no word, as in a run of the empty word.
    if (m_state.phase == Phase::Finished || m_nk == 0) {
        result.finished = true;
        return result;
    }

    // The copy is taken before anything moves, and each half-step adds one history record to match
    // it.
    m_before.push_back(m_state);
    if (m_state.stepCount % 2 == 0) {
        loadInput();
    } else {
        clock();
        result.clocked = true;
        // Recording after the clock makes the record hold the new stages and the advanced clock
        // number.
        recordHalfStep(HalfStepRecord::Kind::Clock, m_state.clockCount,
                       m_recvSym[m_state.clockCount], m_state.outSym[m_state.clockCount]);
    }
    ++m_state.stepCount;

    if (m_state.stepCount == 2 * n()) {
        m_state.phase = Phase::Finished;
        result.finished = true;
    }
    return result;
}

bool DecoderEngine::stepBack()
{
    // Both vectors grow and shrink together, so an empty history means there is no saved state
    // either.
    if (m_history.empty())
        return false;
    m_state = std::move(m_before.back());
    m_before.pop_back();
    m_history.pop_back();
    return true;
}

bool DecoderEngine::errorDetected() const
{
    // The stages are read as they stand, so during the run a 1 belongs to a running remainder and
    // is no verdict yet.
    for (int j = 0; j < m_nk; ++j)
        if (m_state.cells[j] == 1)
            return true;
    return false;
}

void DecoderEngine::recordHalfStep(HalfStepRecord::Kind kind, int clock, int input, int feedback)
{
    HalfStepRecord &record = m_history.emplace_back();
    record.kind = kind;
    record.clock = clock;
    record.input = input;
    record.feedback = feedback;
    // Only the nk stages in use are copied, not the whole capacity.
    record.stages.assign(m_state.cells.begin(), m_state.cells.begin() + m_nk);
    record.output = feedback;
}
