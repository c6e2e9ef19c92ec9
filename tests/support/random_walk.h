// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The random walk of tests/shell/tst_random_use.cpp, which says what it does;
// the memory benchmark takes the same walk for longer. One file of each
// program includes it.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTableView>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "shell/code_state_invariants.h"
#include "analysis/experiment_runner.h"
#include "frame/background_task.h"
#include "frame/chance.h"
#include "frame/circuit_tiles.h"
#include "decoder/burst_dialog.h"
#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "circuits/circuit_layout.h"
#include "correction/correcting_practice.h"
#include "correction/meggitt_view.h"
#include "correction/meggitt_window.h"
#include "encoder/encoder_window.h"
#include "model/coset_decoder.h"
#include "model/known_generators.h"
#include "model/own_code.h"
#include "frame/register_practice.h"
#include "oracle/gf2.h"
#include "protocol/protocol_window.h"
#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/parameter_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/variant_dialogs.h"
#include "app/memory_policy.h"
#include "app/program_windows.h"
#include "support/controls/circuit_controls.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/picker_controls.h"
#include "support/controls/result_controls.h"
#include "support/gui_support.h"
#include "support/practice_answers.h"
#include "support/random_pick.h"
#include "widgets/circuit_view.h"

namespace {

namespace csi = code_state_invariants;

// Writes `count` values as text, value 0 first. Anything other than 0 and 1 becomes '?', which no
// oracle string contains, so a stray value shows up as a mismatch in the comparison and in its
// message rather than passing as a digit.
std::string digits(const int *values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += values[i] == 1 ? '1' : values[i] == 0 ? '0' : '?';
    return text;
}

// The generator an engine holds, highest power first.
template<typename Engine>
std::string generatorOf(const Engine &engine)
{
    // Coefficients are stored by power, so the loop runs downwards to get the order gf2 reads.
    // With nk 3 and coefficients 1, 1, 0, 1 for the powers 0 to 3 the text is "1011". The result
    // has nk + 1 digits, which stagesOf relies on to find the degree.
    std::string g;
    for (int a = engine.nk(); a >= 0; --a)
        g += engine.genCoef()[a] == 1 ? '1' : '0';
    return g;
}

// The engine rules of the half-step protocol, with the register checked
// against the GF(2) oracle.
QString brokenEncoder(const EncoderEngine &e)
{
    const int k = e.k();
    const int nk = e.nk();
    if (nk == 0)
        return QString(); // never started
    for (int j = 0; j < EncoderEngine::kStages; ++j) {
        if (e.cells()[j] != 0 && (j >= nk || e.cells()[j] != 1))
            return QStringLiteral("stage %1 holds %2").arg(j).arg(e.cells()[j]);
    }
    const int steps = e.stepCount();
    const int sent = e.sentCount();
    if (sent < 0 || sent > k + nk)
        return QStringLiteral("sentCount %1 outside 0..n").arg(sent);
    if (sent <= k ? (steps != 2 * sent && steps != 2 * sent + 1) || steps > 2 * k : steps != 2 * k)
        return QStringLiteral("stepCount %1 does not fit sentCount %2").arg(steps).arg(sent);

    using Phase = EncoderEngine::Phase;
    const Phase phase = sent == k + nk ? Phase::Finished
            : steps == 2 * k           ? Phase::RemainderPhase
            : steps == 0               ? Phase::Ready
                                       : Phase::InformationPhase;
    if (e.phase() != phase)
        return QStringLiteral("phase %1 at stepCount %2, sentCount %3")
                .arg(static_cast<int>(e.phase()))
                .arg(steps)
                .arg(sent);
    if ((phase == Phase::RemainderPhase || phase == Phase::Finished) && e.remainderLeft() != k + nk - sent)
        return QStringLiteral("remainderLeft %1 with %2 symbols sent").arg(e.remainderLeft()).arg(sent);

    const std::string info = digits(e.infoSym().data(), k);
    const std::string g = generatorOf(e);
    const std::string word = gf2::encode(info, g);
    if (e.lineText() != word.substr(0, sent))
        return QStringLiteral("line %1 is no prefix of the code word %2")
                .arg(QString::fromStdString(e.lineText()), QString::fromStdString(word));
    std::string stages;
    if (sent <= k) {
        stages = gf2::remainderStages(info.substr(0, sent) + std::string(nk, '0'), g);
    } else {
        // Each push shifts the remainder one stage towards the output.
        const std::string full = gf2::remainderStages(info + std::string(nk, '0'), g);
        const int pushed = sent - k;
        stages = std::string(pushed, '0') + full.substr(0, nk - pushed);
    }
    if (digits(e.cells().data(), nk) != stages)
        return QStringLiteral("stages %1, the oracle says %2")
                .arg(QString::fromStdString(digits(e.cells().data(), nk)),
                     QString::fromStdString(stages));

    if (e.pointerVisible() != (steps > 0) || (steps > 0 && e.pointerIndex() != (steps - 1) / 2))
        return QStringLiteral("pointer at %1 after %2 half-steps").arg(e.pointerIndex()).arg(steps);
    const std::string input = steps % 2 == 1 ? info.substr((steps - 1) / 2, 1) : std::string();
    const std::string output =
            steps % 2 == 0 && sent > 0 ? e.lineText().substr(sent - 1) : std::string();
    if (e.inputShown() != input || e.outputShown() != output)
        return QStringLiteral("boxes show \"%1\" and \"%2\"")
                .arg(QString::fromStdString(e.inputShown()), QString::fromStdString(e.outputShown()));
    return QString();
}

QString brokenDecoder(const DecoderEngine &d)
{
    const int n = d.n();
    const int nk = d.nk();
    if (nk == 0)
        return QString(); // never started
    for (int j = 0; j < DecoderEngine::kStages; ++j) {
        if (d.cells()[j] != 0 && (j >= nk || d.cells()[j] != 1))
            return QStringLiteral("stage %1 holds %2").arg(j).arg(d.cells()[j]);
    }
    const int steps = d.stepCount();
    const int clocks = d.clockCount();
    if (clocks < 0 || clocks > n || (steps != 2 * clocks && steps != 2 * clocks + 1) || steps > 2 * n)
        return QStringLiteral("stepCount %1 does not fit clockCount %2 of %3")
                .arg(steps)
                .arg(clocks)
                .arg(n);

    using Phase = DecoderEngine::Phase;
    const Phase phase = steps == 2 * n ? Phase::Finished
            : steps == 0               ? Phase::Ready
                                       : Phase::DecodingPhase;
    if (d.phase() != phase)
        return QStringLiteral("phase %1 at stepCount %2 of %3")
                .arg(static_cast<int>(d.phase()))
                .arg(steps)
                .arg(n);

    const std::string stages =
            gf2::remainderStages(d.receivedWord().substr(0, clocks), generatorOf(d));
    if (digits(d.cells().data(), nk) != stages)
        return QStringLiteral("stages %1 after %2 clocks, the oracle says %3")
                .arg(QString::fromStdString(digits(d.cells().data(), nk)))
                .arg(clocks)
                .arg(QString::fromStdString(stages));
    if (d.pointerVisible() != (steps > 0) || (steps > 0 && d.pointerIndex() != (steps - 1) / 2))
        return QStringLiteral("pointer at %1 after %2 half-steps").arg(d.pointerIndex()).arg(steps);
    return QString();
}

// "Шаг назад" is offered exactly while the window's run has a half-step to
// take back.
QString brokenStepBack(QWidget *window, bool expected)
{
    const auto *back = window->findChild<QAction *>(QStringLiteral("StepBackAction"));
    if (!back || !window->actions().contains(back))
        return QStringLiteral("no step back in the window's menu");
    if (back->isEnabled() != expected)
        return QStringLiteral("the step back is %1 with %2 to take back")
                .arg(back->isEnabled() ? "enabled" : "disabled", expected ? "a half-step" : "nothing");
    return QString();
}

// One digit for each button, in the order given. A whole row of a phase table can then be compared
// as a single string, and a failure shows expected and actual side by side. The order at the call
// must match the order of the expected string.
QString enabledText(const std::vector<QPushButton *> &buttons)
{
    QString text;
    for (const QPushButton *b : buttons)
        text += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The text of the label with this object name. A missing label yields a marker such as "<no
// Label4>" instead of a null pointer, so the callers need no check of their own: the comparison
// with the engine's text fails and reports it.
QString textOf(QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The tile drawn at the place named "Image" plus `place`. A window without a circuit view, or a
// view that knows no such place, gives -2, which the callers compare with the expected tile like
// any other number.
int tileOf(QWidget *window, int place)
{
    const auto *view = window->findChild<CircuitView *>();
    const int p = view ? view->placeNamed(QStringLiteral("Image%1").arg(place)) : 0;
    return p > 0 ? view->tile(p) : -2;
}

// Whether the pointer label stands under symbol `index` of a row starting at `left`.
bool pointerAt(QWidget *window, bool visible, int index, int left)
{
    const QWidget *pointer =
            window->findChild<QWidget *>(QString::fromLatin1(CircuitControls::pointer));
    return pointer && !pointer->isHidden() == visible && (!visible || pointer->x() == left + 6 * index);
}

// Enter and Space press the focused button as a click does: a protocol's
// "Сохранить" and "Печать" then wait in a dialog for a file or a printer,
// which the walk does not answer.
bool pressWaitsInDialog(QWidget *window)
{
    const auto *focused = qobject_cast<const QPushButton *>(window->focusWidget());
    return qobject_cast<ProtocolWindow *>(window) && focused
            && focused->objectName() != QLatin1String("Close")
            && !focused->objectName().startsWith(QLatin1String("Practice"));
}

// Records the exercise each time a circuit window is about to run its show
// handler, which starts its run from it. The windows are watched by name, as
// they are built only when first needed.
class ShowRecorder : public QObject
{
public:
    // Keeps a reference to the session's live exercise, not a copy, so the recorder belongs to one
    // session and start() makes a new one with each new ProgramWindows.
    explicit ShowRecorder(const Exercise &exercise) : m_exercise(exercise)
    {
        // A filter on the application object sees an event before the object it is meant for. That
        // gives the exercise as it was before the window's show handler could touch it, and covers
        // windows that are built later without registering them.
        qApp->installEventFilter(this);
    }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }

    // The exercise at the window's latest recorded show, or null when none was recorded. The
    // pointer stays good while other windows are recorded, as map entries do not move, but a new
    // show of the same window overwrites what it points to.
    const Exercise *shownWith(const QWidget *window) const
    {
        const auto found = m_shown.find(window);
        return found == m_shown.end() ? nullptr : &found->second;
    }

    void clear() { m_shown.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        static const QStringList circuitWindows = { QStringLiteral("TForm8"),
                                                    QStringLiteral("TForm8a"), QStringLiteral("TForm9"),
                                                    QStringLiteral("TForm9a") };
        // A spontaneous show comes from the window system, for instance when a minimised window is
        // restored. It is left out, so that the record made by the program's own show stays in
        // force.
        if (event->type() == QEvent::Show && !event->spontaneous()
            && circuitWindows.contains(watched->objectName()))
            m_shown[watched] = m_exercise;
        // False lets the event go on to the window; the recorder only watches.
        return false;
    }

private:
    const Exercise &m_exercise;
    std::map<const QObject *, Exercise> m_shown;
};

// Cancels a file or printer dialog as soon as it shows, as a student who
// reached "Сохранить" or "Печать" by Tab and Space would. The walk clicks no
// such button itself, but a focused one still takes Space or Enter, and an
// unanswered dialog would hold the walk in its loop for good.
class DialogCanceller : public QObject
{
public:
    explicit DialogCanceller(std::function<void()> cancelled) : m_cancelled(std::move(cancelled))
    {
        qApp->installEventFilter(this);
    }
    ~DialogCanceller() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Whose the record is: a name given, so that the walk goes on to the
        // file or printer dialog.
        if (event->type() == QEvent::Show && !event->spontaneous()
            && watched->objectName() == QLatin1String("StudentDialog")) {
            auto *dialog = static_cast<QDialog *>(watched);
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Студент"));
                dialog->findChild<QLineEdit *>(QStringLiteral("group"))->setText(QStringLiteral("Группа"));
                dialog->accept();
            });
        }
        if (event->type() == QEvent::Show && !event->spontaneous()
            && (qobject_cast<QFileDialog *>(watched) || watched->inherits("QAbstractPrintDialog")
                || watched->inherits("QPageSetupDialog"))) {
            QTimer::singleShot(0, static_cast<QDialog *>(watched), &QDialog::reject);
            m_cancelled();
        }
        return false;
    }

