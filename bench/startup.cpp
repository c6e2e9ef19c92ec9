// Start-up of the whole program against a bare Qt window: each started as a
// fresh process until its first window is painted, alternately, many times.
// Prints the medians of wall time and peak memory (ru_maxrss) and the ratios.
//
//   bench_startup [runs]      (default 21 runs of each)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Runs the program to its end; exits the benchmark if it fails.
Run runOnce(const std::string &path)
{
    char *argv[] = { const_cast<char *>(path.c_str()), nullptr };
    const auto start = std::chrono::steady_clock::now();
    // The platform's chatter would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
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

} // namespace

struct Subject
{
    const char *title;
    std::string path;
    std::vector<double> wall, cpu, peak;
};

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::vector<Subject> subjects = {
        { "bare Qt window", (here / "bench_startup_bare").string(), {}, {}, {} },
        { "the program, all 14 windows created", (here / "bench_startup_program").string(), {}, {}, {} },
        { "(bare window with a line of text)", (here / "bench_startup_text").string(), {}, {}, {} },
    };

    // The first starts fill the system's caches (fonts, libraries).
    for (int i = 0; i < 2; ++i)
        for (const Subject &subject : subjects)
            runOnce(subject.path);
    for (int i = 0; i < runs; ++i) {
        // In turns, each first in turn, so that a slow moment of the machine
        // hits all alike.
        for (std::size_t j = 0; j < subjects.size(); ++j) {
            Subject &subject = subjects[(i + j) % subjects.size()];
            const Run run = runOnce(subject.path);
            subject.wall.push_back(run.wallMs);
            subject.cpu.push_back(run.cpuMs);
            subject.peak.push_back(run.peakMb);
        }
    }

    std::printf("Start-up to the first painted window (%s platform), medians of %d fresh processes "
                "each:\n",
                std::getenv("QT_QPA_PLATFORM"), runs);
    std::printf("  %-38s %10s %11s %14s\n", "", "wall time", "CPU time", "peak memory");
    for (const Subject &subject : subjects)
        std::printf("  %-38s %7.1f ms %8.1f ms %11.1f MB\n", subject.title, median(subject.wall),
                    median(subject.cpu), median(subject.peak));
    const Subject &bare = subjects[0];
    const Subject &program = subjects[1];
    std::printf("  %-38s %9.2fx %10.2fx %13.2fx   (targets: wall 1.30x, memory 1.20x)\n",
                "the program against the bare window", median(program.wall) / median(bare.wall),
                median(program.cpu) / median(bare.cpu), median(program.peak) / median(bare.peak));
    return 0;
}
