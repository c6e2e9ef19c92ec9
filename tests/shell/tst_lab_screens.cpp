// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On the screens of a lab's machines (1280 × 1024, 1366 × 768) the windows
// beyond the original ones, the protocols, the code properties and the
// correction, open where they cover no button of a circuit, error or result
// window, so that the student never has to move a window by hand. CTest runs
// this test on offscreen screens of those sizes.

#include <QAbstractButton>
#include <QScreen>
#include <QtTest>

#include "support/exercise_walk.h"
#include "support/gui_support.h"

namespace {

const WindowRole kOpenedBeside[] = {
    WindowRole::OddEncoderProtocol, WindowRole::EvenEncoderProtocol,
    WindowRole::OddDecoderProtocol, WindowRole::EvenDecoderProtocol,
    WindowRole::CodeProperties,     WindowRole::Correction
};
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
    // codes' properties five times and their correction twice.
    QCOMPARE(looked, 12);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLabScreens)
#include "tst_lab_screens.moc"
