// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Шаг назад" in the encoder and the decoder windows, by its keys as a
// student presses them: the windows of both variants, run to their end and
// taken back to their start, show at every press exactly what they showed
// when the run first got there.

#include <QAction>
#include <QImage>
#include <QTest>

#include "app/program_windows.h"
#include "decoder/decoder_test_support.h"
#include "support/circuit_windows.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/result_controls.h"
#include "support/gui_support.h"

namespace {

QAction *stepBackOf(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("StepBackAction"));
}

// Every named control as the student sees it, the command's state, and the
// window's picture. The focus frame is left out: a button disabled at the end
// of the run passes the focus on, and it stays where it went.
struct Shown
{
    QStringList controls;
    QImage picture;

    static Shown of(QWidget *window)
    {
        Shown shown;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty())
                continue;
            // A hidden strip is laid out only once it shows.
            if (!control->isVisibleTo(window)) {
                shown.controls << control->objectName() + QStringLiteral(" hidden");
                continue;
            }
            QString line = QStringLiteral("%1 %2 %3,%4 %5")
                                   .arg(control->objectName())
                                   .arg(control->isEnabled())
                                   .arg(control->x())
                                   .arg(control->y())
                                   .arg(control->accessibleName());
            if (const auto *label = qobject_cast<const QLabel *>(control))
                line += QLatin1Char(' ') + label->text();
            shown.controls << line;
        }
        shown.controls << QStringLiteral("step back %1").arg(stepBackOf(window)->isEnabled());
        if (QWidget *focus = window->focusWidget())
            focus->clearFocus();
        shown.picture = window->grab().toImage();
        return shown;
    }
};

} // namespace

class TestCircuitStepBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void everyPressTakenBack_data();
    void everyPressTakenBack();
    void decoderBackAtItsStart();
    void resultOnlyAtTheEnd();
};

void TestCircuitStepBack::everyPressTakenBack_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("code");
    for (const char *code : { "m3 t1", "m4 t2 +1" }) {
        QTest::addRow("encoder, %s", code) << true << code;
        QTest::addRow("decoder, %s", code) << false << code;
    }
}

// Backspace and Ctrl+Z in turn, and the command of the window's menu; at the
// start the command is disabled and the keys do nothing.
void TestCircuitStepBack::everyPressTakenBack()
{
    QFETCH(bool, encoder);
    QFETCH(QString, code);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    const std::string info = std::string(c.k() - 1, '0') + "1";

    ProgramWindows windows;
    CircuitWindow *window = nullptr;
    if (encoder) {
        window = gui::openEncoder(windows, c, info);
    } else {
        DecoderWindow *decoder = gui::openDecoder(windows, c, info);
        decoder_test::injectErrors(decoder, windows, { 1, c.n() });
        window = decoder;
    }
    QVERIFY(gui::becomesActive(window));
    QAction *back = stepBackOf(window);
    QVERIFY(back);
    QCOMPARE(back->text(), QStringLiteral("Шаг назад"));
    QVERIFY(window->actions().contains(back));
    QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(back->shortcuts(),
             (QList<QKeySequence>{ QKeySequence(Qt::CTRL | Qt::Key_Z),
                                   QKeySequence(Qt::Key_Backspace) }));

    const ExerciseSession &session = windows.session();
    const auto halfSteps = [&] {
        return encoder ? session.encoder().history().size() : session.decoder().history().size();
    };
    std::vector<Shown> shown{ Shown::of(window) };
    QVERIFY(!back->isEnabled());
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown::of(window).controls, shown.front().controls);

    const int presses = encoder ? 2 * c.k() + c.nk() : 2 * c.n();
    for (int press = 0; press < presses; ++press) {
        const bool push = encoder && press >= 2 * c.k();
        gui::click(window, push ? EncoderControls::pushRemainder : CircuitControls::step);
        shown.push_back(Shown::of(window));
    }
    for (int press = presses - 1; press >= 0; --press) {
        if (press % 3 == 0)
            QTest::keyClick(window, Qt::Key_Backspace);
        else if (press % 3 == 1)
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        else
            back->trigger();
        gui::settle();
        QCOMPARE(int(halfSteps()), press);
        const Shown now = Shown::of(window);
        QCOMPARE(now.controls, shown[static_cast<std::size_t>(press)].controls);
        QVERIFY2(now.picture == shown[static_cast<std::size_t>(press)].picture,
                 qPrintable(QStringLiteral("the picture at press %1").arg(press)));
    }
    QVERIFY(!back->isEnabled());
}

// Taken back to its start, the decoder takes errors again, as a fresh run does.
void TestCircuitStepBack::decoderBackAtItsStart()
{
    const CatalogueCode &c = catalogueCode("m3 t1");
    ProgramWindows windows;
    DecoderWindow *decoder = gui::openDecoder(windows, c, "1001");
    QVERIFY(gui::becomesActive(decoder));
    gui::click(decoder, DecoderControls::step);
    QVERIFY(!gui::button(decoder, DecoderControls::errors)->isEnabled());
    QTest::keyClick(decoder, Qt::Key_Backspace);
    QVERIFY(gui::button(decoder, DecoderControls::errors)->isEnabled());
    decoder_test::injectErrors(decoder, windows, { 3 });
    QCOMPARE(windows.session().exercise().received,
             decoder_test::flipped(gf2::encode("1001", c.g), { 3 }));
    decoder_test::runToEnd(decoder);
    QCOMPARE(decoder_test::cellsShown(decoder),
             decoder_test::remainderStages(windows.session().exercise().received, c.g));
}

// A decoder taken back from its end has no remainder, and no result to show
// until it reaches its end again, whose remainder the result judges.
void TestCircuitStepBack::resultOnlyAtTheEnd()
{
    const CatalogueCode &c = catalogueCode("m3 t1");
    ProgramWindows windows;
    DecoderWindow *decoder = gui::openDecoder(windows, c, "1001");
    QVERIFY(gui::becomesActive(decoder));
    decoder_test::injectErrors(decoder, windows, { 2 });
    decoder_test::runToEnd(decoder);
    QCOMPARE(windows.session().exercise().remainder.size(), std::size_t(3));

    QTest::keyClick(decoder, Qt::Key_Backspace);
    QVERIFY(windows.session().exercise().remainder.empty());
    QVERIFY(!gui::button(decoder, DecoderControls::result)->isEnabled());
    QVERIFY(gui::button(decoder, DecoderControls::step)->isEnabled());

    gui::click(decoder, DecoderControls::step);
    gui::click(decoder, DecoderControls::result);
    QVERIFY(windows.resultWindow().isVisible());
    QCOMPARE(windows.session().exercise().remainder,
             decoder_test::remainderStages(windows.session().exercise().received, c.g).toStdString());
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::channel), QStringLiteral("1"));
}

QTEST_MAIN(TestCircuitStepBack)
#include "tst_circuit_step_back.moc"
