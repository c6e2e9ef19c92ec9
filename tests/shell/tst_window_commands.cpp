// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands that open a circuit window start its run in the session, and
// the window only shows it: each command against the signals the session
// sends and the run it holds afterwards; and showing or activating any window,
// at every moment of the exercise walk, sends no signal and leaves the
// exercise as it was. The main window alone resets the exercise when it is
// shown or becomes active, as the original program does.

#include <QApplication>
#include <QtTest>

#include "support/code_setup_driver.h"
#include "support/controls/circuit_controls.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/session_signals.h"

namespace {

// What a showing must leave as it was.
struct SessionState
{
    explicit SessionState(const ExerciseSession &session)
        : exercise(session.exercise()),
          encoder(session.encoder()),
          decoder(session.decoder()),
          encoderCurrent(session.encoderRunIsCurrent()),
          decoderCurrent(session.decoderRunIsCurrent()),
          tally(session.score().total()),
          practice(session.practiceMode()),
          own(session.ownCode().has_value()),
          variant(session.variant() ? session.variant()->number : 0)
    {
    }

    // The first part that differs; empty when none does.
    QString differenceFrom(const SessionState &other) const
    {
        const Exercise &a = exercise;
        const Exercise &b = other.exercise;
        const std::pair<bool, const char *> parts[] = {
            { a.code == b.code, "the code" },
            { a.info == b.info && a.sent == b.sent && a.received == b.received && a.flips == b.flips
                      && a.remainder == b.remainder,
              "the words" },
            { encoder == other.encoder && encoderCurrent == other.encoderCurrent, "the encoder's run" },
            { decoder == other.decoder && decoderCurrent == other.decoderCurrent, "the decoder's run" },
            { tally == other.tally && practice == other.practice, "practice" },
            { own == other.own && variant == other.variant, "the kind of code" },
        };
        for (const auto &[same, what] : parts)
            if (!same)
                return QString::fromLatin1(what);
        return {};
    }

    Exercise exercise;
    EncoderEngine encoder;
    DecoderEngine decoder;
    bool encoderCurrent;
    bool decoderCurrent;
    StepTally tally;
    bool practice;
    bool own;
    int variant;
};

void press(QWidget *window, const char *name, int times = 1)
{
    QPushButton *button = gui::button(window, name);
    QVERIFY2(button, name);
    for (int i = 0; i < times; ++i) {
        QVERIFY2(button->isEnabled(), name);
        gui::click(button);
    }
}

// How far the exercise has gone before the command.
enum class Stage { CodeSet, Encoded, Decoded };

} // namespace

class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void commandStartsTheRun_data();
    void commandStartsTheRun();
    void showingChangesNothing();
};

void TestWindowCommands::commandStartsTheRun_data()
{
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent"); // the session's signals
    QTest::addColumn<bool>("toEncoder"); // the window it opens
    for (const bool even : { false, true }) {
        const char *parity = even ? "even" : "odd";
        const auto row = [parity](const char *command) -> QTestData & {
            return QTest::addRow("%s, %s", command, parity);
        };
        row("Продолжить") << even << int(Stage::CodeSet) << CodeSetupControls::proceed
                          << "encodingStarted" << true;
        row("Декодер") << even << int(Stage::Encoded) << EncoderControls::toDecoder
                       << "decodingStarted, wordSent" << false;
        row("Повторить in the encoder") << even << int(Stage::Encoded) << EncoderControls::repeat
                                        << "encodingStarted" << true;
        row("Кодер") << even << int(Stage::Decoded) << DecoderControls::toEncoder
                     << "encodingStarted" << true;
        row("Повторить in the decoder") << even << int(Stage::Decoded) << DecoderControls::repeat
                                        << "decodingStarted" << false;
    }
}

