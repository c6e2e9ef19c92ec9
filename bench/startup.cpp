// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the whole program against a Qt window holding one label: each
// started as a fresh process until its first window is mapped and painted,
// alternately, many times, on the xcb platform under an Xvfb server of its own
// and on the offscreen platform, in one run. Prints the medians of wall time,
// CPU time and peak memory (ru_maxrss) and the ratios. A bare window without
// text runs alongside, for where the time goes; the program linked to bind its
// symbols lazily, for what binding them all at start (bind-now, part of the
// hardening) costs; and the main window's content built of Qt's own widgets,
// for what the program's own code adds to what that window costs any Qt
// program, and the same again with its two bold captions plain, for what a
// second face of the font costs. Further programs named after the runs (another build's
// bench_startup_program, say) take their turns too and are set against the
// same label.
//
//   bench_startup [runs] [program...]      (default 21 runs of each, on each platform)

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double wallMs = 0;
    double cpuMs = 0; // user and system time: less swayed by the rest of the machine
    double peakMb = 0;
};

// The environment of this process with the platform (and display) set.
struct Environment
{
    std::vector<std::string> entries;
    std::vector<char *> pointers;

    Environment(const std::string &platform, const std::string &display)
    {
        for (char **entry = environ; *entry; ++entry)
            if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0
                && std::strncmp(*entry, "DISPLAY=", 8) != 0)
                entries.emplace_back(*entry);
        entries.push_back("QT_QPA_PLATFORM=" + platform);
        if (!display.empty())
            entries.push_back("DISPLAY=" + display);
        for (std::string &entry : entries)
            pointers.push_back(entry.data());
        pointers.push_back(nullptr);
    }
};

// Runs the program to its end; exits the benchmark if it fails.
Run runOnce(const std::string &path, Environment &environment)
{
    char *argv[] = { const_cast<char *>(path.c_str()), nullptr };
    const auto start = std::chrono::steady_clock::now();
    // The platform's chatter would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed =
            posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environment.pointers.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", path.c_str());
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
            + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return { wall.count(), cpu, usage.ru_maxrss / 1024.0 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An X server of the benchmark's own, without a window manager, as CI has one.
// Returns its display (":7"), or nothing when Xvfb cannot be started.
std::string startXvfb(pid_t &server)
{
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    char *argv[] = { const_cast<char *>("Xvfb"),
                     const_cast<char *>("-displayfd"),
                     const_cast<char *>("3"),
                     const_cast<char *>("-screen"),
                     const_cast<char *>("0"),
                     const_cast<char *>("1280x1024x24"),
                     const_cast<char *>("-nolisten"),
                     const_cast<char *>("tcp"),
                     nullptr };
    const int failed = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string number;
    char c = 0;
    // The server writes its display number once it takes connections.
    while (failed == 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (failed != 0 || number.empty()) {
        if (failed == 0)
            kill(server, SIGTERM);
        server = 0;
        return {};
    }
    return ":" + number;
}

struct Subject
{
    std::string title;
    std::string path;
    bool setAgainstLabel = false;
    std::vector<double> wall, cpu, peak;
};

struct Platform
{
    std::string name;
    Environment environment;
    std::vector<Subject> subjects;
};

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::vector<Subject> subjects = {
        { "Qt window with one label", (here / "bench_startup_text").string(), false, {}, {}, {} },
        { "the program, main window", (here / "bench_startup_program").string(), true, {}, {}, {} },
        { "(bare Qt window, no text)", (here / "bench_startup_bare").string(), false, {}, {}, {} },
        { "(the program bound lazily)", (here / "bench_startup_program_lazy").string(), false, {}, {}, {} },
        { "(the same in Qt's widgets)", (here / "bench_startup_replica").string(), true, {}, {}, {} },
        { "(the same; captions plain)", (here / "bench_startup_replica_plain").string(), true, {}, {}, {} },
    };
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path other = std::filesystem::absolute(argv[i]);
        std::string title = "[";
        title += std::to_string(i - 1);
        title += "] the program";
        subjects.push_back({ title, other.string(), true, {}, {}, {} });
        std::printf("[%d] %s\n", i - 1, other.c_str());
    }

    pid_t server = 0;
    const std::string display = startXvfb(server);
    std::vector<Platform> platforms;
    if (!display.empty())
        platforms.push_back({ "xcb under Xvfb", Environment("xcb", display), subjects });
    else
        std::printf("Xvfb could not be started: offscreen only.\n");
    platforms.push_back({ "offscreen", Environment("offscreen", std::string()), subjects });

    // The first starts fill the system's caches (fonts, libraries).
    for (int i = 0; i < 2; ++i)
        for (Platform &platform : platforms)
            for (const Subject &subject : platform.subjects)
                runOnce(subject.path, platform.environment);
    for (int i = 0; i < runs; ++i) {
        // In turns, each first in turn, so that a slow moment of the machine
        // hits all alike.
        for (Platform &platform : platforms) {
            for (std::size_t j = 0; j < platform.subjects.size(); ++j) {
                Subject &subject = platform.subjects[(i + j) % platform.subjects.size()];
                const Run run = runOnce(subject.path, platform.environment);
                subject.wall.push_back(run.wallMs);
                subject.cpu.push_back(run.cpuMs);
                subject.peak.push_back(run.peakMb);
            }
        }
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    std::printf("Start-up to the first mapped and painted window, medians of %d fresh processes "
                "each:\n",
                runs);
    for (const Platform &platform : platforms) {
        std::printf("%s\n  %-44s %10s %11s %14s\n", platform.name.c_str(), "", "wall time",
                    "CPU time", "peak memory");
        for (const Subject &subject : platform.subjects)
            std::printf("  %-44s %7.1f ms %8.1f ms %11.1f MB\n", subject.title.c_str(),
                        median(subject.wall), median(subject.cpu), median(subject.peak));
        const Subject &label = platform.subjects[0];
        bool first = true;
        for (const Subject &program : platform.subjects) {
            if (!program.setAgainstLabel)
                continue;
            const std::string title = program.title.substr(0, program.title.find(','));
            std::printf("  %-44s %9.2fx %10.2fx %13.2fx%s\n", (title + " against the label").c_str(),
                        median(program.wall) / median(label.wall),
                        median(program.cpu) / median(label.cpu),
                        median(program.peak) / median(label.peak),
                        first ? "   (targets: wall 1.15x, memory 1.08x)" : "");
            first = false;
        }
        const Subject &program = platform.subjects[1];
        const Subject &lazy = platform.subjects[3];
        // What the program's own code costs beyond the same window of Qt's widgets.
        const Subject &replica = platform.subjects[4];
        std::printf("  %-44s %9s %10.2fx   (%+.1f ms; target: no more)\n",
                    "CPU against the same in Qt's widgets", "",
                    median(program.cpu) / median(replica.cpu),
                    median(program.cpu) - median(replica.cpu));
        std::printf("  %-44s %9.2fx %10.2fx   (%+.1f ms, %+.1f ms)\n", "bind-now against lazy binding",
                    median(program.wall) / median(lazy.wall), median(program.cpu) / median(lazy.cpu),
                    median(program.wall) - median(lazy.wall), median(program.cpu) - median(lazy.cpu));
    }
    return 0;
}
