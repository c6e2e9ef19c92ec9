// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPainter>
#include <QTest>

#include "frame/circuit_tiles.h"
#include "widgets/circuit_painting.h"

// The nine tile pictures, probed where their description fixes them, at
// device pixel ratios 1 and 2.
class TestEncoderTiles : public QObject
{
    Q_OBJECT

private slots:
    void probes_data();
    void probes();
    void cachedAtThePixelRatio();
};

namespace {

using Probes = QList<QPoint>;

const QRgb kGround = qRgb(179, 179, 179);

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// Some device pixel within one logical pixel of (x, y) is clearly darkened.
bool strokeNear(const QImage &image, int x, int y, int ratio)
{
    for (int dy = -ratio; dy < 2 * ratio; ++dy)
        for (int dx = -ratio; dx < 2 * ratio; ++dx) {
            const QPoint device(x * ratio + dx, y * ratio + dy);
            if (image.rect().contains(device) && qGray(image.pixel(device)) < 110)
                return true;
        }
    return false;
}

} // namespace

void TestEncoderTiles::probes_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("ratio");
    // Logical pixels of a one-pixel line: every device pixel of them is ink.
    QTest::addColumn<Probes>("ink");
    // Logical pixels nothing touches: every device pixel is the ground colour.
    QTest::addColumn<Probes>("ground");
    // Where an antialiased stroke (circle, blade, arrowhead) passes close by.
    QTest::addColumn<Probes>("strokes");

    const auto row = [](const char *name, CircuitTile tile, Probes ink, Probes ground, Probes strokes) {
        for (int ratio : { 1, 2 }) {
            QTest::addRow("%s @%d", name, ratio)
                    << static_cast<int>(tile) << ratio << ink << ground << strokes;
        }
    };

    // Start: the top wire turns down into the first cell; the bottom wire runs across.
    row("a", CircuitTile::Start,
        { { 10, 10 }, { 29, 10 }, { 10, 30 }, { 10, 50 }, { 29, 50 }, { 0, 90 }, { 29, 90 } },
        { { 0, 10 }, { 9, 10 }, { 0, 50 }, { 9, 50 }, { 20, 30 }, { 15, 70 } }, {});
    row("b", CircuitTile::Link,
        { { 0, 10 }, { 29, 10 }, { 0, 50 }, { 15, 50 }, { 29, 50 }, { 0, 90 }, { 29, 90 } },
        { { 15, 30 }, { 15, 70 }, { 15, 0 }, { 15, 99 } }, {});
    // Adder: middle wire across, a tap from the top wire, the circle round (15, 50).
    row("c", CircuitTile::Adder,
        { { 0, 10 }, { 29, 10 }, { 15, 20 }, { 15, 45 }, { 0, 50 }, { 29, 50 }, { 15, 90 } },
        { { 3, 30 }, { 27, 30 }, { 15, 75 }, { 15, 62 }, { 27, 44 } },
        { { 22, 43 }, { 8, 57 }, { 15, 60 }, { 12, 36 } });
    // Input adder, switch open: neither blade touches the top wire's ends.
    row("d", CircuitTile::SwitchOpen,
        { { 0, 50 }, { 10, 50 }, { 15, 30 }, { 15, 80 }, { 9, 10 }, { 20, 10 }, { 0, 90 }, { 29, 90 } },
        { { 3, 10 }, { 26, 10 }, { 27, 50 }, { 29, 50 }, { 8, 75 } },
        { { 4, 5 }, { 25, 5 }, { 22, 57 } });
    row("e", CircuitTile::SwitchToFeedback, { { 0, 10 }, { 5, 10 }, { 20, 10 }, { 15, 80 }, { 0, 50 } },
        { { 26, 10 }, { 29, 10 }, { 3, 3 }, { 27, 50 } }, { { 25, 5 } });
    row("f", CircuitTile::SwitchToLine, { { 9, 10 }, { 20, 10 }, { 29, 10 }, { 15, 80 }, { 0, 50 } },
        { { 3, 10 }, { 0, 10 }, { 25, 4 }, { 27, 50 } }, { { 4, 5 } });
    // Cells: the box (10, 40)-(20, 60), the wire into it and out of it, the digit.
    row("g", CircuitTile::CellZero,
        { { 0, 10 },
          { 29, 10 },
          { 0, 90 },
          { 29, 90 },
          { 0, 50 },
          { 25, 50 },
          { 10, 40 },
          { 20, 40 },
          { 10, 60 },
          { 20, 60 },
          { 15, 40 },
          { 20, 50 } },
        { { 15, 50 }, { 15, 30 }, { 15, 70 }, { 3, 30 }, { 24, 45 } },
        { { 13, 50 }, { 17, 50 }, { 15, 45 }, { 15, 55 }, { 7, 47 } });
    row("h", CircuitTile::CellOne,
        { { 0, 10 },
          { 29, 10 },
          { 0, 90 },
          { 29, 90 },
          { 0, 50 },
          { 25, 50 },
          { 10, 40 },
          { 20, 60 },
          { 15, 46 },
          { 15, 50 },
          { 15, 55 },
          { 13, 55 },
          { 17, 55 } },
        { { 13, 50 }, { 17, 48 }, { 15, 30 }, { 15, 70 } }, { { 7, 53 } });
    // End: the line leaves to the right, the input bus rises to it.
    row("i", CircuitTile::Output,
        { { 0, 10 }, { 29, 10 }, { 15, 50 }, { 15, 89 }, { 0, 90 }, { 15, 90 } },
        { { 20, 90 }, { 29, 90 }, { 5, 50 }, { 25, 50 }, { 15, 0 } }, { { 27, 8 }, { 27, 13 } });
}

void TestEncoderTiles::probes()
{
    QFETCH(int, tile);
    QFETCH(int, ratio);
    QFETCH(Probes, ink);
    QFETCH(Probes, ground);
    QFETCH(Probes, strokes);

    const QPixmap picture = circuit::render(circuit::kTilePictureSize, ratio, [&](QPainter &painter) {
        paintCircuitTile(painter, kEncoderDrawing, static_cast<CircuitTile>(tile));
    });
    const QImage image = picture.toImage();
    QCOMPARE(image.size(), QSize(30 * ratio, 100 * ratio));

    for (const QPoint &p : ink)
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                QVERIFY2(isInk(image.pixel(p.x() * ratio + dx, p.y() * ratio + dy)),
                         qPrintable(QStringLiteral("ink expected at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : ground)
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                QVERIFY2(image.pixel(p.x() * ratio + dx, p.y() * ratio + dy) == kGround,
                         qPrintable(QStringLiteral("ground expected at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : strokes)
        QVERIFY2(strokeNear(image, p.x(), p.y(), ratio),
                 qPrintable(QStringLiteral("stroke expected near %1,%2").arg(p.x()).arg(p.y())));
}

// A tile set hands out pictures of the ratio asked for, drawn at that ratio.
void TestEncoderTiles::cachedAtThePixelRatio()
{
    circuit::TileSet tiles([](QPainter &painter, int tile) {
        paintCircuitTile(painter, kEncoderDrawing, static_cast<CircuitTile>(tile));
    });
    for (qreal ratio : { 1.0, 2.0, 1.0 }) {
        for (int tile = 0; tile < kCircuitTileCount; ++tile) {
            const QPixmap &picture = tiles.picture(tile, ratio);
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(), QSize(30, 100) * ratio);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(30, 100));
        }
    }
}

QTEST_MAIN(TestEncoderTiles)
#include "tst_encoder_tiles.moc"