private:
    std::function<void()> m_cancelled;
};

// Longer than any action takes under the sanitizers on a slow machine (the
// code properties' experiments are the longest, a few seconds): the walk waits
// for conditions, and this is its only limit.
constexpr int kStuckSeconds = 300;

// Longer than Wine takes to pass an activation on, several tests at a time.
constexpr int kAskAgainMs = 2000;

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kStuckSeconds * 1000);
}

// Whether the X server has sent the program a mouse button's release, to any
// of its windows: one blocked by a modal window gets it too, though Qt drops it.
class ReleaseWatcher : public QAbstractNativeEventFilter
{
public:
    ReleaseWatcher() { qApp->installNativeEventFilter(this); }
    ReleaseWatcher(const ReleaseWatcher &) = delete;
    ReleaseWatcher &operator=(const ReleaseWatcher &) = delete;
    ~ReleaseWatcher() override { qApp->removeNativeEventFilter(this); }
    bool released = false;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // An xcb event's first byte is its type: a core release (5), or an
        // event of an extension (35) whose type at byte 8 is XInput 2's
        // release (5), which Qt asks for instead.
        constexpr quint8 kButtonRelease = 5, kExtensionEvent = 35;
        constexpr quint16 kInputButtonRelease = 5;
        if (type != "xcb_generic_event_t")
            return false;
        const auto *bytes = static_cast<const quint8 *>(message);
        quint16 extensionType = 0;
        std::memcpy(&extensionType, bytes + 8, sizeof extensionType);
        if ((bytes[0] & 0x7f) == kButtonRelease
            || ((bytes[0] & 0x7f) == kExtensionEvent && extensionType == kInputButtonRelease))
            released = true;
        return false;
    }
};

// A window manager may withhold the activation a program asks for (openbox
// does, for a request older than the last click it saw): then the student
// raises the window and clicks it, by the X server as a hand would, on a spot
// where the click reaches no control. The window manager acts on the press
// before it lets the program have it, so once the release has come the
// activation has too.
//
// Offscreen every activation asked for is given, but on both platforms one is
// lost in Qt: a window hidden while active and shown again ("Повторить") still
// holds the focus of Qt's window, so nothing tells Qt's widgets of it, and
// they never make it active again as they did on its first showing.
void activateAsStudent(QWidget *window)
{
    if (QGuiApplication::focusWindow() == window->windowHandle()) {
        QApplication::setActiveWindow(window);
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QPoint corners[] = { { 2, 2 },
                               { window->width() - 3, 2 },
                               { 2, window->height() - 3 },
                               { window->width() - 3, window->height() - 3 } };
    QPoint spot = corners[0];
    for (const QPoint &corner : corners)
        if (!window->childAt(corner)) {
            spot = corner;
            break;
        }
    // A minimised window is brought back first, as from the task bar: it is
    // never exposed, and no click reaches it.
    if (window->isMinimized())
        window->showNormal();
    // A window just shown takes a click only once the X server has mapped it.
    waitFor([window] { return window->windowHandle()->isExposed() || !window->isVisible(); });
    const QString id = QString::number(window->winId());
    for (int click = 0; click < 10 && QApplication::activeWindow() != window && window->isVisible();
         ++click) {
        ReleaseWatcher watcher;
        QProcess::execute(QStringLiteral("xdotool"),
                          { QStringLiteral("windowraise"), id, QStringLiteral("mousemove"),
                            QStringLiteral("--window"), id, QString::number(spot.x()),
                            QString::number(spot.y()), QStringLiteral("click"), QStringLiteral("1") });
        waitFor([&] {
            return watcher.released || QApplication::activeWindow() == window || !window->isVisible();
        });
        gui::settle();
    }
}

struct Action
{
    // Type: the text typed into the control over what it held; Choose: the
    // next item of a list, by its arrow key; OwnCode: an own code taken up and
    // its properties and correction looked at; Answer: a "right", "wrong" or
    // "malformed" answer to practice's question, typed into its box.
    // Cell: a click on a cell of a circuit asking for a prediction (`place`);
    // Predict: the prediction typed on the drawing and checked, right or,
    // with `place` set, wrong in one stage.
    // WriteKey: a small key written to a folder of the walk's own, `text`
    // "stop" to stop it at once.
    enum class Kind {
        Click,
        CloseBox,
        Restore,
        Key,
        Accelerator,
        Menu,
        ContextMenu,
        Type,
        Choose,
        OwnCode,
        Answer,
        Cell,
        Predict,
        WriteKey
    };
    Kind kind;
    QWidget *window;
    QWidget *control = nullptr; // Click, Type, Choose; Accelerator: the button
    QKeyCombination key{}; // Key, Accelerator
    // Accelerator: the key's text; Menu, ContextMenu: the item's name; Type:
    // what is typed; Answer: how it is answered
    QString text;
    QString name;
    quint32 weight = 10;
    int place = 0; // Cell: the place clicked; Predict: 1 + the stage predicted wrong, or 0
};

QString nameOf(QWidget *window)
{
    return window->objectName();
}

// The caption without its "&", or the control's name when it has none.
QString captionOf(QWidget *control)
{
    // The quotes are part of the name that step() looks for when it counts. A button "&1" is named
    // "1" in quotes; a button without text falls through to its object name.
    if (auto *button = qobject_cast<QPushButton *>(control); button && !button->text().isEmpty())
        return QLatin1Char('"') + QString(button->text()).remove(QLatin1Char('&')) + QLatin1Char('"');
    return control->objectName();
}

// The walk: its choice of actions, how it performs them and the rules it
// checks after each. A QObject without Q_OBJECT, as a header gets no moc, so
// that its connections end with it.
class RandomWalk : public QObject
{
public:
    // The seed settles every later choice, as long as the windows offer the same actions in the
    // same order. It is also kept as a number for the failure text.
    explicit RandomWalk(quint32 seed) : m_seed(seed) { m_random.seed(seed); }
    // The windows go first, while both recorders are still in place and this object can still
    // receive the main window's closed signal. Left to the members' own order, the show recorder
    // would go before the windows.
    ~RandomWalk() override
    {
        m_windows.reset();
        m_shows.reset();
        m_boxes.reset();
    }

    // What the process needs once before any walk: the program's look, and the
    // windows ending only with the main window, as in the program.
    static void prepareApplication();

    // The program as it starts: the main window built and shown.
    void start();
    // One action the student could take now, and the rules checked after it.
    // Returns what went wrong, with the seed and the action to replay it;
    // empty when all is well.
    QString step();

    qint64 actionsTaken() const { return m_action; }
    // Called each time the program has ended, its windows all gone, before it
    // starts again: a moment alike at every restart, whatever the walk had open.
    void setBetweenPrograms(std::function<void()> call) { m_betweenPrograms = std::move(call); }
    // How often the walk got somewhere.
    const std::map<QString, int> &counts() const { return m_counts; }

private:
    std::vector<Action> possibleActions();
    quint32 weightOf(QWidget *window, QWidget *control) const;
    QString perform(const Action &action);
    QString broken();
    QString brokenState();
    QString brokenOwnCode(const OwnCode &own);
    QString brokenEncoderWindow(EncoderWindow *window);
    QString brokenDecoderWindow(DecoderWindow *window);
    QString lookAtOwnCode();
    QString brokenBurst(const std::vector<int> &places);
    QString typePrediction(QWidget *window, int wrongStage);
    QString typeCorrectingPrediction(QWidget *window, bool wrong);
    QString checkpoint(const QString &what);
    std::vector<std::pair<QString, std::function<void()>>> heldWork() const;
    QString deliverSome();
    bool deliverUntil(const std::function<bool()> &condition);
    QString failure(const QString &rule) const;
    void note(const QString &what);

    std::unique_ptr<gui::MessageBoxRecorder> m_boxes;
    std::unique_ptr<ProgramWindows> m_windows;
    std::unique_ptr<ShowRecorder> m_shows;
    std::unique_ptr<DialogCanceller> m_dialogs;
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    qint64 m_action = 0;
    bool m_ended = false;
    int m_starts = 0;
    std::deque<QString> m_log; // the last actions, newest last
    QTemporaryDir m_keyFolder; // where the answer keys go
    QPointer<BurstDialog> m_watchedBurst;
    std::optional<std::vector<int>> m_burstTaken; // the places of the burst just taken

    std::map<QString, int> m_counts;
    std::function<void()> m_betweenPrograms;
};

inline void RandomWalk::prepareApplication()
{
    // As the program's main(): the memory a day of use holds is the program's.
    useMemoryPolicy();
    // The walk delivers what the program computes off its thread at moments
    // it draws from its seed, not when the thread happens to end: a result
    // overtaken by a newer request, or arriving after its window moved on,
    // then comes up on purpose and replays at any load.
    BackgroundTask::holdDeliveries(true);
    gui::useApplicationLook();
    // The menus grab the keyboard, which the offscreen platform cannot do.
    static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message != QLatin1String("This plugin does not support grabbing the keyboard")
                    && previous)
                    previous(type, context, message);
            });
    // As the program itself: the windows come and go, only the main window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
}

inline void RandomWalk::start()
{
    if (!m_boxes)
        m_boxes = std::make_unique<gui::MessageBoxRecorder>();
    if (!m_dialogs)
        m_dialogs = std::make_unique<DialogCanceller>(
                [this] { ++m_counts["file and printer dialogs cancelled"]; });
    if (m_windows) {
        m_windows.reset();
        if (m_betweenPrograms)
            m_betweenPrograms();
    }
    m_windows = std::make_unique<ProgramWindows>();
    // What the program draws at random comes from the seed too.
    chance().seed(m_random.generate());
    m_shows = std::make_unique<ShowRecorder>(m_windows->session().exercise());
    connect(&m_windows->mainWindow(), &Form::closed, this, [this] { m_ended = true; });
    m_ended = false;
    // Practice is on in every other program, from the first.
    m_windows->session().setPracticeMode(m_starts++ % 2 == 0);
    m_windows->mainWindow().show();
    gui::settle();
}

