// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A window opened beside another goes where it covers none of the controls the
// student goes on with, on the screens of a lab's machines too.

#include <QtTest>

#include "widgets/placement.h"

namespace {

// Rows with room expect exactly this size; the narrower or lower results below lie between it and
// kSmallest in each dimension.
const QSize kPreferred(648, 500);
const QSize kSmallest(428, 380);

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with besideTheOwner() by the _data suffix and runs that test once per
    // row, so the two names must change together.
    void besideTheOwner_data();
    void besideTheOwner();
    void noSideHasRoom();
};

void TestPlacement::besideTheOwner_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QList<QRect>>("controls");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");

    const QRect wide(0, 0, 1920, 1040);
    // The gap is 8 pixels: the owner ends at 100 + 628 = 728, so the window starts at 736, level
    // with the owner's top.
    QTest::newRow("room on the right") << QRect(100, 50, 628, 400) << QList<QRect>{} << wide
                                       << QRect(QPoint(736, 50), kPreferred);
    QTest::newRow("room on the left only") << QRect(1200, 50, 628, 400) << QList<QRect>{} << wide
                                           << QRect(QPoint(1200 - 8 - 648, 50), kPreferred);
    // Kept at the owner's top, 600, the window would end at 1100, below the screen's 1040, so its
    // top moves up to 540.
    QTest::newRow("low on the screen: lifted") << QRect(100, 600, 628, 400) << QList<QRect>{}
                                               << wide << QRect(QPoint(736, 1040 - 500), kPreferred);
    QTest::newRow("a second screen to the right")
            << QRect(2000, 50, 628, 400) << QList<QRect>{} << QRect(1920, 0, 1920, 1040)
            << QRect(QPoint(2636, 50), kPreferred);
    // The button reaches x = 800, past the owner's 728, so the gap is counted from the button:
    // 808.
    QTest::newRow("a button of another window sticks out on the right")
            << QRect(100, 50, 628, 400) << QList<QRect>{ QRect(700, 300, 100, 25) } << wide
            << QRect(QPoint(808, 50), kPreferred);
    // Right of the owner only 1000 - 736 = 264 pixels remain, less than the smallest width of 428;
    // below, 428 + 500 = 928 still fits.
    QTest::newRow("wide and low screen: below")
            << QRect(100, 20, 628, 400) << QList<QRect>{} << QRect(0, 0, 1000, 1000)
            << QRect(QPoint(100, 428), kPreferred);
    // A circuit window where the code setup window stood, in the middle.
    QTest::newRow("1280 x 1024, in the middle: narrower on the left")
            << QRect(440, 370, 648, 397) << QList<QRect>{} << QRect(0, 0, 1280, 1024)
            << QRect(0, 370, 432, 500);
    QTest::newRow("1280 x 1024, at the left edge: a little narrower on the right")
            << QRect(0, 370, 648, 397) << QList<QRect>{} << QRect(0, 0, 1280, 1024)
            << QRect(656, 370, 624, 500);
    QTest::newRow("1366 x 768, in the middle: narrower on the left")
            << QRect(483, 242, 648, 397) << QList<QRect>{} << QRect(0, 0, 1366, 768)
            << QRect(0, 242, 475, 500);
    // The owner spans the screen's width. Below it 768 - 338 = 430 pixels remain, under the
    // preferred 500 but above the smallest 380, so only the height shrinks.
    QTest::newRow("1366 x 768, at the top: lower below")
            << QRect(0, 0, 1366, 330) << QList<QRect>{} << QRect(0, 0, 1366, 768)
            << QRect(0, 338, 648, 430);
}

void TestPlacement::besideTheOwner()
{
    QFETCH(QRect, owner);
    QFETCH(QList<QRect>, controls);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect placed = placeBeside({ owner, controls, kPreferred, kSmallest, screen });
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
    // Holds because each row leaves a usable side; noSideHasRoom() has none and checks the buttons
    // instead.
    QVERIFY(!placed.intersects(owner));
}

// On a screen too small for any side, the window keeps its size and covers
// none of the buttons where a place for that exists.
void TestPlacement::noSideHasRoom()
{
    const QRect owner(200, 258, 648, 397);
    const QRect screen(0, 0, 800, 800);
    const QList<QRect> buttons{ QRect(210, 620, 140, 25), QRect(365, 620, 140, 25),
                                QRect(520, 620, 140, 25), QRect(675, 620, 140, 25),
                                QRect(780, 263, 25, 25),  QRect(810, 263, 25, 25) };
    // Equal preferred and smallest sizes rule out shrinking. A free place does exist: at (0, 0)
    // the window ends at x = 600 and y = 480, clear of the buttons from y = 620 and x = 780.
    const QRect placed = placeBeside({ owner, buttons, QSize(600, 480), QSize(600, 480), screen });
    QCOMPARE(placed.size(), QSize(600, 480));
    QVERIFY(screen.contains(placed));
    for (const QRect &button : buttons)
        QVERIFY2(!placed.intersects(button),
                 qPrintable(QStringLiteral("%1,%2 covers %3,%4")
                                    .arg(placed.x())
                                    .arg(placed.y())
                                    .arg(button.x())
                                    .arg(button.y())));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
