// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On the screens of a lab's machines (1280 × 1024, 1366 × 768) the windows
// beyond the original ones, the protocols, the code properties and the
// correction, open on the screen where they cover no button of a circuit,
// error or result window, so that the student never has to move a window by hand. CTest runs
// this test on offscreen screens of those sizes.

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/controls/encoder_controls.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"

namespace {

const WindowRole kOpenedBeside[] = { WindowRole::OddEncoderProtocol,
                                     WindowRole::EvenEncoderProtocol,
                                     WindowRole::OddDecoderProtocol,
                                     WindowRole::EvenDecoderProtocol,
                                     WindowRole::CodeProperties,
                                     WindowRole::Correction,
                                     WindowRole::Meggitt,
                                     WindowRole::MeggittProtocol,
                                     WindowRole::TrappingProtocol };
// At n = 63 the Meggitt decoder beside its detector's table, and its protocol
// of 19 stages (and the error trap's), are wider than the room the decoder and
// the result window leave on these screens: they stay on the screen, but may
// cover those windows.
const WindowRole kOnScreenOnly[] = { WindowRole::Meggitt, WindowRole::MeggittProtocol,
                                     WindowRole::TrappingProtocol };
const WindowRole kKeptInSight[] = { WindowRole::OddEncoder, WindowRole::EvenEncoder,
                                    WindowRole::OddDecoder, WindowRole::EvenDecoder,
                                    WindowRole::Errors,     WindowRole::Result };

} // namespace

class TestLabScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void noButtonCovered();
    void protocolShowsTheWholeWidth_data();
    void protocolShowsTheWholeWidth();
};

void TestLabScreens::noButtonCovered()
{
    const QString expected = qEnvironmentVariable("TARVELIN_EXPECTED_SCREEN");
    if (expected.isEmpty())
        QSKIP("run by CTest on a screen of a lab's size");
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height()),
             expected);
    const QRect area = screen->availableGeometry();

    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList faults;
    int looked = 0;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (WindowRole above : kOpenedBeside) {
            const Form *window = windows.builtWindow(above);
            if (!window || !window->isVisible())
                continue;
            ++looked;
            const QRect frame = window->frameGeometry();
            if (!area.contains(frame))
                faults << QStringLiteral("%1: %2 off the screen").arg(moment.name, window->objectName());
            if (std::find(std::begin(kOnScreenOnly), std::end(kOnScreenOnly), above)
                != std::end(kOnScreenOnly))
                continue;
            for (WindowRole below : kKeptInSight) {
                const Form *under = windows.builtWindow(below);
                if (!under || !under->isVisible() || under->isMinimized())
                    continue;
                for (const QAbstractButton *button : under->findChildren<QAbstractButton *>())
                    if (button->isVisible()
                        && frame.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                        faults << QStringLiteral("%1: %2 covers %3 of %4")
                                          .arg(moment.name, window->objectName(),
                                               button->objectName(), under->objectName());
            }
        }
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Both protocols, the code properties and both corrections; the own
    // codes' properties seven times and their correction twice; the Meggitt
    // window six times, once beside its protocol and once, showing the error
    // trap, beside the trap's.
    QCOMPARE(looked, 22);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLabScreens::protocolShowsTheWholeWidth_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("code");
    // The most stages and the most symbols at each length; n = 63 last.
    for (const char *code : { "m4 t3 +1", "m5 t1", "m5 t3 +1", "m6 t1", "m6 t3 +1" }) {
        QTest::addRow("encoder, %s", code) << true << code;
        QTest::addRow("decoder, %s", code) << false << code;
    }
}

// The protocol beside a circuit window, at the end of its run: its clock table
// and its division whole, without scrolling sideways, up to n = 31; for
// n = 63 the columns of the remainder at least.
void TestLabScreens::protocolShowsTheWholeWidth()
{
    QFETCH(bool, encoder);
    QFETCH(QString, code);
    if (qEnvironmentVariable("TARVELIN_EXPECTED_SCREEN").isEmpty())
        QSKIP("run by CTest on a screen of a lab's size");
    const CatalogueCode &c = catalogueCode(code.toStdString());
    ProgramWindows windows;
    const std::string info(static_cast<std::size_t>(c.k()), '1');
    CircuitWindow *circuit = encoder
            ? static_cast<CircuitWindow *>(gui::openEncoder(windows, c, info))
            : gui::openDecoder(windows, c, info);
    // In the middle of the screen, as a window the setup opens.
    circuit->centreOnScreen();
    circuit->findChild<QAction *>(QStringLiteral("OpenProtocol"))->trigger();
    gui::settle();
    QWidget *protocol = windows.builtWindow(Windows::protocolRole(
            encoder ? Windows::encoderRole(c.even ? Parity::Even : Parity::Odd)
                    : Windows::decoderRole(c.even ? Parity::Even : Parity::Odd)));
    QVERIFY(protocol && protocol->isVisible());
    QVERIFY(!protocol->frameGeometry().intersects(circuit->frameGeometry()));
    const int presses = encoder ? 2 * c.k() + c.nk() : 2 * c.n();
    for (int press = 0; press < presses; ++press)
        gui::click(circuit,
                   press < 2 * c.k() || !encoder ? CircuitControls::step
                                                 : EncoderControls::pushRemainder);

    auto *clocks = protocol->findChild<QTableWidget *>(QStringLiteral("ClockTable"));
    auto *division = protocol->findChild<QTableWidget *>(QStringLiteral("DivisionTable"));
    const auto widthOf = [](QTableWidget *table, int from, int to) {
        int width = 0;
        for (int column = from; column < to; ++column)
            width += table->columnWidth(column);
        return width;
    };
    const QString sizes = QStringLiteral("protocol %1 wide: clocks %2 of %3, division %4 of %5")
                                  .arg(protocol->width())
                                  .arg(widthOf(clocks, 0, clocks->columnCount()))
                                  .arg(clocks->viewport()->width())
                                  .arg(widthOf(division, 0, division->columnCount()))
                                  .arg(division->viewport()->width());
    qInfo("%s", qPrintable(sizes));
    const auto *meeting = protocol->findChild<QLabel *>(QStringLiteral("Meeting"));
    QVERIFY2(meeting->heightForWidth(meeting->width()) <= meeting->height(),
             qPrintable(meeting->text()));
    if (c.n() <= 31) {
        QVERIFY2(clocks->horizontalScrollBar()->maximum() == 0, qPrintable(sizes));
        QVERIFY2(division->horizontalScrollBar()->maximum() == 0, qPrintable(sizes));
        return;
    }
    // The last line, the remainder, in sight digit by digit.
    const int last = division->rowCount() - 1;
    for (int column = division->columnCount() - c.nk(); column < division->columnCount(); ++column)
        QVERIFY2(division->viewport()->rect().contains(
                         division->visualItemRect(division->item(last, column))),
                 qPrintable(sizes));
}

QTEST_MAIN(TestLabScreens)
#include "tst_lab_screens.moc"