inline void RandomWalk::note(const QString &what)
{
    // The number is the action's index. An action that first has to activate its window leaves two
    // entries under the same number, so the thirty entries kept may cover fewer than thirty
    // actions.
    m_log.push_back(QStringLiteral("%1: %2").arg(m_action).arg(what));
    if (m_log.size() > 30)
        m_log.pop_front();
}

// How often a control comes up. What leads on through an exercise, given the
// state, comes up more often than the rest, so that the walk gets through
// whole exercises of the long codes as well as wandering off them.
inline quint32 RandomWalk::weightOf(QWidget *window, QWidget *control) const
{
    ProgramWindows &w = *m_windows;
    const CodeState &s = w.session().code();
    const QString name = control->objectName();
    const auto is = [&name](const char *which) { return name == QLatin1String(which); };
    if (is("PracticeReveal"))
        return 60; // "Показать ответ"
    if (is("PracticeCheck") || is("PracticeOutput"))
        return 15;
    if (qobject_cast<EncoderWindow *>(window)) {
        if (is(EncoderControls::step) || is(EncoderControls::pushRemainder))
            return 300; // "Шаг >>", "Остаток >>"
        return is(EncoderControls::toDecoder) ? 150 : 5; // "Декодер"
    }
    if (qobject_cast<DecoderWindow *>(window)) {
        if (is(DecoderControls::step))
            return 300; // "Шаг >>"
        if (is(DecoderControls::errors))
            return 150; // "Ошибки"
        return is(DecoderControls::result) ? 60 : 5; // "Результат"
    }
    if (window == w.builtWindow(WindowRole::CodeSetup)) {
        const int entered = static_cast<int>(textOf(window, CodeSetupControls::info).size());
        if (is(CodeSetupControls::chooseM) || is(CodeSetupControls::m))
            return s.m == 0 ? 60 : 8;
        if (is(CodeSetupControls::chooseT) || is(CodeSetupControls::t))
            return s.t == 0 ? 60 : 8;
        if (is(CodeSetupControls::enterInfo) || is(CodeSetupControls::info))
            return !s.g.empty() && entered != s.k ? 60 : 8;
        if (is(CodeSetupControls::proceed))
            return !s.g.empty() && entered == s.k ? 300 : 8; // "Продолжить"
        return is(CodeSetupControls::dmin) ? 15 : 5;
    }
    if (window == w.builtWindow(WindowRole::InfoEntry)) {
        if (is(InfoEntryControls::one) || is(InfoEntryControls::zero))
            return 200; // "&1", "&0"
        return is(InfoEntryControls::store) ? 300 : 10; // "&Продолжить"
    }
    if (window == w.builtWindow(WindowRole::MPicker))
        return is(MPickerControls::back) ? (s.m == 0 ? 10 : 120) : (s.m == 0 ? 60 : 10);
    if (window == w.builtWindow(WindowRole::TPicker))
        return is(TPickerControls::back) ? (s.t == 0 ? 10 : 120) : (s.t == 0 ? 60 : 10);
    if (window == w.builtWindow(WindowRole::Main))
        return is(MainWindowControls::start) ? 80 : 10;
    if (window == w.builtWindow(WindowRole::Errors))
        return is(ErrorWindowControls::back) ? 100 : 30; // "Возврат", or a symbol
    if (window == w.builtWindow(WindowRole::Result))
        return is(ResultControls::finish) ? 60 : 30;
    if (qobject_cast<ProtocolWindow *>(window))
        return is("Close") ? 20 : 15; // or a way of writing the division, or practice's
    if (window == w.builtWindow(WindowRole::OwnCode))
        return is("TakeButton") ? 60 : 8;
    if (is("PracticeCheck") || is("PracticeReveal"))
        return 15;
    if (qobject_cast<VariantDialog *>(window))
        return is("choose") ? 120 : 10; // "Задать", or leaving
    if (qobject_cast<AnswerKeyDialog *>(window))
        return is("close") ? 20 : 5; // "Закрыть", "Прервать"
    if (qobject_cast<BurstDialog *>(window))
        return is("BurstTake") ? 60 : 10; // "Исказить", "Отмена" or the box for all between
    return 80; // the one button that closes the author dialog, the table or the help
}

