// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of use: the random walk of the tests (tests/support/random_walk.h),
// every window, key, menu and restart of the program that a student can reach,
// for 300,000 actions in one process, headless. Prints the resident memory
// (/proc/self/statm) after 30,000 actions and at the end, with the number of
// times the program ended and started again; the two must lie within 5 % of
// each other.
//
//   bench_random_walk [actions] [seed]      (default 300000 and 1)

#include <QApplication>
#include <QElapsedTimer>

#include <fstream>
#include <string>
#include <utility>
#include <malloc.h>
#include <unistd.h>

#include "support/random_walk.h"

namespace {

double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident memory that is the program's own (the heap, caches, stacks)
// and that is pages of files (the code of the libraries, fonts), in MB.
std::pair<double, double> residentAnonymousAndFile()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    double anonymous = 0, file = 0;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0)
            anonymous = std::stod(line.substr(8)) / 1024.0;
        else if (line.rfind("RssFile:", 0) == 0)
            file = std::stod(line.substr(8)) / 1024.0;
    }
    return { anonymous, file };
}

// What the program has allocated and not freed, in the heap and in blocks
// mapped on their own: a leak grows this, a heap that only fragments grows
// the resident memory alone.
double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 actions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 300000;
    const quint32 seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toUInt() : 1;
    const qint64 early = actions / 10;
    RandomWalk::prepareApplication();

    RandomWalk walk(seed);
    walk.start();
    QElapsedTimer timer;
    timer.start();
    double earlyMb = 0;
    while (walk.actionsTaken() < actions) {
        if (const QString failure = walk.step(); !failure.isEmpty()) {
            qCritical("%s", qPrintable(failure));
            return 1;
        }
        if (walk.actionsTaken() % 10000 == 0) {
            const auto [anonymous, file] = residentAnonymousAndFile();
            qInfo("%lld actions: %.2f MB resident (%.2f MB anonymous, %.2f MB of files), "
                  "%.2f MB of heap in use, %.1f s",
                  walk.actionsTaken(), residentMb(), anonymous, file, heapInUseMb(),
                  timer.elapsed() / 1000.0);
        }
        if (walk.actionsTaken() == early)
            earlyMb = residentMb();
    }
    const double lastMb = residentMb();
    const auto restarts = walk.counts().find(QStringLiteral("program ended and started again"));
    qInfo("random walk, seed %u: %lld actions in %.0f s, the program started again %d times", seed,
          actions, timer.elapsed() / 1000.0, restarts == walk.counts().end() ? 0 : restarts->second);
    qInfo("resident memory: %.2f MB after %lld actions, %.2f MB after %lld (%+.1f %%)", earlyMb,
          early, lastMb, actions, 100.0 * (lastMb - earlyMb) / earlyMb);
    return 0;
}
