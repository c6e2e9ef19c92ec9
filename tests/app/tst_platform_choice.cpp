// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform the program starts on, for the sessions a student may have.

#include <QtTest>

#include "app/platform_choice.h"

namespace {

// A Wayland desktop with XWayland running and Qt's X11 plugin installed.
SessionFacts waylandDesktop()
{
    return { .waylandDisplay = "wayland-0",
             .sessionType = "wayland",
             .x11Display = ":0",
             .xcbPluginInstalled = true };
}

} // namespace

Q_DECLARE_METATYPE(SessionFacts)

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platform_data();
    void platform();
};

void TestPlatformChoice::platform_data()
{
    QTest::addColumn<SessionFacts>("session");
    QTest::addColumn<QString>("platform"); // empty: Qt chooses

    QTest::newRow("Wayland with XWayland") << waylandDesktop() << "xcb";

    // Either sign of a Wayland session is enough.
    SessionFacts onlySocket = waylandDesktop();
    onlySocket.sessionType.clear();
    QTest::newRow("WAYLAND_DISPLAY alone") << onlySocket << "xcb";
    SessionFacts onlyType = waylandDesktop();
    onlyType.waylandDisplay.clear();
    QTest::newRow("XDG_SESSION_TYPE alone") << onlyType << "xcb";

    // The user's own choice, whatever it is.
    for (const char *chosen : { "wayland", "xcb", "offscreen" }) {
        SessionFacts session = waylandDesktop();
        session.qpaPlatform = chosen;
        QTest::addRow("QT_QPA_PLATFORM=%s", chosen) << session << "";
    }
    for (const char *option : { "-platform", "--platform" }) {
        SessionFacts session = waylandDesktop();
        session.arguments = { "-style", "fusion", option, "wayland" };
        QTest::addRow("%s wayland", option) << session << "";
    }
    SessionFacts otherOption = waylandDesktop();
    otherOption.arguments = { "-style", "fusion" };
    QTest::newRow("another of Qt's options") << otherOption << "xcb";

    // Without X11 support the native platform is the only one that can work.
    SessionFacts noXWayland = waylandDesktop();
    noXWayland.x11Display.clear();
    QTest::newRow("no XWayland") << noXWayland << "";
    SessionFacts noPlugin = waylandDesktop();
    noPlugin.xcbPluginInstalled = false;
    QTest::newRow("no X11 plugin") << noPlugin << "";

    // Not a Wayland session: nothing to change.
    QTest::newRow("X11 desktop") << SessionFacts{
        .sessionType = "x11", .x11Display = ":0", .xcbPluginInstalled = true
    } << "";
    QTest::newRow("no display at all")
            << SessionFacts{ .sessionType = "tty", .xcbPluginInstalled = true } << "";
}

void TestPlatformChoice::platform()
{
    QFETCH(SessionFacts, session);
    QFETCH(QString, platform);

    const std::optional<std::string> chosen = platformToUse(session);
    QCOMPARE(QString::fromStdString(chosen.value_or("")), platform);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
