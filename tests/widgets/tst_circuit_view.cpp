// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted circuit: each place in use shows its tile's picture where the
// place stands and nothing around it, lets the mouse through to the controls
// under it, and is read by assistive technology as a picture of its own.

#include <QAccessible>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "widgets/circuit_painting.h"
#include "widgets/circuit_view.h"

namespace {

const QColor kWindowGround(10, 200, 30);

// Tile t is a flat square of its own grey with a black top-left pixel, so a
// picture painted off its place or the wrong tile shows.
void paintTestTile(QPainter &painter, int tile)
{
    painter.fillRect(QRect(QPoint(0, 0), circuit::kTilePictureSize),
                     QColor(20 * tile, 20 * tile, 20 * tile));
    painter.fillRect(QRect(0, 0, 1, 1), Qt::black);
}

// A window with a button under the view, the view over the whole window.
struct Fixture
{
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("under"), &window);
    circuit::TileSet tiles{ paintTestTile };
    CircuitView *view = nullptr;

    Fixture()
    {
        window.resize(300, 200);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, kWindowGround);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        button->setGeometry(200, 150, 80, 30);
        view = new CircuitView(&window, tiles, 4);
        view->setGeometry(window.rect());
        view->setAccessibleName(QStringLiteral("схема"));
    }

    QImage shot() { return window.grab().toImage(); }

    QAccessibleInterface *viewInterface() const
    {
        return QAccessible::queryAccessibleInterface(view);
    }
};

} // namespace

class TestCircuitView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void paintsTheTilesInUseOnly();
    void letsTheMouseThrough();
    void placesAreAccessibleChildren();
    void placesAreFoundByName_data();
    void placesAreFoundByName();
};

void TestCircuitView::paintsTheTilesInUseOnly()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.view->setPlace(1, 3, QPoint(10, 20), QStringLiteral("a"));
    f.view->setPlace(2, 5, QPoint(40, 20), QStringLiteral("b"));

    const QImage shot = f.shot();
    const QImage first = f.view->picture(1).toImage().convertToFormat(shot.format());
    QCOMPARE(shot.copy(QRect(QPoint(10, 20), circuit::kTilePictureSize)), first);
    QCOMPARE(shot.pixelColor(40, 20), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(41, 21), QColor(100, 100, 100));
    QCOMPARE(shot.pixelColor(9, 20), kWindowGround);
    QCOMPARE(shot.pixelColor(100, 20), kWindowGround);

    // Another tile where the place stands, a place moved, a place emptied.
    f.view->setTile(1, 6, QStringLiteral("a"));
    f.view->setPlace(2, 5, QPoint(100, 90), QStringLiteral("b"));
    QCOMPARE(f.shot().pixelColor(11, 21), QColor(120, 120, 120));
    QCOMPARE(f.shot().pixelColor(41, 21), kWindowGround);
    QCOMPARE(f.shot().pixelColor(101, 91), QColor(100, 100, 100));
    f.view->clear();
    QCOMPARE(f.shot().pixelColor(11, 21), kWindowGround);
    QCOMPARE(f.shot().pixelColor(101, 91), kWindowGround);
    QVERIFY(f.view->picture(1).isNull());
}

void TestCircuitView::letsTheMouseThrough()
{
    Fixture f;
    f.view->setPlace(1, 1, QPoint(200, 100), QStringLiteral("a"));
    QCOMPARE(f.window.childAt(210, 160), f.button);
    QCOMPARE(f.window.childAt(210, 110), nullptr);
}

void TestCircuitView::placesAreAccessibleChildren()
{
    Fixture f;
    f.window.move(50, 60);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAccessibleInterface *view = f.viewInterface();
    QVERIFY(view);
    QCOMPARE(view->childCount(), 0);

    f.view->setPlace(1, 0, QPoint(10, 20), QStringLiteral("начало схемы"));
    f.view->setPlace(2, 1, QPoint(40, 20), QStringLiteral("ячейка 0: 0"));
    f.view->setPlace(3, 2, QPoint(70, 20), QStringLiteral("выход"));
    QCOMPARE(view->childCount(), 3);
    QAccessibleInterface *cell = view->child(1);
    QVERIFY(cell && cell->isValid());
    QCOMPARE(cell->role(), QAccessible::Graphic);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("ячейка 0: 0"));
    QCOMPARE(cell->text(QAccessible::DebugDescription), QStringLiteral("Image2"));
    QCOMPARE(cell->parent(), view);
    QCOMPARE(view->indexOfChild(cell), 1);
    QVERIFY(!cell->state().invisible);
    const QRect onScreen(f.view->mapToGlobal(QPoint(40, 20)), circuit::kTilePictureSize);
    QCOMPARE(cell->rect(), onScreen);
    QCOMPARE(view->childAt(onScreen.center().x(), onScreen.center().y()), cell);

    // The interface stands for the place: it reads what the place shows now.
    f.view->setTile(2, 2, QStringLiteral("ячейка 0: 1"));
    QCOMPARE(view->child(1), cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("ячейка 0: 1"));

    // An empty place is no child; the window hidden, no place is seen.
    f.view->setTile(3, -1, QString());
    QCOMPARE(view->childCount(), 2);
    f.window.hide();
    QVERIFY(view->child(0)->state().invisible);
}

void TestCircuitView::placesAreFoundByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    QTest::newRow("first") << QStringLiteral("Image1") << 1;
    QTest::newRow("last") << QStringLiteral("Image4") << 4;
    QTest::newRow("beyond") << QStringLiteral("Image5") << 0;
    QTest::newRow("zero") << QStringLiteral("Image0") << 0;
    QTest::newRow("leading zero") << QStringLiteral("Image01") << 0;
    QTest::newRow("letter") << QStringLiteral("Imagea") << 0;
    QTest::newRow("other kind") << QStringLiteral("Panel1") << 0;
}

void TestCircuitView::placesAreFoundByName()
{
    QFETCH(QString, name);
    QFETCH(int, place);
    Fixture f;
    QCOMPARE(f.view->placeNamed(name), place);
    if (place > 0)
        QCOMPARE(CircuitView::placeName(place), name);
}

QTEST_MAIN(TestCircuitView)
#include "tst_circuit_view.moc"
