// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

// Decides before Qt starts whether to ask for its X11 platform. choosePlatform() collects the
// environment, the arguments and the presence of the plugin, and this function judges those facts
// alone, touching nothing of the process. An answer goes back into QT_QPA_PLATFORM, where Qt reads
// it.
std::optional<std::string> platformToUse(const SessionFacts &session)
{
    // Qt takes "-platform name" and "--platform name" anywhere on the command line.
    const bool platformArgument = std::any_of(
            session.arguments.begin(), session.arguments.end(), [](const std::string &argument) {
                return argument == "-platform" || argument == "--platform";
            });
    if (!session.qpaPlatform.empty() || platformArgument)
        return std::nullopt;
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    // A display without the plugin is not enough: Qt would fail to start on a platform it cannot
    // load.
    const bool x11Available = !session.x11Display.empty() && session.xcbPluginInstalled;
    if (wayland && x11Available)
        return "xcb";
    return std::nullopt;
}

namespace {

std::string environment(const char *name)
{
    return qgetenv(name).toStdString();
}

// Where Qt looks for its platform plugins: its own plugin folder, and the
// folders the user adds with QT_PLUGIN_PATH.
bool xcbPluginInstalled()
{
    QStringList folders{ QLibraryInfo::path(QLibraryInfo::PluginsPath) };
    // Empty parts are skipped, or an unset variable would yield an empty folder and a search from
    // the root.
    folders += qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders)
        if (QFileInfo::exists(folder + QStringLiteral("/platforms/libqxcb.so")))
            return true;
    return false;
}

} // namespace

void choosePlatform(int argc, char **argv)
{
    SessionFacts session;
    session.qpaPlatform = environment("QT_QPA_PLATFORM");
    session.arguments.assign(argv + std::min(argc, 1), argv + argc);
    session.waylandDisplay = environment("WAYLAND_DISPLAY");
    session.sessionType = environment("XDG_SESSION_TYPE");
    session.x11Display = environment("DISPLAY");
    // Looking on disk for the plugin costs every start-up: it is looked for
    // only where the answer decides, on a Wayland session with XWayland.
    session.xcbPluginInstalled = true;
    if (platformToUse(session))
        session.xcbPluginInstalled = xcbPluginInstalled();
    if (const auto platform = platformToUse(session))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}
