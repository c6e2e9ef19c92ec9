// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoding circuit in its windows: the layout applied for every generator
// of the catalogue, and what the seven tiles look like.

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "circuits/circuit_layout.h"
#include "frame/circuit_tiles.h"
#include "circuits/circuit_placement_table.h"
#include "decoder_test_support.h"
#include "support/circuit_points.h"
#include "support/controls/decoder_controls.h"
#include "widgets/circuit_painting.h"
#include "widgets/label.h"

using namespace circuit_placement;
using namespace decoder_test;

// Checks the drawing of the decoder's register at two levels: where the window puts its tiles and
// labels, and which pixels a tile paints. The placement test opens a decoder window for a
// catalogue code and compares it with the layout from placeCircuit and with literal coordinates
// from the test row. A second test opens a long code and then a short one through the same
// ProgramWindows, so that leftovers of the first would show. The picture test needs no window: it
// renders tiles through a TileSet and probes single pixels. Qt Test pairs a slot with its _data
// slot by name.
class TestDecoderCircuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void windowAppliesPlacement_data() { addRows(); }
    void windowAppliesPlacement();
    void shorterCodeLeavesNothingBehind();
    void tilePictures_data();
    void tilePictures();
};

// Expected values come from two sources: a layout computed afresh here, and plain numbers in the
// row. If placeCircuit and the window drifted together, the numbers in the row would still catch
// it.
void TestDecoderCircuit::windowAppliesPlacement()
{
    QFETCH(bool, even);
    QFETCH(QString, g);
    QFETCH(int, tiles);
    QFETCH(int, firstLeft);
    QFETCH(QPoint, panelvh);
    QFETCH(QPoint, panelvyh);
    QFETCH(int, secondLeft);
    QFETCH(int, leftLabels);

    const CatalogueCode *c = nullptr;
    for (const CatalogueCode &candidate : kCatalogueCodes)
        if (candidate.even == even && QString::fromLatin1(candidate.g) == g)
            c = &candidate;
    // A row whose parity and generator match no catalogue code ends here, before c is
    // dereferenced.
    QVERIFY(c);

    ProgramWindows windows;
    DecoderWindow *window = gui::openDecoder(windows, *c, std::string(c->k(), '1'));
    const CircuitLayout layout = *placeCircuit(kDecoderCircuit, rulesOf(even), c->g);

    // Places count from 1 but layout.places from 0, hence p - 1 below. The loop covers the
    // variant's full number of places, so those past the circuit's last tile are checked too: they
    // must report tile -1.
    for (int p = 1; p <= rulesOf(even).places; ++p) {
        const gui::TilePlace image = gui::imagePlace(window, p);
        QVERIFY(image);
        if (p > tiles) {
            QCOMPARE(image.tile(), -1);
            continue;
        }
        QCOMPARE(image.pos(), qPoint(layout.places[p - 1].topLeft));
        QCOMPARE(image.size(), QSize(30, 100));
        QCOMPARE(image.tile(), static_cast<int>(layout.places[p - 1].tile));
        QVERIFY(!image.picture().isNull());
    }
    QCOMPARE(gui::imagePlace(window, 1).x(), firstLeft);
    QCOMPARE(gui::control(window, DecoderControls::input)->geometry(), QRect(panelvh, QSize(20, 20)));
    QCOMPARE(gui::control(window, DecoderControls::output)->geometry(), QRect(panelvyh, QSize(20, 20)));
    // A negative secondLeft marks a circuit that stays on one row, whose wrap numbers must be
    // empty. On a wrapped circuit the break reads 1 and the join 2.
    QCOMPARE(gui::text(window, DecoderControls::breakA),
             secondLeft >= 0 ? QStringLiteral("1") : QString());
    QCOMPARE(gui::text(window, DecoderControls::joinB),
             secondLeft >= 0 ? QStringLiteral("2") : QString());
    // Only the left edge of these two labels varies with the code; their tops stay at 193 and 255.
    QCOMPARE(gui::control(window, DecoderControls::joinA)->pos(), QPoint(leftLabels, 193));
    QCOMPARE(gui::control(window, DecoderControls::joinB)->pos(), QPoint(leftLabels, 255));
    QCOMPARE(gui::control(window, DecoderControls::breakA)->pos(), QPoint(even ? 622 : 612, 93));
    // Nothing has been clocked in yet, so each of the n-k cells shows 0, although the word was
    // encoded from all 1s.
    QCOMPARE(cellsShown(window), QString(c->nk(), QLatin1Char('0')));
    QCOMPARE(gui::imagePlace(window, 3).accessibleName(), QStringLiteral("ячейка 0: 0"));
    QCOMPARE(gui::imagePlace(window, 2).accessibleName(), QStringLiteral("первый сумматор"));

    // Only the places in use are read: no picture stands apart from the circuit.
    QCOMPARE(QAccessible::queryAccessibleInterface(gui::circuitView(window))->childCount(), tiles);
}

