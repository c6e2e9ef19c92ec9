// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/decoder_window.h"

#include <algorithm>

#include <QPushButton>

#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/circuit_view.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The pointer's left under the first symbol of the received word.
constexpr int kPointerLeft = 231;
// Where the result window appears over this one.
constexpr QPoint kResultOffset(100, 50);

void moveTop(QWidget *widget, int top)
{
    widget->move(widget->x(), top);
}

} // namespace

DecoderWindow::DecoderWindow(Windows &windows, Parity parity)
    : CircuitWindow(windows, ExerciseSession::Run::Decoder,
                    parity == Parity::Odd ? "TForm9" : "TForm9a", tr("Декодер циклического кода"),
                    parity, HelpPage::Decoder, kDecoderCircuit, kDecoderDrawing)
{
    using Border = StaticText::Border;
    addCaptionStrip();
    m_generatorCaption = makeStaticText(this, "StaticText1", { 8, 40, 58, 17 }, Border::Sunken,
                                        QStringLiteral("g(x)"));
    m_generatorCaption->setAlignment(Qt::AlignCenter);
    m_degreeCaption = makeStaticText(this, "StaticText2", { 8, 64, 58, 17 }, Border::Sunken,
                                     QStringLiteral("n-k"));
    m_degreeCaption->setAlignment(Qt::AlignCenter);
    m_generatorValue = makeStaticText(this, "StaticText3", { 72, 40, m_variant.generatorWidth, 17 },
                                      Border::Sunken);
    // The longest generators fill the box to its frame.
    m_generatorValue->setIndent(0);
    m_degreeValue = makeStaticText(this, "StaticText4", { 72, 64, 41, 17 }, Border::Sunken);
    m_degreeValue->setAlignment(Qt::AlignCenter);

    auto *inputCaption = makeLabel(this, "Label3", { 200, 40, 417, 13 },
                                   tr("Символы , поступающие на вход декодера"));
    inputCaption->setAlignment(Qt::AlignCenter);
    m_receivedWord = makeAutoSizedLabel(this, "Label4", { 232, 60 });
    useSymbolRowFont(m_receivedWord);
    m_pointer = makeLabel(this, "Label5", { kPointerLeft, 75, 8, 13 }, QStringLiteral("^"));
    setBold(m_pointer);
    m_pointer->hide();

    addCircuitView();

    m_inputBox = makeSymbolBox("Panelvh");
    m_outputBox = makeSymbolBox("Panelvyh");

    const CircuitLayout atRest = circuitAtRest(kDecoderCircuit, m_variant);
    const char *const wrapLabelNames[] = { "Labela", "Labelb", "Labelaa", "Labelbb" };
    for (std::size_t i = 0; i < m_wrapLabels.size(); ++i)
        m_wrapLabels[i] = makeAutoSizedLabel(this, QString::fromLatin1(wrapLabelNames[i]),
                                             circuit::toQPoint(atRest.labels[i].topLeft));

    addTitleButtons();
    addHelpButton();
    addProtocolAccess(Windows::protocolRole(Windows::decoderRole(parity)));
    m_errorsButton = makeButton(this, "Button6", { 165, 312, 140, 25 }, tr("Ошибки"),
                                tr("Задать ошибки в кодовом слове"));
    const ButtonRow row = addButtonRow(
            { tr("Шаг >>"), tr("Пошаговое выполнение работы") },
            { tr("Результат"), tr("Отображение результата и завершение работы") },
            { tr("Кодер"), tr("Вернуться к работе кодера") }, tr("Повторить работу декодера"));
    connect(row.step, &QPushButton::clicked, this, &DecoderWindow::step);
    connect(row.second, &QPushButton::clicked, this, &DecoderWindow::showResult);
    connect(row.third, &QPushButton::clicked, this, &DecoderWindow::goToEncoder);
    connect(m_errorsButton, &QPushButton::clicked, this, &DecoderWindow::setErrors);
    // Beyond the circuit: how the code would correct the word, once it is all in.
    offerWindow(windows, *this, WindowRole::Correction, QStringLiteral("CorrectionAction"),
                tr("Исправление ошибок"), QKeySequence(Qt::CTRL | Qt::Key_D), row.second,
                [&windows] { windows.session().beginCorrection(); });
    // The circuit that corrects the same word, stepped as the others.
    offerWindow(windows, *this, WindowRole::Meggitt, QStringLiteral("MeggittAction"),
                tr("Декодер Меггитта"), QKeySequence(Qt::CTRL | Qt::Key_M), row.second,
                [&windows] { windows.session().beginMeggitt(); });
    connect(&windows.session(), &ExerciseSession::decoderStepped, this, &DecoderWindow::showStep);
    addPractice({
            .kind = ExerciseSession::Run::Decoder,
            .drawn = [] { return true; },
            .showRun = [this] { redrawCells(); },
            .outputName = tr("обратная связь"),
    });
    connect(&windows.session(), &ExerciseSession::errorsSet, this, &DecoderWindow::showReceivedWord);
    // What the bare values mean, for assistive technology.
    setValueName(m_generatorValue, QStringLiteral("g(x)"));
    setValueName(m_degreeValue, QStringLiteral("n-k"));
    setValueName(m_receivedWord, tr("Принятая последовательность"));
    setValueName(m_inputBox, tr("вход схемы"));
    setValueName(m_outputBox, tr("обратная связь"));
}

