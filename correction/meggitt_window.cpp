// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/meggitt_window.h"

#include <algorithm>

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circuits/meggitt_engine.h"
#include "circuits/trapping_engine.h"
#include "correction/correcting_practice.h"
#include "correction/meggitt_view.h"
#include "correction/window_lines.h"
#include "correction/word_strip.h"
#include "frame/circuit_window.h"
#include "frame/practice_toggle.h"
#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

// Shows a decoder's run step by step: the circuit, the received and output words, the progress and
// verdict, and for the Meggitt decoder a table of the patterns its detector knows. The window
// holds no run of its own: buttons pass commands to the exercise session, and showRun(), connected
// to the session's change signals and to the tab bar, reads everything back and refreshes the
// widgets. The tab bar alone decides which of the two circuits commands and display refer to. When
// the session has no engine for the shown circuit, showRefusal() puts a reason in the circuit's
// place. The detector table is costly to fill, so it is kept until a circuit with another
// generator, length or strength needs it.
const QColor kRed(255, 0, 0);
constexpr int kRowHeight = 20;
// The least number of rows the table has room for: 16 rows of 20 pixels make 320 below the header.
constexpr int kTableRows = 16;

// A polynomial as the textbooks write it, the highest power first.
QString polynomialText(std::uint64_t word)
{
    QStringList terms;
    // Bit i is the coefficient of x^i, so scanning from bit 63 down puts the highest power first:
    // the bits 1011 give "x^3 + x + 1". A word of zero has no terms and is written "0".
    for (int power = 63; power >= 0; --power) {
        if (!((word >> power) & 1))
            continue;
        terms << (power == 0           ? QStringLiteral("1")
                          : power == 1 ? QStringLiteral("x")
                                       : QStringLiteral("x^%1").arg(power));
    }
    return terms.isEmpty() ? QStringLiteral("0") : terms.join(QStringLiteral(" + "));
}

// The register's stages as the circuit shows them, stage 0 first.
QString stagesText(std::uint64_t stages, int nk)
{
    QString text;
    // The order is the reverse of a polynomial's: the lowest bit comes first, so with 3 stages the
    // value 1 gives "100".
    for (int j = 0; j < nk; ++j)
        text += (stages >> j) & 1 ? u'1' : u'0';
    return text;
}

