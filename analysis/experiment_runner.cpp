// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/experiment_runner.h"

#include "frame/background_task.h"

namespace {

// Often enough for a smooth progress bar, seldom enough to cost nothing.
constexpr int kPollMs = 40;

} // namespace

ExperimentRunner::ExperimentRunner(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ExperimentRunner::poll);
}

ExperimentRunner::~ExperimentRunner()
{
    // Set before join(), which would otherwise wait for the whole run; destroying a thread that is
    // still joinable would end the program.
    m_cancel = true;
    join();
}

bool ExperimentRunner::start(const ChannelExperiment::Settings &settings)
{
    // A worker that has ended still counts as running until it is joined, so a new run cannot
    // overwrite a result not yet reported.
    if (isRunning())
        return false;
    m_cancel = false;
    m_done = false;
    m_sent = 0;
    m_words = settings.words;
    m_worker = std::thread([this, settings] {
        m_result = ChannelExperiment::run(settings, &m_cancel,
                                          [this](std::uint64_t sent) { m_sent = sent; });
        // Stored after m_result: the release pairs with the acquire in poll(), which then sees the
        // whole result.
        m_done.store(true, std::memory_order_release);
    });
    m_timer.start();
    return true;
}

void ExperimentRunner::cancel()
{
    m_cancel = true;
}

void ExperimentRunner::poll()
{
    if (BackgroundTask::deliveriesHeld())
        return;
    if (!m_done.load(std::memory_order_acquire)) {
        emit progressed(m_sent.load(), m_words);
        return;
    }
    finish();
}

void ExperimentRunner::deliverHeld()
{
    if (isRunning())
        finish();
}

void ExperimentRunner::finish()
{
    // Joining first completes m_result even when deliverHeld() comes here before m_done is set,
    // and isRunning() is already false when the signals go out.
    join();
    emit progressed(m_result.words, m_words);
    emit finished(m_result);
}

void ExperimentRunner::join()
{
    m_timer.stop();
    if (m_worker.joinable())
        m_worker.join();
}
