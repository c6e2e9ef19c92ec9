// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/register_practice.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>

#include "frame/exercise_session.h"
#include "widgets/circuit_view.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/label.h"

namespace {

// The strip's buttons stand under the window's button row, as wide and as far
// apart as its buttons.
constexpr int kRowLeft = 10;
constexpr int kButtonWidth = 140;
constexpr int kButtonGap = 15;
const QColor kWrongText(200, 0, 0);

} // namespace

RegisterPractice::RegisterPractice(ExerciseSession &session, Form &window, CircuitView &view,
                                   int clientHeight, Circuit circuit)
    : QObject(&window),
      m_session(session),
      m_window(window),
      m_view(view),
      m_clientHeight(clientHeight),
      m_circuit(std::move(circuit))
{
    buildStrip();
    m_view.installEventFilter(this);
    m_window.installEventFilter(this);
    connect(&session, &ExerciseSession::practiceModeChanged, this, [this] {
        if (m_window.isVisible())
            refresh();
    });
    connect(&session, &ExerciseSession::scoreChanged, this, &RegisterPractice::showScore);
    connect(&session, &ExerciseSession::predictionChanged, this, [this](ExerciseSession::Run circuit) {
        if (circuit == m_circuit.kind && m_window.isVisible())
            refresh();
    });
}

void RegisterPractice::buildStrip()
{
    m_strip = new QWidget(&m_window);
    m_strip->setObjectName(QStringLiteral("PracticeStrip"));
    m_strip->hide();
    auto *rows = new QVBoxLayout(m_strip);
    rows->setContentsMargins(kRowLeft, 4, kRowLeft, 4);
    rows->setSpacing(4);
    m_status = makeLabel(m_strip, QStringLiteral("PracticeStatus"), {});
    m_status->setTextFormat(Qt::PlainText);
    m_status->setMinimumHeight(m_status->fontMetrics().height());
    rows->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    rows->addLayout(buttons);
    m_outputButton = makeButton(m_strip, QStringLiteral("PracticeOutput"), {}, QString(),
                                tr("Символ, который уходит из схемы после такта: 0 или 1"));
    m_checkButton = makeButton(m_strip, QStringLiteral("PracticeCheck"), {}, tr("Проверить"),
                               tr("Сравнить предсказание с тем, что даст такт (Enter)"));
    m_revealButton = makeButton(m_strip, QStringLiteral("PracticeReveal"), {}, tr("Показать ответ"),
                                tr("Выполнить такт и показать, что в ячейках"));
    for (QPushButton *button : { m_outputButton, m_checkButton, m_revealButton }) {
        button->setMinimumWidth(kButtonWidth);
        buttons->addWidget(button);
    }
    m_scoreText = makeLabel(m_strip, QStringLiteral("PracticeScore"), {});
    m_scoreText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_scoreText->setTextFormat(Qt::PlainText);
    buttons->addWidget(m_scoreText, 1);
    // Under the window's designed client area, across its whole width.
    m_strip->setGeometry(0, m_clientHeight, m_window.width(), m_strip->sizeHint().height());
    connect(m_outputButton, &QPushButton::clicked, this, &RegisterPractice::flipOutput);
    connect(m_checkButton, &QPushButton::clicked, this, &RegisterPractice::check);
    connect(m_revealButton, &QPushButton::clicked, this, &RegisterPractice::reveal);
}

int RegisterPractice::stripHeight() const
{
    return m_strip->height();
}

void RegisterPractice::showStrip(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_strip->setVisible(shown);
    m_window.setClientSize(QSize(m_window.width(), m_clientHeight + (shown ? stripHeight() : 0)));
    m_view.setTakesFocus(shown);
    if (shown)
        showScore();
}

bool RegisterPractice::asking() const
{
    return prediction().asking() && m_circuit.drawn();
}

const PredictionPractice &RegisterPractice::prediction() const
{
    return m_session.prediction(m_circuit.kind);
}

void RegisterPractice::refresh()
{
    const bool on = m_session.practiceMode();
    showStrip(on);
    if (!asking()) {
        m_view.clearMarks();
        m_view.setCursorPlace(0);
        // The cells showed the prediction; the run's own contents come back,
        // where a circuit is drawn at all.
        const int firstCell = m_circuit.cellPlace(0);
        if (m_cellsPredicted && firstCell > 0 && m_view.tile(firstCell) >= 0)
            m_circuit.showRun();
        m_cellsPredicted = false;
        m_checkButton->setEnabled(false);
        m_revealButton->setEnabled(false);
        m_outputButton->setEnabled(false);
        m_outputButton->setText(tr("Выход: —"));
        m_outputButton->setAccessibleName(m_circuit.outputName);
        if (on)
            say(message());
        return;
    }
    m_checkButton->setEnabled(true);
    m_revealButton->setEnabled(true);
    m_outputButton->setEnabled(prediction().step()->expected.output != kNoSymbol);
    if (m_view.cursorPlace() == 0)
        moveCursor(0);
    drawPrediction();
    say(message());
}

// What the prediction's state says, led by what the last check or answer
// shown did.
QString RegisterPractice::message() const
{
    const PredictionPractice &state = prediction();
    const QString lead = predictionLead(state);
    if (!asking() || state.message() == PredictionPractice::Message::NothingToPredict)
        return (state.asking() ? QString() : lead)
                + tr("Следующее нажатие не меняет ячеек: предсказывать нечего");
    switch (state.message()) {
    case PredictionPractice::Message::OutputMissing:
        return tr("Задайте символ на выходе: кнопка «Выход» или клавиша O");
    case PredictionPractice::Message::Wrong: {
        QString what = wrongCellsNamed(state);
        if (state.wrongOutput())
            what = what.isEmpty() ? tr("выход") : tr("%1 и выход").arg(what);
        return tr("Неверно: %1. Исправьте и проверьте снова или покажите ответ").arg(what);
    }
    case PredictionPractice::Message::Predict:
    case PredictionPractice::Message::NothingToPredict:
        break;
    }
    return lead
            + (state.step()->kind == StepKind::RemainderPush
                       ? tr("Задайте ячейки после выталкивания и символ на выходе")
                       : tr("Задайте ячейки после такта и символ на выходе"));
}