QTableWidgetItem *cell(const QString &text)
{
    // Made without an owner: the table takes it over in setItem(). The flags leave out editing and
    // keep selection.
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

MeggittWindow::MeggittWindow(Windows &windows)
    : Form(tr("Декодер Меггитта"), QSize(700, 400), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("MeggittWindow"));
    auto *columns = new QHBoxLayout(this);
    // As large as what it shows: wider with a long word or the detector's table.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    auto *main = new QVBoxLayout;
    columns->addLayout(main);

    m_circuitSwitch = new QTabBar(this);
    m_circuitSwitch->setObjectName(QStringLiteral("CircuitSwitch"));
    m_circuitSwitch->setAccessibleName(tr("Схема"));
    // The tabs must be added in the order of the Circuit values, because shownCircuit() compares
    // the tab's index with Trapping directly.
    m_circuitSwitch->addTab(tr("Декодер &Меггитта"));
    m_circuitSwitch->addTab(tr("&Вылавливание ошибок"));
    m_circuitSwitch->setTabToolTip(Meggitt, tr("Детектор узнаёт синдромы исправимых ошибок"));
    m_circuitSwitch->setTabToolTip(
            Trapping, tr("Ошибка, лежащая в n − k соседних символах, ловится в регистре"));
    main->addWidget(m_circuitSwitch, 0, Qt::AlignLeft);
    m_codeLine = makeTextLine(this, "CodeLine");
    main->addWidget(m_codeLine);
    m_refusal = makeTextLine(this, "Refusal");
    m_refusal->setWordWrap(true);
    main->addWidget(m_refusal);

    // Holds what a refusal replaces, so that showRefusal() can hide it in one call while the tabs,
    // the code line and the buttons stay.
    m_circuitPart = new QWidget(this);
    auto *circuit = new QVBoxLayout(m_circuitPart);
    circuit->setContentsMargins(0, 0, 0, 0);
    m_trapPatterns = makeTextLine(m_circuitPart, "TrapPatterns");
    m_trapPatterns->setWordWrap(true);
    circuit->addWidget(m_trapPatterns);
    m_view = new MeggittView(m_circuitPart);
    circuit->addWidget(m_view, 0, Qt::AlignLeft);
    // Each circuit has a view of its own, because each practice below is tied to one; showRun()
    // keeps at most one of the two visible.
    m_trapView = new MeggittView(m_circuitPart);
    m_trapView->setObjectName(QStringLiteral("TrappingCircuit"));
    m_trapView->setAccessibleName(tr("Схема декодера с вылавливанием ошибок"));
    circuit->addWidget(m_trapView, 0, Qt::AlignLeft);
    m_trapView->hide();
    auto *words = new QFormLayout;
    words->setLabelAlignment(Qt::AlignLeft);
    words->setVerticalSpacing(3);
    m_receivedWord = makeWordStrip(m_circuitPart, "ReceivedWord", tr("Принятая последовательность"));
    words->addRow(makeTextLine(m_circuitPart, "ReceivedCaption", tr("Принятая последовательность")),
                  m_receivedWord);
    m_outputWord = makeWordStrip(m_circuitPart, "OutputWord", tr("На выходе декодера"));
    words->addRow(makeTextLine(m_circuitPart, "OutputCaption", tr("На выходе декодера")), m_outputWord);
    circuit->addLayout(words);
    m_progress = makeTextLine(m_circuitPart, "Progress");
    circuit->addWidget(m_progress);
    m_verdict = makeTextLine(m_circuitPart, "Verdict");
    setBold(m_verdict);
    // Read before a verdict has been coloured, so that showVerdict() has the original colour to go
    // back to after a red one.
    m_defaultColour = fontColour(m_verdict);
    m_differences = makeTextLine(m_circuitPart, "Differences");
    auto *verdict = new QHBoxLayout;
    verdict->addWidget(m_verdict);
    verdict->addSpacing(12);
    verdict->addWidget(m_differences);
    verdict->addStretch(1);
    circuit->addLayout(verdict);
    m_pastEnd = makeTextLine(m_circuitPart, "PastEnd");
    m_pastEnd->setWordWrap(true);
    circuit->addWidget(m_pastEnd);
    main->addWidget(m_circuitPart);
    ExerciseSession &session = windows.session();
    // One practice per circuit, each with its own kind of run and its own view. Only the one for
    // the shown tab is active, and showRun() moves that over when the tab changes.
    m_practice = new CorrectingPractice(session, ExerciseSession::Run::Correcting, *m_view, this);
    main->addWidget(m_practice);
    m_trapPractice = new CorrectingPractice(session, ExerciseSession::Run::Trapping, *m_trapView, this);
    m_trapPractice->setActive(false);
    main->addWidget(m_trapPractice);
    main->addStretch(1);

    auto *buttons = new QHBoxLayout;
    m_stepButton = makeButton(this, QStringLiteral("StepButton"), {}, tr("&Шаг >>"),
                              tr("Полтакта: сначала символ на входе, затем такт"));
    m_clockButton =
            makeButton(this, QStringLiteral("ClockButton"), {}, tr("&Такт"), tr("Весь такт сразу"));
    m_runButton = makeButton(this, QStringLiteral("RunButton"), {}, tr("До &конца"),
                             tr("Все оставшиеся такты"));
    m_tableButton =
            makeButton(this, QStringLiteral("DetectorTableButton"), {}, tr("Таблица &детектора"),
                       tr("Все исправимые образцы ошибок и их синдромы"));
    m_closeButton =
            makeButton(this, QStringLiteral("CloseButton"), {}, tr("&Закрыть"), tr("Закрыть окно"));
    for (QPushButton *button : { m_stepButton, m_clockButton, m_runButton, m_tableButton })
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    main->addLayout(buttons);

    m_tableColumn = new QWidget(this);
    m_tableColumn->setObjectName(QStringLiteral("DetectorColumn"));
    auto *table = new QVBoxLayout(m_tableColumn);
    table->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(m_tableColumn);
    m_search->setObjectName(QStringLiteral("DetectorSearch"));
    m_search->setPlaceholderText(tr("Поиск: степень, синдром"));
    m_search->setAccessibleName(tr("Поиск в таблице детектора"));
    m_search->setClearButtonEnabled(true);
    table->addWidget(m_search);
    m_detectorTable = new QTableWidget(0, 3, m_tableColumn);
    m_detectorTable->setObjectName(QStringLiteral("DetectorTable"));
    m_detectorTable->setAccessibleName(tr("Таблица детектора"));
    m_detectorTable->setHorizontalHeaderLabels({ tr("Образец ошибки e(x)"), tr("Вес"), tr("Синдром") });
    // Rows of fixed height need no measuring of their contents, which matters for a table that may
    // hold thousands of them.
    m_detectorTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_detectorTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_detectorTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detectorTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_detectorTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of walking through its cells.
    m_detectorTable->setTabKeyNavigation(false);
    m_detectorTable->setWordWrap(false);
    // The header is added to the rows' height so that all 16 fit below it.
    m_detectorTable->setMinimumHeight(m_detectorTable->horizontalHeader()->sizeHint().height()
                                      + kTableRows * kRowHeight);
    table->addWidget(m_detectorTable, 1);
    columns->addWidget(m_tableColumn);
    m_tableColumn->hide();

    connect(m_stepButton, &QPushButton::clicked, this, &MeggittWindow::step);
    connect(m_clockButton, &QPushButton::clicked, this, &MeggittWindow::clock);
    connect(m_runButton, &QPushButton::clicked, this, &MeggittWindow::runToEnd);
    connect(m_tableButton, &QPushButton::clicked, this, &MeggittWindow::toggleDetectorTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_search, &QLineEdit::textChanged, this, &MeggittWindow::filterDetectorTable);
    bindKey(Qt::Key_Escape, m_closeButton);
    // Undo goes by this command; showRun() enables it only when the shown run has steps to take
    // back.
    m_backCommand = CircuitWindow::addStepBack(*this, [this] { stepBack(); });
    makePracticeToggle(session, addCommand(tr("Самопроверка"), practiceKey()));
    QAction *other = addCommand(tr("Другая схема"), QKeySequence(Qt::CTRL | Qt::Key_Tab));
    other->setObjectName(QStringLiteral("SwitchCircuitAction"));
    connect(other, &QAction::triggered, this, [this] {
        // Only the tab is changed here; its currentChanged signal then brings showRun(), so the
        // shortcut and a click follow the same path.
        m_circuitSwitch->setCurrentIndex(shownCircuit() == Meggitt ? Trapping : Meggitt);
    });
    connect(m_circuitSwitch, &QTabBar::currentChanged, this, &MeggittWindow::showRun);
    // Beside the circuit: its clock table, as the other circuits have theirs.
    m_meggittProtocol =
            offerWindow(windows, *this, WindowRole::MeggittProtocol, QStringLiteral("OpenProtocol"),
                        tr("Протокол: такты"), QKeySequence(Qt::Key_F7));
    // The same key opens the shown circuit's: only one of the two is offered.
    m_trappingProtocol = offerWindow(windows, *this, WindowRole::TrappingProtocol,
                                     QStringLiteral("OpenTrappingProtocol"), tr("Протокол: такты"),
                                     QKeySequence(Qt::Key_F7));
    // The first tab is the Meggitt one, so its protocol is the one offered at the start; showRun()
    // swaps the two with the tab.
    m_trappingProtocol->setVisible(false);
    setFirstFocus(m_stepButton);
    // All three signals lead to the same full refresh, which reads the session anew, so it does
    // not matter which comes first or whether several come for one change.
    connect(&session, &ExerciseSession::meggittChanged, this, &MeggittWindow::showRun);
    connect(&session, &ExerciseSession::practiceModeChanged, this, &MeggittWindow::showRun);
    connect(&session, &ExerciseSession::trappingChanged, this, &MeggittWindow::showRun);
    // Fills the window for the state the session is already in; it has to come last, as it touches
    // nearly every widget made above.
    showRun();
}

void MeggittWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // The fixed-size layout resizes the window whenever its content changes, for instance when the
    // table opens, and a window near the edge could then reach past the screen. While hidden it
    // has no place on screen to correct.
    if (isVisible())
        keepOnScreen();
}

MeggittWindow::TableOf MeggittWindow::tableOf(const MeggittCircuit &circuit)
{
    // The key under which the detector table was filled. Two circuits that agree in these three
    // values share a table, so stepping a run does not rebuild it.
    return { circuit.generator(), circuit.n(), circuit.t() };
}

MeggittWindow::Circuit MeggittWindow::shownCircuit() const
{
    // Any index other than the trap's counts as the Meggitt decoder, so there is always a definite
    // answer.
    return m_circuitSwitch->currentIndex() == Trapping ? Trapping : Meggitt;
}

void MeggittWindow::step()
{
    // In practice "Шаг >>" first checks what the student predicted of it.
    const bool trapping = shownCircuit() == Trapping;
    // The practice of the shown circuit is asked first. While it waits for an answer the press
    // goes to check(), and this method does not step the session itself.
    if (CorrectingPractice *practice = trapping ? m_trapPractice : m_practice; practice->asking())
        practice->check();
    else if (trapping)
        m_windows.session().stepTrapping();
    else
        m_windows.session().stepMeggitt();
}

