// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of the bursts of errors in the code properties window: reached by
// its button and left by the page button, its table of every length, the
// burst-correcting ability with Reiger's bound, why a code that is not cyclic
// departs from the theorem, and the plot with the line n - k.

#include <QTableView>
#include <QtTest>
#include <qcustomplot.h>

#include "analysis/burst_page.h"
#include "analysis/code_properties_window.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/gui_support.h"
#include "support/session_setup.h"

namespace {

enum Column { Length, Count, Undetected, Fraction, Theorem, EndAround };

class Fixture
{
public:
    CodePropertiesWindow *open(const OwnCode &code)
    {
        if (!windows.session().chooseOwnCode(code))
            return nullptr;
        return show();
    }

    CodePropertiesWindow *open(const CatalogueCode &code)
    {
        gui::setCode(windows.session(), code, std::string(code.k(), '1'));
        return show();
    }

    QTableView *table() { return gui::control<QTableView>(page(), "BurstTable"); }
    BurstPage *page()
    {
        return gui::control<BurstPage>(&windows.codePropertiesWindow(), "BurstPage");
    }
    QString cell(int row, int column)
    {
        return table()->model()->index(row, column).data().toString();
    }
    QString text(const char *name) { return gui::text(page(), name); }

    ProgramWindows windows;

private:
    CodePropertiesWindow *show()
    {
        CodePropertiesWindow *window = &windows.codePropertiesWindow();
        window->open(nullptr);
        gui::settle();
        if (!QTest::qWaitFor([window] { return !gui::button(window, "CancelButton")->isEnabled(); },
                             30000))
            return nullptr;
        gui::click(window, "BurstButton");
        return window;
    }
};

} // namespace

Q_DECLARE_METATYPE(OwnCode)

class TestBurstPage : public QObject
{
    Q_OBJECT

private slots:
    void reachedAndLeft();
    void everyLength_data();
    void everyLength();
    void longCodeCountsShortened();
    void plotMarksTheCheckSymbols();
};

// "Пакеты ошибок" shows the page in place of the weights, by a click or by
// its key; the page button then leads back to the weights, and from them on to
// the lengths as before.
void TestBurstPage::reachedAndLeft()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(kCatalogueCodes[2]); // (15, 11)
    QVERIFY(window);
    QCOMPARE(window->page(), CodePropertiesWindow::Page::Bursts);
    QVERIFY(f.page()->isVisible());
    QVERIFY(!gui::control<QWidget>(window, "WeightTable")->isVisible());
    QVERIFY(!gui::button(window, "BurstButton")->isEnabled());
    QPushButton *pageButton = gui::button(window, "PageButton");
    QCOMPARE(pageButton->text(), QStringLiteral("&Веса и P_но(p)"));
    gui::click(pageButton);
    QCOMPARE(window->page(), CodePropertiesWindow::Page::Weights);
    QVERIFY(!f.page()->isVisible());
    QVERIFY(gui::control<QWidget>(window, "WeightTable")->isVisible());
    gui::click(pageButton);
    QCOMPARE(window->page(), CodePropertiesWindow::Page::Lengths);
    // "Пакеты &ошибок": Alt+О.
    QVERIFY(gui::becomesActive(window));
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(0x041E), QStringLiteral("о"), Qt::AltModifier);
    QTRY_COMPARE(window->page(), CodePropertiesWindow::Page::Bursts);
    QVERIFY(!gui::control<QWidget>(window, "LengthTable")->isVisible());
    QCOMPARE(f.table()->accessibleName(), QStringLiteral("Пакеты ошибок по длине b"));
}

void TestBurstPage::everyLength_data()
{
    QTest::addColumn<OwnCode>("code");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("departure"); // the length that departs, 0: none
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("edge"); // the theorem at n - k + 1
    QTest::newRow("Fire (21, 15)")
            << OwnCode{ 0b1010011, 21, "Fire (21, 15)" }
            << "Исправляет любой пакет ошибок длины до 2, и через конец слова тоже"
            << "Граница Рейгера: b ≤ (n − k)/2 = 3. Пакеты длины 3 уже не исправляются: у e₁(x) = "
            << 0 << "Код циклический"
            << "2⁻⁵";
    QTest::newRow("Golay (23, 12)")
            << OwnCode{ 0b110001110101, 23, "Golay (23, 12)" }
            << "Исправляет любой пакет ошибок длины до 5, и через конец слова тоже"
            << "Граница Рейгера: b ≤ (n − k)/2 = 5, и код её достигает" << 0 << "Код циклический"
            << "2⁻¹⁰";
    QTest::newRow("CRC-4/ITU at 10")
            << OwnCode{ 0b10011, 10, "CRC-4/ITU" }
            << "Исправляет любой пакет ошибок длины до 1 внутри слова"
            << "Граница Рейгера: b ≤ (n − k)/2 = 2. Пакеты длины 2 уже не исправляются: у e₁(x) = "
            << 4 << "Код укороченный"
            << "2⁻³";
    QTest::newRow("CRC-4/ITU at 20")
            << OwnCode{ 0b10011, 20, "" } << "Не исправляет ни одного пакета ошибок"
            << "Граница Рейгера: b ≤ (n − k)/2 = 2. Пакеты длины 1 уже не исправляются: у e₁(x) = "
               "1 и "
               "e₂(x) = x^15 один синдром"
            << 3 << "n больше периода"
            << "2⁻³";
}

