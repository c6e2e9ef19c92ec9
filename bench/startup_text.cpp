// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window with one line of text in the program's font, shown and
// ended once painted: what any window with text pays on top of a bare window
// (the font database, the font file, shaping and drawing the glyphs).

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    app.setFont(font);
    QLabel window(QStringLiteral(
            "Программа , моделирующая работу кодеров и декодеров циклических кодов"));
    window.resize(342, 153);
    window.show();
    return app.exec();
}
