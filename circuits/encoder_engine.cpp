// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/encoder_engine.h"

std::optional<std::string> EncoderEngine::reset(std::string_view info, std::string_view g)
{
    // Everything is checked before anything changes, so a rejected call
    // leaves the run on screen untouched.
    if (auto error = generatorError(g, kCoefficients))
        return error;
    if (!isBits(info))
        return "the information word holds a character other than 0 and 1";
    if (info.size() + g.size() - 1 > static_cast<std::size_t>(kLineSymbols))
        return "the code word would be longer than " + std::to_string(kLineSymbols) + " symbols";

    m_k = static_cast<int>(info.size());
    m_nk = static_cast<int>(g.size()) - 1;
    m_information = BitString(info);
    m_generator = BitString(g);

    // A fresh state for the new run. remainderLeft is kept as it was: the
    // first clock sets it.
    const int remainderLeft = m_state.remainderLeft;
    m_state = State{};
    m_state.remainderLeft = remainderLeft;
    loadWords(info, g);
    m_history.clear();
    m_history.reserve(static_cast<std::size_t>(2 * m_k + m_nk));
    m_before.clear();
    m_before.reserve(static_cast<std::size_t>(2 * m_k + m_nk));

    if (m_k == 0) {
        // The information phase is over before it starts. No clock will set
        // remainderLeft, and a count left from an earlier run would end the
        // push early or run past the nk stages.
        m_state.remainderLeft = m_nk;
        m_state.switchState = Switch::Line;
        m_state.phase = Phase::RemainderPhase;
    }
    return std::nullopt;
}

void EncoderEngine::loadWords(std::string_view info, std::string_view g)
{
    m_infoSym.fill(0);
    for (int i = 0; i < m_k; ++i)
        m_infoSym[i] = digit(info[i]);
    m_genCoef.fill(0);
    for (int a = m_nk; a >= 0; --a)
        m_genCoef[a] = digit(g[m_nk - a]);
}

void EncoderEngine::loadInput()
{
    const int i = m_state.stepCount / 2;
    if (!m_state.pointerVisible) {
        m_state.pointerVisible = true;
        m_state.pointerIndex = 0;
        m_state.switchState = Switch::Feedback;
        m_state.phase = Phase::InformationPhase;
    } else {
        ++m_state.pointerIndex;
    }
    m_state.inputShown = std::to_string(m_infoSym[i]);
    m_state.outputShown.clear();
    recordHalfStep(HalfStepRecord::Kind::Input, i + 1, m_infoSym[i], kNoSymbol, kNoSymbol);
}

void EncoderEngine::clock()
{
    const int u = m_infoSym[m_state.sentCount];
    m_state.lineSym[m_state.sentCount] = u;
    m_state.lineText += std::to_string(u);

    const int f = m_state.cells[m_nk - 1];
    m_state.feedback = (u + f) % 2;
    for (int j = m_nk - 1; j >= 1; --j)
        m_state.cells[j] = (m_state.cells[j - 1] + m_state.feedback * m_genCoef[j]) % 2;
    m_state.cells[0] = (0 + m_state.feedback * m_genCoef[0]) % 2;

    m_state.outputShown = std::to_string(m_state.lineSym[m_state.sentCount]);
    m_state.inputShown.clear();
    ++m_state.sentCount;
}

void EncoderEngine::step()
{
    // Before the first reset there is no generator, hence no stage to clock.
    if (m_nk == 0 || (m_state.phase != Phase::Ready && m_state.phase != Phase::InformationPhase))
        return;

    m_before.push_back(m_state);
    if (m_state.stepCount % 2 == 0) {
        loadInput();
    } else {
        clock();
        m_state.remainderLeft = m_nk;
        // Recorded before the switch turns to the line after the last symbol:
        // this clock still ran with the feedback closed.
        recordHalfStep(HalfStepRecord::Kind::Clock, m_state.sentCount,
                       m_state.lineSym[m_state.sentCount - 1], m_state.feedback,
                       m_state.lineSym[m_state.sentCount - 1]);
    }
    ++m_state.stepCount;

    if (m_state.stepCount == 2 * m_k) {
        m_state.phase = Phase::RemainderPhase;
        m_state.switchState = Switch::Line;
    }
}

void EncoderEngine::pushRemainder()
{
    if (m_state.phase != Phase::RemainderPhase)
        return;
    m_before.push_back(m_state);

    --m_state.remainderLeft;
    m_state.lineSym[m_state.sentCount] = m_state.cells[m_nk - 1];
    m_state.outputShown = std::to_string(m_state.lineSym[m_state.sentCount]);
    m_state.lineText += m_state.outputShown;
    ++m_state.sentCount;

    for (int j = m_nk - 1; j >= 1; --j)
        m_state.cells[j] = m_state.cells[j - 1];
    m_state.cells[0] = 0;
    recordHalfStep(HalfStepRecord::Kind::Push, m_state.sentCount, kNoSymbol, kNoSymbol,
                   m_state.lineSym[m_state.sentCount - 1]);

    if (m_state.remainderLeft <= 0)
        m_state.phase = Phase::Finished;
}

bool EncoderEngine::stepBack()
{
    if (m_history.empty())
        return false;
    m_state = std::move(m_before.back());
    m_before.pop_back();
    m_history.pop_back();
    return true;
}

void EncoderEngine::recordHalfStep(HalfStepRecord::Kind kind, int clock, int input, int feedback,
                                   int output)
{
    HalfStepRecord &record = m_history.emplace_back();
    record.kind = kind;
    record.clock = clock;
    record.input = input;
    record.feedback = feedback;
    record.switchPosition = m_state.switchState;
    record.stages.assign(m_state.cells.begin(), m_state.cells.begin() + m_nk);
    record.output = output;
}

bool EncoderEngine::operator==(const EncoderEngine &other) const
{
    return m_infoSym == other.m_infoSym && m_genCoef == other.m_genCoef && m_state == other.m_state
            && m_k == other.m_k && m_nk == other.m_nk && m_information == other.m_information
            && m_generator == other.m_generator && m_history == other.m_history;
}