inline std::vector<Action> RandomWalk::possibleActions()
{
    ProgramWindows &w = *m_windows;
    std::vector<QWidget *> all;
    for (int role = 0; role < kWindowRoleCount; ++role)
        if (Form *window = w.builtWindow(WindowRole(role)))
            all.push_back(window);
    std::vector<QWidget *> taking;
    std::vector<Action> found;
    // A combo box's list, opened by Space or Alt+Down, takes every key until
    // it closes, and on a desktop it holds the pointer too: a click anywhere
    // closes it before anything else. The student answers it by a key.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        const QString name =
                (popup->parentWidget() ? popup->parentWidget()->objectName() : popup->objectName())
                + QStringLiteral(" list ");
        for (const auto &[key, text] :
             { std::pair{ Qt::Key_Escape, "Escape" }, std::pair{ Qt::Key_Return, "Enter" },
               std::pair{ Qt::Key_Down, "Down" }, std::pair{ Qt::Key_Up, "Up" } })
            found.push_back({ Action::Kind::Key,
                              popup,
                              nullptr,
                              QKeyCombination(key),
                              {},
                              name + QLatin1String(text),
                              10 });
        return found;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        taking.push_back(modal);
    } else {
        for (QWidget *window : all) {
            if (!window->isVisible())
                continue;
            if (window->isMinimized())
                found.push_back(
                        { Action::Kind::Restore, window, nullptr, {}, {}, nameOf(window) + " restore", 100 });
            else
                taking.push_back(window);
        }
    }

    // What lies inside the window's client area; the parked controls lie below it.
    const auto reachable = [](QWidget *window, QWidget *control) {
        return control->isVisible()
                && window->rect().intersects(QRect(control->mapTo(window, QPoint()), control->size()));
    };
    for (QWidget *window : taking) {
        const QString prefix = nameOf(window) + QLatin1Char(' ');
        // A protocol's "Сохранить" and "Печать" wait in a dialog of their own
        // for a file or a printer, which the walk does not answer; the record
        // they write has tests of its own.
        // So does the key's "Записать…", also Enter's default there: the walk
        // writes its keys by the dialog's own function instead.
        const bool protocol = qobject_cast<ProtocolWindow *>(window) != nullptr;
        const bool keyDialog = qobject_cast<AnswerKeyDialog *>(window) != nullptr;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isEnabled() || !reachable(window, button))
                continue;
            if (protocol && button->objectName() != QLatin1String("Close")
                && !button->objectName().startsWith(QLatin1String("Practice")))
                continue;
            if (keyDialog && button->objectName() == QLatin1String("write"))
                continue;
            found.push_back({ Action::Kind::Click,
                              window,
                              button,
                              {},
                              {},
                              prefix + captionOf(button),
                              weightOf(window, button) });
            const int mark = button->text().indexOf(QLatin1Char('&'));
            if (mark >= 0 && mark + 1 < button->text().size()) {
                const QChar letter = button->text().at(mark + 1);
                found.push_back({ Action::Kind::Accelerator, window, button,
                                  QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())),
                                  QString(letter.toLower()), prefix + "Alt+" + letter.toUpper(), 1 });
            }
        }
        // Practice's entry, when it asks for one: a right, a wrong and a
        // malformed answer typed, then Enter.
        if (auto *box = window->findChild<PracticeBox *>(); box && box->isVisible()
            && box->fieldCount() > 0 && box->lineEdit(0)->isVisible() && box->lineEdit(0)->isEnabled())
            for (const auto &[how, weight] : { std::pair{ "right", 60u }, std::pair{ "wrong", 20u },
                                               std::pair{ "malformed", 10u } })
                found.push_back({ Action::Kind::Answer,
                                  window,
                                  box,
                                  {},
                                  QLatin1String(how),
                                  prefix + "types " + QLatin1String(how),
                                  weight });
        // The panels and labels that react to a click.
        QStringList clickable;
        if (window == w.builtWindow(WindowRole::Main))
            clickable = { QString::fromLatin1(MainWindowControls::author) };
        if (window == w.builtWindow(WindowRole::CodeSetup))
            clickable = { QString::fromLatin1(CodeSetupControls::m),
                          QString::fromLatin1(CodeSetupControls::t),
                          QString::fromLatin1(CodeSetupControls::dmin),
                          QString::fromLatin1(CodeSetupControls::info) };
        if (window == w.builtWindow(WindowRole::Errors)) {
            for (int i = 1; i <= ErrorWindow::kSymbols; ++i)
                clickable << QStringLiteral("Label%1").arg(i);
        }
        if (protocol)
            clickable = { QStringLiteral("DigitsChoice"), QStringLiteral("TermsChoice") };
        // A burst: lengths and first places in and out of the word, and text
        // that is no number.
        if (qobject_cast<BurstDialog *>(window)) {
            clickable = { QStringLiteral("BurstAllBetween") };
            const int n = static_cast<int>(m_windows->session().exercise().received.size());
            for (const char *field : { "BurstLength", "BurstFirst" }) {
                const QString typed[] = { QString::number(m_random.bounded(1, std::max(n, 1) + 1)),
                                          QString::number(m_random.bounded(1, std::max(n, 1) + 1)),
                                          QString::number(n + 1),
                                          QStringLiteral("0"),
                                          QStringLiteral("3x"),
                                          QString() };
                const QString &text = typed[m_random.bounded(static_cast<int>(std::size(typed)))];
                if (auto *entry = window->findChild<QLineEdit *>(QLatin1String(field)))
                    found.push_back({ Action::Kind::Type,
                                      window,
                                      entry,
                                      {},
                                      text,
                                      prefix + QLatin1String(field) + " \"" + text + '"',
                                      30 });
            }
        }
        // "Свой код…": generators good and bad, lengths in and out of range,
        // and the known ones one after another.
        if (window == w.builtWindow(WindowRole::OwnCode)) {
            static const QStringList kGenerators = {
                QStringLiteral("110001110101"),
                QStringLiteral("x^4 + x + 1"),
                QStringLiteral("0x11021"),
                QStringLiteral("x^8+x^2+x+1"),
                QStringLiteral("x^19 + x^5 + x^2 + x + 1"),
                QStringLiteral("0x104C11DB7"),
                QStringLiteral("x^3 + x"),
                QStringLiteral("1"),
                QStringLiteral("x^5 + y"),
                QString(),
            };
            static const QStringList kLengths = { QStringLiteral("0"),  QStringLiteral("4"),
                                                  QStringLiteral("12"), QStringLiteral("15"),
                                                  QStringLiteral("23"), QStringLiteral("40"),
                                                  QStringLiteral("63"), QStringLiteral("5000") };
            auto *entry = window->findChild<QLineEdit *>(QStringLiteral("GeneratorEntry"));
            auto *length = window->findChild<QSpinBox *>(QStringLiteral("LengthEntry"));
            const QString typed = kGenerators[m_random.bounded(int(kGenerators.size()))];
            if (entry)
                found.push_back(
                        { Action::Kind::Type, window, entry, {}, typed, prefix + "g(x) " + typed, 30 });
            const QString number = kLengths[m_random.bounded(int(kLengths.size()))];
            if (length)
                found.push_back(
                        { Action::Kind::Type, window, length, {}, number, prefix + "length " + number, 20 });
            for (const char *list : { "KnownGenerators", "LengthKind" })
                if (auto *box = window->findChild<QComboBox *>(QLatin1String(list)))
                    found.push_back({ Action::Kind::Choose,
                                      window,
                                      box,
                                      {},
                                      {},
                                      prefix + "next of " + QLatin1String(list),
                                      20 });
        }
        for (const QString &name : clickable) {
            QWidget *control = window->findChild<QWidget *>(name);
            if (control && reachable(window, control))
                found.push_back(
                        { Action::Kind::Click, window, control, {}, {}, prefix + name, weightOf(window, control) });
        }
        // The keys a student may press in any window: Tab moves the focus,
        // Enter and Space press what has it, Escape leaves a secondary window,
        // F1 asks for help.
        static const struct
        {
            Qt::Key key;
            const char *name;
            quint32 weight;
        } kKeys[] = { { Qt::Key_Tab, "Tab", 8 },
                      { Qt::Key_Return, "Enter", 3 },
                      { Qt::Key_Space, "Space", 3 },
                      { Qt::Key_Escape, "Escape", 3 },
                      { Qt::Key_F1, "F1", 2 } };
        for (const auto &key : kKeys)
            if ((!keyDialog && !pressWaitsInDialog(window))
                || (key.key != Qt::Key_Return && key.key != Qt::Key_Space))
                found.push_back({ Action::Kind::Key,
                                  window,
                                  nullptr,
                                  QKeyCombination(key.key),
                                  {},
                                  prefix + QLatin1String(key.name),
                                  key.weight });
        const Qt::WindowFlags flags = window->windowFlags();
        if (flags.testFlag(Qt::WindowCloseButtonHint) && !flags.testFlag(Qt::FramelessWindowHint))
            found.push_back({ Action::Kind::CloseBox,
                              window,
                              nullptr,
                              {},
                              {},
                              prefix + "close box",
                              window == w.builtWindow(WindowRole::Main)
                                              || window == w.builtWindow(WindowRole::CodeSetup)
                                      ? 5u
                                      : 10u });
        // A circuit window's protocol: F7, or the command in the menu of the
        // right mouse button.
        if (qobject_cast<CircuitWindow *>(window)) {
            // Practice: its switch by key and from the menu; while a
            // prediction is asked for, a click on a cell, and the prediction
            // typed on the drawing, right or wrong in one stage.
            found.push_back(
                    { Action::Kind::Key, window, nullptr, QKeyCombination(Qt::Key_F6), {}, prefix + "F6", 4 });
            found.push_back({ Action::Kind::ContextMenu,
                              window,
                              nullptr,
                              {},
                              QStringLiteral("PracticeToggle"),
                              prefix + "menu PracticeToggle",
                              2 });
            const auto *practice = window->findChild<RegisterPractice *>();
            if (practice && practice->asking()) {
                const int stages = static_cast<int>(practice->predicted().stages.size());
                const int stage = static_cast<int>(m_random.bounded(stages));
                const int place = qobject_cast<EncoderWindow *>(window)
                        ? kEncoderCircuit.cellPlace(stage)
                        : kDecoderCircuit.cellPlace(stage);
                if (window->findChild<CircuitView *>()->tile(place) >= 0)
                    found.push_back({ Action::Kind::Cell,
                                      window,
                                      nullptr,
                                      {},
                                      {},
                                      prefix + QStringLiteral("cell %1").arg(stage),
                                      30,
                                      place });
                found.push_back(
                        { Action::Kind::Predict, window, nullptr, {}, {}, prefix + "prediction right", 120, 0 });
                found.push_back({ Action::Kind::Predict,
                                  window,
                                  nullptr,
                                  {},
                                  {},
                                  prefix + QStringLiteral("prediction wrong at %1").arg(stage),
                                  40,
                                  stage + 1 });
            }
            found.push_back(
                    { Action::Kind::Key, window, nullptr, QKeyCombination(Qt::Key_F7), {}, prefix + "F7", 10 });
            found.push_back({ Action::Kind::ContextMenu,
                              window,
                              nullptr,
                              {},
                              QStringLiteral("OpenProtocol"),
                              prefix + "menu OpenProtocol",
                              10 });
            // The step back by its other key, at the start too, where it does
            // nothing, and from the menu (its first key is among the commands).
            found.push_back({ Action::Kind::Key,
                              window,
                              nullptr,
                              QKeyCombination(Qt::Key_Backspace),
                              {},
                              prefix + "Backspace",
                              10 });
            if (const auto *back = window->findChild<QAction *>(QStringLiteral("StepBackAction"));
                back && back->isEnabled())
                found.push_back({ Action::Kind::ContextMenu,
                                  window,
                                  nullptr,
                                  {},
                                  QStringLiteral("StepBackAction"),
                                  prefix + "menu StepBackAction",
                                  5 });
        }
        // The correcting circuit's practice: its switch by key and, while a
        // prediction is asked for, the prediction typed on the drawing, right
        // or wrong in its first part.
        if (qobject_cast<MeggittWindow *>(window)) {
            found.push_back(
                    { Action::Kind::Key, window, nullptr, QKeyCombination(Qt::Key_F6), {}, prefix + "F6", 4 });
            if (const auto *practice = window->findChild<CorrectingPractice *>();
                practice && practice->asking()) {
                found.push_back(
                        { Action::Kind::Predict, window, nullptr, {}, {}, prefix + "prediction right", 120, 0 });
                found.push_back(
                        { Action::Kind::Predict, window, nullptr, {}, {}, prefix + "prediction wrong", 40, 1 });
            }
        }
        // The teacher's dialogs: a number typed, right or wrong; a small key
        // written, or stopped as soon as it starts.
        if (qobject_cast<VariantDialog *>(window)) {
            const QString typed[] = { QString::number(m_random.bounded(1, 1000)),
                                      QString::number(m_random.bounded(1, 1000)),
                                      QStringLiteral("0"),
                                      QStringLiteral("1000"),
                                      QStringLiteral("1x"),
                                      QString() };
            const QString &text = typed[m_random.bounded(static_cast<int>(std::size(typed)))];
            if (auto *number = window->findChild<QLineEdit *>(QStringLiteral("number")))
                found.push_back(
                        { Action::Kind::Type, window, number, {}, text, prefix + "types \"" + text + '"', 60 });
        }
        if (qobject_cast<AnswerKeyDialog *>(window)) {
            found.push_back(
                    { Action::Kind::WriteKey, window, nullptr, {}, {}, prefix + "writes a key", 20 });
            found.push_back({ Action::Kind::WriteKey,
                              window,
                              nullptr,
                              {},
                              QStringLiteral("stop"),
                              prefix + "writes a key and stops it",
                              10 });
        }
        if (window == w.builtWindow(WindowRole::Main)) {
            found.push_back({ Action::Kind::Key,
                              window,
                              nullptr,
                              QKeyCombination(Qt::ControlModifier, Qt::Key_R),
                              {},
                              prefix + "Ctrl+R",
                              15 });
            found.push_back({ Action::Kind::Key,
                              window,
                              nullptr,
                              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K),
                              {},
                              prefix + "Ctrl+Shift+K",
                              5 });
            found.push_back({ Action::Kind::Key,
                              window,
                              nullptr,
                              QKeyCombination(Qt::ControlModifier, Qt::Key_G),
                              {},
                              prefix + "Ctrl+G",
                              20 });
            found.push_back(
                    { Action::Kind::Key, window, nullptr, QKeyCombination(Qt::Key_F10), {}, prefix + "F10", 10 });
            // A code of one's own looked at, then left.
            found.push_back({ Action::Kind::OwnCode, window, nullptr, {}, {}, prefix + "own code", 10 });
            found.push_back(
                    { Action::Kind::Key, window, nullptr, QKeyCombination(Qt::Key_F6), {}, prefix + "F6", 3 });
            for (const char *item : { "N3", "N5", "N6", "N7", "PracticeToggle" })
                found.push_back({ Action::Kind::Menu,
                                  window,
                                  nullptr,
                                  {},
                                  QLatin1String(item),
                                  prefix + "menu " + QLatin1String(item),
                                  5 });
        }
        // The commands beyond a window's own controls that open no file or
        // printer dialog, by their keys.
        static const QStringList kCommands = { QStringLiteral("Свойства кода…"),
                                               QStringLiteral("Свой код…"),
                                               QStringLiteral("Необнаруживаемая ошибка"),
                                               QStringLiteral("Пакет ошибок…"),
                                               QStringLiteral("Почему ошибка не обнаружена"),
                                               QStringLiteral("Исправление ошибок"),
                                               QStringLiteral("Декодер Меггитта"),
                                               QStringLiteral("Протокол: такты"),
                                               QStringLiteral("Шаг назад"),
                                               QStringLiteral("Другая схема") };
        for (QAction *command : window->actions())
            if (command->isEnabled() && command->isVisible() && kCommands.contains(command->text()))
                found.push_back({ Action::Kind::Key,
                                  window,
                                  nullptr,
                                  command->shortcut()[0],
                                  {},
                                  prefix + command->shortcut().toString(),
                                  20 });
    }
    return found;
}

