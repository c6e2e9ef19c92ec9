// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder/encoder_window.h"

#include <QPushButton>

#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/circuit_view.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The pointer stands under the symbol it marks.
constexpr int kPointerLeft = 287;

} // namespace

// Builds the controls once and connects them, but reads nothing of the exercise: g(x), the
// information word and the circuit are filled in by onShown(), so one window object can serve run
// after run. Parity picks the object name here and, through CircuitWindow, the measures in
// m_variant.
EncoderWindow::EncoderWindow(Windows &windows, Parity parity)
    : CircuitWindow(windows, ExerciseSession::Run::Encoder,
                    parity == Parity::Odd ? "TForm8" : "TForm8a", tr("Кодер циклического кода"),
                    parity, HelpPage::Encoder, kEncoderCircuit, kEncoderDrawing)
{
    using Border = StaticText::Border;
    addCaptionStrip();
    addTitleButtons();
    m_generatorCaption = makeStaticText(this, "StaticText1", { 8, 40, 58, 17 }, Border::Sunken,
                                        QStringLiteral("g(x)"), tr("Генераторный многочлен"));
    m_generatorCaption->setAlignment(Qt::AlignCenter);
    m_generatorValue = makeStaticText(this, "StaticText3", { 72, 40, m_variant.generatorWidth, 17 },
                                      Border::Sunken, QString(), tr("Генератоный многочлен"));
    m_degreeCaption = makeStaticText(this, "StaticText2", { 8, 64, 58, 17 }, Border::Sunken,
                                     QStringLiteral("n-k"), tr("Степень генераторного многочлена"));
    m_degreeCaption->setAlignment(Qt::AlignCenter);
    m_degreeValue = makeStaticText(this, "StaticText4", { 72, 64, 41, 17 }, Border::Sunken,
                                   QString(), tr("Степень генераторного многочлена g(x)"));
    m_degreeValue->setAlignment(Qt::AlignCenter);

    auto *infoCaption = makeLabel(this, "Label3", { 200, 40, 417, 13 },
                                  tr("Информационные символы (поступают на вход) "));
    infoCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_infoWord = makeAutoSizedLabel(this, "Label4", { 288, 60 });
    m_infoWord->setTextFormat(Qt::PlainText);
    useSymbolRowFont(m_infoWord);
    m_pointer = makeLabel(this, "Label5", { kPointerLeft, 75, 8, 13 }, QStringLiteral("^"));
    m_pointer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBold(m_pointer);
    m_pointer->setToolTip(tr("Указатель текущего информационного символа"));
    m_pointer->hide();

    addCircuitView();
    m_inputBox = makeSymbolBox("Panelvh");
    m_outputBox = makeSymbolBox("Panelvyh");
    // Gives the labels a starting position before any code is known. The six names follow the
    // order of layout.labels, because placeAround() later pairs label i with entry i.
    const CircuitLayout atRest = circuitAtRest(kEncoderCircuit, m_variant);
    const char *const labelNames[] = { "Labela", "Labelb", "Labelc", "Labelaa", "Labelbb", "Labelcc" };
    for (std::size_t i = 0; i < m_connectorLabels.size(); ++i) {
        m_connectorLabels[i] = makeAutoSizedLabel(this, QString::fromLatin1(labelNames[i]),
                                                  circuit::toQPoint(atRest.labels[i].topLeft));
        m_connectorLabels[i]->setTextFormat(Qt::PlainText);
    }

    auto *lineCaption = makeLabel(this, "Label1", { 168, 300, 449, 21 },
                                  tr("Символы избыточной последовательности"));
    lineCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lineWord = makePanel(this, "Panel1", { 168, 320, 449, 17 });
    m_lineWord->setTextFormat(Qt::PlainText);

    addHelpButton();
    addProtocolAccess(Windows::protocolRole(Windows::encoderRole(parity)));
    const ButtonRow row = addButtonRow(
            { tr("Шаг >>"), tr("Пошаговое выполнение работы кодера") },
            { tr("Остаток >>"), tr("Выталкивание остатка (содержимого ячеек) в линию связи") },
            { tr("Декодер"), tr("Переключиться на работу декодера циклических кодов") },
            tr("Повторить работу кодера"));
    connect(row.step, &QPushButton::clicked, this, &EncoderWindow::step);
    connect(row.second, &QPushButton::clicked, this, &EncoderWindow::pushRemainder);
    connect(row.third, &QPushButton::clicked, this, &EncoderWindow::goToDecoder);
    // The click handlers only call the session; the drawing follows when its signal reaches
    // showStep(). A step that starts elsewhere, such as the step back command, can thus be drawn
    // by the same path.
    connect(&windows.session(), &ExerciseSession::encoderStepped, this, &EncoderWindow::showStep);
    // Both callbacks read the window when they are called, not now, so practice sees whichever
    // m_layout the latest onShown() left, or none.
    addPractice({
            .kind = ExerciseSession::Run::Encoder,
            .drawn = [this] { return m_layout.has_value(); },
            .showRun = [this] { showEngine(); },
            .outputName = tr("выход в линию"),
    });
    // What the bare values mean, for assistive technology.
    setValueName(m_generatorValue, QStringLiteral("g(x)"));
    setValueName(m_degreeValue, QStringLiteral("n-k"));
    setValueName(m_infoWord, tr("Информационные символы"));
    setValueName(m_lineWord, tr("Избыточная последовательность"));

    enableButtonRow(true, false, false);
    centreOnScreen();
}