void MeggittWindow::clock()
{
    // This slot, like its neighbours, only passes the command on and redraws nothing; the window
    // catches up through the session's change signals.
    if (shownCircuit() == Trapping)
        m_windows.session().clockTrapping();
    else
        m_windows.session().clockMeggitt();
}

void MeggittWindow::runToEnd()
{
    if (shownCircuit() == Trapping)
        m_windows.session().runTrappingToEnd();
    else
        m_windows.session().runMeggittToEnd();
}

void MeggittWindow::stepBack()
{
    if (shownCircuit() == Trapping)
        m_windows.session().stepTrappingBack();
    else
        m_windows.session().stepMeggittBack();
}

void MeggittWindow::showRun()
{
    const ExerciseSession &session = m_windows.session();
    // Without an exercise the window hides and drops what it took from the old one: both views are
    // emptied and the table loses its key, its marks and its rows together.
    if (!session.meggittBegun()) {
        // The exercise it showed is over.
        if (isVisible())
            hide();
        m_view->show(nullptr, nullptr);
        m_trapView->show(nullptr, nullptr);
        // An empty key matches no circuit with a generator, so the next opening of the table fills
        // it again.
        m_tableOf = {};
        // The marks are row numbers. Left behind after the rows are removed, they would make
        // markFired() reach for items that no longer exist.
        m_markedRows.clear();
        m_detectorTable->setRowCount(0);
        return;
    }
    // The protocol commands and the practices follow the tab before it is known whether there is a
    // run, so they are right for a refused circuit too.
    const bool trapping = shownCircuit() == Trapping;
    m_meggittProtocol->setVisible(!trapping);
    m_trappingProtocol->setVisible(trapping);
    m_practice->setActive(!trapping);
    m_trapPractice->setActive(trapping);
    // The two engines are different types, so one is cast to their common base for both branches
    // to agree. A null result means that the session has no engine for this circuit.
    const CorrectingEngine *run =
            trapping ? static_cast<const CorrectingEngine *>(session.trapping()) : session.meggitt();
    if (!run) {
        showRefusal();
        return;
    }
    // Undoes what showRefusal() hid, as the last refresh may have been a refusal.
    m_refusal->hide();
    m_circuitPart->show();
    m_tableButton->setVisible(!trapping);
    m_trapPatterns->setVisible(trapping);
    showCode(*run->circuit());
    showProgress(*run);
    showVerdict(*run);
    if (trapping) {
        // The table belongs to the Meggitt detector. Going back to that tab does not reopen it;
        // only its button does.
        m_tableColumn->hide();
        // The other view is hidden before this one is shown, here and in the branch below, so that
        // the window is not stretched to hold both.
        m_view->hide();
        m_trapView->show(run->circuit(), run);
        m_trapView->setVisible(true);
        showTrapPatterns(*session.trapping()->circuit());
    } else {
        m_trapView->hide();
        m_view->setVisible(true);
        const MeggittEngine &meggitt = *session.meggitt();
        const MeggittCircuit &circuit = *meggitt.circuit();
        m_view->show(&circuit, &meggitt);
        // A table left over from another circuit is refilled at once only if it can be seen; a
        // hidden one waits for toggleDetectorTable(), which makes the same comparison.
        if (m_tableOf != tableOf(circuit) && m_tableColumn->isVisible())
            fillDetectorTable(circuit);
        // Marks are row numbers of one particular table, so they are set only when the table
        // filled is this circuit's, whether or not it is on screen.
        if (m_tableOf == tableOf(circuit))
            markFired(meggitt);
    }
    // In practice every half-step is predicted, so whole clocks are not taken.
    const bool over = run->phase() == CorrectingEngine::Phase::Finished;
    const bool practice = session.practiceMode();
    m_stepButton->setEnabled(!over);
    m_clockButton->setEnabled(!over && !practice);
    m_runButton->setEnabled(!over && !practice);
    // Stepping back depends only on there being steps, so it stays open in practice and after the
    // run has finished.
    m_backCommand->setEnabled(run->stepCount() > 0);
}