// One action, as the window system would deliver it: a click first makes its
// window the active one. Returns a broken rule, if any.
inline QString RandomWalk::perform(const Action &action)
{
    QWidget *window = action.window;
    // A popup list is never the active window; its combo box's window is.
    if (action.kind != Action::Kind::Restore && window->windowType() != Qt::Popup
        && QApplication::activeWindow() != window) {
        window->activateWindow();
        gui::settle();
        // On a desktop an activation the program asked for earlier (the main
        // window's, as it is shown) may arrive after the student's click and
        // take the window away again: the student clicks once more.
        for (int click = 0;
             click < 10 && QApplication::activeWindow() != window && window->isVisible(); ++click)
            activateAsStudent(window);
        // Wine now and then drops an activation asked for while another is on
        // its way, and the walk stood waiting for good: a student clicks the
        // window again, and so the walk asks again.
        const bool askAgain = QGuiApplication::platformName() == QLatin1String("windows");
        QElapsedTimer asked;
        asked.start();
        if (!waitFor([window, askAgain, &asked] {
                if (QApplication::activeWindow() == window || !window->isVisible())
                    return true;
                if (askAgain && asked.elapsed() > kAskAgainMs) {
                    window->activateWindow();
                    asked.restart();
                }
                return false;
            }))
            return QStringLiteral("%1 never becomes active").arg(nameOf(window));
        // On a desktop the main window's activation, asked for earlier, may
        // arrive meanwhile: it restarts the exercise, which closes the
        // window. Nothing is left to act in, and the reset is the program's
        // answer, judged as any other.
        if (!window->isVisible()) {
            ++m_counts["windows closed before the student acted in them"];
            return checkpoint(nameOf(window) + QStringLiteral(" closed before the action"));
        }
        if (const QString rule = checkpoint(QStringLiteral("activate ") + nameOf(window));
            !rule.isEmpty())
            return rule;
    }
    if (auto *dialog = qobject_cast<BurstDialog *>(window); dialog && dialog != m_watchedBurst) {
        m_watchedBurst = dialog;
        connect(dialog, &BurstDialog::chosen, this,
                [this](const std::vector<int> &places) { m_burstTaken = places; });
    }
    m_boxes->setAnswer(m_random.bounded(2) == 1);
    switch (action.kind) {
    case Action::Kind::WriteKey: {
        auto *dialog = static_cast<AnswerKeyDialog *>(window);
        auto *first = dialog->findChild<QSpinBox *>(QStringLiteral("first"));
        auto *last = dialog->findChild<QSpinBox *>(QStringLiteral("last"));
        const int from = m_random.bounded(Variant::kFirst, Variant::kLast + 1);
        first->setValue(from);
        last->setValue(std::min(Variant::kLast, from + m_random.bounded(3)));
        const QString path = m_keyFolder.filePath(QStringLiteral("key-%1.pdf").arg(m_action));
        const bool stop = action.text == QLatin1String("stop");
        // A key still being written is let finish first.
        if (!waitFor([dialog] { return !dialog->isWriting(); }))
            return QStringLiteral("the key is never written");
        // The walk opens no folder on the machine it runs on.
        m_boxes->setAnswer(false);
        dialog->writeTo(path);
        if (stop)
            dialog->findChild<QPushButton *>(QStringLiteral("stop"))->click();
        if (!waitFor([dialog] { return !dialog->isWriting(); }))
            return QStringLiteral("the key is never written");
        if (QFile::exists(path) == stop || QFile::exists(answerKeyCsvPath(path)) == stop)
            return stop ? QStringLiteral("a stopped key left a file")
                        : QStringLiteral("the key's PDF or CSV is missing");
        ++m_counts[stop ? "answer keys stopped" : "answer keys written"];
        gui::settle();
        break;
    }
    case Action::Kind::Click:
        gui::click(action.control);
        break;
    case Action::Kind::CloseBox:
        window->close();
        gui::settle();
        break;
    case Action::Kind::Restore:
        window->showNormal();
        window->raise();
        window->activateWindow();
        gui::settle();
        break;
    case Action::Kind::Key:
        // The window's first activation may have given the focus to a button
        // that waits.
        if ((action.key.key() == Qt::Key_Return || action.key.key() == Qt::Key_Space)
            && pressWaitsInDialog(window))
            break;
        // To the control that has the focus, as a keyboard's keys go.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, action.key.key(),
                        action.key.keyboardModifiers());
        gui::settle();
        break;
    case Action::Kind::Type:
        action.control->setFocus();
        QTest::keyClick(action.control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(action.control, Qt::Key_Delete);
        QTest::keyClicks(action.control, action.text);
        gui::settle();
        break;
    case Action::Kind::Choose: {
        // From the last item the list goes back to its first.
        auto *box = static_cast<QComboBox *>(action.control);
        box->setFocus();
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Home);
        gui::settle();
        break;
    }
    case Action::Kind::Accelerator: {
        // The button shows itself pressed for a moment, then acts.
        auto *button = qobject_cast<QPushButton *>(action.control);
        QTest::sendKeyEvent(QTest::Click, window, action.key.key(), action.text,
                            action.key.keyboardModifiers());
        if (!waitFor([button] { return !button->isDown(); }))
            return QStringLiteral("the button of the accelerator stays down");
        gui::settle();
        break;
    }
    case Action::Kind::Menu: {
        auto *menuBar = window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        auto *item = window->findChild<QAction *>(action.text);
        auto *menu = window->findChild<QMenu *>(action.text == QLatin1String("N6")
                                                                || action.text == QLatin1String("N7")
                                                        ? QStringLiteral("N2")
                                                        : QStringLiteral("N1"));
        if (!menuBar || !item || !menu)
            return QStringLiteral("no menu item %1").arg(action.text);
        QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier,
                          menuBar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu, kStuckSeconds * 1000))
            return QStringLiteral("the menu does not open");
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        gui::settle();
        break;
    }
    case Action::Kind::OwnCode:
        if (const QString rule = lookAtOwnCode(); !rule.isEmpty())
            return rule;
        break;
    case Action::Kind::Answer: {
        const practice::Answer answer = action.text == QLatin1String("right") ? practice::Answer::Right
                : action.text == QLatin1String("wrong") ? practice::Answer::Wrong
                                                        : practice::Answer::Malformed;
        QStringList texts;
        if (auto *protocol = qobject_cast<ProtocolWindow *>(window))
            texts = practice::divisionEntry(*m_windows, *protocol, answer);
        else if (auto *correction = qobject_cast<CorrectionWindow *>(window))
            texts = practice::correctionEntry(*m_windows, *correction, answer);
        // The window took up a new exercise when it became active, and asks
        // nothing now.
        if (texts.isEmpty())
            break;
        const StepTally before = m_windows->session().score().total();
        // A step scored before a step back asked it again counts no more.
        const auto *protocol = qobject_cast<ProtocolWindow *>(window);
        const bool scoredBefore = protocol
                && m_windows->session().divisionStepScored(
                        protocol->circuit() == ProtocolWindow::Circuit::Encoder
                                ? ExerciseSession::Run::Encoder
                                : ExerciseSession::Run::Decoder);
        practice::type(*static_cast<PracticeBox *>(action.control), texts);
        const StepTally after = m_windows->session().score().total();
        // Right ends the step, wrong is a retry, malformed counts for nothing.
        const bool counted = scoredBefore ? after == before
                : answer == practice::Answer::Right
                ? after.steps == before.steps + 1 && after.retries == before.retries
                : answer == practice::Answer::Wrong
                ? after.retries == before.retries + 1 && after.steps == before.steps
                : after == before;
        if (!counted)
            return QStringLiteral("a %1 answer scored %2 steps, %3 retries before, %4 and %5 after")
                    .arg(action.text)
                    .arg(before.steps)
                    .arg(before.retries)
                    .arg(after.steps)
                    .arg(after.retries);
        ++m_counts[QStringLiteral("practice answers ") + action.text];
        break;
    }
    case Action::Kind::Cell:
        // The drawing lets the click through to the window under it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          window->findChild<CircuitView *>()->placeRect(action.place).center());
        gui::settle();
        break;
    case Action::Kind::Predict:
        if (const QString rule = typePrediction(window, action.place - 1); !rule.isEmpty())
            return rule;
        break;
    case Action::Kind::ContextMenu: {
        // The right button on the window's ground opens its menu of commands;
        // a click chooses one.
        auto *item = window->findChild<QAction *>(action.text);
        if (!item)
            return QStringLiteral("no command %1").arg(action.text);
        QMenu menu;
        menu.addActions(window->actions());
        menu.popup(window->mapToGlobal(QPoint(window->width() - 4, 36)));
        if (!QTest::qWaitForWindowExposed(&menu, kStuckSeconds * 1000))
            return QStringLiteral("the menu does not open");
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
        gui::settle();
        break;
    }
    }
    if (m_burstTaken) {
        const std::vector<int> places = *std::exchange(m_burstTaken, std::nullopt);
        if (const QString rule = brokenBurst(places); !rule.isEmpty())
            return rule;
        ++m_counts["bursts taken"];
    }
    if (m_ended) {
        ++m_counts["program ended and started again"];
        note(QStringLiteral("the program ends; it starts again"));
        start();
    }
    return checkpoint(action.name);
}

// The student takes up a code of one's own (a known generator or a made-up
// one, at a length of its own), looks at its properties on both pages and at
// the correction of a word with a few flips, closes both and goes back to the
// catalogue. The windows must show the code and what it corrects.
inline QString RandomWalk::lookAtOwnCode()
{
    ProgramWindows &w = *m_windows;
    struct Generator
    {
        std::uint64_t g;
        int lowest; // the shortest length to try
    };
    static const Generator kGenerators[] = {
        { 0b101011100011, 12 }, // Golay
        { 0x107, 9 }, // CRC-8/ITU-T
        { 0x11021, 17 }, // CRC-16/ITU-T
        { 0x104C11DB7, 33 }, // CRC-32
        { (1ULL << 20) | 0b1001, 21 }, // x^20 + x^3 + 1
        { 0b10100110111, 11 }, // the catalogue's (15, 5) BCH code
    };
    const Generator &pick = kGenerators[m_random.bounded(static_cast<int>(std::size(kGenerators)))];
    const int n = m_random.bounded(3) == 0
            ? pick.lowest + static_cast<int>(m_random.bounded(200))
            : std::max(pick.lowest, 15 + static_cast<int>(m_random.bounded(49)));
    const OwnCode code{ pick.g, n, {} };
    note(QStringLiteral("own code g = 0x%1, n = %2").arg(pick.g, 0, 16).arg(n));
    // A teacher's variant holds the code: the own code is refused, and
    // nothing changes.
    if (w.session().variant()) {
        const CodeState before = w.session().code();
        if (w.session().chooseOwnCode(code) || w.session().ownCode() || !(w.session().code() == before))
            return QStringLiteral("an own code was taken while a variant is chosen");
        return {};
    }
    if (!w.session().chooseOwnCode(code))
        return QStringLiteral("the own code g = 0x%1, n = %2 was refused").arg(pick.g, 0, 16).arg(n);
    // A code word (g itself, shifted) with up to three flips.
    const int degree = std::bit_width(pick.g) - 1;
    std::string sent(static_cast<std::size_t>(n), '0');
    const int shift = static_cast<int>(m_random.bounded(n - degree));
    for (int i = 0; i <= degree; ++i)
        if ((pick.g >> i) & 1)
            sent[static_cast<std::size_t>(n - 1 - i - shift)] = '1';
    std::string received = sent;
    const int flips = static_cast<int>(m_random.bounded(4));
    for (int i = 0; i < flips; ++i) {
        char &symbol = received[m_random.bounded(n)];
        symbol = symbol == '0' ? '1' : '0';
    }
    Exercise exercise = w.session().exercise();
    exercise.sent = sent;
    exercise.received = received;
    w.session().takeUp(exercise);
    // On a desktop the main window may take the activation a closed window
    // left it at any moment from here, later than the close: its reset
    // withdraws the properties and empties the correction with the run, as
    // it should.
    const auto restarted = [&] { return w.session().exercise().received != received; };

    Form &properties = w.window(WindowRole::CodeProperties);
    properties.open(nullptr);
    gui::settle();
    const QString codeLine = QStringLiteral("Код (%1, %2)").arg(n).arg(n - degree);
    if (!restarted() && !gui::text(&properties, "CodeLine").startsWith(codeLine))
        return QStringLiteral("the properties show %1, not %2").arg(gui::text(&properties, "CodeLine"), codeLine);
    QPushButton *page = gui::button(&properties, "PageButton");
    gui::click(page);
    if (m_random.bounded(2) == 1) {
        gui::click(gui::button(&properties, "BurstButton"));
        auto *bursts = properties.findChild<QTableView *>(QStringLiteral("BurstTable"));
        if (!restarted() && (!bursts || !bursts->isVisible() || bursts->model()->rowCount() != n))
            return QStringLiteral("the bursts of the own code are not shown at every length");
    }
    if (m_random.bounded(2) == 1 && gui::button(&properties, "CancelButton")->isEnabled())
        gui::click(gui::button(&properties, "CancelButton"));
    if (!deliverUntil([&] {
            return restarted() || !gui::button(&properties, "CancelButton")->isEnabled();
        }))
        return QStringLiteral("the properties of the own code are never counted");
    if (restarted()) {
        if (properties.isVisible())
            return QStringLiteral("the properties stay open after the run was reset");
        ++m_counts["own codes' properties reset by the main window"];
        w.session().leaveOwnCode();
        return QString();
    }
    gui::click(page);
    ++m_counts["own codes' properties shown"];

    // The correction comes up before the properties close: Windows hands a
    // closed window's activation on to the next one, the main window here,
    // whose activation resets the run.
    w.session().beginCorrection();
    Form &correction = w.window(WindowRole::Correction);
    correction.open(nullptr);
    gui::settle();
    properties.close();
    // The main window may take the activation all the same, on a busy desktop
    // later than this; its reset empties the correction, as it should.
    const bool table =
            degree <= CosetDecoder::kMaxCheckSymbols && n <= GeneratorEntry::kMaxCircuitLength;
    // A generator of the catalogue's keeps the Berlekamp–Massey view, which
    // shows the corrected word once its table is complete ("Все шаги"), and in
    // practice only once the student has entered it.
    if (QPushButton *all = gui::button(&correction, "AllStepsButton");
        all->isVisible() && all->isEnabled())
        gui::click(all);
    const bool shown = table && !(w.session().practiceMode() && recogniseCatalogueBch(pick.g, n));
    if (shown && !deliverUntil([&] {
            return restarted() || !gui::text(&correction, "CorrectedWord").isEmpty();
        }))
        return QStringLiteral("the own code's word is never corrected");
    if (restarted()) {
        ++m_counts["own codes' correction reset by the main window"];
        correction.close();
        w.session().leaveOwnCode();
        return QString();
    }
    // Up to three flips on the Golay code, shortened or not (distance 7), come
    // back as sent.
    if (shown && pick.g == kGenerators[0].g && n <= 23
        && gui::text(&correction, "CorrectedWord") != QString::fromStdString(sent))
        return QStringLiteral("the Golay code's word is not corrected");
    if (!table && gui::text(&correction, "CosetNote").isEmpty())
        return QStringLiteral("no reason given for the missing correction");
    ++m_counts["own codes' correction shown"];
    correction.close();
    w.session().leaveOwnCode();
    w.mainWindow().activateWindow();
    gui::settle();
    return QString();
}

