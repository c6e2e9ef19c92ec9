// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup window and its pop-ups clicked in an adversarial order: pickers and
// the entry window left open while the run goes on to the encoder or the setup
// window is closed. After every click the shared state must still make sense:
// the rules of code_state_invariants.h, n = 2^m - 1 among them, and these:
//   - k >= 0, except while the m picker is open: when it sets m = 2 under a code
//     with the extra root, the setup window on activation finds no code for the
//     even distance and computes k from the old g and n = 3; k stays negative
//     until a derivation after the picker has dropped the extra root;
//   - the entry window holds as many symbols as its counter says;
//   - at most one of the main window, the setup window and the two encoder
//     windows is shown.

#include <QRandomGenerator>
#include <QTest>

#include "code_state_invariants.h"
#include "encoder/encoder_window.h"
#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/help_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/random_pick.h"

namespace {

struct Action
{
    QWidget *control; // null: the window's close box
    QWidget *window;
    QString name;
    quint32 weight = 1;
};

} // namespace

class TestCodeSetupRandom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void clicksInAnyOrder();

private:
    static std::vector<Action> actions(ProgramWindows &w);
    static void perform(ProgramWindows &w, const Action &action, QRandomGenerator &random);
    static QString brokenInvariant(ProgramWindows &w);
};

// What the student can click now. A modal window takes every click while it is
// up; the encoder windows are left at once for the main window, as their own
// "Закрыть" would.
std::vector<Action> TestCodeSetupRandom::actions(ProgramWindows &w)
{
    std::vector<Action> found;
    // The digits of the pickers and the two "Продолжить" lead on to the
    // encoder; they come up more often than the rest.
    auto buttonsOf = [&](QWidget *window, const QString &prefix) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isEnabled() || !button->isVisible())
                continue;
            const bool digit = (window == &w.mPicker() || window == &w.tPicker())
                    && button->text().size() == 1;
            const bool onwards = button->text().contains(QStringLiteral("Продолжить"));
            found.push_back({ button, window, prefix + button->objectName(),
                              onwards         ? 6u
                                      : digit ? 3u
                                              : 1u });
        }
    };
    if (w.minFunctionTable().isVisible()) {
        buttonsOf(&w.minFunctionTable(), QStringLiteral("table "));
        return found;
    }
    if (w.helpWindow().isVisible()) {
        found.push_back({ gui::control(&w.helpWindow(), HelpControls::close), &w.helpWindow(),
                          QStringLiteral("help close") });
        return found;
    }
    if (w.encoderWindow(Parity::Odd).isVisible() || w.encoderWindow(Parity::Even).isVisible()) {
        found.push_back({ nullptr,
                          w.encoderWindow(Parity::Odd).isVisible()
                                  ? static_cast<QWidget *>(&w.encoderWindow(Parity::Odd))
                                  : &w.encoderWindow(Parity::Even),
                          QStringLiteral("leave encoder") });
        return found;
    }
    if (w.mainWindow().isVisible())
        found.push_back({ gui::control(&w.mainWindow(), MainWindowControls::start), &w.mainWindow(),
                          QStringLiteral("main Запуск") });
    if (w.codeSetupWindow().isVisible()) {
        buttonsOf(&w.codeSetupWindow(), QStringLiteral("setup "));
        for (const char *panel : { CodeSetupControls::m, CodeSetupControls::t,
                                   CodeSetupControls::dmin, CodeSetupControls::info })
            found.push_back({ gui::control(&w.codeSetupWindow(), panel), &w.codeSetupWindow(),
                              QStringLiteral("setup ") + QLatin1String(panel) });
        found.push_back({ nullptr, &w.codeSetupWindow(), QStringLiteral("setup close box") });
    }
    if (w.infoEntryWindow().isVisible()) {
        buttonsOf(&w.infoEntryWindow(), QStringLiteral("entry "));
        // Single presses seldom add up to a whole code word.
        if (gui::button(&w.infoEntryWindow(), InfoEntryControls::one)->isEnabled())
            found.push_back({ nullptr, &w.infoEntryWindow(), QStringLiteral("entry fill"), 8 });
    }
    if (w.mPicker().isVisible())
        buttonsOf(&w.mPicker(), QStringLiteral("m picker "));
    if (w.tPicker().isVisible())
        buttonsOf(&w.tPicker(), QStringLiteral("t picker "));
    return found;
}