void MeggittWindow::showCode(const CorrectingRegister &circuit)
{
    QString strength;
    // The trap is recognised by its type, and any other register is taken to be a MeggittCircuit
    // by the cast below; a third kind of circuit would need a branch of its own.
    if (const auto *trap = dynamic_cast<const TrappingCircuit *>(&circuit))
        strength = trap->test() == TrappingCircuit::Test::Burst
                ? QStringLiteral("b = %1").arg(trap->strength())
                : QStringLiteral("t = %1").arg(trap->strength());
    else
        strength = QStringLiteral("t = %1").arg(static_cast<const MeggittCircuit &>(circuit).t());
    QString line = tr("Код: n = %1, k = %2, %3, g(x) = %4")
                           .arg(circuit.n())
                           .arg(circuit.k())
                           .arg(strength, polynomialText(circuit.generator()));
    // The period and the input taps are added only for a shortened code, the case in which the
    // view draws the multiplier.
    if (circuit.shortened())
        line += tr("; укороченный, период g(x) p = %1, ρ(x) = %2")
                        .arg(circuit.period())
                        .arg(polynomialText(circuit.inputTaps()));
    m_codeLine->setText(line);
}

void MeggittWindow::showTrapPatterns(const TrappingCircuit &circuit)
{
    const TrappingCircuit::Coverage coverage = circuit.coverage();
    // The strength appears twice in each text as %1, and arg() replaces both at once, so it must
    // be given first and only once. The counts come from the circuit's coverage and are not worked
    // out here.
    m_trapPatterns->setText(
            circuit.test() == TrappingCircuit::Test::Burst
                    ? tr("Схема исправляет любой пакет ошибок длиной до b = %1, лежащий внутри "
                         "слова: это %2 из %3 пакетов длиной до %1, считая циклические. "
                         "Циклический пакет, переходящий через конец слова, обнаруживается, но "
                         "не исправляется.")
                              .arg(circuit.strength())
                              .arg(coverage.corrected)
                              .arg(coverage.among)
                    : tr("Схема исправляет до t = %1 ошибок, если все они лежат в n − k = %2 "
                         "соседних символах слова: это %3 из %4 образцов ошибок веса до %1. "
                         "Остальные обнаруживаются, но не исправляются.")
                              .arg(circuit.strength())
                              .arg(circuit.nk())
                              .arg(coverage.corrected)
                              .arg(coverage.among));
}

void MeggittWindow::showProgress(const CorrectingEngine &run)
{
    const int n = run.n();
    const CorrectingEngine::HalfStep *half = run.current();
    // A run takes 2n clocks, n to load the word and n to correct it: for n = 7, clock 3 of 14 is
    // loading and clock 10 is correction.
    const QString clock = half ? tr("такт %1 из %2").arg(half->clock).arg(2 * n) : QString();
    QString text;
    // The order of the tests matters: no half-step at all comes first, since the later ones read
    // it, and a finished run is caught before its last clock could be reported as a correction
    // under way.
    if (!half)
        text = tr("Слово ещё не вошло в буфер и в регистр");
    else if (run.phase() == CorrectingEngine::Phase::Finished)
        text = tr("Все %1 тактов сделаны").arg(2 * n);
    else if (half->clock <= n)
        text = run.pending() ? tr("Загрузка, %1: символ %2 на входе").arg(clock).arg(half->input)
                             : tr("Загрузка, %1: символ вошёл").arg(clock);
    else if (run.pending() && shownCircuit() == Trapping)
        text = tr("Исправление, %1: из буфера выходит %2, проверка %3, вентиль %4, на выходе %5")
                       .arg(clock)
                       .arg(half->outgoing)
                       .arg(half->trapped ? 1 : 0)
                       .arg(half->detector)
                       .arg(half->corrected);
    else if (run.pending())
        text = tr("Исправление, %1: из буфера выходит %2, детектор %3, на выходе %4")
                       .arg(clock)
                       .arg(half->outgoing)
                       .arg(half->detector)
                       .arg(half->corrected);
    else
        text = tr("Исправление, %1: символ вышел").arg(clock);
    m_progress->setText(text);

    m_receivedWord->setWord(QString::fromStdString(run.receivedWord()));
    const BitString output = run.outputWord();
    std::vector<int> changed;
    // The output may still be shorter than the received word, so only the symbols already out are
    // compared. Positions count from 1: for 1011 received and 1001 out, i = 2 differs and symbol 3
    // is marked.
    for (std::size_t i = 0; i < output.size(); ++i)
        if (output[i] != run.receivedWord()[i])
            changed.push_back(static_cast<int>(i) + 1);
    m_outputWord->setWord(QString::fromStdString(output), changed);
}

