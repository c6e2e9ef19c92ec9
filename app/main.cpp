// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>

#include "shell/main_window.h"
#include "app/program_windows.h"
#include "app/memory_policy.h"
#include "app/platform_choice.h"
#include "widgets/app_look.h"
#include "widgets/translation.h"

int main(int argc, char *argv[])
{
    useMemoryPolicy();
    choosePlatform(argc, argv); // XWayland on a Wayland session, where windows can place themselves
    QApplication app(argc, argv);
    // The desktop's language, before any text is made.
    useLanguage(languageFor(QLocale::system().uiLanguages()));
    applyApplicationLook(app);
    // Only the main window ends the program; the others are hidden, never closed
    // for good, and a moment with no window shown is normal between two of them.
    app.setQuitOnLastWindowClosed(false);

    // Only the main window is built now; the others when first needed.
    ProgramWindows windows;
    MainWindow &mainWindow = windows.mainWindow();
    // The program ends with the main window. exit(), not quit(): quit() would
    // first ask every other shown window to close, and stop at the first one
    // that only hides.
    QObject::connect(&mainWindow, &Form::closed, &app, [] { QCoreApplication::exit(0); });
    mainWindow.show();
    return app.exec();
}
