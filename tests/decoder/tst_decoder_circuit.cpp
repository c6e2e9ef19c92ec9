// The decoding circuit: where its tiles, boxes and wrap labels stand for every
// generator of the catalogue in both windows, and what the seven tiles look like.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "decoder/decoder_layout.h"
#include "decoder/decoder_tiles.h"
#include "decoder_test_support.h"
#include "widgets/circuit_painting.h"
#include "widgets/label.h"

using namespace decoder_test;

namespace {

const DecoderVariant &variantOf(bool even)
{
    return even ? kEvenDecoderVariant : kOddDecoderVariant;
}

char letterOf(DecoderTile tile)
{
    switch (tile) {
    case DecoderTile::A:
        return 'a';
    case DecoderTile::B:
        return 'b';
    case DecoderTile::C:
        return 'c';
    case DecoderTile::D:
        return 'd';
    case DecoderTile::G:
        return 'g';
    case DecoderTile::H:
        return 'h';
    case DecoderTile::I:
        return 'i';
    }
    return '?';
}

} // namespace

class TestDecoderCircuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void placement_data();
    void placement();
    void windowAppliesPlacement_data() { placement_data(); }
    void windowAppliesPlacement();
    void shorterCodeLeavesNothingBehind();
    void tilePictures_data();
    void tilePictures();
};

// The drawings of every generator of the catalogue: the rows as first slot's
// left and count, the second row's left (-1: one row), the boxes, and the
// connector row (slots 4, 6, .., 2 nk).
void TestDecoderCircuit::placement_data()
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

    const auto row = [](const char *name, bool even, const char *g, int tiles, int firstLeft,
                        int firstCount, int secondLeft, QPoint vh, QPoint vyh,
                        const char *connectors, int leftLabels) {
        QTest::newRow(name) << even << QString::fromLatin1(g) << tiles << firstLeft << firstCount
                            << secondLeft << vh << vyh
                            << QString::fromLatin1(connectors).remove(QLatin1Char(' ')) << leftLabels;
    };
    row("odd nk2", false, "111", 6, 220, 6, -1, { 195, 170 }, { 405, 90 }, "c", 25);
    row("odd nk3", false, "1011", 8, 190, 8, -1, { 165, 170 }, { 435, 90 }, "c b", 25);
    row("odd nk4", false, "10011", 10, 160, 10, -1, { 135, 170 }, { 465, 90 }, "c b b", 25);
    row("odd nk5", false, "100101", 12, 130, 12, -1, { 105, 170 }, { 495, 90 }, "b c b b", 25);
    row("odd nk6", false, "1000011", 14, 100, 14, -1, { 75, 170 }, { 525, 90 }, "c b b b b", 25);
    row("odd nk8", false, "111010001", 18, 40, 18, -1, { 15, 170 }, { 585, 90 }, "b b b c b c c", 25);
    row("odd nk10 m4", false, "10100110111", 22, 40, 19, 40, { 15, 170 }, { 135, 190 },
        "c c b c c b b c b", 25);
    row("odd nk10 m5", false, "11101101001", 22, 40, 19, 40, { 15, 170 }, { 135, 190 },
        "b b c b c c b c c", 25);
    row("odd nk12", false, "1010100111001", 26, 40, 19, 40, { 15, 170 }, { 255, 190 },
        "b b c c c b b c b c b", 25);
    row("odd nk15", false, "1000111110101111", 32, 40, 19, 40, { 15, 170 }, { 435, 190 },
        "c c c b c b c c c c c b b b", 25);
    row("odd nk18", false, "1111000001011001111", 38, 40, 19, 10, { 15, 170 }, { 585, 190 },
        "c c c b b c c b c b b b b b c c c", 1);
    row("even nk4", true, "11101", 10, 170, 10, -1, { 145, 170 }, { 475, 90 }, "b c c", 10);
    row("even nk5", true, "110101", 12, 140, 12, -1, { 115, 170 }, { 505, 90 }, "b c b c", 10);
    row("even nk6", true, "1101111", 14, 110, 14, -1, { 85, 170 }, { 535, 90 }, "c c c b c", 10);
    row("even nk7", true, "11000101", 16, 80, 16, -1, { 55, 170 }, { 565, 90 }, "b c b b b c", 10);
    row("even nk9", true, "1001110011", 20, 20, 20, -1, { 0, 170 }, { 620, 90 }, "c b b c c c b b", 10);
    row("even nk11 m4", true, "111101011001", 24, 20, 20, 20, { 0, 170 }, { 145, 190 },
        "b b c c b c b c c c", 10);
    row("even nk11 m5", true, "100110111011", 24, 20, 20, 20, { 0, 170 }, { 145, 190 },
        "c b c c c b c c b b", 10);
    row("even nk13", true, "11111101001011", 28, 20, 20, 20, { 0, 170 }, { 265, 190 },
        "c b c b b c b c c c c c", 10);
    row("even nk16", true, "11001000011110001", 34, 20, 20, 20, { 0, 170 }, { 445, 190 },
        "b b b c c c c b b b b c b b c", 10);
    row("even nk19", true, "10001000011101010001", 40, 20, 20, 20, { 0, 170 }, { 620, 190 },
        "b b b c b c b c c c b b b b c b b b", 10);
}