// Brings the window from whatever the last run left to the state of the current one. It first
// empties the boxes, line and pointer, then decides whether there is a layout, and last draws
// either the circuit or a message in the line's panel. The layout has to be settled before
// enableButtons(), which reads it.
void EncoderWindow::onShown()
{
    const Exercise &exercise = m_windows.session().exercise();
    const CodeState &state = exercise.code;

    // The connector labels go back to their usual places, empty, and the boxes
    // are emptied and parked.
    placeAround(circuitAtRest(kEncoderCircuit, m_variant));
    showBox(m_inputBox, std::string());
    showBox(m_outputBox, std::string());

    m_lineWord->setText(QString());
    m_infoWord->setText(QString::fromStdString(exercise.info));
    // The command that opened the window has started the run.
    const std::optional<std::string> &refusal = m_windows.session().encoderRefusal();

    showPointer(kPointerLeft, 0, false);

    // The engine counts the information symbols by the word it loaded, the
    // exercise's, which the setup window checked against k.
    m_layout.reset();
    // After a refusal m_layout stays empty, and that one fact disables the buttons, makes
    // showStep() ignore signals and tells practice that nothing is drawn.
    if (!refusal)
        m_layout = placeCircuit(kEncoderCircuit, m_variant, state.g);
    // The circuit view was made with m_variant.places places, so a longer layout is dropped whole
    // rather than drawn in part. With 30 places, for example, a layout of 31 tiles is rejected and
    // one of 30 is kept.
    if (m_layout && static_cast<int>(m_layout->places.size()) > m_variant.places)
        m_layout.reset();
    // Needed here for the two branches that end in a message; the drawing branch sets the buttons
    // again through showEngine().
    enableButtons();

    // Comes before the branches so that a refused or oversized code does not leave the previous
    // circuit standing above its message.
    m_circuit->clear();

    showGenerator();

    if (refusal) {
        m_lineWord->setText(QString::fromStdString(*refusal));
    } else if (!m_layout) {
        // The number of stages is the degree of g(x), one less than its number of coefficients: a
        // g of 1011 has four symbols and needs three stages.
        m_lineWord->setText(QStringLiteral("the circuit of %1 stages does not fit this window")
                                    .arg(static_cast<int>(state.g.size()) - 1));
    } else {
        // placeTiles() sets position, picture and cell number of each tile. It must run before
        // showEngine(), which only exchanges pictures at places already laid out.
        placeTiles(*m_layout);
        placeAround(*m_layout);
        // The drawing follows the engine from the start: a run without
        // information symbols (the state reset behind the decoder that came
        // back here) begins with the switch at the line.
        showEngine();
    }
    refreshPractice();
}