// A long code then a short one in the same window: no tile of the old second
// row, no wrap number, and the second-row labels back at their usual left.
void TestDecoderCircuit::shorterCodeLeavesNothingBehind()
{
    ProgramWindows windows;
    DecoderWindow *window =
            gui::openDecoder(windows, catalogueCode("m6 t3"), std::string(45, '0') + "1");
    QCOMPARE(gui::control(window, DecoderControls::joinA)->x(), 1);
    // Confirms the starting point: the long circuit has reached place 38 on the second row.
    // Without this the checks after the short code could pass on a circuit that had never wrapped.
    QCOMPARE(gui::imagePlace(window, 38).pos(), QPoint(550, 190));
    window->hide();

    // Both codes are of the odd variant, so the window pointer taken above serves for this second
    // opening as well.
    gui::openDecoder(windows, catalogueCode("m3 t1"), "1001");
    for (int p = 9; p <= 38; ++p)
        QVERIFY(!gui::imagePlace(window, p).isVisible());
    for (const char *name : { DecoderControls::breakA, DecoderControls::breakB,
                              DecoderControls::joinA, DecoderControls::joinB })
        QCOMPARE(gui::text(window, name), QString());
    // The long code had pushed this label to 1; the short one must bring it back to 25.
    QCOMPARE(gui::control(window, DecoderControls::joinA)->x(), 25);
    QCOMPARE(gui::control(window, DecoderControls::joinB)->x(), 25);
    QCOMPARE(gui::control(window, DecoderControls::output)->pos(), QPoint(435, 90));
}

