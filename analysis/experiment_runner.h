// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <thread>

#include "model/channel_experiment.h"

// Runs a channel experiment off the user-interface thread and reports on it
// there: a worker thread runs the model, and a timer of the window's thread
// reads what it has sent so far and picks up the result when it is done, so
// no signal crosses threads.
class ExperimentRunner : public QObject
{
    Q_OBJECT
public:
    explicit ExperimentRunner(QObject *parent = nullptr);
    // Cancels a run that is still going and waits for it: a block at most.
    ~ExperimentRunner() override;

    // Starts a run unless one is going; false when one is.
    bool start(const ChannelExperiment::Settings &settings);
    // Asks the run to stop; it finishes (cancelled) within a block.
    void cancel();
    bool isRunning() const { return m_worker.joinable(); }
    // While BackgroundTask::deliveriesHeld(), the run reports nothing by
    // itself: this waits for it to end and reports its end then.
    void deliverHeld();

signals:
    void progressed(std::uint64_t wordsSent, std::uint64_t words);
    void finished(const ChannelExperiment::Result &result);

private:
    void poll();
    void finish();
    void join();

    QTimer m_timer;
    std::thread m_worker;
    std::atomic<bool> m_cancel{ false };
    std::atomic<bool> m_done{ false };
    std::atomic<std::uint64_t> m_sent{ 0 };
    std::uint64_t m_words = 0;
    ChannelExperiment::Result m_result; // written by the worker before m_done
};
