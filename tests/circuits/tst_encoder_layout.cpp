// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include <set>

#include "circuits/encoder_layout.h"
#include "oracle/gf2.h"
#include "support/circuit_points.h"

// The placement of the encoder's circuit, row by row against the two
// placement tables of the encoder windows.
class TestEncoderLayout : public QObject
{
    Q_OBJECT

private slots:
    // Each row added here makes tables() run once, with the columns fetched by name, so a column's
    // name and type must match in addColumn() and QFETCH.
    void tables_data();
    void tables();
    void tooLongForTheWindow();
    void layoutAtRest();
};

namespace {

// The expected numbers differ by window, so both the data rows and the parked layout pick their
// rules through the same flag.
const EncoderPlacementRules &rulesFor(bool even)
{
    return even ? kEvenWindowPlacement : kOddWindowPlacement;
}

// A set lets count() answer 0 or 1 for a place, which is what the adder check compares with.
std::set<int> places(const QList<int> &list)
{
    return { list.begin(), list.end() };
}

} // namespace

// A strip of nk cells takes 2 * nk + 2 tiles of 30, so nk = 10 gives 22 tiles: 19 in the first odd
// row and 3 in the second. One-row strips are centred, on x = 310 in the odd window (220 + 6 * 15)
// and on 320 in the even one (170 + 10 * 15).
void TestEncoderLayout::tables_data()
{
    QTest::addColumn<bool>("even");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("firstLeft");
    QTest::addColumn<int>("firstTiles");
    QTest::addColumn<int>("secondLeft");
    QTest::addColumn<int>("secondTiles");
    QTest::addColumn<QPoint>("inputBox");
    QTest::addColumn<QPoint>("outputBox");
    QTest::addColumn<int>("secondLabelLeft");
    // The places showing an adder where the table says so; empty: the oracle's
    // coefficients of g alone decide.
    QTest::addColumn<QList<int>>("adderPlaces");

    // An empty list turns off only the cross-check against fixed places; the tiles themselves are
    // still compared with the coefficients of g.
    const QList<int> byOracle;
    // TForm8: odd distance.
    QTest::newRow("odd nk=2 (2,1)") << false << "111" << 220 << 6 << 0 << 0 << QPoint(195, 170)
                                    << QPoint(405, 90) << 25 << byOracle;
    // The bits of g run from the highest power down: 1011 is x^3 + x + 1, so the coefficient of x
    // is 1 and its place, 2 * 1 + 1 = 3, holds the adder.
    QTest::newRow("odd nk=3 (3,1)") << false << "1011" << 190 << 8 << 0 << 0 << QPoint(165, 170)
                                    << QPoint(435, 90) << 25 << QList<int>{ 3 };
    QTest::newRow("odd nk=4 (4,1)") << false << "10011" << 160 << 10 << 0 << 0 << QPoint(135, 170)
                                    << QPoint(465, 90) << 25 << byOracle;
    QTest::newRow("odd nk=5 (5,1)") << false << "100101" << 130 << 12 << 0 << 0 << QPoint(105, 170)
                                    << QPoint(495, 90) << 25 << byOracle;
    QTest::newRow("odd nk=6 (6,1)") << false << "1000011" << 100 << 14 << 0 << 0 << QPoint(75, 170)
                                    << QPoint(525, 90) << 25 << byOracle;
    QTest::newRow("odd nk=8 (4,2)") << false << "111010001" << 40 << 18 << 0 << 0 << QPoint(15, 170)
                                    << QPoint(585, 90) << 25 << QList<int>{ 9, 13, 15 };
    // The output box follows the end of the last row by 5: three tiles from 40 end at 130, so it
    // stands at 135, on the second row's height.
    QTest::newRow("odd nk=10 (4,3)")
            << false << "10100110111" << 40 << 19 << 40 << 3 << QPoint(15, 170) << QPoint(135, 190)
            << 25 << QList<int>{ 3, 5, 9, 11, 17 };
    QTest::newRow("odd nk=10 (5,2)")
            << false << "11101101001" << 40 << 19 << 40 << 3 << QPoint(15, 170) << QPoint(135, 190)
            << 25 << QList<int>{ 7, 11, 13, 17, 19 };
    QTest::newRow("odd nk=12 (6,2)") << false << "1010100111001" << 40 << 19 << 40 << 7
                                     << QPoint(15, 170) << QPoint(255, 190) << 25 << byOracle;
    QTest::newRow("odd nk=15 (5,3)") << false << "1000111110101111" << 40 << 19 << 40 << 13
                                     << QPoint(15, 170) << QPoint(435, 190) << 25 << byOracle;
    // The longest odd strip fills both rows with 19 tiles; its second row starts at 10 instead of
    // 40, and the labels beside it move from 25 to 1.
    QTest::newRow("odd nk=18 (6,3)") << false << "1111000001011001111" << 40 << 19 << 10 << 19
                                     << QPoint(15, 170) << QPoint(585, 190) << 1 << byOracle;

    // TForm8a: even distance, g carrying the factor x + 1.
    QTest::newRow("even nk=4 (3,1)") << true << "11101" << 170 << 10 << 0 << 0 << QPoint(145, 170)
                                     << QPoint(475, 90) << 10 << byOracle;
    QTest::newRow("even nk=5 (4,1)") << true << "110101" << 140 << 12 << 0 << 0 << QPoint(115, 170)
                                     << QPoint(505, 90) << 10 << byOracle;
    QTest::newRow("even nk=6 (5,1)") << true << "1101111" << 110 << 14 << 0 << 0 << QPoint(85, 170)
                                     << QPoint(535, 90) << 10 << byOracle;
    QTest::newRow("even nk=7 (6,1)") << true << "11000101" << 80 << 16 << 0 << 0 << QPoint(55, 170)
                                     << QPoint(565, 90) << 10 << byOracle;
    // Twenty tiles from 20 reach 620. Here the boxes stand at 0 and 620, not 25 before and 5 after
    // the strip as with the shorter ones.
    QTest::newRow("even nk=9 (4,2)") << true << "1001110011" << 20 << 20 << 0 << 0 << QPoint(0, 170)
                                     << QPoint(620, 90) << 10 << byOracle;
    QTest::newRow("even nk=11 (4,3)")
            << true << "111101011001" << 20 << 20 << 20 << 4 << QPoint(0, 170) << QPoint(145, 190)
            << 10 << QList<int>{ 7, 9, 13, 17, 19, 21 };
    QTest::newRow("even nk=11 (5,2)")
            << true << "100110111011" << 20 << 20 << 20 << 4 << QPoint(0, 170) << QPoint(145, 190)
            << 10 << QList<int>{ 3, 7, 9, 11, 15, 17 };
    QTest::newRow("even nk=13 (6,2)") << true << "11111101001011" << 20 << 20 << 20 << 8
                                      << QPoint(0, 170) << QPoint(265, 190) << 10 << byOracle;
    QTest::newRow("even nk=16 (5,3)") << true << "11001000011110001" << 20 << 20 << 20 << 14
                                      << QPoint(0, 170) << QPoint(445, 190) << 10 << byOracle;
    // With nk = 19 both rows hold 20 tiles, 40 in all, and only the second row's labels move, from
    // 10 to 1.
    QTest::newRow("even nk=19 (6,3)") << true << "10001000011101010001" << 20 << 20 << 20 << 20
                                      << QPoint(0, 170) << QPoint(620, 190) << 1 << byOracle;
}