void MeggittWindow::showVerdict(const CorrectingEngine &run)
{
    const Exercise &exercise = m_windows.session().exercise();
    const std::optional<CorrectionComparison> comparison = run.compareWithSent(exercise.sent);
    // The tab stands for the kind of run here and in showProgress(), so the run passed in must be
    // the shown circuit's; the cast to MeggittCircuit below relies on it.
    const bool trapping = shownCircuit() == Trapping;
    bool wrong = false;
    QString verdict;
    switch (run.outcome()) {
    // A run under way has no verdict yet, and the empty text also wipes the one left by an earlier
    // run.
    case CorrectingEngine::Outcome::Running:
        break;
    case CorrectingEngine::Outcome::NoError:
        verdict = trapping ? tr("Регистр пуст, ловушка не срабатывала: ошибок нет")
                           : tr("Регистр пуст, детектор не срабатывал: ошибок нет");
        break;
    case CorrectingEngine::Outcome::Corrected:
        verdict = tr("Регистр пуст: слово исправлено");
        break;
    case CorrectingEngine::Outcome::Uncorrectable:
        verdict = trapping
                ? tr("Регистр не пуст: обнаружена ошибка, которую схема вылавливания не исправляет")
                : tr("Регистр не пуст: обнаружена ошибка, которую код исправить не может");
        break;
    }
    // Overrides the text chosen from the register. The register can end empty although the output
    // is another code word, and only the comparison with the word sent reveals that.
    if (comparison && comparison->verdict == CorrectionVerdict::WrongCodeWord) {
        wrong = true;
        verdict = trapping
                ? tr("Ошибка не из тех, что схема исправляет: на выходе другое кодовое слово")
                : tr("Ошибок больше, чем t = %1: на выходе другое кодовое слово")
                          .arg(static_cast<const MeggittCircuit *>(run.circuit())->t());
    }
    m_verdict->setText(verdict);
    // Set on every refresh, so that the red of one run does not stay for the next.
    setFontColour(m_verdict, wrong ? kRed : m_defaultColour);
    m_differences->setText(
            comparison ? tr("Отличается от посланной в символах: %1").arg(comparison->differences)
                       : QString());

    // Collects the clocks of firings whose pattern reached past the word's end; clocks 9 and 12
    // are listed as "9, 12". With none, the line is hidden so that it takes no room.
    QStringList wrapped;
    for (const CorrectingEngine::Firing &firing : run.firings())
        if (firing.reachedPastEnd)
            wrapped << QString::number(firing.clock);
    m_pastEnd->setText(wrapped.isEmpty()
                               ? QString()
                               : tr("Детектор сработал на образце ошибки, часть которого лежит за "
                                    "концом слова (такт %1): ошибок больше, чем код исправляет, "
                                    "и символ на выходе изменён напрасно")
                                         .arg(wrapped.join(QStringLiteral(", "))));
    m_pastEnd->setVisible(!wrapped.isEmpty());
}

