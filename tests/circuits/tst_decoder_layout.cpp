// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoding circuit's layout: where its tiles, boxes and wrap labels stand
// for every generator of the catalogue in both windows.

#include <QtTest>

#include "circuits/decoder_layout.h"
#include "circuits/decoder_placement_table.h"

using namespace decoder_placement;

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
    const int nk = g.size() - 1;
    const DecoderLayout layout = placeDecoderCircuit(rules, nk, g.toStdString());

    QCOMPARE(static_cast<int>(layout.tiles.size()), tiles);
    QString strip;
    for (int p = 1; p <= tiles; ++p) {
        const DecoderLayout::Slot &slot = layout.tiles[p - 1];
        strip += QLatin1Char(letterOf(slot.tile));
        const QPoint expected = p <= firstCount ? QPoint(firstLeft + 30 * (p - 1), 90)
                                                : QPoint(secondLeft + 30 * (p - 1 - firstCount), 190);
        QVERIFY2(slot.topLeft == expected, qPrintable(QStringLiteral("slot %1").arg(p)));
    }
    QString expectedStrip = QStringLiteral("ad");
    for (int j = 0; j < nk; ++j) {
        expectedStrip += QLatin1Char('g');
        if (j + 1 < nk)
            expectedStrip += connectors[j];
    }
    expectedStrip += QLatin1Char('i');
    QCOMPARE(strip, expectedStrip);

    QCOMPARE(layout.inputBox, panelvh);
    QCOMPARE(layout.outputBox, panelvyh);

    const bool twoRows = secondLeft >= 0;
    const int right = even ? 622 : 612;
    QCOMPARE(layout.labela.text, twoRows ? QStringLiteral("1") : QString());
    QCOMPARE(layout.labelb.text, twoRows ? QStringLiteral("2") : QString());
    QCOMPARE(layout.labelaa.text, layout.labela.text);
    QCOMPARE(layout.labelbb.text, layout.labelb.text);
    QCOMPARE(layout.labela.topLeft, QPoint(right, 93));
    QCOMPARE(layout.labelb.topLeft, QPoint(right, 155));
    QCOMPARE(layout.labelaa.topLeft, QPoint(leftLabels, 193));
    QCOMPARE(layout.labelbb.topLeft, QPoint(leftLabels, 255));
}

QTEST_APPLESS_MAIN(TestDecoderLayout)
#include "tst_decoder_layout.moc"