void TestDecoderCircuit::placement()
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

    const DecoderVariant &variant = variantOf(even);
    const int nk = g.size() - 1;
    const DecoderLayout layout = placeDecoderCircuit(variant, nk, g.toStdString());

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
    QVERIFY(c);

    Windows windows;
    DecoderWindow *window = gui::openDecoder(windows, *c, std::string(c->k(), '1'));
    const DecoderLayout layout = placeDecoderCircuit(variantOf(even), c->nk(), c->g);

    for (int p = 1; p <= variantOf(even).slotCount; ++p) {
        TileImage *image = gui::imagePlace(window, p);
        QVERIFY(image);
        if (p > tiles) {
            QCOMPARE(image->y(), 400);
            continue;
        }
        QCOMPARE(image->pos(), layout.tiles[p - 1].topLeft);
        QCOMPARE(image->size(), QSize(30, 100));
        QCOMPARE(image->tile(), static_cast<int>(layout.tiles[p - 1].tile));
        QVERIFY(!image->picture().isNull());
    }
    QCOMPARE(gui::imagePlace(window, 1)->x(), firstLeft);
    QCOMPARE(gui::control(window, "Panelvh")->geometry(), QRect(panelvh, QSize(20, 20)));
    QCOMPARE(gui::control(window, "Panelvyh")->geometry(), QRect(panelvyh, QSize(20, 20)));
    QCOMPARE(gui::text(window, "Labela"), secondLeft >= 0 ? QStringLiteral("1") : QString());
    QCOMPARE(gui::text(window, "Labelbb"), secondLeft >= 0 ? QStringLiteral("2") : QString());
    QCOMPARE(gui::control(window, "Labelaa")->pos(), QPoint(leftLabels, 193));
    QCOMPARE(gui::control(window, "Labelbb")->pos(), QPoint(leftLabels, 255));
    QCOMPARE(gui::control(window, "Labela")->pos(), QPoint(even ? 622 : 612, 93));
    QCOMPARE(cellsShown(window), QString(c->nk(), QLatin1Char('0')));
    QCOMPARE(gui::imagePlace(window, 3)->accessibleName(), QStringLiteral("ячейка 0: 0"));
    QCOMPARE(gui::imagePlace(window, 2)->accessibleName(), QStringLiteral("первый сумматор"));

    for (const char *source : { "Imagea", "Imageb", "Imagec", "Imaged", "Imageg", "Imageh", "Imagei" })
        QCOMPARE(gui::control(window, source)->y(), 400);
}