// A burst taken replaces the flips made before it: the error window shows
// the word sent with the burst's places flipped and no other, and counts them.
inline QString RandomWalk::brokenBurst(const std::vector<int> &places)
{
    Form *errors = m_windows->builtWindow(WindowRole::Errors);
    const std::string &sent = m_windows->session().exercise().sent;
    const int n = static_cast<int>(m_windows->session().exercise().received.size());
    std::string expected = sent.substr(0, static_cast<std::size_t>(n));
    for (int place : places) {
        if (place < 0 || place >= n)
            return QStringLiteral("a burst flips place %1 of a word of %2").arg(place).arg(n);
        char &symbol = expected[static_cast<std::size_t>(place)];
        symbol = symbol == '0' ? '1' : '0';
    }
    QString shown;
    for (int i = 1; i <= n; ++i)
        shown += textOf(errors, QStringLiteral("Label%1").arg(i).toLatin1().constData());
    if (shown != QString::fromStdString(expected))
        return QStringLiteral("after a burst of %1 the error window shows %2, not %3")
                .arg(places.size())
                .arg(shown, QString::fromStdString(expected));
    if (gui::text(errors, "StaticText1") != QString::number(places.size()))
        return QStringLiteral("a burst of %1 errors counted %2")
                .arg(places.size())
                .arg(gui::text(errors, "StaticText1"));
    return QString();
}

inline QString RandomWalk::checkpoint(const QString &what)
{
    // The log entry comes first, because failure() names the newest entry as the action that broke
    // the rule.
    note(what);
    return broken();
}

// What the session and the windows compute off the thread and have not
// delivered yet, the session's first, then the windows' in the order of their
// roles, each with what delivers it.
inline std::vector<std::pair<QString, std::function<void()>>> RandomWalk::heldWork() const
{
    std::vector<QObject *> owners = { &m_windows->session() };
    for (int role = 0; role < kWindowRoleCount; ++role)
        if (Form *window = m_windows->builtWindow(WindowRole(role)))
            owners.push_back(window);
    std::vector<std::pair<QString, std::function<void()>>> held;
    for (QObject *owner : owners) {
        const QString name = owner == &m_windows->session() ? QStringLiteral("the session")
                                                            : owner->objectName();
        for (BackgroundTask *task : owner->findChildren<BackgroundTask *>())
            if (task->isRunning())
                held.emplace_back(name + QStringLiteral(" counting"), [task] { task->deliverHeld(); });
        for (ExperimentRunner *runner : owner->findChildren<ExperimentRunner *>())
            if (runner->isRunning())
                held.emplace_back(name + QStringLiteral(" experiment"),
                                  [runner] { runner->deliverHeld(); });
    }
    return held;
}

// Before an action, each piece of held work arrives now or stays away a while
// longer, as the seed says.
inline QString RandomWalk::deliverSome()
{
    for (const auto &[what, deliver] : heldWork()) {
        if (m_random.bounded(4) != 0)
            continue;
        deliver();
        gui::settle();
        ++m_counts["results delivered off the thread"];
        if (const QString rule = checkpoint(what + QStringLiteral(" delivered")); !rule.isEmpty())
            return rule;
    }
    return QString();
}

// What a student waits for: the held work delivered, piece after piece,
// until `condition` holds; false when all is delivered and it does not.
inline bool RandomWalk::deliverUntil(const std::function<bool()> &condition)
{
    for (;;) {
        if (condition())
            return true;
        const auto held = heldWork();
        if (held.empty())
            return false;
        held.front().second();
        gui::settle();
    }
}

inline QString RandomWalk::brokenState()
{
    ProgramWindows &w = *m_windows;
    const CodeState &s = w.session().code();
    if (const std::optional<OwnCode> &own = w.session().ownCode())
        return brokenOwnCode(*own);
    if (QString rule = csi::brokenAtAnyTime(s); !rule.isEmpty())
        return rule;
    if (s.n != csi::lengthOf(s.m))
        return QStringLiteral("n is not 2^m - 1");
    const Exercise &e = w.session().exercise();
    const QWidget *setup = w.builtWindow(WindowRole::CodeSetup);
    // On xcb a window the program hid stays Qt's active one until the window
    // manager's focus change arrives: the rules of the active setup window
    // are for one the student sees.
    const bool setupActive = setup && setup->isVisible() && QApplication::activeWindow() == setup;
    const bool isReset = s.m == 0 && s.n == 0 && s.t == 0 && s.dmin == 0 && s.g.empty()
            && e.info.empty() && e.sent.empty();
    // The session derives the code whenever the student changes it, whichever
    // window is active: deriving again changes nothing.
    CodeState settled = s;
    CodeCatalogue::derive(settled);
    if (!(settled == s) && !isReset)
        return QStringLiteral("the code is not derived from m = %1, t = %2, d min = %3")
                .arg(s.m)
                .arg(s.t)
                .arg(s.dmin);
    if (setupActive)
        if (QString rule = csi::brokenWhileSetupActive(s, w.builtWindow(WindowRole::CodeSetup));
            !rule.isEmpty())
            return rule;
    if (e.info.size() > 57 || e.info.find_first_not_of("01") != std::string::npos)
        return QStringLiteral("info is no word of up to 57 symbols");
    if (e.sent.size() > 63 || e.sent.find_first_not_of("01") != std::string::npos)
        return QStringLiteral("sent is no word of up to 63 symbols");
    // The received word is the one the decoder's run of this exercise is fed with.
    if (w.session().decoderRunIsCurrent() && e.received != w.session().decoder().receivedWord())
        return QStringLiteral("the received word differs from the decoder's");
    if (w.session().encoder().remainderLeft() < 0 || w.session().encoder().remainderLeft() > 19)
        return QStringLiteral("remainderLeft out of range");
    return QString();
}

// A code of one's own: the code state is the own code's, the setup window
// shows no m or t, and the words fit the circuits when they run at all.
inline QString RandomWalk::brokenOwnCode(const OwnCode &own)
{
    ProgramWindows &w = *m_windows;
    const CodeState &s = w.session().code();
    const Exercise &e = w.session().exercise();
    const std::optional<CodeState> expected = ownCodeState(own);
    if (!expected)
        return QStringLiteral("an own code of no shape");
    if (std::tie(s.n, s.k, s.nk, s.dmin, s.g, s.m, s.t)
        != std::tie(expected->n, expected->k, expected->nk, expected->dmin, expected->g,
                    expected->m, expected->t))
        return QStringLiteral("the code state is not the own code's");
    ++m_counts["actions on an own code"];
    if (QApplication::activeWindow() == w.builtWindow(WindowRole::CodeSetup)) {
        const QStringList panels = {
            textOf(w.builtWindow(WindowRole::CodeSetup), CodeSetupControls::m),
            textOf(w.builtWindow(WindowRole::CodeSetup), CodeSetupControls::n),
            textOf(w.builtWindow(WindowRole::CodeSetup), CodeSetupControls::t)
        };
        if (panels != QStringList{ QStringLiteral("—"), QString::number(s.n), QStringLiteral("—") })
            return QStringLiteral("the setup window shows m, n, t as %1").arg(panels.join(' '));
    }
    // The entry window stays open beside the dialog, so a word of an earlier
    // code's length may be stored; the setup window then refuses it.
    if (!runsInCircuits(own) && w.session().encoderRunIsCurrent())
        return QStringLiteral("the encoder runs an own code the circuits cannot draw");
    // Choosing the code dropped the words of the code before it.
    if (!e.sent.empty()) {
        ++m_counts["actions with an own code's word sent"];
        if (static_cast<int>(e.sent.size()) != s.n
            || !gf2::divides(gf2::fromBits(s.g), gf2::fromBits(e.sent)))
            return QStringLiteral("the word sent %1 is no word of the own code")
                    .arg(QString::fromStdString(e.sent));
    }
    return QString();
}

namespace {

// What a shown circuit window owes whatever its run: the show event that
// started it, and "Помощь" and its two glyph buttons usable.
QString brokenFrame(QWidget *window, const Exercise *shown)
{
    if (!shown)
        return QStringLiteral("shown without a show event");
    for (const char *name : { CircuitControls::help, CircuitControls::minimise, CircuitControls::close })
        if (!gui::control<QPushButton>(window, name)->isEnabled())
            return QStringLiteral("%1 disabled").arg(QLatin1String(name));
    return QString();
}

} // namespace