void MeggittWindow::showRefusal()
{
    const ExerciseSession &session = m_windows.session();
    const bool trapping = shownCircuit() == Trapping;
    QString text;
    // The two circuits keep separate reasons, since one code may suit the first and not the
    // second.
    switch (trapping ? session.trappingRefusal() : session.meggittRefusal()) {
    case MeggittRefusal::CorrectsNothing:
        text = trapping ? tr("Этот код не исправляет ни одной ошибки (t = 0), поэтому схемы "
                             "вылавливания ошибок для него нет.")
                        : tr("Этот код не исправляет ни одной ошибки (t = 0), поэтому схемы, "
                             "которая исправляет, для него нет.");
        break;
    case MeggittRefusal::TooManyErrors:
        text = tr("Расстояние кода меньше, чем нужно для заданного t: схемы исправления нет.");
        break;
    case MeggittRefusal::None:
        // No reason for refusing means that the code is fine and only a received word is lacking,
        // so the text tells the student how to get one.
        text = tr("Принятой последовательности нет: сначала пропустите слово через декодер.");
        break;
    case MeggittRefusal::BadLength:
        // The trap refuses a shortened code that the Meggitt decoder serves.
        if (trapping && session.meggitt() && session.meggitt()->circuit()->shortened()) {
            text = tr("Код укороченный: ловушка видит ошибку, только когда та вся в регистре, и "
                      "ошибку, уходящую за конец укороченного слова, приняла бы за лежащую в "
                      "нём. Схемы вылавливания ошибок для укороченного кода нет; его исправляет "
                      "декодер Меггитта.");
            break;
        }
        // A bad length with no Meggitt circuit to point to, or on the Meggitt tab itself, gets the
        // general text shared with the cases below.
        [[fallthrough]];
    case MeggittRefusal::NotAGenerator:
    case MeggittRefusal::TooManyCheckSymbols:
        text = tr("Для этого кода схему исправления не построить.");
        break;
    }
    // With no engine to ask, the code line is built from the session's code, and an empty
    // generator means that none has been set.
    m_codeLine->setText(session.code().g.empty()
                                ? tr("Код не задан")
                                : tr("Код: n = %1, k = %2").arg(session.code().n).arg(session.code().k));
    m_refusal->setText(text);
    m_refusal->show();
    m_circuitPart->hide();
    m_tableButton->hide();
    m_tableColumn->hide();
    // These buttons sit outside the hidden part, so they are switched off one by one; showRun()
    // sets them again once there is a run.
    for (QPushButton *button : { m_stepButton, m_clockButton, m_runButton })
        button->setEnabled(false);
    m_backCommand->setEnabled(false);
    // The views are emptied as well as hidden, so that neither keeps the picture of a run that is
    // gone.
    m_view->show(nullptr, nullptr);
    m_trapView->show(nullptr, nullptr);
}

void MeggittWindow::toggleDetectorTable()
{
    const MeggittEngine *run = m_windows.session().meggitt();
    // Serves both directions: an open column is closed, and without a run there is nothing to
    // open.
    if (m_tableColumn->isVisible() || !run) {
        m_tableColumn->hide();
        return;
    }
    if (m_tableOf != tableOf(*run->circuit()))
        fillDetectorTable(*run->circuit());
    // Comes after the filling, which starts with no marks, and before the column is shown, so that
    // it opens with its rows already marked.
    markFired(*run);
    m_tableColumn->show();
}

void MeggittWindow::fillDetectorTable(const MeggittCircuit &circuit)
{
    const std::vector<MeggittCircuit::Pattern> &patterns = circuit.patterns();
    // Updates are held back while the cells are replaced, so that the table is painted once and
    // not for each item.
    m_detectorTable->setUpdatesEnabled(false);
    m_detectorTable->clearContents();
    m_detectorTable->setRowCount(static_cast<int>(patterns.size()));
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        // A pattern's index in the circuit is its row, and markFired() uses the firing's pattern
        // number as a row directly. Sorting the rows or leaving some out would mark the wrong
        // ones.
        const int row = static_cast<int>(p);
        m_detectorTable->setItem(row, 0, cell(polynomialText(patterns[p].error)));
        m_detectorTable->setItem(row, 1, cell(QString::number(patterns[p].weight)));
        m_detectorTable->setItem(row, 2, cell(stagesText(patterns[p].syndrome, circuit.nk())));
    }
    m_detectorTable->setUpdatesEnabled(true);
    // Every column as wide as its widest text: the first pattern of weight t,
    // whose powers are the highest, and a syndrome; measured once by the font
    // rather than over 2,000 rows.
    const QFontMetrics metrics(m_detectorTable->font());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    QString widest;
    for (const MeggittCircuit::Pattern &pattern : patterns)
        if (pattern.weight == circuit.t()) {
            widest = polynomialText(pattern.error);
            break;
        }
    // Widths in the order of the columns. The weight is measured as one digit and the syndrome as
    // nk zeros, which is enough where digits are equally wide; the header's text takes over where
    // it is wider.
    const int widths[] = { metrics.horizontalAdvance(widest),
                           metrics.horizontalAdvance(QStringLiteral("9")),
                           metrics.horizontalAdvance(QString(circuit.nk(), u'0')) };
    QHeaderView *header = m_detectorTable->horizontalHeader();
    const QFontMetrics headerMetrics(header->font());
    for (int column = 0; column < 3; ++column)
        m_detectorTable->setColumnWidth(
                column,
                std::max(widths[column],
                         headerMetrics.horizontalAdvance(
                                 m_detectorTable->horizontalHeaderItem(column)->text()))
                        + margin);
    // As wide as its columns, so that a syndrome of 19 stages is read whole.
    m_detectorTable->setMinimumWidth(m_detectorTable->verticalHeader()->sizeHint().width()
                                     + m_detectorTable->horizontalHeader()->length()
                                     + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                     + 2 * m_detectorTable->frameWidth() + 4);
    // The key is recorded together with the rows it describes, and is what later refreshes compare
    // to decide on refilling.
    m_tableOf = tableOf(circuit);
    // The new items are plain. Rows remembered from the old table would be taken as already
    // marked, and markFired() would skip them.
    m_markedRows.clear();
    // The rows now hold other patterns, so the text still in the search field is applied to them
    // afresh.
    filterDetectorTable(m_search->text());
}

