// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/background_task.h"

#include <algorithm>

namespace {

// Soon enough that a quick piece of work seems immediate.
constexpr int kPollMs = 20;

} // namespace

BackgroundTask::BackgroundTask(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &BackgroundTask::poll);
}

BackgroundTask::~BackgroundTask()
{
    // Moves a current job into m_dropped, so the loop joins it too; destroying a joinable
    // std::thread would terminate the program.
    cancel();
    for (const std::unique_ptr<Job> &job : m_dropped)
        job->thread.join();
}

void BackgroundTask::start(Work work)
{
    cancel();
    auto job = std::make_unique<Job>();
    // The thread keeps a raw pointer, which stays valid because moving the unique_ptr does not
    // move the Job.
    Job *running = job.get();
    job->thread = std::thread([running, work = std::move(work)] {
        running->delivery = work();
        // Pairs with the acquire load in poll(), making the delivery visible there.
        running->done.store(true, std::memory_order_release);
    });
    m_current = std::move(job);
    m_timer.start();
}

void BackgroundTask::cancel()
{
    if (m_current)
        m_dropped.push_back(std::move(m_current));
}

void BackgroundTask::poll()
{
    const auto ended = [](const std::unique_ptr<Job> &job) {
        if (!job->done.load(std::memory_order_acquire))
            return false;
        job->thread.join();
        return true;
    };
    m_dropped.erase(std::remove_if(m_dropped.begin(), m_dropped.end(), ended), m_dropped.end());
    // s_held is tested before ended(), which joins the thread; deliverHeld() must still be able to
    // join it.
    if (m_current && !s_held && ended(m_current))
        deliver();
    if (!m_current && m_dropped.empty())
        m_timer.stop();
}

void BackgroundTask::deliverHeld()
{
    if (!m_current)
        return;
    m_current->thread.join();
    deliver();
}

void BackgroundTask::deliver()
{
    // The job is cleared before its delivery runs, so the delivery may start new work.
    const Delivery delivery = std::move(m_current->delivery);
    m_current.reset();
    if (delivery)
        delivery();
    emit finished();
}
