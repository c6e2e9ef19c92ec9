// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/correcting_practice.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>

#include "correction/meggitt_view.h"
#include "frame/exercise_session.h"
#include "frame/register_practice.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

// Lets a student predict the steps of a correcting circuit, from a strip of buttons and from keys
// and clicks on the circuit's view. One class serves both the Meggitt and the trapping run, chosen
// by m_run. The prediction itself lives in the session; the strip holds only the cursor and
// whether it is active. Input goes to the session as a request, and the session's signals lead
// back to refresh, which redraws the view, the buttons and the status from the session's state.
const QColor kWrongText(200, 0, 0);

} // namespace

// The run must be set before the body, because trapping() picks the names, the hints and the
// signal to listen to. The closing refresh brings the strip in line with a session that may
// already be in practice mode.
CorrectingPractice::CorrectingPractice(ExerciseSession &session, ExerciseSession::Run run,
                                       MeggittView &view, QWidget *parent)
    : QWidget(parent), m_session(session), m_run(run), m_view(view)
{
    setObjectName(trapping() ? QStringLiteral("TrappingPracticeStrip")
                             : QStringLiteral("PracticeStrip"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    m_status = makeLabel(this, QStringLiteral("PracticeStatus"), {});
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    // Keeps the row at least one text line high while the status is empty.
    m_status->setMinimumHeight(m_status->fontMetrics().height());
    rows->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    rows->addLayout(buttons);
    m_detectorButton =
            makeButton(this, QStringLiteral("PracticeOutput"), {}, QString(),
                       trapping() ? tr("Выход вентиля на этом такте: 0 или 1 (клавиша D)")
                                  : tr("Выход детектора на этом такте: 0 или 1 (клавиша D)"));
    m_checkButton = makeButton(this, QStringLiteral("PracticeCheck"), {}, tr("Проверить"),
                               tr("Сравнить предсказание с тем, что даст шаг (Enter)"));
    m_revealButton = makeButton(this, QStringLiteral("PracticeReveal"), {}, tr("Показать ответ"),
                                tr("Выполнить шаг и показать, что получилось"));
    for (QPushButton *button : { m_detectorButton, m_checkButton, m_revealButton })
        buttons->addWidget(button);
    m_scoreText = makeLabel(this, QStringLiteral("PracticeScore"), {});
    m_scoreText->setTextFormat(Qt::PlainText);
    buttons->addWidget(m_scoreText, 1);
    hide();

    connect(m_detectorButton, &QPushButton::clicked, this, &CorrectingPractice::flipDetector);
    connect(m_checkButton, &QPushButton::clicked, this, &CorrectingPractice::check);
    connect(m_revealButton, &QPushButton::clicked, this, &CorrectingPractice::reveal);
    // The view has the focus and draws the stages, so its keys and clicks are caught here and
    // handled in eventFilter.
    m_view.installEventFilter(this);
    connect(&session, &ExerciseSession::practiceModeChanged, this, &CorrectingPractice::refresh);
    connect(&session, trapping() ? &ExerciseSession::trappingChanged : &ExerciseSession::meggittChanged,
            this, &CorrectingPractice::refresh);
    connect(&session, &ExerciseSession::scoreChanged, this, &CorrectingPractice::showScore);
    // The signal carries the run it is about; a change in another circuit's prediction is ignored.
    connect(&session, &ExerciseSession::predictionChanged, this, [this](ExerciseSession::Run run) {
        if (run == m_run)
            refresh();
    });
    refresh();
}

const CorrectingEngine *CorrectingPractice::run() const
{
    if (trapping())
        return m_session.trapping();
    return m_session.meggitt();
}

void CorrectingPractice::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    refresh();
}

const PredictionPractice &CorrectingPractice::prediction() const
{
    return m_session.prediction(m_run);
}

bool CorrectingPractice::asking() const
{
    return m_session.practiceMode() && prediction().asking();
}

// The step may be read only because asking() is tested first: without a question the optional is
// empty.
bool CorrectingPractice::detectorAsked() const
{
    return asking() && prediction().step()->kind == (trapping() ? StepKind::Gate : StepKind::Detector);
}

// Zero while the detector or gate is asked about, since that question carries no stages.
int CorrectingPractice::stages() const
{
    return static_cast<int>(prediction().predicted().stages.size());
}

// The strip shows only when it is active, practice is on and a run exists. The view accepts focus
// under the same condition, so outside practice it does not take part in keyboard navigation.
void CorrectingPractice::refresh()
{
    const bool on = m_active && m_session.practiceMode() && run();
    setVisible(on);
    m_view.setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    const bool ask = asking();
    m_checkButton->setEnabled(ask);
    m_revealButton->setEnabled(ask);
    m_detectorButton->setEnabled(detectorAsked());
    // Once nothing is asked the cursor returns to stage 0, so the next question does not begin in
    // the middle of the register.
    if (!ask)
        m_cursor = 0;
    showPrediction();
    showScore();
    m_status->setText(on ? message() : QString());
}

// What the prediction's state says, led by what the last check or answer
// shown did.
QString CorrectingPractice::message() const
{
    const PredictionPractice &state = prediction();
    const QString lead = predictionLead(state);
    if (!state.asking()) {
        // Nothing is asked in two cases: the run is over, or the next press only brings a symbol
        // to the input. The student is told which.
        if (const CorrectingEngine *shown = run();
            shown && shown->phase() == CorrectingEngine::Phase::Finished)
            return lead + tr("Все такты сделаны: предсказывать больше нечего");
        return lead + tr("Следующее нажатие подаёт символ на вход: предсказывать нечего");
    }
    switch (state.message()) {
    case PredictionPractice::Message::OutputMissing:
        return trapping() ? tr("Задайте выход вентиля: кнопка «Вентиль» или клавиша D")
                          : tr("Задайте выход детектора: кнопка «Детектор» или клавиша D");
    case PredictionPractice::Message::Wrong: {
        // A question is about either the cells or the output, so naming the output may replace the
        // list of cells.
        QString what = wrongCellsNamed(state);
        if (state.wrongOutput())
            what = trapping() ? tr("выход вентиля") : tr("выход детектора");
        return tr("Неверно: %1. Исправьте и проверьте снова или покажите ответ").arg(what);
    }
    case PredictionPractice::Message::Predict:
    case PredictionPractice::Message::NothingToPredict:
        break;
    }
    return lead
            + (!detectorAsked() ? tr("Задайте ячейки регистра после такта")
                       : trapping()
                       ? tr("Что пропустит вентиль, когда символ выйдет из буфера: 0 или 1?")
                       : tr("Что покажет детектор, когда символ выйдет из буфера: 0 или 1?"));
}

// Without a question the view is given an empty prediction, which replaces the one it was last
// given. The same data sets the detector button, so the two agree after each call.
void CorrectingPractice::showPrediction()
{
    MeggittView::Prediction shown;
    const PredictionPractice &state = prediction();
    if (asking()) {
        shown.stages = state.predicted().stages;
        for (int j = 0; j < stages(); ++j)
            shown.wrong.push_back(state.stageMarked(j));
        // A cursor of -1 stands for none, when the question has no stages.
        shown.cursor = stages() > 0 ? m_cursor : -1;
        shown.detectorAsked = detectorAsked();
        shown.detectorWrong = state.outputMarked();
    }
    m_view.showPrediction(std::move(shown));

    const bool asked = detectorAsked();
    const int output = state.predicted().output;
    // A dash means the output is not asked for, a question mark that it is asked for but not yet
    // set.
    const QString value = !asked  ? QStringLiteral("—")
            : output == kNoSymbol ? QStringLiteral("?")
                                  : QString::number(output);
    const bool wrong = asked && state.outputMarked();
    if (trapping()) {
        m_detectorButton->setText(wrong ? tr("Вентиль: %1 ✗").arg(value) : tr("Вентиль: %1").arg(value));
        m_detectorButton->setAccessibleName(wrong ? tr("Выход вентиля: %1, неверно").arg(value)
                                                  : tr("Выход вентиля: %1").arg(value));
    } else {
        m_detectorButton->setText(wrong ? tr("Детектор: %1 ✗").arg(value)
                                        : tr("Детектор: %1").arg(value));
        m_detectorButton->setAccessibleName(wrong ? tr("Выход детектора: %1, неверно").arg(value)
                                                  : tr("Выход детектора: %1").arg(value));
    }
    // Starting from the strip's own palette each time removes the red as soon as the output is no
    // longer marked.
    QPalette palette = this->palette();
    if (wrong)
        palette.setColor(QPalette::ButtonText, kWrongText);
    m_detectorButton->setPalette(palette);
}

void CorrectingPractice::showScore()
{
    const StepTally total = m_session.score().total();
    m_scoreText->setText(tr("Сразу верно: %1 из %2").arg(total.firstTry).arg(total.steps));
}

// Also guards against a call while nothing is asked. The outcome is not read here; the strip
// redraws when the session signals a change.
void CorrectingPractice::check()
{
    if (asking())
        m_session.checkPrediction(m_run);
}

void CorrectingPractice::reveal()
{
    if (asking())
        m_session.revealPrediction(m_run);
}

void CorrectingPractice::flipDetector()
{
    if (detectorAsked())
        m_session.flipPredictedOutput(m_run);
}

void CorrectingPractice::moveCursor(int stage)
{
    // With no stages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (stages() == 0)
        return;
    m_cursor = std::clamp(stage, 0, stages() - 1);
    showPrediction();
}

// Returns true for a key it handles, which keeps the key from the view, and false for others,
// which the view then receives. An arrow key counts as handled even at the end of the register,
// where the cursor stays put.
bool CorrectingPractice::takeKey(int key)
{
    switch (key) {
    case Qt::Key_0:
    case Qt::Key_1:
        if (detectorAsked()) {
            m_session.predictOutput(m_run, key == Qt::Key_1 ? 1 : 0);
        } else {
            // The stage is kept aside because the session's signals may run refresh during the
            // call, and that can reset m_cursor. Typing 1011 from stage 0 fills stages 0 to 3, and
            // the cursor stops at the last stage.
            const int stage = m_cursor;
            m_session.predictStage(m_run, stage, key == Qt::Key_1 ? 1 : 0);
            moveCursor(stage + 1);
        }
        return true;
    case Qt::Key_Space:
        // Space flips what is being asked about: the output, or the cell under the cursor.
        if (detectorAsked())
            flipDetector();
        else
            m_session.flipPredictedStage(m_run, m_cursor);
        return true;
    case Qt::Key_Left:
        moveCursor(m_cursor - 1);
        return true;
    case Qt::Key_Right:
        moveCursor(m_cursor + 1);
        return true;
    case Qt::Key_Home:
        moveCursor(0);
        return true;
    case Qt::Key_End:
        moveCursor(stages() - 1);
        return true;
    case Qt::Key_D:
        flipDetector();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        check();
        return true;
    default:
        return false;
    }
}

bool CorrectingPractice::eventFilter(QObject *watched, QEvent *event)
{
    // While nothing is asked, all events pass through and the view behaves as it would without the
    // strip.
    if (watched != &m_view || !asking())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out so that digits and Enter on the keypad work too.
        // Combinations with Ctrl, Alt or Shift are left to the view.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return takeKey(key->key());
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int stage = m_view.stageAt(mouse->position().toPoint());
        // Cells cannot be changed while the output is asked for, so such a click goes on to the
        // view, as does one outside the stages.
        if (mouse->button() != Qt::LeftButton || stage < 0 || detectorAsked())
            return false;
        // The cursor moves to the clicked stage before the flip, so a redraw caused by the flip
        // already shows it there and later keys continue from it.
        m_cursor = stage;
        m_view.setFocus(Qt::MouseFocusReason);
        m_session.flipPredictedStage(m_run, stage);
        return true;
    }
    return false;
}