// The command starts a new run in the session, once, before the window shows
// it: the window opens on a run at its start, of the exercise's words, where
// the window it replaces stood.
void TestWindowCommands::commandStartsTheRun()
{
    QFETCH(bool, even);
    QFETCH(int, stage);
    QFETCH(QString, button);
    QFETCH(QString, sent);
    QFETCH(bool, toEncoder);
    const Parity parity = even ? Parity::Even : Parity::Odd;
    ProgramWindows w;
    SetupDriver d(w);
    gui::MessageBoxRecorder boxes;
    d.launch();
    d.run(even ? QStringLiteral("m4 t1 root info:1011001010") : QStringLiteral("m3 t1 info:1011"));
    QVERIFY(!QTest::currentTestFailed());
    ExerciseSession &session = w.session();
    const int k = session.code().k;
    const int n = session.code().n;
    Form &encoder = w.encoderWindow(parity);
    Form &decoder = w.decoderWindow(parity);
    QWidget *from = d.setup();
    if (stage != int(Stage::CodeSet)) {
        press(d.setup(), CodeSetupControls::proceed);
        press(&encoder, EncoderControls::step, 2 * k);
        press(&encoder, EncoderControls::pushRemainder, n - k);
        from = &encoder;
    }
    if (stage == int(Stage::Decoded)) {
        press(&encoder, EncoderControls::toDecoder);
        press(&decoder, DecoderControls::step, 2 * n);
        from = &decoder;
    }
    QVERIFY(!QTest::currentTestFailed());
    const QPoint stood = from->pos();
    const bool replaced = from != d.setup() && from != (toEncoder ? &encoder : &decoder);

    SessionSignals signalsOf(session);
    press(from, button.toLatin1().constData());
    QCOMPARE(signalsOf.taken(), sent);

    Form &opened = toEncoder ? encoder : decoder;
    QVERIFY(opened.isVisible());
    QVERIFY(gui::becomesActive(&opened));
    if (replaced) {
        QVERIFY(!from->isVisible());
        QCOMPARE(opened.pos(), stood);
    }
    if (toEncoder) {
        QVERIFY(session.encoderRunIsCurrent());
        QVERIFY(session.encoder().history().empty());
        QCOMPARE(session.encoder().information(), session.exercise().info);
        QCOMPARE(gui::text(&opened, EncoderControls::info),
                 QString::fromStdString(session.exercise().info));
    } else {
        QVERIFY(session.decoderRunIsCurrent());
        QVERIFY(session.decoder().history().empty());
        QCOMPARE(session.decoder().receivedWord(), session.exercise().sent);
        QCOMPARE(gui::text(&opened, DecoderControls::received),
                 QString::fromStdString(session.exercise().sent));
    }
    QVERIFY(gui::button(&opened, CircuitControls::step)->isEnabled());
    // Shown again, the window goes on with the same run.
    opened.hide();
    opened.show();
    gui::settle();
    QCOMPARE(signalsOf.taken(), QString());
}

// At every moment of the walk, each window but the main one is shown (when it
// is hidden) and activated, then left as it was: the session sends nothing
// and the exercise stays as it stood. What is counted is what came once the
// window has the activation: under Wine, several tests at a time, it arrives
// late. Putting things back is not counted: the main window's activation
// restarts the exercise, and a window shown here and then hidden would hand
// the activation to whichever window opened it last (often the main one),
// so it is withdrawn as the program withdraws a window, and the count waits
// until the activation is back where it was.
void TestWindowCommands::showingChangesNothing()
{
    // Wine now and then drops an activation asked for while another is on its
    // way: it is asked for again, as a student clicks the window again.
    const auto activate = [](QWidget *window) {
        for (int ask = 0; ask < 2; ++ask) {
            window->activateWindow();
            gui::settle();
            if (gui::becomesActive(window))
                return true;
        }
        return false;
    };
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList changed;
    int visits = 0;
    const QStringList problems = walk.run([&](const Moment &moment) {
        ExerciseSession &session = windows.session();
        for (int r = 0; r < kWindowRoleCount; ++r) {
            const auto role = static_cast<WindowRole>(r);
            if (role == WindowRole::Main)
                continue;
            Form &window = windows.window(role);
            QWidget *active = QApplication::activeWindow();
            const bool wasShown = window.isVisible();
            const SessionState before(session);
            SessionSignals signalsOf(session);
            if (!wasShown)
                window.show();
            // Windows hands the activation of a window that a modal one
            // blocks to the modal one instead.
            const QWidget *modal = QApplication::activeModalWidget();
            const bool blocked = modal && modal != &window;
            bool activated = true;
            if (blocked) {
                window.activateWindow();
                gui::settle();
            } else {
                activated = activate(&window);
            }
            ++visits;
            const QString sent = signalsOf.taken();
            const QString difference = SessionState(session).differenceFrom(before);
            if (!activated || !sent.isEmpty() || !difference.isEmpty())
                changed << QStringLiteral("%1, %2: %3%4 %5")
                                   .arg(moment.name, window.objectName(),
                                        activated ? QString() : QStringLiteral("never active; "),
                                        sent, difference);
            // Asked for once the window is gone: a window the modal one
            // blocked takes the activation only when it is unblocked.
            if (!wasShown)
                window.withdraw();
            gui::settle();
            if (active && active != &window && !activate(active))
                changed << QStringLiteral("%1, %2: the activation never went back to %3")
                                   .arg(moment.name, window.objectName(), active->objectName());
        }
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(visits > 0);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"