void RegisterPractice::drawPrediction()
{
    for (int j = 0; j < static_cast<int>(predicted().stages.size()); ++j)
        drawCell(j);
    showOutput();
    m_cellsPredicted = true;
}

void RegisterPractice::drawCell(int stage)
{
    const int place = m_circuit.cellPlace(stage);
    if (place <= 0)
        return;
    const int value = predicted().stages[stage];
    const bool wrong = prediction().stageMarked(stage);
    QString name = m_circuit.cellName(stage, value);
    if (wrong)
        name += tr(", неверно");
    m_view.setTile(place, m_circuit.cellTile(value), name);
    m_view.setMarked(place, wrong);
}

void RegisterPractice::showOutput()
{
    const int output = predicted().output;
    const bool wrong = prediction().outputMarked();
    const QString value = output == kNoSymbol ? QStringLiteral("?") : QString::number(output);
    m_outputButton->setText(wrong ? tr("Выход: %1 ✗").arg(value) : tr("Выход: %1").arg(value));
    QPalette palette = m_strip->palette();
    if (wrong)
        palette.setColor(QPalette::ButtonText, kWrongText);
    m_outputButton->setPalette(palette);
    QString name = m_circuit.outputName + QStringLiteral(": ") + value;
    if (wrong)
        name += tr(", неверно");
    m_outputButton->setAccessibleName(name);
}

void RegisterPractice::showScore()
{
    const StepTally total = m_session.score().total();
    m_scoreText->setText(tr("Сразу верно: %1 из %2").arg(total.firstTry).arg(total.steps));
}

void RegisterPractice::setStage(int stage, int value)
{
    if (asking())
        m_session.predictStage(m_circuit.kind, stage, value);
}

void RegisterPractice::flipStage(int stage)
{
    if (asking())
        m_session.flipPredictedStage(m_circuit.kind, stage);
}

void RegisterPractice::setOutput(int value)
{
    if (asking())
        m_session.predictOutput(m_circuit.kind, value);
}

void RegisterPractice::flipOutput()
{
    if (asking())
        m_session.flipPredictedOutput(m_circuit.kind);
}

void RegisterPractice::check()
{
    if (asking())
        m_session.checkPrediction(m_circuit.kind);
}

void RegisterPractice::reveal()
{
    if (asking())
        m_session.revealPrediction(m_circuit.kind);
}

void RegisterPractice::say(const QString &text)
{
    m_status->setText(text);
}

int RegisterPractice::cursorStage() const
{
    for (int j = 0; j < static_cast<int>(predicted().stages.size()); ++j)
        if (m_circuit.cellPlace(j) == m_view.cursorPlace())
            return j;
    return -1;
}

void RegisterPractice::moveCursor(int stage)
{
    const int stages = static_cast<int>(predicted().stages.size());
    if (stages == 0)
        return;
    stage = std::clamp(stage, 0, stages - 1);
    if (const int place = m_circuit.cellPlace(stage); place > 0)
        m_view.setCursorPlace(place);
}

bool RegisterPractice::takeKey(int key)
{
    const int stage = cursorStage();
    const int last = static_cast<int>(predicted().stages.size()) - 1;
    switch (key) {
    case Qt::Key_0:
    case Qt::Key_1:
        setStage(stage, key == Qt::Key_1 ? 1 : 0);
        moveCursor(stage + 1);
        return true;
    case Qt::Key_Space:
        flipStage(stage);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        moveCursor(stage - 1);
        return true;
    case Qt::Key_Right:
        moveCursor(stage + 1);
        return true;
    case Qt::Key_Home:
        moveCursor(0);
        return true;
    case Qt::Key_End:
        moveCursor(last);
        return true;
    case Qt::Key_O:
        flipOutput();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        check();
        return true;
    default:
        return false;
    }
}

bool RegisterPractice::takeClick(QPoint at)
{
    for (int j = 0; j < static_cast<int>(predicted().stages.size()); ++j) {
        const int place = m_circuit.cellPlace(j);
        if (place > 0 && m_view.placeRect(place).contains(at)) {
            flipStage(j);
            m_view.setCursorPlace(place);
            m_view.setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return false;
}

bool RegisterPractice::eventFilter(QObject *watched, QEvent *event)
{
    if (!asking())
        return false;
    if (watched == &m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return takeKey(key->key());
    }
    if (watched == &m_window && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            return takeClick(mouse->position().toPoint());
    }
    return false;
}

QString predictionLead(const PredictionPractice &state)
{
    switch (state.lead()) {
    case PredictionPractice::Lead::Right:
        return RegisterPractice::tr("Верно. ");
    case PredictionPractice::Lead::Revealed:
        return RegisterPractice::tr("Ответ показан. ");
    case PredictionPractice::Lead::None:
        break;
    }
    return {};
}

QString wrongCellsNamed(const PredictionPractice &state)
{
    // Beyond this many wrong cells the text gives their number, not the list.
    constexpr int kListedCells = 6;
    QStringList cells;
    for (int stage : state.wrongStages())
        cells << QString::number(stage);
    if (cells.isEmpty())
        return {};
    return cells.size() <= kListedCells
            ? RegisterPractice::tr("ячейки %1").arg(cells.join(QStringLiteral(", ")))
            : RegisterPractice::tr("ячеек: %1").arg(cells.size());
}