// An even step count shows the next symbol at the input; an odd one clocks it
// in. In practice the clock, and a push, first check what the student
// predicted of it.
void EncoderWindow::step()
{
    // A true result means that this press was spent on checking the prediction, so the session is
    // not stepped here.
    if (!checkPrediction())
        m_windows.session().stepEncoder();
}

void EncoderWindow::pushRemainder()
{
    if (!checkPrediction())
        m_windows.session().pushRemainder();
}

void EncoderWindow::goToDecoder()
{
    // The word is sent before the hand-over, so the session has dealt with it by the time the
    // decoder window opens.
    m_windows.session().sendWord();
    handOverTo(ExerciseSession::Run::Decoder);
}

// The run the session steps is drawn by the window that shows it.
void EncoderWindow::showStep()
{
    // The windows for both parities listen to the session, so a hidden one must not draw a run
    // that belongs to the other. The test of m_layout also guards showEngine(), which dereferences
    // it without a check.
    if (isVisible() && m_layout) {
        showEngine();
        refreshPractice();
    }
}

void EncoderWindow::placeAround(const CircuitLayout &layout)
{
    placeBoxesAndLabels(m_inputBox, layout.inputBox, m_outputBox, layout.outputBox,
                        m_connectorLabels, layout.labels);
}

// Redraws the changing parts from the engine's present state instead of applying a difference, so
// the same code serves opening, a step forward and a step back. It requires m_layout to be set and
// its tiles to be placed.
void EncoderWindow::showEngine()
{
    showBox(m_inputBox, engine().inputShown());
    showBox(m_outputBox, engine().outputShown());
    m_lineWord->setText(QString::fromStdString(engine().lineText()));
    showPointer(kPointerLeft, engine().pointerIndex(), engine().pointerVisible());

    // Stage numbers run from 0 and are turned into places on the strip by cellPlace(). Nothing is
    // checked against the view's size here; the length test in onShown() covers that.
    for (int j = 0; j < engine().nk(); ++j)
        showTile(kEncoderCircuit.cellPlace(j), cellTile(engine().cells()[j]), j);
    // Open is the default, for a switch state that is neither Feedback nor Line. Places count from
    // 1, so size() is the output tile and size() - 1 the switch: of 12 tiles, the switch is at
    // place 11.
    CircuitTile switchTile = CircuitTile::SwitchOpen;
    if (engine().switchState() == EncoderEngine::Switch::Feedback)
        switchTile = CircuitTile::SwitchToFeedback;
    else if (engine().switchState() == EncoderEngine::Switch::Line)
        switchTile = CircuitTile::SwitchToLine;
    // The switch is the tail's first tile, just before the output.
    showTile(static_cast<int>(m_layout->places.size()) - 1, switchTile);

    enableButtons();
}

// The role is chosen by comparing pointers, so a box other than m_inputBox is announced as the
// output. An empty symbol leaves the bare role as the name, without a trailing colon.
void EncoderWindow::showBox(Panel *box, const std::string &symbol)
{
    const QString text = QString::fromStdString(symbol);
    box->setText(text);
    const QString role = box == m_inputBox ? tr("вход схемы") : tr("выход в линию");
    box->setAccessibleName(text.isEmpty() ? role : role + QStringLiteral(": ") + text);
}

// Maps the engine's phase to the button row: Ready and InformationPhase allow a step,
// RemainderPhase the push, and Finished both the decoder and the repeat. Without a layout the
// whole row is off, the repeat included.
void EncoderWindow::enableButtons()
{
    using Phase = EncoderEngine::Phase;
    const bool usable = m_layout.has_value();
    const Phase phase = engine().phase();
    enableButtonRow(usable && (phase == Phase::Ready || phase == Phase::InformationPhase),
                    usable && phase == Phase::RemainderPhase, usable && phase == Phase::Finished);
    // Going back depends on the history and not on the phase, so a finished run can still be
    // stepped back.
    enableStepBack(usable && !engine().history().empty());
}
