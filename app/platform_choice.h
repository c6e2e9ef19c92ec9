// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of Qt's platforms the program runs on. On a Wayland session Qt picks its
// native Wayland platform when that is installed, and there a window cannot
// place itself: the pickers, the error window and the result window would no
// longer open beside the window that called them. Through XWayland, Wayland's
// X11 server, the X11 platform places them as on an X11 desktop.

#pragma once

#include <optional>
#include <string>
#include <vector>

// What the start of the program knows of its session. An empty value is an
// unset variable: Qt and the display servers' libraries treat them alike.
struct SessionFacts
{
    std::string qpaPlatform{}; // QT_QPA_PLATFORM
    std::vector<std::string> arguments{}; // the command line, past the program's name
    std::string waylandDisplay{}; // WAYLAND_DISPLAY
    std::string sessionType{}; // XDG_SESSION_TYPE
    std::string x11Display{}; // DISPLAY, set by XWayland
    bool xcbPluginInstalled = false; // Qt's X11 platform plugin
};

// The platform to start on, or nothing to leave the choice to Qt. A platform
// the user chose is always kept.
std::optional<std::string> platformToUse(const SessionFacts &session);

// Gathers the facts of this process and sets QT_QPA_PLATFORM when
// platformToUse() names a platform. Called before QApplication is made.
void choosePlatform(int argc, char **argv);
