// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// A piece of the model's work that may take longer than a window should stand
// still for: it runs on a thread of its own, and a timer of the window's thread
// picks up what it found, so no signal crosses threads. The model's work has no
// point to stop at halfway, so a cancelled piece runs on to its end unseen and
// what it found is dropped; the window is free at once.
class BackgroundTask : public QObject
{
    Q_OBJECT
public:
    // What the work hands back: run on the window's thread when it is done.
    using Delivery = std::function<void()>;
    using Work = std::function<Delivery()>;

    explicit BackgroundTask(QObject *parent = nullptr);
    // Waits for the work still going, cancelled or not.
    ~BackgroundTask() override;

    // Starts the work; a piece still going is cancelled first. `work` must not
    // touch the window: it reads what it was given and returns the delivery.
    void start(Work work);
    // Drops the work going now: its delivery never runs.
    void cancel();
    bool isRunning() const { return m_current != nullptr; }

    // For a test that chooses the moment work off the thread arrives, so that
    // a run replays whatever the load: while held, neither a task nor an
    // experiment (ExperimentRunner) delivers by itself; deliverHeld() waits
    // for the work going and delivers it then.
    static void holdDeliveries(bool held) { s_held = held; }
    static bool deliveriesHeld() { return s_held; }
    void deliverHeld();

signals:
    // The work's delivery has run.
    void finished();

private:
    struct Job
    {
        std::thread thread;
        std::atomic<bool> done{ false };
        Delivery delivery; // written by the thread before done
    };
    void poll();
    void deliver();

    static inline bool s_held = false;

    QTimer m_timer;
    std::unique_ptr<Job> m_current;
    std::vector<std::unique_ptr<Job>> m_dropped;
};
