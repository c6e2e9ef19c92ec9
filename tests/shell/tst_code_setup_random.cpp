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
    static std::vector<Action> actions(Windows &w);
    static void perform(Windows &w, const Action &action, QRandomGenerator &random);
    static QString brokenInvariant(Windows &w);
};

// What the student can click now. A modal window takes every click while it is
// up; the encoder windows are left at once for the main window, as their own
// "Закрыть" would.
std::vector<Action> TestCodeSetupRandom::actions(Windows &w)
{
    std::vector<Action> found;
    // The digits of the pickers and the two "Продолжить" lead on to the
    // encoder; they come up more often than the rest.
    auto buttonsOf = [&](QWidget *window, const QString &prefix) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isEnabled() || !button->isVisible())
                continue;
            const bool digit = (window == w.form5.get() || window == w.form6.get())
                    && button->text().size() == 1;
            const bool onwards = button->text().contains(QStringLiteral("Продолжить"));
            found.push_back({ button, window, prefix + button->objectName(),
                              onwards         ? 6u
                                      : digit ? 3u
                                              : 1u });
        }
    };
    if (w.form7->isVisible()) {
        buttonsOf(w.form7.get(), QStringLiteral("table "));
        return found;
    }
    if (w.form10->isVisible()) {
        found.push_back({ gui::control(w.form10.get(), "Button1"), w.form10.get(),
                          QStringLiteral("help close") });
        return found;
    }
    if (w.form8->isVisible() || w.form8a->isVisible()) {
        found.push_back({ nullptr,
                          w.form8->isVisible() ? static_cast<QWidget *>(w.form8.get()) : w.form8a.get(),
                          QStringLiteral("leave encoder") });
        return found;
    }
    if (w.form1->isVisible())
        found.push_back({ gui::control(w.form1.get(), "Button1"), w.form1.get(),
                          QStringLiteral("main Запуск") });
    if (w.form3->isVisible()) {
        buttonsOf(w.form3.get(), QStringLiteral("setup "));
        for (const char *panel : { "Panel3", "Panel7", "Panel9", "Pane20" })
            found.push_back({ gui::control(w.form3.get(), panel), w.form3.get(),
                              QStringLiteral("setup ") + QLatin1String(panel) });
        found.push_back({ nullptr, w.form3.get(), QStringLiteral("setup close box") });
    }
    if (w.form4->isVisible()) {
        buttonsOf(w.form4.get(), QStringLiteral("entry "));
        // Single presses seldom add up to a whole code word.
        if (gui::button(w.form4.get(), "Button3")->isEnabled())
            found.push_back({ nullptr, w.form4.get(), QStringLiteral("entry fill"), 8 });
    }
    if (w.form5->isVisible())
        buttonsOf(w.form5.get(), QStringLiteral("m picker "));
    if (w.form6->isVisible())
        buttonsOf(w.form6.get(), QStringLiteral("t picker "));
    return found;
}

// As on a desktop, a click first makes its window the active one.
void TestCodeSetupRandom::perform(Windows &w, const Action &action, QRandomGenerator &random)
{
    if (action.name == QStringLiteral("leave encoder")) {
        action.window->hide();
        w.form1->show();
        gui::settle();
        return;
    }
    if (QApplication::activeWindow() != action.window && !QApplication::activeModalWidget()) {
        action.window->activateWindow();
        gui::settle();
    }
    if (action.name == QStringLiteral("entry fill")) {
        while (gui::button(action.window, "Button3")->isEnabled())
            gui::click(action.window, random.bounded(2) ? "Button3" : "Button4");
    } else if (action.control) {
        gui::click(action.control);
    } else {
        action.window->close();
        gui::settle();
    }
}

QString TestCodeSetupRandom::brokenInvariant(Windows &w)
{
    const CodeState &s = w.state;
    if (const QString broken = code_state_invariants::brokenAtAnyTime(s); !broken.isEmpty())
        return broken;
    if (const QString broken = code_state_invariants::brokenLength(s); !broken.isEmpty())
        return broken;
    if (s.k < 0 && !w.form5->isVisible())
        return QStringLiteral("k negative");

    if (w.form4->isVisible()) {
        const int entered = gui::text(w.form4.get(), "Label51").toInt();
        if (gui::text(w.form4.get(), "Panel1").size() != entered)
            return QStringLiteral("entry counter differs from the symbols entered");
    }
    int shown = 0;
    for (QWidget *window :
         { static_cast<QWidget *>(w.form1.get()), static_cast<QWidget *>(w.form3.get()),
           static_cast<QWidget *>(w.form8.get()), static_cast<QWidget *>(w.form8a.get()) })
        shown += window->isVisible() ? 1 : 0;
    if (shown > 1)
        return QStringLiteral("two exercise windows shown at once");

    if (QApplication::activeWindow() != w.form3.get())
        return QString();
    return code_state_invariants::brokenWhileSetupActive(s, w.form3.get());
}

// Several seeded runs, each from a fresh start; together they must have left
// pop-ups open behind the setup window and gone on to the encoder.
void TestCodeSetupRandom::clicksInAnyOrder()
{
    int leftOpen = 0; // clicks made while a pop-up was open and the setup window was not
    int wentOn = 0; // runs handed to an encoder window
    for (quint32 seed : { 1u, 7u, 42u, 2024u, 31337u }) {
        QRandomGenerator random(seed);
        Windows w;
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
            if (!w.form3->isVisible()
                && (w.form4->isVisible() || w.form5->isVisible() || w.form6->isVisible()))
                ++leftOpen;
            if (action.name == QStringLiteral("leave encoder"))
                ++wentOn;
            const QString broken = brokenInvariant(w);
            if (!broken.isEmpty()) {
                const CodeState &s = w.state;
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