// A row for each length; the theorem's three regions at n - k; the ability and
// what stops it; the end-around columns and the note where the code departs.
void TestBurstPage::everyLength()
{
    QFETCH(OwnCode, code);
    QFETCH(QString, correction);
    QFETCH(QString, limit);
    QFETCH(int, departure);
    QFETCH(QString, note);
    QFETCH(QString, edge);
    Fixture f;
    QVERIFY(f.open(code));
    const int r = std::bit_width(code.g) - 1;
    QCOMPARE(f.table()->model()->rowCount(), code.n);
    QCOMPARE(f.cell(r - 1, Length), QString::number(r));
    QCOMPARE(f.cell(r - 1, Undetected), QStringLiteral("0"));
    QCOMPARE(f.cell(r - 1, Theorem), QStringLiteral("0"));
    // n - k + 1 places: the n - k places of one start, each one multiple g(x).
    QCOMPARE(f.cell(r, Undetected), QString::number(code.n - r));
    QCOMPARE(f.cell(r, Theorem), edge);
    QCOMPARE(f.cell(r + 1, Count), QLocale(QLocale::Russian).toString((code.n - r - 1) * (1 << r)));
    QCOMPARE(f.text("BurstCorrection"), correction);
    QVERIFY2(f.text("BurstLimit").startsWith(limit), qPrintable(f.text("BurstLimit")));
    QVERIFY2(f.text("BurstDeparture").contains(note), qPrintable(f.text("BurstDeparture")));
    QCOMPARE(f.table()->isColumnHidden(EndAround), departure == 0);
    if (departure != 0) {
        QVERIFY(f.text("BurstDeparture").contains(QStringLiteral("с длины %1").arg(departure)));
        const QModelIndex first = f.table()->model()->index(departure - 1, EndAround);
        QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
        QVERIFY(first.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("через конец слова")));
    }
    QVERIFY(f.table()
                    ->model()
                    ->index(0, Count)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("b = 1: пакетов %1").arg(code.n)));
}

// 4,128 rows at once, each text made when shown; a count of a thousand digits
// is shown to three figures.
void TestBurstPage::longCodeCountsShortened()
{
    Fixture f;
    QVERIFY(f.open(OwnCode{ 0x104C11DB7, 4096 + 32, "CRC-32" }));
    QCOMPARE(f.table()->model()->rowCount(), 4128);
    // 2^4126 bursts of the whole word's length: 10^1242.0498.
    QCOMPARE(f.cell(4127, Count), QStringLiteral("≈ 1,12·10¹²⁴²"));
    QCOMPARE(f.cell(4127, Theorem), QStringLiteral("2⁻³²"));
    QCOMPARE(f.cell(33, Fraction), QStringLiteral("2,33·10⁻¹⁰"));
    QVERIFY(!f.table()->isColumnHidden(EndAround));
}

// The shares on a logarithmic axis, from n - k + 1 on, and the line at n - k.
void TestBurstPage::plotMarksTheCheckSymbols()
{
    Fixture f;
    QVERIFY(f.open(kCatalogueCodes[5])); // (15, 7): n - k = 8
    auto *plot = gui::control<QCustomPlot>(f.page(), "BurstPlot");
    QCOMPARE(plot->yAxis->scaleType(), QCPAxis::stLogarithmic);
    QCPGraph *inWord = nullptr;
    for (int i = 0; i < plot->graphCount(); ++i)
        if (plot->graph(i)->name() == QStringLiteral("внутри слова"))
            inWord = plot->graph(i);
    QVERIFY(inWord);
    QCOMPARE(inWord->data()->size(), 15 - 8);
    QCOMPARE(inWord->data()->begin()->key, 9.0);
    QCOMPARE(inWord->data()->begin()->value, std::ldexp(1.0, -7));
    auto *line = qobject_cast<QCPItemStraightLine *>(plot->item(0));
    QVERIFY(line);
    QVERIFY(line->visible());
    QCOMPARE(line->point1->coords().x(), 8.0);
    QCOMPARE(line->point2->coords().x(), 8.0);
    auto *label = qobject_cast<QCPItemText *>(plot->item(1));
    QVERIFY(label);
    QCOMPARE(label->text().trimmed(), QStringLiteral("n − k = 8"));
    QVERIFY(plot->accessibleDescription().contains(QStringLiteral("2⁻⁷ при b = 9")));
}

QTEST_MAIN(TestBurstPage)
#include "tst_burst_page.moc"