// The error window has closed: the received word is what the student left
// there.
void DecoderWindow::showReceivedWord()
{
    // A hidden window can skip the update, since onShown reads the word afresh.
    if (isVisible())
        m_receivedWord->setText(QString::fromStdString(m_windows.session().exercise().received));
}

void DecoderWindow::onShown()
{
    for (std::size_t i = 0; i < m_wrapLabels.size(); ++i) {
        m_wrapLabels[i]->setText(QString());
        if (i >= 2)
            m_wrapLabels[i]->move(m_variant.secondRowLabelLeft, m_wrapLabels[i]->y());
    }

    for (Panel *box : { m_inputBox, m_outputBox }) {
        box->setText(QString());
        moveTop(box, circuit::kParkedBoxTop);
    }
    m_circuit->clear();

    // The command that opened the window has started the run; where it found
    // no word or code, the session's decoder still holds the run of an earlier one.
    const bool started = m_windows.session().decoderRunIsCurrent();
    m_receivedWord->setText(QString::fromStdString(engine().receivedWord()));

    showPointer(kPointerLeft, 0, false);
    showGenerator();

    enableControls();

    if (started)
        buildCircuit();
    refreshPractice();
}

void DecoderWindow::buildCircuit()
{
    const std::optional<CircuitLayout> layout =
            placeCircuit(kDecoderCircuit, m_variant, m_windows.session().code().g);
    if (!layout)
        return;
    placeTiles(*layout);
    placeBoxesAndLabels(m_inputBox, layout->inputBox, m_outputBox, layout->outputBox, m_wrapLabels,
                        layout->labels);
}

void DecoderWindow::redrawCells()
{
    const auto &cells = engine().cells();
    for (int j = 0; j < engine().nk(); ++j) {
        const int p = kDecoderCircuit.cellPlace(j);
        if (p <= m_variant.places)
            showTile(p, cellTile(cells[j]), j);
    }
}

// In practice the clock half first checks what the student predicted of it.
void DecoderWindow::step()
{
    if (!checkPrediction())
        m_windows.session().stepDecoder();
}

// The run the session steps is drawn by the window that shows it.
void DecoderWindow::showStep()
{
    if (!isVisible())
        return;
    const DecoderEngine &run = engine();
    showPointer(kPointerLeft, run.pointerIndex(), run.pointerVisible());
    m_inputBox->setText(QString::fromStdString(run.inputShown()));
    m_outputBox->setText(QString::fromStdString(run.outputShown()));
    redrawCells();
    enableControls();
    refreshPractice();
}

// The errors are set before the first step, a step taken back to the start
// included; the result and the way back to the encoder come with the end.
void DecoderWindow::enableControls()
{
    // An empty sent word (the state reset behind this window, then a code
    // picked again) is a run that is over before it starts. Where the
    // window's run was not started, the session's decoder holds an earlier
    // one, which the window does not show.
    const bool started = m_windows.session().decoderRunIsCurrent();
    const bool finished = started && engine().phase() == DecoderEngine::Phase::Finished;
    const bool atStart = engine().history().empty();
    m_errorsButton->setEnabled(!finished && (atStart || !started));
    enableButtonRow(started && !finished, finished, finished);
    enableStepBack(started && !atStart);
}

// The result window reads the run from the session: the word the register was
// fed with and what it holds at the end.
void DecoderWindow::showResult()
{
    Form &result = m_windows.resultWindow();
    // Placed before it is opened, so that it appears at its offset from this window's present
    // position.
    result.move(pos() + kResultOffset);
    result.open(this);
}

void DecoderWindow::goToEncoder()
{
    handOverTo(ExerciseSession::Run::Encoder);
}

// The error window flips the symbols of the word this window is fed with.
void DecoderWindow::setErrors()
{
    // No result is taken from the call: the changed word reaches this window through the session's
    // errorsSet signal.
    m_windows.errorWindow().openModal(this);
}