void TestEncoderLayout::tables()
{
    QFETCH(bool, even);
    QFETCH(QString, g);
    QFETCH(int, firstLeft);
    QFETCH(int, firstTiles);
    QFETCH(int, secondLeft);
    QFETCH(int, secondTiles);
    QFETCH(QPoint, inputBox);
    QFETCH(QPoint, outputBox);
    QFETCH(int, secondLabelLeft);
    QFETCH(QList<int>, adderPlaces);

    const EncoderPlacementRules &rules = rulesFor(even);
    const auto layout = placeEncoderCircuit(rules, g.toStdString());
    // The layout is optional, so this has to pass before anything below reads through it.
    QVERIFY(layout);
    const int nk = g.size() - 1;
    const int count = firstTiles + secondTiles;
    // Checks the data row against itself: a wrong tile count in the table would otherwise show up
    // as a layout error. The size check that follows keeps the loops inside the list of places.
    QCOMPARE(count, 2 * nk + 2);
    QCOMPARE(layout->nk, nk);
    QCOMPARE(layout->rows, secondTiles > 0 ? 2 : 1);
    QCOMPARE(int(layout->places.size()), count);

    // Positions: edge to edge in the rows.
    for (int p = 1; p <= count; ++p) {
        // Places count from 1. In the odd window with nk = 10, place 19 is at 40 + 30 * 18 = 580
        // on the first row, and place 20 starts the second row at 40 + 0.
        const QPoint expected = p <= firstTiles ? QPoint(firstLeft + 30 * (p - 1), 90)
                                                : QPoint(secondLeft + 30 * (p - 1 - firstTiles), 190);
        QVERIFY2(qPoint(layout->places[p - 1].topLeft) == expected,
                 qPrintable(QStringLiteral("place %1").arg(p)));
    }
    QCOMPARE(qPoint(layout->inputBox), inputBox);
    QCOMPARE(qPoint(layout->outputBox), outputBox);

    // Tiles at reset: start, cells holding 0, coefficient tiles, open switch, end.
    const gf2::Poly poly = gf2::fromBits(g.toStdString());
    const std::set<int> adders = places(adderPlaces);
    QCOMPARE(layout->places.front().tile, EncoderTile::Start);
    QCOMPARE(layout->places[2 * nk].tile, EncoderTile::SwitchOpen);
    QCOMPARE(layout->places[2 * nk + 1].tile, EncoderTile::Output);
    // switchPlace() counts from 1 while the list is indexed from 0, hence 2 * nk + 1 here and
    // index 2 * nk above.
    QCOMPARE(layout->switchPlace(), 2 * nk + 1);
    for (int j = 0; j < nk; ++j) {
        // Cells take the even places: cell 0 is place 2, index 1, and the last cell is place 2 *
        // nk, just before the switch.
        QCOMPARE(EncoderLayout::cellPlace(j), 2 * j + 2);
        QCOMPARE(layout->places[2 * j + 1].tile, EncoderTile::CellZero);
    }
    // Only the inner coefficients have a tile between cells; those of x^0 and x^nk are left out,
    // so nk = 2 checks place 3 alone.
    for (int a = 1; a < nk; ++a) {
        const int p = 2 * a + 1;
        const bool coefficient = a < int(poly.size()) && poly[a] == 1;
        const EncoderTile expected = coefficient ? EncoderTile::Adder : EncoderTile::Link;
        QVERIFY2(layout->places[p - 1].tile == expected, qPrintable(QStringLiteral("place %1").arg(p)));
        // Holds the fixed list against the oracle in both directions, so a missing place fails as
        // surely as an extra one.
        if (!adders.empty())
            QVERIFY2(adders.count(p) == (coefficient ? 1u : 0u),
                     qPrintable(QStringLiteral("place %1").arg(p)));
    }

    // Connector labels: numbered only when the strip wraps.
    const bool wrapped = secondTiles > 0;
    // Three labels stand by the end of the first row and three by the start of the second, and
    // equal numbers mark the same wire. Their positions are checked for one-row strips too, where
    // just the text is empty.
    const int firstLabelLeft = even ? 622 : 612;
    const int tops[6] = { 93, 133, 173, 193, 233, 273 };
    const char *texts[6] = { "1", "2", "3", "1", "2", "3" };
    for (int i = 0; i < 6; ++i) {
        const circuit::WireLabel &label = layout->labels[i];
        QCOMPARE(qPoint(label.topLeft), QPoint(i < 3 ? firstLabelLeft : secondLabelLeft, tops[i]));
        QCOMPARE(label.text, wrapped ? std::string(texts[i]) : std::string());
    }
}