namespace {

// Practice in a shown circuit window: the strip only while practice is on; a
// prediction asked for exactly when the next press changes the register; the
// cells show the prediction then, else the run; a cell is marked only while
// asked, and only when its prediction is wrong, and is read so.
QString brokenPractice(QWidget *window, bool practiceOn, const std::optional<RegisterPrediction> &next,
                       const std::vector<int> &cells, const std::function<int(int)> &placeOf)
{
    const auto *practice = window->findChild<RegisterPractice *>();
    const auto *view = window->findChild<CircuitView *>();
    if (!practice || !view)
        return QStringLiteral("no practice");
    if (window->height() != 367 + (practiceOn ? practice->stripHeight() : 0))
        return QStringLiteral("height %1 with practice %2").arg(window->height()).arg(practiceOn);
    if (practice->asking() != (practiceOn && next.has_value()))
        return QStringLiteral("practice asks %1, the run says %2").arg(practice->asking()).arg(next.has_value());
    const std::vector<int> &shown = practice->asking() ? practice->predicted().stages : cells;
    for (int j = 0; j < static_cast<int>(cells.size()); ++j) {
        const int place = placeOf(j);
        if (place <= 0 || view->tile(place) < 0)
            continue;
        const bool one = view->tileName(place).contains(QStringLiteral(": 1"));
        if (one != (shown[j] == 1))
            return QStringLiteral("the cell of stage %1 shows %2, practice %3 says %4")
                    .arg(j)
                    .arg(one)
                    .arg(practice->asking() ? "asking" : "not asking")
                    .arg(shown[j]);
        const bool marked = view->marked(place);
        if (marked != view->tileName(place).endsWith(QStringLiteral(", неверно")))
            return QStringLiteral("the cell of stage %1 is marked %2 but read \"%3\"")
                    .arg(j)
                    .arg(marked)
                    .arg(view->tileName(place));
        if (marked && (!practice->asking() || shown[j] == next->expected.stages[j]))
            return QStringLiteral("the cell of stage %1 is marked, not being wrong").arg(j);
    }
    return QString();
}

} // namespace

// The buttons of the phase table, the boxes, the pointer and the drawn cells
// against the engine; a window whose show found no code to run (the state
// reset behind it) offers none of its run's buttons.
inline QString RandomWalk::brokenEncoderWindow(EncoderWindow *window)
{
    const EncoderEngine &e = m_windows->session().encoder();
    const Exercise *shown = m_shows->shownWith(window);
    if (QString rule = brokenFrame(window, shown); !rule.isEmpty())
        return rule;
    const auto button = [window](const char *name) {
        return gui::control<QPushButton>(window, name);
    };

    const int places = window == m_windows->builtWindow(WindowRole::OddEncoder)
            ? kOddCircuitVariant.places
            : kEvenCircuitVariant.places;
    const int nk = static_cast<int>(shown->code.g.size()) - 1;
    const bool usable = !shown->code.g.empty() && 2 * nk + 2 <= places;
    const QString enabled =
            enabledText({ button(EncoderControls::step), button(EncoderControls::pushRemainder),
                          button(EncoderControls::toDecoder), button(EncoderControls::repeat) });
    using Phase = EncoderEngine::Phase;
    const QString expected = !usable             ? QStringLiteral("0000")
            : e.phase() == Phase::Finished       ? QStringLiteral("0011")
            : e.phase() == Phase::RemainderPhase ? QStringLiteral("0100")
                                                 : QStringLiteral("1000");
    if (enabled != expected)
        return QStringLiteral("buttons Шаг, Остаток, Декодер, Повторить enabled %1, the phase "
                              "table says %2")
                .arg(enabled, expected);
    if (QString rule = brokenStepBack(window, usable && !e.history().empty()); !rule.isEmpty())
        return rule;
    if (!usable)
        return QString();

    if (e.k() != static_cast<int>(shown->info.size()) || generatorOf(e) != shown->code.g)
        return QStringLiteral("the engine does not run the word and generator it was shown with");
    if (textOf(window, EncoderControls::info) != QString::fromStdString(shown->info))
        return QStringLiteral("Label4 differs from the information word");
    if (textOf(window, EncoderControls::line) != QString::fromStdString(e.lineText()))
        return QStringLiteral("Panel1 differs from the line");
    if (textOf(window, EncoderControls::input) != QString::fromStdString(e.inputShown())
        || textOf(window, EncoderControls::output) != QString::fromStdString(e.outputShown()))
        return QStringLiteral("the boxes differ from the engine");
    if (!pointerAt(window, e.pointerVisible(), e.pointerIndex(), 287))
        return QStringLiteral("the pointer differs from the engine");
    const bool practiceOn = m_windows->session().practiceMode();
    const std::vector<int> cells(e.cells().begin(), e.cells().begin() + e.nk());
    if (QString rule = brokenPractice(window, practiceOn, nextEncoderPrediction(e), cells,
                                      [](int j) { return kEncoderCircuit.cellPlace(j); });
        !rule.isEmpty())
        return rule;
    const CircuitTile switchTile = e.switchState() == EncoderEngine::Switch::Open
            ? CircuitTile::SwitchOpen
            : e.switchState() == EncoderEngine::Switch::Feedback ? CircuitTile::SwitchToFeedback
                                                                 : CircuitTile::SwitchToLine;
    if (tileOf(window, 2 * e.nk() + 1) != static_cast<int>(switchTile))
        return QStringLiteral("the switch differs from the engine");
    return QString();
}

inline QString RandomWalk::brokenDecoderWindow(DecoderWindow *window)
{
    const DecoderEngine &d = m_windows->session().decoder();
    const Exercise *shown = m_shows->shownWith(window);
    if (QString rule = brokenFrame(window, shown); !rule.isEmpty())
        return rule;
    const auto button = [window](const char *name) {
        return gui::control<QPushButton>(window, name);
    };

    const bool started = !shown->code.g.empty();
    const QString enabled =
            enabledText({ button(DecoderControls::step), button(DecoderControls::errors),
                          button(DecoderControls::result), button(DecoderControls::toEncoder),
                          button(DecoderControls::repeat) });
    using Phase = DecoderEngine::Phase;
    const QString expected = !started           ? QStringLiteral("01000")
            : d.phase() == Phase::Finished      ? QStringLiteral("00111")
            : d.phase() == Phase::DecodingPhase ? QStringLiteral("10000")
                                                : QStringLiteral("11000");
    if (enabled != expected)
        return QStringLiteral("buttons Шаг, Ошибки, Результат, Кодер, Повторить enabled %1, the "
                              "phase table says %2")
                .arg(enabled, expected);
    if (QString rule = brokenStepBack(window, started && !d.history().empty()); !rule.isEmpty())
        return rule;
    if (textOf(window, DecoderControls::received) != QString::fromStdString(d.receivedWord()))
        return QStringLiteral("Label4 differs from the received word");
    if (!started)
        return QString();

    if (generatorOf(d) != shown->code.g || d.receivedWord().size() != shown->sent.size())
        return QStringLiteral("the engine does not run the word and generator it was shown with");
    if (textOf(window, DecoderControls::input) != QString::fromStdString(d.inputShown())
        || textOf(window, DecoderControls::output) != QString::fromStdString(d.outputShown()))
        return QStringLiteral("the boxes differ from the engine");
    if (!pointerAt(window, d.pointerVisible(), d.pointerIndex(), 231))
        return QStringLiteral("the pointer differs from the engine");
    const int places = (window->objectName() == QLatin1String("TForm9a") ? kEvenCircuitVariant
                                                                         : kOddCircuitVariant)
                               .places;
    const auto placeOf = [places](int j) {
        const int slot = kDecoderCircuit.cellPlace(j);
        return slot <= places ? slot : 0;
    };
    const bool practiceOn = m_windows->session().practiceMode();
    const std::vector<int> cells(d.cells().begin(), d.cells().begin() + d.nk());
    // A run goes on on the code it was loaded with, m picked while the decoder
    // is open or not, and asks its predictions as the encoder's does.
    if (QString rule = brokenPractice(window, practiceOn, nextDecoderPrediction(d), cells, placeOf);
        !rule.isEmpty())
        return rule;
    return QString();
}

// The prediction the window asks for, from the keyboard alone on its
// drawing: the register the engine will hold, one stage flipped where
// `wrongStage` is one, the output symbol, then Enter. A right one takes the
// half-step; a wrong one does not, and marks that stage alone.
inline QString RandomWalk::typePrediction(QWidget *window, int wrongStage)
{
    if (qobject_cast<MeggittWindow *>(window))
        return typeCorrectingPrediction(window, wrongStage == 0);
    auto *practice = window->findChild<RegisterPractice *>();
    auto *view = window->findChild<CircuitView *>();
    const ExerciseSession &session = m_windows->session();
    const bool encoder = qobject_cast<EncoderWindow *>(window) != nullptr;
    const auto halfSteps = [&] {
        return encoder ? session.encoder().history().size() : session.decoder().history().size();
    };
    const std::optional<RegisterPrediction> step = encoder ? nextEncoderPrediction(session.encoder())
                                                           : nextDecoderPrediction(session.decoder());
    if (!practice || !view || !practice->asking() || !step)
        return QStringLiteral("no prediction asked for");
    std::vector<int> stages = step->expected.stages;
    if (wrongStage >= 0)
        stages[wrongStage] = 1 - stages[wrongStage];
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Home);
    for (int value : stages)
        QTest::keyClick(view, value == 1 ? Qt::Key_1 : Qt::Key_0);
    for (int i = 0; i < 3 && practice->predicted().output != step->expected.output; ++i)
        QTest::keyClick(view, Qt::Key_O);
    const std::size_t before = halfSteps();
    QTest::keyClick(view, Qt::Key_Return);
    gui::settle();
    if ((halfSteps() == before + 1) != (wrongStage < 0))
        return QStringLiteral("a prediction %1 took %2 half-steps")
                .arg(wrongStage < 0 ? "right" : "wrong")
                .arg(halfSteps() - before);
    if (wrongStage >= 0) {
        for (int j = 0; j < static_cast<int>(stages.size()); ++j) {
            const int place = encoder ? kEncoderCircuit.cellPlace(j) : kDecoderCircuit.cellPlace(j);
            if (place <= view->placeCount() && view->tile(place) >= 0
                && view->marked(place) != (j == wrongStage))
                return QStringLiteral("stage %1 wrong, stage %2 marked %3")
                        .arg(wrongStage)
                        .arg(j)
                        .arg(view->marked(place));
        }
    }
    ++m_counts[wrongStage < 0 ? "practice: predictions right" : "practice: predictions wrong"];
    return QString();
}

