// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of use: the random walk of the tests (tests/support/random_walk.h),
// every window, key, menu and restart of the program that a student can reach,
// for 300,000 actions in one process, headless. Prints the resident memory
// (/proc/self/statm) after 30,000 actions and at the end, with the number of
// times the program ended and started again; the two must lie within 5 % of
// each other.
//
// A reading "after N actions" is taken at the first restart at or after
// action N, once the program's windows are all gone and before it starts
// again, so that what the walk happens to have open does not sway it; the walk
// goes on past the last action to that restart. A second reading follows at
// once, after malloc_trim, as the program gives back free pages when a window
// hides. The readings at the very action are printed too.
//
//   bench_random_walk [actions] [seed] [every]      (default 300000 and 1)
//
// With a third argument, a line at every restart: the action, the resident
// memory, the heap in use and what Qt's pixmap cache holds.

// QPixmapCache::totalUsed() is declared only for Qt's own tests; it is
// exported all the same.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#undef Q_TEST_QPIXMAPCACHE

#include <QApplication>
#include <QElapsedTimer>

#include <fstream>
#include <string>
#include <tuple>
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

struct Reading
{
    qint64 action = -1;
    double resident = 0;
    double anonymous = 0;
    double file = 0;
    double heap = 0;
    int pixmaps = 0; // what Qt's pixmap cache holds, in MB rounded up
};

Reading readNow(qint64 action)
{
    Reading reading;
    reading.action = action;
    reading.resident = residentMb();
    std::tie(reading.anonymous, reading.file) = residentAnonymousAndFile();
    reading.heap = heapInUseMb();
    reading.pixmaps = QPixmapCache::totalUsed();
    return reading;
}

void print(const char *what, const Reading &r)
{
    qInfo("%s %lld: %.2f MB resident (%.2f MB anonymous, %.2f MB of files), %.2f MB of heap in "
          "use, %d MB in the pixmap cache",
          what, r.action, r.resident, r.anonymous, r.file, r.heap, r.pixmaps);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 actions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 300000;
    const quint32 seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toUInt() : 1;
    const bool everyRestart = argc > 3;
    const qint64 early = actions / 10;
    RandomWalk::prepareApplication();

    RandomWalk walk(seed);
    Reading earlyRestart, lastRestart, earlyTrimmed, lastTrimmed;
    walk.setBetweenPrograms([&] {
        const Reading reading = readNow(walk.actionsTaken());
        // And once more with the free pages given back, as the program does
        // whenever a window hides: what the allocator happens to keep of the
        // windows just gone, up to a few MB, is no part of what the program
        // holds.
        malloc_trim(0);
        const Reading trimmed = readNow(walk.actionsTaken());
        if (everyRestart) {
            print("restart at action", reading);
            print("  free pages given back", trimmed);
        }
        if (earlyRestart.action < 0 && reading.action >= early) {
            earlyRestart = reading;
            earlyTrimmed = trimmed;
        }
        if (lastRestart.action < 0 && reading.action >= actions) {
            lastRestart = reading;
            lastTrimmed = trimmed;
        }
    });
    walk.start();
    QElapsedTimer timer;
    timer.start();
    Reading earlyRaw, lastRaw;
    while (lastRestart.action < 0) {
        if (const QString failure = walk.step(); !failure.isEmpty()) {
            qCritical("%s", qPrintable(failure));
            return 1;
        }
        const qint64 taken = walk.actionsTaken();
        if (taken % 10000 == 0 && taken <= actions) {
            print("after action", readNow(taken));
            qInfo("%.1f s", timer.elapsed() / 1000.0);
        }
        if (taken == early)
            earlyRaw = readNow(taken);
        if (taken == actions)
            lastRaw = readNow(taken);
    }
    const auto restarts = walk.counts().find(QStringLiteral("program ended and started again"));
    qInfo("random walk, seed %u: %lld actions in %.0f s, the program started again %d times", seed,
          walk.actionsTaken(), timer.elapsed() / 1000.0,
          restarts == walk.counts().end() ? 0 : restarts->second);
    const auto percent = [](double from, double to) { return 100.0 * (to - from) / from; };
    qInfo("at the action itself: %.2f MB resident after %lld actions, %.2f MB after %lld (%+.1f "
          "%%)",
          earlyRaw.resident, early, lastRaw.resident, actions,
          percent(earlyRaw.resident, lastRaw.resident));
    print("early reading, the program restarting at action", earlyRestart);
    print("last reading, the program restarting at action", lastRestart);
    qInfo("resident memory, the program restarting: %.2f MB after %lld actions (at %lld), "
          "%.2f MB after %lld (at %lld) (%+.1f %%)",
          earlyRestart.resident, early, earlyRestart.action, lastRestart.resident, actions,
          lastRestart.action, percent(earlyRestart.resident, lastRestart.resident));
    qInfo("the same with the free pages given back: %.2f MB and %.2f MB (%+.1f %%)",
          earlyTrimmed.resident, lastTrimmed.resident,
          percent(earlyTrimmed.resident, lastTrimmed.resident));
    return 0;
}
