// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What tells a student that a control can be used: the tool tips of the
// controls that act on a click without looking like buttons, and of the
// circuits' cells, read as a pointer resting there would ask for them.

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QtTest>

#include "app/program_windows.h"
#include "decoder/error_window.h"
#include "shell/code_setup_window.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/gui_support.h"

namespace {

// The tool tip a pointer resting at `at` (in the window) brings up: the
// event goes to the widget under the pointer, as Qt sends it, and on up. A
// tip hides only after a short delay, so where none may come up, the last
// one is let go first (`afresh`).
QString toolTipAt(QWidget *window, QPoint at, bool afresh = false)
{
    QToolTip::hideText();
    if (afresh && !QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<the last tip stays>");
    QWidget *under = window->childAt(at);
    if (!under)
        under = window;
    const QPoint local = under->mapFrom(window, at);
    QHelpEvent event(QEvent::ToolTip, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString toolTipOf(QWidget *window, const char *name)
{
    QWidget *control = gui::control(window, name);
    if (!control)
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    return toolTipAt(window, control->geometry().center());
}

} // namespace

class TestHints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void distanceSaysItTogglesTheRoot();
    void receivedWordSaysItFlips();
    void cellsTellTheirNumbers_data();
    void cellsTellTheirNumbers();
};

void TestHints::distanceSaysItTogglesTheRoot()
{
    ProgramWindows windows;
    QWidget &setup = windows.codeSetupWindow();
    setup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    QCOMPARE(toolTipOf(&setup, CodeSetupControls::dmin),
             QStringLiteral("Щёлкните, чтобы добавить или убрать корень 1"));
}

void TestHints::receivedWordSaysItFlips()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode(4, 2, false);
    gui::setCode(windows.session(), code, std::string(static_cast<std::size_t>(code.k()), '1'));
    windows.session().startDecoding();
    QWidget &errors = windows.errorWindow();
    errors.show();
    QVERIFY(QTest::qWaitForWindowExposed(&errors));
    for (int i = 1; i <= code.n(); ++i) {
        QCOMPARE(toolTipOf(&errors, ErrorWindowControls::symbol(i)),
                 QStringLiteral("Щёлкните символ, чтобы исказить его"));
    }
}

void TestHints::cellsTellTheirNumbers_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("firstCell"); // the place of cell 0; the cells every second place
    QTest::newRow("encoder, one row") << true << 4 << 1 << false << 2;
    QTest::newRow("encoder, two rows") << true << 6 << 3 << false << 2;
    QTest::newRow("encoder, even") << true << 5 << 2 << true << 2;
    QTest::newRow("decoder, one row") << false << 4 << 1 << false << 3;
    QTest::newRow("decoder, two rows") << false << 6 << 3 << false << 3;
}

// Each cell of the drawing by the number the protocol's tables give it, and
// nothing on what is not a cell.
void TestHints::cellsTellTheirNumbers()
{
    QFETCH(bool, encoder);
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(bool, even);
    QFETCH(int, firstCell);
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode(m, t, even);
    const std::string info(static_cast<std::size_t>(code.k()), '1');
    QWidget *window = encoder ? static_cast<QWidget *>(gui::openEncoder(windows, code, info))
                              : gui::openDecoder(windows, code, info);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (int j = 0; j < code.nk(); ++j) {
        const gui::TilePlace cell = gui::imagePlace(window, firstCell + 2 * j);
        QVERIFY(cell.isVisible());
        QVERIFY2(cell.accessibleName().startsWith(QStringLiteral("ячейка %1:").arg(j)),
                 qPrintable(cell.accessibleName()));
        QCOMPARE(toolTipAt(window, cell.geometry().center()), QStringLiteral("ячейка %1").arg(j));
    }
    // The wire or adder between two cells is no cell.
    const gui::TilePlace between = gui::imagePlace(window, firstCell + 1);
    QVERIFY(between.isVisible());
    QCOMPARE(toolTipAt(window, between.geometry().center(), true), QString());
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
