// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window of the main window's size, shown and ended once painted:
// what any Qt Widgets program pays to start.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(342, 153);
    window.show();
    return app.exec();
}
