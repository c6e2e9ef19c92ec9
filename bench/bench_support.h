// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the handler and session benchmarks share: the program's windows on the
// offscreen platform, codes set up as the code setup window sets them, and the
// windows' own buttons.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/code_catalogue.h"
#include "app/program_windows.h"
#include "widgets/app_look.h"

namespace bench {

// The offscreen platform unless one was chosen, the application look, and no
// end when a window closes.
inline void prepare()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns at every raise(), and the windows raise each other.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && !message.startsWith(QLatin1String("This plugin does not support"))
            && !message.startsWith(QLatin1String("QStandardPaths:")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

inline void setUp(QApplication &app)
{
    applyApplicationLook(app);
    app.setQuitOnLastWindowClosed(false);
}

// The code of (m, t), with the extra root when `even`, as the pickers and the
// setup window leave it, with the information word `info` (k symbols).
inline void setCode(Exercise &exercise, int m, int t, bool even, const std::string &info)
{
    exercise = Exercise{};
    CodeState &state = exercise.code;
    CodeCatalogue::selectM(state, m);
    CodeCatalogue::selectT(state, t);
    CodeCatalogue::derive(state);
    if (even)
        CodeCatalogue::toggleExtraRoot(state);
    exercise.info = info;
}

// The same, taken up by the session.
inline void setCode(ExerciseSession &session, int m, int t, bool even, const std::string &info)
{
    Exercise exercise;
    setCode(exercise, m, t, even, info);
    session.takeUp(exercise);
}

inline QPushButton *button(QWidget *window, const char *name)
{
    auto *found = window->findChild<QPushButton *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no %s in %s\n", name, qPrintable(window->objectName()));
        std::exit(1);
    }
    return found;
}

// Presses an enabled button; the benchmark ends if it is not.
inline void press(QWidget *window, const char *name)
{
    QPushButton *b = button(window, name);
    if (!b->isEnabled()) {
        std::fprintf(stderr, "%s of %s is disabled\n", name, qPrintable(window->objectName()));
        std::exit(1);
    }
    b->click();
}

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

inline double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
