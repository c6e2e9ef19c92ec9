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

    m_cells.fill(0);
    m_lineText.clear();
    m_stepCount = 0;
    loadWords(info, g);
    m_sentCount = 0;
    // Not visible before a symbol is sent; cleared so that a repeated run
    // starts from the same state as the first.
    m_lineSym.fill(0);
    m_feedback = 0;
    m_inputShown.clear();
    m_outputShown.clear();
    m_pointerVisible = false;
    m_pointerIndex = 0;
    m_switchState = Switch::Open;
    m_phase = Phase::Ready;
    m_history.clear();
    m_history.reserve(static_cast<std::size_t>(2 * m_k + m_nk));

    if (m_k == 0) {
        // The information phase is over before it starts. No clock will set
        // remainderLeft, and a count left from an earlier run would end the
        // push early or run past the nk stages.
        m_remainderLeft = m_nk;
        m_switchState = Switch::Line;
        m_phase = Phase::RemainderPhase;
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
    const int i = m_stepCount / 2;
    if (!m_pointerVisible) {
        m_pointerVisible = true;
        m_pointerIndex = 0;
        m_switchState = Switch::Feedback;
        m_phase = Phase::InformationPhase;
    } else {
        ++m_pointerIndex;
    }
    m_inputShown = std::to_string(m_infoSym[i]);
    m_outputShown.clear();
    recordHalfStep(HalfStepRecord::Kind::Input, i + 1, m_infoSym[i], kNoSymbol, kNoSymbol);
}

void EncoderEngine::clock()
{
    const int u = m_infoSym[m_sentCount];
    m_lineSym[m_sentCount] = u;
    m_lineText += std::to_string(u);

    const int f = m_cells[m_nk - 1];
    m_feedback = (u + f) % 2;
    for (int j = m_nk - 1; j >= 1; --j)
        m_cells[j] = (m_cells[j - 1] + m_feedback * m_genCoef[j]) % 2;
    m_cells[0] = (0 + m_feedback * m_genCoef[0]) % 2;

    m_outputShown = std::to_string(m_lineSym[m_sentCount]);
    m_inputShown.clear();
    ++m_sentCount;
}

void EncoderEngine::step()
{
    // Before the first reset there is no generator, hence no stage to clock.
    if (m_nk == 0 || (m_phase != Phase::Ready && m_phase != Phase::InformationPhase))
        return;

    if (m_stepCount % 2 == 0) {
        loadInput();
    } else {
        clock();
        m_remainderLeft = m_nk;
        // Recorded before the switch turns to the line after the last symbol:
        // this clock still ran with the feedback closed.
        recordHalfStep(HalfStepRecord::Kind::Clock, m_sentCount, m_lineSym[m_sentCount - 1],
                       m_feedback, m_lineSym[m_sentCount - 1]);
    }
    ++m_stepCount;

    if (m_stepCount == 2 * m_k) {
        m_phase = Phase::RemainderPhase;
        m_switchState = Switch::Line;
    }
}

void EncoderEngine::pushRemainder()
{
    if (m_phase != Phase::RemainderPhase)
        return;

    --m_remainderLeft;
    m_lineSym[m_sentCount] = m_cells[m_nk - 1];
    m_outputShown = std::to_string(m_lineSym[m_sentCount]);
    m_lineText += m_outputShown;
    ++m_sentCount;

    for (int j = m_nk - 1; j >= 1; --j)
        m_cells[j] = m_cells[j - 1];
    m_cells[0] = 0;
    recordHalfStep(HalfStepRecord::Kind::Push, m_sentCount, kNoSymbol, kNoSymbol,
                   m_lineSym[m_sentCount - 1]);

    if (m_remainderLeft <= 0)
        m_phase = Phase::Finished;
}

void EncoderEngine::recordHalfStep(HalfStepRecord::Kind kind, int clock, int input, int feedback,
                                   int output)
{
    HalfStepRecord &record = m_history.emplace_back();
    record.kind = kind;
    record.clock = clock;
    record.input = input;
    record.feedback = feedback;
    record.switchPosition = m_switchState;
    record.stages.assign(m_cells.begin(), m_cells.begin() + m_nk);
    record.output = output;
}