// The correcting circuit's prediction typed on its drawing: the register's
// stages from stage 0, or the detector's output, then Enter; wrong, the first
// of them flipped.
inline QString RandomWalk::typeCorrectingPrediction(QWidget *window, bool wrong)
{
    const ExerciseSession &session = m_windows->session();
    const MeggittEngine *run = session.meggitt();
    const std::optional<RegisterPrediction> step = run ? nextCorrectingPrediction(*run) : std::nullopt;
    if (!step)
        return QStringLiteral("no prediction asked for");
    std::vector<int> digits = step->expected.stages;
    if (digits.empty())
        digits.push_back(step->expected.output);
    if (wrong)
        digits[0] = 1 - digits[0];
    auto *view = window->findChild<MeggittView *>();
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Home);
    for (int value : digits)
        QTest::keyClick(view, value == 1 ? Qt::Key_1 : Qt::Key_0);
    const int before = run->stepCount();
    QTest::keyClick(view, Qt::Key_Return);
    gui::settle();
    if ((session.meggitt()->stepCount() == before + 1) == wrong)
        return QStringLiteral("a prediction %1 of the Meggitt decoder took %2 half-steps")
                .arg(wrong ? "wrong" : "right")
                .arg(session.meggitt()->stepCount() - before);
    ++m_counts[wrong ? "practice: Meggitt predictions wrong" : "practice: Meggitt predictions right"];
    return QString();
}

// Runs all the rules from the inside out: state, engines, windows, protocols. The first broken one
// is returned, so a fault in an engine is reported as such and not as a window that disagrees with
// it.
inline QString RandomWalk::broken()
{
    ProgramWindows &w = *m_windows;
    if (QString rule = brokenState(); !rule.isEmpty())
        return rule;
    // The session's runs, whether a window shows them or not.
    if (QString rule = brokenEncoder(w.session().encoder()); !rule.isEmpty())
        return QStringLiteral("encoder engine: %1").arg(rule);
    if (QString rule = brokenDecoder(w.session().decoder()); !rule.isEmpty())
        return QStringLiteral("decoder engine: %1").arg(rule);
    // The circuit windows built so far that are shown.
    for (Parity parity : { Parity::Odd, Parity::Even }) {
        // Windows are built only when needed. A null result stays null through the cast and is
        // skipped.
        auto *window = static_cast<EncoderWindow *>(w.builtWindow(Windows::encoderRole(parity)));
        if (!window)
            continue;
        if (window->isVisible())
            if (QString rule = brokenEncoderWindow(window); !rule.isEmpty())
                return window->objectName() + QStringLiteral(": ") + rule;
    }
    for (Parity parity : { Parity::Odd, Parity::Even }) {
        auto *window = static_cast<DecoderWindow *>(w.builtWindow(Windows::decoderRole(parity)));
        if (!window)
            continue;
        if (window->isVisible())
            if (QString rule = brokenDecoderWindow(window); !rule.isEmpty())
                return window->objectName() + QStringLiteral(": ") + rule;
    }
    // A protocol stands only beside its shown circuit window, and shows a row
    // for every clock of that window's run.
    for (WindowRole circuit : { WindowRole::OddEncoder, WindowRole::EvenEncoder,
                                WindowRole::OddDecoder, WindowRole::EvenDecoder }) {
        Form *protocol = w.builtWindow(Windows::protocolRole(circuit));
        if (!protocol || !protocol->isVisible())
            continue;
        Form *window = w.builtWindow(circuit);
        if (!window->isVisible())
            return protocol->objectName() + QStringLiteral(" open without its circuit window");
        // The odd and even windows of one kind share the session's engine, so the kind alone
        // decides which history applies.
        const std::vector<HalfStepRecord> &history =
                circuit == WindowRole::OddEncoder || circuit == WindowRole::EvenEncoder
                ? w.session().encoder().history()
                : w.session().decoder().history();
        // The history holds half-steps while the table shows clocks, so the expected number of
        // rows comes from clockTable and not from the size of the history.
        const int rows = protocol->findChild<QTableWidget *>(QStringLiteral("ClockTable"))->rowCount();
        if (rows != int(clockTable(history).size()))
            return QStringLiteral("%1 shows %2 clocks of %3")
                    .arg(protocol->objectName())
                    .arg(rows)
                    .arg(clockTable(history).size());
    }
    return QString();
}

inline QString RandomWalk::failure(const QString &rule) const
{
    const CodeState &s = m_windows->session().code();
    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            shown << window->objectName()
                            + (window->isMinimized() ? QStringLiteral(" (minimised)") : QString());
    QStringList last(m_log.begin(), m_log.end());
    return QStringLiteral("seed %1, action %2 (%3): %4\n"
                          "  replay: QT_QPA_PLATFORM=%18 TARVELIN_RANDOM_SEED=%1 "
                          "TARVELIN_RANDOM_ACTIONS=%5 "
                          "tst_random_use walk:chosen\n"
                          "  state: m %6 n %7 t %8 dmin %9 g \"%10\" nk %11 k %12 info \"%13\" "
                          "sent \"%14\"\n"
                          "  shown: %15; active: %16\n"
                          "  the last actions:\n    %17")
            .arg(m_seed)
            .arg(m_action)
            .arg(m_log.empty() ? QString() : m_log.back(), rule)
            .arg(m_action + 1)
            .arg(s.m)
            .arg(s.n)
            .arg(s.t)
            .arg(s.dmin)
            .arg(QString::fromStdString(s.g))
            .arg(s.nk)
            .arg(s.k)
            .arg(QString::fromStdString(m_windows->session().exercise().info),
                 QString::fromStdString(m_windows->session().exercise().sent),
                 shown.join(QStringLiteral(", ")),
                 QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                              : QStringLiteral("none"),
                 last.join(QStringLiteral("\n    ")))
            .arg(QGuiApplication::platformName());
}

inline QString RandomWalk::step()
{
    if (const QString rule = deliverSome(); !rule.isEmpty())
        return failure(rule);
    const std::vector<Action> possible = possibleActions();
    if (possible.empty())
        return failure(QStringLiteral("no window takes input"));
    const Action action = pickByWeight(possible, m_random);

    if (action.name.endsWith(QStringLiteral("\"Декодер\"")))
        ++m_counts["encoder runs handed to the decoder"];
    if (action.name.endsWith(QStringLiteral("\"Результат\"")))
        ++m_counts["decoder runs to the result"];
    if (action.window == m_windows->builtWindow(WindowRole::Errors) && action.kind == Action::Kind::Click
        && action.control->objectName() != QLatin1String(ErrorWindowControls::back))
        ++m_counts["received symbols flipped"];
    if (action.kind == Action::Kind::Restore)
        ++m_counts["windows restored"];
    if (action.kind == Action::Kind::Type && qobject_cast<VariantDialog *>(action.window))
        ++m_counts["variant numbers typed"];
    if (m_windows->session().variant())
        ++m_counts["actions with a variant chosen"];
    if (action.kind == Action::Kind::Accelerator)
        ++m_counts["accelerators"];
    if (action.kind == Action::Kind::Key)
        ++m_counts["keys"];
    if (action.window->windowType() == Qt::Popup)
        ++m_counts["combo box lists answered"];
    if (action.name.endsWith(QStringLiteral("OpenProtocol"))
        || action.name.endsWith(QStringLiteral(" F7")))
        ++m_counts["protocols opened"];
    if (qobject_cast<CircuitWindow *>(action.window)
        && (action.name.endsWith(QStringLiteral("StepBackAction"))
            || action.name.endsWith(QStringLiteral(" Backspace"))
            || action.name.endsWith(QStringLiteral(" Ctrl+Z"))))
        ++m_counts["circuit steps taken back"];
    if (qobject_cast<ProtocolWindow *>(action.window))
        ++m_counts["actions in a protocol"];
    if (action.name.endsWith(QStringLiteral("PracticeReveal"))
        || action.name.endsWith(QStringLiteral("\"Показать ответ\"")))
        ++m_counts["practice: answers shown"];
    if (action.name.endsWith(QStringLiteral(" F6"))
        || action.name.endsWith(QStringLiteral("PracticeToggle")))
        ++m_counts["practice switched"];

    // An action that never returns (a dialog nobody answers, a loop) would
    // otherwise show only as the test's time running out, with no word of
    // which action it was; the timer still fires in the loop it is stuck in.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, this, [this, name = action.name] {
        const QWidget *modal = QApplication::activeModalWidget();
        qFatal("%s",
               qPrintable(failure(
                       QStringLiteral("%1 has not returned in %2 s (modal: %3)")
                               .arg(name)
                               .arg(kStuckSeconds)
                               .arg(modal ? QString::fromLatin1(modal->metaObject()->className())
                                                    + QLatin1Char(' ') + modal->objectName()
                                          : QStringLiteral("none")))));
    });
    std::array<bool, kWindowRoleCount> shownBefore{};
    for (int role = 0; role < kWindowRoleCount; ++role)
        if (const Form *window = m_windows->builtWindow(WindowRole(role)))
            shownBefore[role] = window->isVisible();
    stuck.start(std::chrono::seconds(kStuckSeconds));
    if (const QString rule = perform(action); !rule.isEmpty())
        return failure(rule);
    stuck.stop();
    // A window the program brings up is there to be used: one the student
    // minimised before it closed comes back shown, not as a button on the
    // task bar.
    for (int role = 0; role < kWindowRoleCount; ++role)
        if (const Form *window = m_windows->builtWindow(WindowRole(role));
            window && window->isVisible() && !shownBefore[role] && window->isMinimized())
            return failure(window->objectName() + QStringLiteral(" comes up minimised"));
    // The boxes are answered, never read back: kept, they would grow the
    // walk's own memory by every box of a long walk, inside the figure of a
    // day of use.
    m_boxes->calls.clear();
    if (const Form *properties = m_windows->builtWindow(WindowRole::CodeProperties);
        properties && properties->isVisible())
        ++m_counts["actions with the code properties shown"];
    if (const Form *correction = m_windows->builtWindow(WindowRole::Correction);
        correction && correction->isVisible())
        ++m_counts["actions with the correction shown"];
    if (const Form *meggitt = m_windows->builtWindow(WindowRole::Meggitt);
        meggitt && meggitt->isVisible()) {
        ++m_counts["actions with the Meggitt decoder shown"];
        const ExerciseSession &session = m_windows->session();
        if (!session.meggittBegun())
            return failure(QStringLiteral("the Meggitt decoder is shown without a run"));
        if (const MeggittEngine *run = session.meggitt();
            run && run->receivedWord() != session.exercise().received)
            return failure(QStringLiteral(
                    "the Meggitt decoder runs on a word other than the received one"));
        const auto *circuits = meggitt->findChild<QTabBar *>(QStringLiteral("CircuitSwitch"));
        const bool trapShown = circuits && circuits->currentIndex() == 1;
        const MeggittEngine *run = session.meggitt();
        const bool asked = session.practiceMode() && run && nextCorrectingPrediction(*run);
        if (const auto *practice = meggitt->findChild<CorrectingPractice *>(); !trapShown
            && (practice->asking() != asked || practice->isVisible() != (session.practiceMode() && run)))
            return failure(QStringLiteral("the Meggitt decoder's practice asks %1, the run says %2")
                                   .arg(practice->asking())
                                   .arg(asked));
        if (trapShown) {
            ++m_counts["actions with the error trap shown"];
            if (const TrappingEngine *trap = session.trapping()) {
                if (trap->receivedWord() != session.exercise().received)
                    return failure(QStringLiteral(
                            "the error trap runs on a word other than the received one"));
                if (trap->stepCount() > 0)
                    ++m_counts["actions with the error trap stepped"];
            }
        }
    }
    ++m_action;
    return QString();
}

} // namespace
