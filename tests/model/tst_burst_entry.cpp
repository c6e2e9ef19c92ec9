// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The burst a student asks the error window for: the two entries read, bad
// ones placed, and the places the burst then covers.

#include <QTest>

#include <vector>

#include "model/burst_entry.h"

// Needed so that the expected places can travel as a std::vector<int> column and come back through
// QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

using BurstEntry::Field;

// Qt Test runs each slot ending in _data first, then the slot of the same name once for every row
// it made. Columns are found by name and type, so each QFETCH variable must match its addColumn.
class TestBurstEntry : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void places_data();
    void places();
};

void TestBurstEntry::read_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("n");
    // A burst read: its length and first place; else -1 and the problem.
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");
    // Stands in b and start of a failing row; read() takes b > 0 as the sign that the entries
    // should be accepted.
    const int none = -1;
    const int length = static_cast<int>(Field::Length);
    const int first = static_cast<int>(Field::First);
    // The enums cross the table as int, so they need no metatype; read() casts the results the
    // same way before comparing.
    const auto problem = [](EntryError error) { return static_cast<int>(error); };

    // The last three columns of an accepted row are fillers, since read() returns before looking
    // at them.
    QTest::newRow("within") << "5"
                            << "3" << 15 << 5 << 3 << length << 0 << 0;
    // Blanks are skipped even between digits, so " 1 6 " is 16, and a tab counts as a blank.
    QTest::newRow("spaces") << " 1 6 "
                            << "\t1" << 31 << 16 << 1 << length << 0 << 0;
    // Length and first place are each held to 1 .. n, but not their sum: this burst starts at the
    // last place and runs on end-around.
    QTest::newRow("the whole word") << "63"
                                    << "63" << 63 << 63 << 63 << length << 0 << 0;
    // A number out of range is placed at the end of its text, here 1, while an unexpected
    // character is placed at the character itself.
    QTest::newRow("length 0") << "0"
                              << "1" << 7 << none << none << length
                              << problem(EntryError::OutOfRange) << 1;
    QTest::newRow("longer than the word")
            << "8"
            << "1" << 7 << none << none << length << problem(EntryError::OutOfRange) << 1;
    QTest::newRow("letter in the length")
            << "1x"
            << "1" << 7 << none << none << length << problem(EntryError::UnexpectedCharacter) << 1;
    QTest::newRow("Cyrillic after a digit")
            << "3ы"
            << "1" << 7 << none << none << length << problem(EntryError::UnexpectedCharacter) << 1;
    // The length is judged first, so the bad first place goes unreported.
    QTest::newRow("both bad: the length")
            << ""
            << "z" << 7 << none << none << length << problem(EntryError::Empty) << 0;
    // Blanks alone count as empty, and the problem sits after them, at 2.
    QTest::newRow("first empty") << "3"
                                 << "  " << 7 << none << none << first << problem(EntryError::Empty)
                                 << 2;
    // The minus is read as a sign: the entry is out of range, not an unexpected character at 0.
    QTest::newRow("first negative")
            << "3"
            << "-2" << 7 << none << none << first << problem(EntryError::OutOfRange) << 2;
    QTest::newRow("first past the word")
            << "3"
            << "16" << 15 << none << none << first << problem(EntryError::OutOfRange) << 2;
    // The problem is placed at 9, after nine digits, and not at the end of the text.
    QTest::newRow("first huge") << "3"
                                << "99999999999999" << 15 << none << none << first
                                << problem(EntryError::NumberTooLarge) << 9;
    QTest::newRow("invalid UTF-8")
            << "\xff"
            << "1" << 15 << none << none << length << problem(EntryError::UnexpectedCharacter) << 0;
    // With n = 0 no length fits, so even 1 is refused, and it is the length that is blamed.
    QTest::newRow("no word") << "1"
                             << "1" << 0 << none << none << length
                             << problem(EntryError::OutOfRange) << 1;
}

void TestBurstEntry::read()
{
    QFETCH(QString, length);
    QFETCH(QString, first);
    QFETCH(int, n);
    QFETCH(int, b);
    QFETCH(int, start);
    QFETCH(int, field);
    QFETCH(int, error);
    QFETCH(int, position);
    const BurstEntry::Reading reading =
            BurstEntry::read(length.toUtf8().toStdString(), first.toUtf8().toStdString(), n);
    if (b > 0) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(reading.burst, (BurstEntry::Burst{ b, start }));
        return;
    }
    QVERIFY(!reading.burst);
    QCOMPARE(static_cast<int>(reading.field), field);
    QCOMPARE(static_cast<int>(reading.problem.error), error);
    QCOMPARE(reading.problem.position, position);
}

void TestBurstEntry::places_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("all");
    QTest::addColumn<quint64>("between");
    QTest::addColumn<std::vector<int>>("places");
    // start counts from 1 and the places from 0, so start 4 is place 3. A single symbol has
    // nothing between its ends, and the mask is ignored.
    QTest::newRow("one symbol") << 7 << 1 << 4 << false << quint64(~0ull) << std::vector<int>{ 3 };
    QTest::newRow("two: both ends") << 7 << 2 << 1 << false << quint64(0) << std::vector<int>{ 0, 1 };
    // The ends are always in error: first place 3 - 1 = 2, last 2 + 5 - 1 = 6.
    QTest::newRow("ends only") << 15 << 5 << 3 << false << quint64(0) << std::vector<int>{ 2, 6 };
    // With all set, the places between are taken although the mask is zero.
    QTest::newRow("all between") << 15 << 5 << 3 << true << quint64(0)
                                 << std::vector<int>{ 2, 3, 4, 5, 6 };
    // Bit j is the place j + 1 after the first; bits beyond the burst unread.
    QTest::newRow("drawn between")
            << 15 << 5 << 3 << false << quint64(0b11111010) << std::vector<int>{ 2, 4, 6 };
    // From place 5 the burst runs over 5, 6, 0, 1. Bit 0 takes 6, the clear bit 1 leaves out 0,
    // and the last place is (5 + 3) % 7 = 1.
    QTest::newRow("past the end wraps")
            << 7 << 4 << 6 << false << quint64(0b01) << std::vector<int>{ 5, 6, 1 };
    // There are 61 places between the ends, so the mask still fits in 64 bits. The burst starts at
    // 1 and ends at 63 % 63 = 0.
    QTest::newRow("63 symbols, every bit drawn") << 63 << 63 << 2 << false << quint64(~0ull) << [] {
        std::vector<int> all;
        for (int i = 1; i <= 63; ++i)
            all.push_back(i % 63);
        return all;
    }();
    // A burst that does not fit the word gives no places, rather than covering some of them twice.
    QTest::newRow("longer than the word") << 7 << 8 << 1 << true << quint64(0) << std::vector<int>{};
}

void TestBurstEntry::places()
{
    QFETCH(int, n);
    QFETCH(int, b);
    QFETCH(int, start);
    QFETCH(bool, all);
    QFETCH(quint64, between);
    QFETCH(std::vector<int>, places);
    // The vectors are compared in order, so the places must come in the order of the burst, not
    // sorted: 5, 6, 1 when it wraps.
    QCOMPARE(BurstEntry::places(n, { b, start }, all, between), places);
}

// Runs the tests without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBurstEntry)
#include "tst_burst_entry.moc"