// As on a desktop, a click first makes its window the active one.
void TestCodeSetupRandom::perform(ProgramWindows &w, const Action &action, QRandomGenerator &random)
{
    if (action.name == QStringLiteral("leave encoder")) {
        action.window->hide();
        w.mainWindow().show();
        gui::settle();
        return;
    }
    // Under Wine the activation comes late; one that came after its window
    // had been hidden again would leave Qt holding a hidden window active,
    // and the setup window, shown again, would not fill its panels.
    if (QApplication::activeWindow() != action.window && !QApplication::activeModalWidget()) {
        action.window->activateWindow();
        gui::settle();
        gui::becomesActive(action.window);
    }
    if (action.name == QStringLiteral("entry fill")) {
        while (gui::button(action.window, InfoEntryControls::one)->isEnabled())
            gui::click(action.window,
                       random.bounded(2) ? InfoEntryControls::one : InfoEntryControls::zero);
    } else if (action.control) {
        gui::click(action.control);
    } else {
        action.window->close();
        gui::settle();
    }
}

QString TestCodeSetupRandom::brokenInvariant(ProgramWindows &w)
{
    const CodeState &s = w.session().code();
    if (const QString broken = code_state_invariants::brokenAtAnyTime(s); !broken.isEmpty())
        return broken;
    if (const QString broken = code_state_invariants::brokenLength(s); !broken.isEmpty())
        return broken;
    if (s.k < 0 && !w.mPicker().isVisible())
        return QStringLiteral("k negative");

    if (w.infoEntryWindow().isVisible()) {
        const int entered = gui::text(&w.infoEntryWindow(), InfoEntryControls::entered).toInt();
        if (gui::text(&w.infoEntryWindow(), InfoEntryControls::symbols).size() != entered)
            return QStringLiteral("entry counter differs from the symbols entered");
    }
    int shown = 0;
    for (QWidget *window :
         { static_cast<QWidget *>(&w.mainWindow()), static_cast<QWidget *>(&w.codeSetupWindow()),
           static_cast<QWidget *>(&w.encoderWindow(Parity::Odd)),
           static_cast<QWidget *>(&w.encoderWindow(Parity::Even)) })
        shown += window->isVisible() ? 1 : 0;
    if (shown > 1)
        return QStringLiteral("two exercise windows shown at once");

    if (QApplication::activeWindow() != &w.codeSetupWindow())
        return QString();
    return code_state_invariants::brokenWhileSetupActive(s, &w.codeSetupWindow());
}

// Several seeded runs, each from a fresh start; together they must have left
// pop-ups open behind the setup window and gone on to the encoder.
void TestCodeSetupRandom::clicksInAnyOrder()
{
    int leftOpen = 0; // clicks made while a pop-up was open and the setup window was not
    int wentOn = 0; // runs handed to an encoder window
    for (quint32 seed : { 1u, 7u, 42u, 2024u, 31337u }) {
        QRandomGenerator random(seed);
        ProgramWindows w;
        SetupDriver d(w);
        gui::MessageBoxRecorder boxes;
        d.launch();

        QStringList log;
        for (int step = 0; step < 600; ++step) {
            const std::vector<Action> possible = actions(w);
            QVERIFY(!possible.empty());
            const Action &action = pickByWeight(possible, random);
            log << action.name;
            perform(w, action, random);
            if (!w.codeSetupWindow().isVisible()
                && (w.infoEntryWindow().isVisible() || w.mPicker().isVisible()
                    || w.tPicker().isVisible()))
                ++leftOpen;
            if (action.name == QStringLiteral("leave encoder"))
                ++wentOn;
            const QString broken = brokenInvariant(w);
            if (!broken.isEmpty()) {
                const CodeState &s = w.session().code();
                qWarning("seed %u step %d, m %d n %d t %d dmin %d g %s nk %d k %d; the last "
                         "clicks: %s",
                         seed, step, s.m, s.n, s.t, s.dmin, s.g.c_str(), s.nk, s.k,
                         qPrintable(log.mid(qMax(0, log.size() - 25)).join(QLatin1String(" | "))));
                QFAIL(qPrintable(broken));
            }
        }
    }
    QVERIFY(leftOpen > 0);
    QVERIFY(wentOn > 0);
}

QTEST_MAIN(TestCodeSetupRandom)
#include "tst_code_setup_random.moc"
