// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the encoding and the decoding circuit of every generator of the
// catalogue stand, for the layout's own test and for the test of the windows
// that apply it. The two circuits' strips have the same length and stand in
// the same places; their wire labels differ.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QTest>

#include "circuits/circuit_layout.h"

namespace circuit_placement {

inline const CircuitVariant &rulesOf(bool even)
{
    return even ? kEvenCircuitVariant : kOddCircuitVariant;
}

// The letters of the tiles in the drawings of the two circuits.
inline char letterOf(CircuitTile tile)
{
    switch (tile) {
    case CircuitTile::Start:
    case CircuitTile::Input:
        return 'a';
    case CircuitTile::Link:
        return 'b';
    case CircuitTile::Adder:
        return 'c';
    case CircuitTile::SwitchOpen:
    case CircuitTile::FirstAdder:
        return 'd';
    case CircuitTile::CellZero:
        return 'g';
    case CircuitTile::CellOne:
        return 'h';
    case CircuitTile::Output:
        return 'i';
    default:
        return '?';
    }
}

// The drawings of every generator of the catalogue: the rows as first slot's
// left and count, the second row's left (-1: one row), the boxes, the
// connector row (the coefficients of x .. x^(nk-1), between the cells), and
// the left of the second row's labels in the decoder and in the encoder.
inline void addColumns()
{
    QTest::addColumn<bool>("even");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("firstLeft");
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("secondLeft");
    QTest::addColumn<QPoint>("panelvh");
    QTest::addColumn<QPoint>("panelvyh");
    QTest::addColumn<QString>("connectors");
    QTest::addColumn<int>("leftLabels");
    QTest::addColumn<int>("encoderLeftLabels");
}

// The rows, each named `prefix` and its own name, with `more` adding the data
// of a test's own columns.
template<typename More>
void addRowsOf(const QByteArray &prefix, More more)
{
    const auto row = [&](const char *name, bool even, const char *g, int tiles, int firstLeft,
                         int firstCount, int secondLeft, QPoint vh, QPoint vyh,
                         const char *connectors, int leftLabels, int encoderLeftLabels) {
        QTestData &data = QTest::newRow((prefix + name).constData());
        data << even << QString::fromLatin1(g) << tiles << firstLeft << firstCount << secondLeft
             << vh << vyh << QString::fromLatin1(connectors).remove(QLatin1Char(' ')) << leftLabels
             << encoderLeftLabels;
        more(data);
    };
    row("odd nk2", false, "111", 6, 220, 6, -1, { 195, 170 }, { 405, 90 }, "c", 25, 25);
    row("odd nk3", false, "1011", 8, 190, 8, -1, { 165, 170 }, { 435, 90 }, "c b", 25, 25);
    row("odd nk4", false, "10011", 10, 160, 10, -1, { 135, 170 }, { 465, 90 }, "c b b", 25, 25);
    row("odd nk5", false, "100101", 12, 130, 12, -1, { 105, 170 }, { 495, 90 }, "b c b b", 25, 25);
    row("odd nk6", false, "1000011", 14, 100, 14, -1, { 75, 170 }, { 525, 90 }, "c b b b b", 25, 25);
    row("odd nk8", false, "111010001", 18, 40, 18, -1, { 15, 170 }, { 585, 90 }, "b b b c b c c",
        25, 25);
    row("odd nk10 m4", false, "10100110111", 22, 40, 19, 40, { 15, 170 }, { 135, 190 },
        "c c b c c b b c b", 25, 25);
    row("odd nk10 m5", false, "11101101001", 22, 40, 19, 40, { 15, 170 }, { 135, 190 },
        "b b c b c c b c c", 25, 25);
    row("odd nk12", false, "1010100111001", 26, 40, 19, 40, { 15, 170 }, { 255, 190 },
        "b b c c c b b c b c b", 25, 25);
    row("odd nk15", false, "1000111110101111", 32, 40, 19, 40, { 15, 170 }, { 435, 190 },
        "c c c b c b c c c c c b b b", 25, 25);
    row("odd nk18", false, "1111000001011001111", 38, 40, 19, 10, { 15, 170 }, { 585, 190 },
        "c c c b b c c b c b b b b b c c c", 1, 1);
    row("even nk4", true, "11101", 10, 170, 10, -1, { 145, 170 }, { 475, 90 }, "b c c", 10, 10);
    row("even nk5", true, "110101", 12, 140, 12, -1, { 115, 170 }, { 505, 90 }, "b c b c", 10, 10);
    row("even nk6", true, "1101111", 14, 110, 14, -1, { 85, 170 }, { 535, 90 }, "c c c b c", 10, 10);
    row("even nk7", true, "11000101", 16, 80, 16, -1, { 55, 170 }, { 565, 90 }, "b c b b b c", 10, 10);
    row("even nk9", true, "1001110011", 20, 20, 20, -1, { 0, 170 }, { 620, 90 }, "c b b c c c b b",
        10, 10);
    row("even nk11 m4", true, "111101011001", 24, 20, 20, 20, { 0, 170 }, { 145, 190 },
        "b b c c b c b c c c", 10, 10);
    row("even nk11 m5", true, "100110111011", 24, 20, 20, 20, { 0, 170 }, { 145, 190 },
        "c b c c c b c c b b", 10, 10);
    row("even nk13", true, "11111101001011", 28, 20, 20, 20, { 0, 170 }, { 265, 190 },
        "c b c b b c b c c c c c", 10, 10);
    row("even nk16", true, "11001000011110001", 34, 20, 20, 20, { 0, 170 }, { 445, 190 },
        "b b b c c c c b b b b c b b c", 10, 10);
    row("even nk19", true, "10001000011101010001", 40, 20, 20, 20, { 0, 170 }, { 620, 190 },
        "b b b c b c b c c c b b b b c b b b", 10, 1);
}

inline void addRows()
{
    addColumns();
    addRowsOf(QByteArray(), [](QTestData &) {});
}

} // namespace circuit_placement