void MeggittWindow::markFired(const MeggittEngine &run)
{
    // Rebuilt from the whole run each time and not added to, so that stepping back also takes
    // marks away.
    std::vector<int> fired;
    for (const MeggittEngine::Firing &firing : run.firings())
        fired.push_back(firing.pattern);
    // While the detector's output is shown, before its clock, its pattern too.
    if (const MeggittEngine::HalfStep *half = run.current(); half && run.pending() && half->pattern >= 0)
        fired.push_back(half->pattern);
    // A pattern can occur more than once in the list; sorting and removing repeats gives each row
    // once, and the binary searches below need the order.
    std::sort(fired.begin(), fired.end());
    fired.erase(std::unique(fired.begin(), fired.end()), fired.end());
    // An unchanged set leaves the table alone, including its selection and scroll position, so the
    // student's own scrolling is not disturbed by steps without a new firing.
    if (fired == m_markedRows)
        return;
    const auto setMarked = [this](int row, bool marked) {
        for (int column = 0; column < m_detectorTable->columnCount(); ++column) {
            QTableWidgetItem *item = m_detectorTable->item(row, column);
            if (!item)
                continue;
            QFont font = item->font();
            font.setBold(marked);
            item->setFont(font);
            item->setBackground(marked ? QBrush(QColor(255, 236, 150)) : QBrush());
        }
        // The accessible text says in words what the bold and the colour show. An empty value
        // removes it again, and the cell is then read by its own text.
        m_detectorTable->item(row, 0)->setData(
                Qt::AccessibleTextRole,
                marked ? tr("%1, сработал").arg(m_detectorTable->item(row, 0)->text()) : QVariant());
    };
    // Only the difference is touched: from rows 2 and 5 to rows 5 and 9, row 2 is cleared, row 9
    // marked and row 5 left as it is.
    for (int row : m_markedRows)
        if (!std::binary_search(fired.begin(), fired.end(), row))
            setMarked(row, false);
    for (int row : fired)
        if (!std::binary_search(m_markedRows.begin(), m_markedRows.end(), row))
            setMarked(row, true);
    m_markedRows = fired;
    // The clock need not be pending here, so the row of the current half-step is selected and
    // brought into view after its clock as well.
    if (const MeggittEngine::HalfStep *half = run.current(); half && half->pattern >= 0) {
        m_detectorTable->selectRow(half->pattern);
        m_detectorTable->scrollToItem(m_detectorTable->item(half->pattern, 0));
    }
}

void MeggittWindow::filterDetectorTable(const QString &text)
{
    // Outer spaces are dropped and inner runs become one space, the spacing polynomialText() uses,
    // so a formula typed with loose spaces still matches.
    const QString wanted = text.simplified();
    for (int row = 0; row < m_detectorTable->rowCount(); ++row) {
        // An empty search shows every row; otherwise any column containing the text is enough. It
        // matches parts, so "x^1" also finds x^12, and "101" finds each syndrome with those digits
        // in a row.
        bool shown = wanted.isEmpty();
        for (int column = 0; !shown && column < m_detectorTable->columnCount(); ++column)
            shown = m_detectorTable->item(row, column)->text().contains(wanted);
        // Rows are hidden, not removed, so that their numbers stay equal to the pattern indices
        // that markFired() depends on.
        m_detectorTable->setRowHidden(row, !shown);
    }
}