// Probes of each tile: ink where its lines run, ground where they do not, at
// device pixel ratios 1 and 2 (every logical pixel is then 2 x 2 device pixels).
void TestDecoderCircuit::tilePictures_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QList<QPoint>>("ink");
    QTest::addColumn<QList<QPoint>>("ground");
    QTest::addColumn<QList<QPoint>>("marked"); // slanted or smoothed: not ground

    using P = QList<QPoint>;
    // Ground everywhere off the two levels and the symbols.
    const P offLines = { { 2, 40 }, { 27, 40 }, { 2, 95 }, { 27, 30 } };
    // The tile number travels as an int column and is cast back to CircuitTile when painted. Lines
    // run at two heights, 10 and 70; this tile has only the lower one.
    QTest::newRow("a input") << int(CircuitTile::Input) << P{ { 0, 70 }, { 15, 70 }, { 29, 70 } }
                             << (P{ { 0, 10 }, { 15, 10 }, { 29, 10 }, { 15, 40 } } + offLines)
                             << P{};
    // Ground at 69 and 71 around the line at 70 pins its thickness to one logical pixel.
    QTest::newRow("b link") << int(CircuitTile::Link)
                            << P{ { 0, 10 }, { 29, 10 }, { 0, 70 }, { 29, 70 } }
                            << (P{ { 15, 40 }, { 15, 69 }, { 15, 71 } } + offLines) << P{};
    // The symbol is a circle of radius 10 about (15, 70). The marked point (22, 63) lies 7 across
    // and 7 up, and 49 + 49 = 98 is close to 100, so it falls on the smoothed rim.
    QTest::newRow("c adder") << int(CircuitTile::Adder)
                             << P{ { 0, 10 },  { 29, 10 }, { 15, 30 }, { 15, 50 }, { 0, 70 },
                                   { 29, 70 }, { 15, 80 }, { 15, 60 }, { 5, 70 },  { 25, 70 } }
                             << (P{ { 15, 90 }, { 10, 40 }, { 20, 40 } } + offLines)
                             << P{ { 22, 63 }, { 8, 77 }, { 22, 77 }, { 11, 55 },
                                   { 19, 55 }, { 2, 66 }, { 2, 74 } };
    // The upper line starts at the centre column: 14 is still ground and 15 is ink, so nothing
    // enters from the left at that height.
    QTest::newRow("d first adder")
            << int(CircuitTile::FirstAdder)
            << P{ { 15, 10 }, { 29, 10 }, { 15, 30 }, { 0, 70 }, { 29, 70 }, { 15, 80 } }
            << (P{ { 0, 10 }, { 10, 10 }, { 14, 10 } } + offLines)
            << P{ { 8, 63 }, { 11, 55 }, { 2, 74 } };
    // The box spans 10 to 20 across and 60 to 80 down. Ground at its centre (15, 70) tells the
    // hollow digit 0 from the stroke of the 1 in the next row.
    QTest::newRow("g cell 0") << int(CircuitTile::CellZero)
                              << P{ { 0, 10 },  { 29, 10 }, { 0, 70 },  { 9, 70 },
                                    { 21, 70 }, { 29, 70 }, { 10, 60 }, { 20, 60 },
                                    { 10, 80 }, { 20, 80 }, { 15, 60 }, { 15, 80 } }
                              << (P{ { 15, 70 }, { 15, 40 }, { 11, 70 }, { 19, 70 } } + offLines)
                              << P{ { 13, 70 }, { 17, 70 }, { 15, 63 },
                                    { 15, 77 }, { 5, 65 },  { 5, 75 } };
    QTest::newRow("h cell 1") << int(CircuitTile::CellOne)
                              << P{ { 0, 10 },  { 29, 10 }, { 0, 70 },  { 21, 70 }, { 10, 60 },
                                    { 20, 80 }, { 15, 65 }, { 15, 72 }, { 13, 77 }, { 17, 77 } }
                              << (P{ { 11, 70 }, { 19, 70 }, { 15, 40 } } + offLines)
                              << P{ { 5, 65 }, { 5, 75 } };
    // The lower line ends at column 15, where the vertical one rises to the upper line and leaves
    // to the right; ground at (16, 70) checks that end.
    QTest::newRow("i output") << int(CircuitTile::Output) << P{ { 0, 10 },  { 28, 10 }, { 15, 12 },
                                                                { 15, 40 }, { 15, 70 }, { 0, 70 } }
                              << (P{ { 16, 70 }, { 29, 70 }, { 20, 40 } } + offLines)
                              << P{ { 26, 7 }, { 26, 13 }, { 11, 15 }, { 19, 15 } };
}

void TestDecoderCircuit::tilePictures()
{
    QFETCH(int, tile);
    QFETCH(QList<QPoint>, ink);
    QFETCH(QList<QPoint>, ground);
    QFETCH(QList<QPoint>, marked);

    circuit::TileSet tiles([](QPainter &painter, int t) {
        paintCircuitTile(painter, kDecoderDrawing, static_cast<CircuitTile>(t));
    });
    for (const qreal ratio : { 1.0, 2.0 }) {
        const QPixmap &picture = tiles.picture(tile, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QImage image = picture.toImage();
        // The image is measured in device pixels, so ratio 2 must give 60 x 200.
        QCOMPARE(image.size(), QSize(30, 100) * ratio);
        const int r = static_cast<int>(ratio);
        // Turns a logical point into a device pixel. At ratio 2 the point (15, 70) with offsets 1,
        // 1 is read at (31, 141).
        const auto at = [&](QPoint p, int dx, int dy) {
            return image.pixelColor(p.x() * r + dx, p.y() * r + dy);
        };
        // Lines must have the exact ink colour. At ratio 2 both pixels on the diagonal of the 2 x
        // 2 block are read, so a line drawn only one device pixel thick fails.
        for (const QPoint &p : ink)
            for (int d = 0; d < r; ++d)
                QVERIFY2(at(p, d, d) == circuit::kInk,
                         qPrintable(QStringLiteral("ink at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
        for (const QPoint &p : ground)
            for (int d = 0; d < r; ++d)
                QVERIFY2(at(p, d, d) == circuit::kGround,
                         qPrintable(QStringLiteral("ground at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
        // Smoothing blends these pixels, so they only have to differ from the ground. One sample
        // is taken, at offset 0 for ratio 1 and 1 for ratio 2.
        for (const QPoint &p : marked)
            QVERIFY2(at(p, r / 2, r / 2) != circuit::kGround,
                     qPrintable(QStringLiteral("mark at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
    }
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestDecoderCircuit)
#include "tst_decoder_circuit.moc"
