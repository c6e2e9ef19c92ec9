// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/circuit_tiles.h"

#include <QCoreApplication>
#include <QPainter>

#include "widgets/circuit_painting.h"

namespace {

using namespace circuit;

constexpr int kAdderRadius = 10;
constexpr int kCellHalfHeight = 10; // of the box around the digit
constexpr int kMiddle = 15; // the column of the adders' and the output's vertical lines

void arrow(QPainter &painter, const CircuitDrawing::Arrow &a)
{
    arrowHead(painter, a.tip, a.wing1, a.wing2);
}

// The arrowhead of a line coming down into the top of an adder's circle, or
// of one going up from its bottom.
void downIntoAdder(QPainter &painter, int data)
{
    const int tip = data - kAdderRadius - 1;
    arrowHead(painter, QPoint(kMiddle, tip), QPoint(kMiddle - 4, tip - 4), QPoint(kMiddle + 4, tip - 4));
}

void upInto(QPainter &painter, int tip)
{
    arrowHead(painter, QPoint(kMiddle, tip), QPoint(kMiddle - 4, tip + 4), QPoint(kMiddle + 4, tip + 4));
}

void adderRing(QPainter &painter, const CircuitDrawing &d)
{
    circle(painter, QPoint(kMiddle, d.data), kAdderRadius, d.adderThickness);
    arrow(painter, d.intoAdder);
}

// Tiles d, e and f of the encoder: the input bus rises through the adder to
// the switch, whose blades lead to the feedback bus on the left and to the
// line on the right.
void inputAdder(QPainter &painter, const CircuitDrawing &d, bool feedbackClosed, bool lineClosed)
{
    const int top = d.wires.front();
    const int bottom = d.wires.back();
    horizontal(painter, bottom, 0, 29);
    horizontal(painter, d.data, 0, kMiddle + kAdderRadius - 1);
    adderRing(painter, d);
    vertical(painter, kMiddle, d.data - kAdderRadius + 1, d.data + kAdderRadius - 1);
    vertical(painter, kMiddle, top + 1, bottom);
    upInto(painter, d.data + kAdderRadius + 1);
    upInto(painter, top + 1);

    horizontal(painter, top, feedbackClosed ? 0 : 9, lineClosed ? 29 : 20);
    if (!feedbackClosed)
        stroke(painter, QPoint(9, top), QPoint(0, 0));
    if (!lineClosed)
        stroke(painter, QPoint(20, top), QPoint(29, 0));
}

void cell(QPainter &painter, const CircuitDrawing &d, int digit)
{
    for (int wire : d.wires)
        horizontal(painter, wire, 0, 29);
    const int boxTop = d.data - kCellHalfHeight;
    const int boxBottom = d.data + kCellHalfHeight;
    horizontal(painter, boxTop, 10, 20);
    horizontal(painter, boxBottom, 10, 20);
    vertical(painter, 10, boxTop, boxBottom);
    vertical(painter, 20, boxTop, boxBottom);
    horizontal(painter, d.data, 0, 9);
    arrow(painter, d.intoCell);
    horizontal(painter, d.data, d.cellOutLeft, 29);
    if (digit == 0)
        digitZero(painter, d.digitBox);
    else
        digitOne(painter, d.digitBox);
}

} // namespace

void paintCircuitTile(QPainter &painter, const CircuitDrawing &d, CircuitTile tile)
{
    const int bus = d.wires.front();
    switch (tile) {
    case CircuitTile::Start:
        horizontal(painter, bus, 10, 29);
        vertical(painter, 10, bus, d.data);
        horizontal(painter, d.data, 10, 29);
        horizontal(painter, d.wires.back(), 0, 29);
        break;
    case CircuitTile::Input:
        horizontal(painter, d.data, 0, 29);
        break;
    case CircuitTile::Link:
        for (int wire : d.wires)
            horizontal(painter, wire, 0, 29);
        horizontal(painter, d.data, 0, 29);
        break;
    case CircuitTile::Adder:
    case CircuitTile::FirstAdder:
        // The first adder's bus comes from the right and turns down into it.
        horizontal(painter, bus, tile == CircuitTile::FirstAdder ? kMiddle : 0, 29);
        for (int wire : d.wires.subspan(1))
            horizontal(painter, wire, 0, 29);
        horizontal(painter, d.data, 0, 29);
        adderRing(painter, d);
        vertical(painter, kMiddle, d.adderStemTop, d.adderStemBottom);
        downIntoAdder(painter, d.data);
        break;
    case CircuitTile::SwitchOpen:
        inputAdder(painter, d, false, false);
        break;
    case CircuitTile::SwitchToFeedback:
        inputAdder(painter, d, true, false);
        break;
    case CircuitTile::SwitchToLine:
        inputAdder(painter, d, false, true);
        break;
    case CircuitTile::CellZero:
        cell(painter, d, 0);
        break;
    case CircuitTile::CellOne:
        cell(painter, d, 1);
        break;
    case CircuitTile::Output:
        // The line rises to the bus, which carries the output to the right
        // (and in the decoder the feedback back to the left).
        horizontal(painter, bus, 0, 29);
        arrow(painter, d.output);
        vertical(painter, kMiddle, d.outputRises ? bus + 1 : bus, d.outputFrom);
        if (d.outputRises)
            upInto(painter, bus + 1);
        horizontal(painter, d.outputFrom, 0, kMiddle);
        break;
    }
}

QRect cellBox(const CircuitDrawing &drawing)
{
    return QRect(10, drawing.data - kCellHalfHeight, 11, 2 * kCellHalfHeight + 1);
}

QString circuitTileName(const CircuitDrawing &drawing, CircuitTile tile, int stage)
{
    switch (tile) {
    case CircuitTile::Start:
        return QCoreApplication::translate("CircuitTiles", "начало схемы");
    case CircuitTile::SwitchOpen:
        return QCoreApplication::translate("CircuitTiles", "входной сумматор, ключ: разомкнут");
    case CircuitTile::SwitchToFeedback:
        return QCoreApplication::translate("CircuitTiles", "входной сумматор, ключ: обратная связь");
    case CircuitTile::SwitchToLine:
        return QCoreApplication::translate("CircuitTiles", "входной сумматор, ключ: линия");
    case CircuitTile::Input:
        return QCoreApplication::translate("CircuitTiles", "вход");
    case CircuitTile::FirstAdder:
        return QCoreApplication::translate("CircuitTiles", "первый сумматор");
    case CircuitTile::Link:
        return QCoreApplication::translate("CircuitTiles", "провод");
    case CircuitTile::Adder:
        return QCoreApplication::translate("CircuitTiles", "сумматор");
    case CircuitTile::CellZero:
    case CircuitTile::CellOne:
        return QCoreApplication::translate("CircuitTiles", "ячейка %1: %2")
                .arg(stage)
                .arg(tile == CircuitTile::CellOne ? 1 : 0);
    case CircuitTile::Output:
        return QCoreApplication::translate("CircuitTiles", drawing.outputName);
    }
    return QString();
}
