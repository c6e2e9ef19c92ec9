// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's answer key to all 999 variants as the program writes it: the
// PDF painted page by page and the CSV beside it, both through QSaveFile, on
// a thread other than the user interface's, as the key's dialog runs it.
//
//   QT_QPA_PLATFORM=offscreen bench_answer_key_pdf [runs [folder]]
//   (runs: default 5, medians printed; folder: where the key is kept to look
//   at, else a temporary one)

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "bench/bench_timing.h"
#include "protocol/answer_key_report.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir temporary;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const AnswerKeyJob job{ folder.filePath(QStringLiteral("key.pdf")),
                            folder.filePath(QStringLiteral("key.csv")), 1, 999 };
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        std::atomic<bool> cancel{ false };
        QString failure;
        const std::unique_ptr<QThread> worker(
                QThread::create([&] { failure = writeAnswerKey(job, {}, cancel); }));
        worker->start();
        worker->wait();
        cpuTimes.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 1;
        }
    }
    std::printf("The answer key of all 999 variants, PDF and CSV written, median of %d runs "
                "(target: under 5 s)\n",
                runs);
    std::printf("  %-44s %10.0f ms (CPU time %.0f ms; a loaded machine stretches the first)\n",
                "the key written, wall time", median(times), median(cpuTimes));
    std::printf("  %-44s %10.0f KB, %.0f KB\n", "the PDF, the CSV",
                QFileInfo(job.pdfPath).size() / 1024.0, QFileInfo(job.csvPath).size() / 1024.0);
    return 0;
}
