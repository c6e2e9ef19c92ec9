// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoding circuit's layout: where its tiles, boxes and wrap labels stand
// for every generator of the catalogue in both windows.

#include <QtTest>

#include "circuits/decoder_layout.h"
#include "circuits/decoder_placement_table.h"
#include "support/circuit_points.h"

using namespace decoder_placement;

// Runs the layout function once per row of the shared placement table and compares tiles, boxes
// and labels with it.
class TestDecoderLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data() { addRows(); }
    void placement();
};

void TestDecoderLayout::placement()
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

    const DecoderPlacementRules &rules = rulesOf(even);
    // The degree is one less than the number of digits in g.
    const int nk = g.size() - 1;
    const DecoderLayout layout = placeDecoderCircuit(rules, nk, g.toStdString());

    QCOMPARE(static_cast<int>(layout.places.size()), tiles);
    QString strip;
    for (int p = 1; p <= tiles; ++p) {
        const auto &[tile, topLeft] = layout.places[p - 1];
        strip += QLatin1Char(letterOf(tile));
        // Tiles stand 30 apart. With 19 in the first row, place 20 is the first of the second row,
        // at secondLeft and y 190.
        const QPoint expected = p <= firstCount ? QPoint(firstLeft + 30 * (p - 1), 90)
                                                : QPoint(secondLeft + 30 * (p - 1 - firstCount), 190);
        QVERIFY2(qPoint(topLeft) == expected, qPrintable(QStringLiteral("place %1").arg(p)));
    }
    QString expectedStrip = QStringLiteral("ad");
    // Cells and connectors alternate, with no connector after the last cell. For g = 1011 the
    // whole strip is "adgcgbgi".
    for (int j = 0; j < nk; ++j) {
        expectedStrip += QLatin1Char('g');
        if (j + 1 < nk)
            expectedStrip += connectors[j];
    }
    expectedStrip += QLatin1Char('i');
    QCOMPARE(strip, expectedStrip);

    QCOMPARE(qPoint(layout.inputBox), panelvh);
    QCOMPARE(qPoint(layout.outputBox), panelvyh);

    // Labela, Labelb, Labelaa, Labelbb.
    const bool twoRows = secondLeft >= 0;
    const int right = even ? 622 : 612;
    const auto &labels = layout.labels;
    // Equal labels mark where the line leaves the first row and enters the second. With one row
    // the texts are empty.
    QCOMPARE(labels[0].text, twoRows ? std::string("1") : std::string());
    QCOMPARE(labels[1].text, twoRows ? std::string("2") : std::string());
    QCOMPARE(labels[2].text, labels[0].text);
    QCOMPARE(labels[3].text, labels[1].text);
    // Positions are compared even when the texts are empty. The left pair stands 100 below the
    // right pair, the distance between the rows.
    QCOMPARE(qPoint(labels[0].topLeft), QPoint(right, 93));
    QCOMPARE(qPoint(labels[1].topLeft), QPoint(right, 155));
    QCOMPARE(qPoint(labels[2].topLeft), QPoint(leftLabels, 193));
    QCOMPARE(qPoint(labels[3].topLeft), QPoint(leftLabels, 255));
}

QTEST_APPLESS_MAIN(TestDecoderLayout)
#include "tst_decoder_layout.moc"
