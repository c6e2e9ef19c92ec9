// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both circuits' layout: where their tiles, boxes and wire labels stand for
// every generator of the catalogue in both windows.

#include <QtTest>

#include "circuits/circuit_layout.h"
#include "circuits/circuit_placement_table.h"
#include "oracle/gf2.h"
#include "support/circuit_points.h"

using namespace circuit_placement;

namespace {

// What the two circuits' drawings fix apart from the table: the head and the
// tail of the strip in tile letters, and the wire labels' tops.
struct Expected
{
    const Circuit *circuit;
    QString head;
    QString tail;
    QList<int> labelTops; // the first row's; the second row's are 100 lower
    bool encoder;
};

const Expected kEncoder{
    &kEncoderCircuit, QStringLiteral("a"), QStringLiteral("di"), { 93, 133, 173 }, true
};
const Expected kDecoder{ &kDecoderCircuit, QStringLiteral("ad"), QStringLiteral("i"), { 93, 155 }, false };

const CircuitVariant &variantOf(bool even)
{
    return even ? kEvenCircuitVariant : kOddCircuitVariant;
}

} // namespace

Q_DECLARE_METATYPE(const Expected *)

class TestCircuitLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void atRest();
    void noStage();
};

void TestCircuitLayout::placement_data()
{
    addColumns();
    QTest::addColumn<const Expected *>("expected");
    addRowsOf("encoder ", [](QTestData &data) { data << &kEncoder; });
    addRowsOf("decoder ", [](QTestData &data) { data << &kDecoder; });
}

void TestCircuitLayout::placement()
{
    QFETCH(bool, even);
    QFETCH(QString, g);
    QFETCH(int, tiles);
    QFETCH(int, firstLeft);
    QFETCH(int, firstCount);
    QFETCH(int, secondLeft);
    QFETCH(QPoint, panelvh);
    QFETCH(QPoint, panelvyh);
    QFETCH(QString, connectors);
    QFETCH(int, leftLabels);
    QFETCH(int, encoderLeftLabels);
    QFETCH(const Expected *, expected);

    const int nk = g.size() - 1;
    const std::optional<CircuitLayout> placed =
            placeCircuit(*expected->circuit, variantOf(even), g.toStdString());
    QVERIFY(placed);
    const CircuitLayout &layout = *placed;
    const bool twoRows = secondLeft >= 0;
    QCOMPARE(layout.nk, nk);
    QCOMPARE(layout.rows, twoRows ? 2 : 1);

    QCOMPARE(static_cast<int>(layout.places.size()), tiles);
    QString strip;
    for (int p = 1; p <= tiles; ++p) {
        const auto &[tile, topLeft] = layout.places[p - 1];
        strip += QLatin1Char(letterOf(tile));
        const QPoint expectedAt = p <= firstCount
                ? QPoint(firstLeft + 30 * (p - 1), 90)
                : QPoint(secondLeft + 30 * (p - 1 - firstCount), 190);
        QVERIFY2(qPoint(topLeft) == expectedAt, qPrintable(QStringLiteral("place %1").arg(p)));
    }
    // Cells holding 0 and, between them, the coefficients of x .. x^(nk-1),
    // which the oracle reads off g as well.
    const gf2::Poly poly = gf2::fromBits(g.toStdString());
    QString expectedStrip = expected->head;
    for (int j = 0; j < nk; ++j) {
        QCOMPARE(expected->circuit->cellPlace(j), expected->head.size() + 2 * j + 1);
        QCOMPARE(expected->circuit->stageAt(expected->circuit->cellPlace(j)), j);
        expectedStrip += QLatin1Char('g');
        if (j + 1 < nk) {
            QCOMPARE(connectors[j] == QLatin1Char('c'), j + 1 < int(poly.size()) && poly[j + 1] == 1);
            expectedStrip += connectors[j];
        }
    }
    expectedStrip += expected->tail;
    QCOMPARE(strip, expectedStrip);

    QCOMPARE(qPoint(layout.inputBox), panelvh);
    QCOMPARE(qPoint(layout.outputBox), panelvyh);

    // Labela, Labelb (, Labelc), then Labelaa, Labelbb (, Labelcc): numbered
    // only when the strip wraps.
    const int wires = expected->labelTops.size();
    const int right = even ? 622 : 612;
    const int left = expected->encoder ? encoderLeftLabels : leftLabels;
    QCOMPARE(static_cast<int>(layout.labels.size()), 2 * wires);
    for (int i = 0; i < 2 * wires; ++i) {
        const int wire = i % wires;
        const bool second = i >= wires;
        const circuit::WireLabel &label = layout.labels[i];
        QCOMPARE(label.text, twoRows ? std::to_string(wire + 1) : std::string());
        QCOMPARE(qPoint(label.topLeft),
                 QPoint(second ? left : right, expected->labelTops[wire] + (second ? 100 : 0)));
    }
}

void TestCircuitLayout::atRest()
{
    for (const Expected *expected : { &kEncoder, &kDecoder }) {
        for (bool even : { false, true }) {
            const CircuitLayout parked = circuitAtRest(*expected->circuit, variantOf(even));
            QVERIFY(parked.places.empty());
            QCOMPARE(parked.rows, 0);
            QCOMPARE(parked.inputBox.y, 500);
            QCOMPARE(parked.outputBox.y, 500);
            const int wires = expected->labelTops.size();
            QCOMPARE(static_cast<int>(parked.labels.size()), 2 * wires);
            for (int i = 0; i < 2 * wires; ++i) {
                QVERIFY(parked.labels[i].text.empty());
                QCOMPARE(parked.labels[i].topLeft.x, i < wires ? (even ? 622 : 612) : (even ? 10 : 25));
            }
        }
    }
}

// A generator without a stage has no circuit.
void TestCircuitLayout::noStage()
{
    for (const Circuit *circuit : { &kEncoderCircuit, &kDecoderCircuit }) {
        QVERIFY(!placeCircuit(*circuit, kOddCircuitVariant, "1"));
        QVERIFY(!placeCircuit(*circuit, kOddCircuitVariant, ""));
    }
}

QTEST_APPLESS_MAIN(TestCircuitLayout)
#include "tst_circuit_layout.moc"
