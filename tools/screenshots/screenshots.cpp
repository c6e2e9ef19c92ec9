// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tarvelin_screenshots [folder [language]]: renders every window of the program
// at the typical moments of an exercise into PNG pictures in the folder (by
// default docs/screenshots), one per moment, named after it; in Russian, or in
// English when the language is "en", to see how a translation fits. A picture shows the client
// area of the moment's window with the windows open over it drawn where they
// stand, each in a thin frame. Prints one line per picture; exits non-zero when
// the walk went off course.

#include <cstdio>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "support/exercise_walk.h"
#include "widgets/app_look.h"
#include "widgets/translation.h"

namespace {

const QColor kFrame(64, 64, 64);

// The moment's windows as one picture, at their device pixel ratio.
QPixmap picture(const Moment &moment)
{
    // The window last opened holds the activation, as on a desktop. The
    // offscreen platform keeps its focus on a window that is hidden and shown
    // again, and so never hands the activation back to it.
    QWidget *front = moment.windows.back();
    if (QApplication::activeWindow() != front) {
        QApplication::setActiveWindow(front);
        QApplication::processEvents();
    }
    QRect area;
    for (const QWidget *window : moment.windows)
        area |= window->geometry();
    const qreal ratio = moment.windows.front()->devicePixelRatioF();
    QPixmap result(area.size() * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (std::size_t i = 0; i < moment.windows.size(); ++i) {
        QWidget *window = moment.windows[i];
        const QRect place = window->geometry().translated(-area.topLeft());
        if (i > 0) {
            painter.setPen(kFrame);
            painter.drawRect(place.adjusted(-1, -1, 0, 0));
        }
        painter.drawPixmap(place.topLeft(), window->grab());
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 2 && !useLanguage(languageFor({ QString::fromLocal8Bit(argv[2]) }))) {
        std::fprintf(stderr, "cannot read the translation\n");
        return 1;
    }
    applyApplicationLook(app);
    app.setQuitOnLastWindowClosed(false);
    // The windows warn at every raise() on platforms that cannot raise.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && message != QLatin1String("This plugin does not support raise()")
            && message != QLatin1String("This plugin does not support propagateSizeHints()"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    const QString folder =
            argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    // A caret that blinks would be drawn or not as the moment falls; it stays.
    QApplication::setCursorFlashTime(0);
    // Where an X server puts its pointer at start: a control under the middle
    // of the screen is drawn under the pointer, on every platform alike.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    bool saved = true;
    const QStringList problems = walk.run([&](const Moment &moment) {
        const QString file = QDir(folder).filePath(moment.name + QStringLiteral(".png"));
        if (picture(moment).save(file)) {
            std::printf("%-40s %s\n", qPrintable(file), qPrintable(moment.description));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            saved = false;
        }
    });
    for (const QString &problem : problems)
        std::fprintf(stderr, "off course: %s\n", qPrintable(problem));
    return problems.isEmpty() && saved ? 0 : 1;
}