// A long code then a short one in the same window: no tile of the old second
// row, no wrap number, and the second-row labels back at their usual left.
void TestDecoderCircuit::shorterCodeLeavesNothingBehind()
{
    Windows windows;
    DecoderWindow *window =
            gui::openDecoder(windows, catalogueCode("m6 t3"), std::string(45, '0') + "1");
    QCOMPARE(gui::control(window, "Labelaa")->x(), 1);
    QCOMPARE(gui::imagePlace(window, 38)->pos(), QPoint(550, 190));
    window->hide();

    gui::openDecoder(windows, catalogueCode("m3 t1"), "1001");
    for (int p = 9; p <= 38; ++p)
        QCOMPARE(gui::imagePlace(window, p)->y(), 400);
    for (const char *name : { "Labela", "Labelb", "Labelaa", "Labelbb" })
        QCOMPARE(gui::text(window, name), QString());
    QCOMPARE(gui::control(window, "Labelaa")->x(), 25);
    QCOMPARE(gui::control(window, "Labelbb")->x(), 25);
    QCOMPARE(gui::control(window, "Panelvyh")->pos(), QPoint(435, 90));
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
    QTest::newRow("a input") << int(DecoderTile::A) << P{ { 0, 70 }, { 15, 70 }, { 29, 70 } }
                             << (P{ { 0, 10 }, { 15, 10 }, { 29, 10 }, { 15, 40 } } + offLines)
                             << P{};
    QTest::newRow("b link") << int(DecoderTile::B) << P{ { 0, 10 }, { 29, 10 }, { 0, 70 }, { 29, 70 } }
                            << (P{ { 15, 40 }, { 15, 69 }, { 15, 71 } } + offLines) << P{};
    QTest::newRow("c adder") << int(DecoderTile::C)
                             << P{ { 0, 10 },  { 29, 10 }, { 15, 30 }, { 15, 50 }, { 0, 70 },
                                   { 29, 70 }, { 15, 80 }, { 15, 60 }, { 5, 70 },  { 25, 70 } }
                             << (P{ { 15, 90 }, { 10, 40 }, { 20, 40 } } + offLines)
                             << P{ { 22, 63 }, { 8, 77 }, { 22, 77 }, { 11, 55 },
                                   { 19, 55 }, { 2, 66 }, { 2, 74 } };
    QTest::newRow("d first adder")
            << int(DecoderTile::D)
            << P{ { 15, 10 }, { 29, 10 }, { 15, 30 }, { 0, 70 }, { 29, 70 }, { 15, 80 } }
            << (P{ { 0, 10 }, { 10, 10 }, { 14, 10 } } + offLines)
            << P{ { 8, 63 }, { 11, 55 }, { 2, 74 } };
    QTest::newRow("g cell 0") << int(DecoderTile::G)
                              << P{ { 0, 10 },  { 29, 10 }, { 0, 70 },  { 9, 70 },
                                    { 21, 70 }, { 29, 70 }, { 10, 60 }, { 20, 60 },
                                    { 10, 80 }, { 20, 80 }, { 15, 60 }, { 15, 80 } }
                              << (P{ { 15, 70 }, { 15, 40 }, { 11, 70 }, { 19, 70 } } + offLines)
                              << P{ { 13, 70 }, { 17, 70 }, { 15, 63 },
                                    { 15, 77 }, { 5, 65 },  { 5, 75 } };
    QTest::newRow("h cell 1") << int(DecoderTile::H)
                              << P{ { 0, 10 },  { 29, 10 }, { 0, 70 },  { 21, 70 }, { 10, 60 },
                                    { 20, 80 }, { 15, 65 }, { 15, 72 }, { 13, 77 }, { 17, 77 } }
                              << (P{ { 11, 70 }, { 19, 70 }, { 15, 40 } } + offLines)
                              << P{ { 5, 65 }, { 5, 75 } };
    QTest::newRow("i output") << int(DecoderTile::I) << P{ { 0, 10 },  { 28, 10 }, { 15, 12 },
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
        paintDecoderTile(painter, static_cast<DecoderTile>(t));
    });
    for (const qreal ratio : { 1.0, 2.0 }) {
        const QPixmap &picture = tiles.picture(tile, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QImage image = picture.toImage();
        QCOMPARE(image.size(), QSize(30, 100) * ratio);
        const int r = static_cast<int>(ratio);
        const auto at = [&](QPoint p, int dx, int dy) {
            return image.pixelColor(p.x() * r + dx, p.y() * r + dy);
        };
        for (const QPoint &p : ink)
            for (int d = 0; d < r; ++d)
                QVERIFY2(at(p, d, d) == circuit::kInk,
                         qPrintable(QStringLiteral("ink at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
        for (const QPoint &p : ground)
            for (int d = 0; d < r; ++d)
                QVERIFY2(at(p, d, d) == circuit::kGround,
                         qPrintable(QStringLiteral("ground at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
        for (const QPoint &p : marked)
            QVERIFY2(at(p, r / 2, r / 2) != circuit::kGround,
                     qPrintable(QStringLiteral("mark at %1,%2 ratio %3").arg(p.x()).arg(p.y()).arg(ratio)));
    }
}

QTEST_MAIN(TestDecoderCircuit)
#include "tst_decoder_circuit.moc"