// A strip longer than the window's places (a code of the other window) has no
// layout rather than places the window does not have.
void TestEncoderLayout::tooLongForTheWindow()
{
    // These 20 bits give nk = 19 and 40 tiles, two more than the 38 of the longest odd strip, and
    // exactly the even window's two rows of 20.
    QVERIFY(!placeEncoderCircuit(kOddWindowPlacement, "10001000011101010001"));
    QVERIFY(placeEncoderCircuit(kEvenWindowPlacement, "10001000011101010001"));
    // A single bit means nk = 0, a strip without cells, and is refused like the empty string.
    QVERIFY(!placeEncoderCircuit(kOddWindowPlacement, "1"));
    QVERIFY(!placeEncoderCircuit(kOddWindowPlacement, ""));
}

// At rest there are no tiles and the boxes wait at y = 500, but the labels already have the x they
// take beside an ordinary second row.
void TestEncoderLayout::layoutAtRest()
{
    for (bool even : { false, true }) {
        const EncoderLayout parked = encoderAtRest(rulesFor(even));
        QVERIFY(parked.places.empty());
        QCOMPARE(parked.inputBox.y, 500);
        QCOMPARE(parked.outputBox.y, 500);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(parked.labels[i].text.empty());
            QCOMPARE(parked.labels[i].topLeft.x, i < 3 ? (even ? 622 : 612) : (even ? 10 : 25));
        }
    }
}

// No application object is created, so the tests here must keep to plain values and not build
// widgets.
QTEST_APPLESS_MAIN(TestEncoderLayout)
#include "tst_encoder_layout.moc"
