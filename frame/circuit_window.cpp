// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/circuit_window.h"

#include <algorithm>

#include <QAction>
#include <QPushButton>

#include "frame/practice_toggle.h"
#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/circuit_view.h"
#include "widgets/controls.h"
#include "widgets/glyph_button.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// Supplies the frame that a window stepping a circuit is built from: title strip, button row, tile
// view, pointer, practice and the ways out to other windows. A derived constructor calls the add
// functions in the order it needs, and its show and step code then uses placeTiles(), showTile()
// and the enable functions to follow the run. The run itself lives in the ExerciseSession, which
// the windows share; m_kind tells the common code which of its two runs to step back or reopen.
// Several add functions use controls made by earlier ones, so their order matters.
constexpr int kClientHeight = 367;
constexpr int kDigitWidth = 6;
// The row of buttons under the circuit.
constexpr int kRowTop = 340;
// The lefts are 155 apart and a button is 140 wide, which leaves gaps of 15.
constexpr int kRowLefts[4] = { 10, 165, 320, 475 };
constexpr QSize kRowButtonSize(140, 25);

} // namespace

CircuitWindow::CircuitWindow(Windows &windows, ExerciseSession::Run kind, const char *name,
                             const QString &caption, Parity parity, HelpPage helpPage,
                             const Circuit &shape, const CircuitDrawing &drawing)
    : Form(caption, QSize(circuitVariant(parity).clientWidth, kClientHeight),
           FormBorder::SingleNoButtons),
      m_windows(windows),
      m_kind(kind),
      m_variant(circuitVariant(parity)),
      m_shape(shape),
      m_drawing(drawing),
      m_helpPage(helpPage),
      m_tiles([&drawing](QPainter &painter, int tile) {
          // The lambda holds the drawing by reference, so the object passed in must outlive the
          // window; kEncoderDrawing, a constant at namespace scope, does.
          paintCircuitTile(painter, drawing, static_cast<CircuitTile>(tile));
      })
{
    setObjectName(QString::fromLatin1(name));
    // A window that a student left open or minimised beside the main window
    // still shows a run of the exercise that has just ended; stepped on, it
    // would send a word of that exercise into the new one.
    connect(&windows.session(), &ExerciseSession::exerciseRestarted, this, [this] {
        if (isVisible())
            hide();
    });
}

void CircuitWindow::addCaptionStrip()
{
    m_captionStrip = makePanel(this, "Panela", { 0, 5, 550, 25 }, tr("Функциональная схема"));
}

void CircuitWindow::addTitleButtons()
{
    // The left edges come from the variant because the client width, too, depends on the parity.
    m_minimiseButton = makeGlyphButton(this, "BitBtn1", { m_variant.minimiseLeft, 5, 25, 25 },
                                       GlyphButton::Glyph::Minimise, tr("Свернуть"));
    m_closeButton = makeGlyphButton(this, "BitBtn2", { m_variant.closeLeft, 5, 25, 25 },
                                    GlyphButton::Glyph::Close, tr("Закрыть"));
    connect(m_minimiseButton, &QPushButton::clicked, this, &CircuitWindow::minimise);
    connect(m_closeButton, &QPushButton::clicked, this, &CircuitWindow::closeToMainWindow);
}

void CircuitWindow::addHelpButton()
{
    m_helpButton = makeButton(this, "Button5", { 10, 312, 140, 25 }, tr("Помощь"),
                              tr("Описание работы с программой"));
    connect(m_helpButton, &QPushButton::clicked, this, &CircuitWindow::showHelp);
}

// Makes the row as Button1 to Button4 and returns it, so that the derived window can connect the
// first three. The fourth, the repeat, works alike in both windows and is connected here, as is
// the step back command.
CircuitWindow::ButtonRow CircuitWindow::addButtonRow(const RowButton &step, const RowButton &second,
                                                     const RowButton &third, const QString &repeatHint)
{
    const RowButton repeat{ tr("Повторить"), repeatHint };
    const RowButton *buttons[] = { &step, &second, &third, &repeat };
    QPushButton *made[4] = {};
    for (int i = 0; i < 4; ++i)
        made[i] = makeButton(this, QStringLiteral("Button%1").arg(i + 1),
                             { kRowLefts[i], kRowTop, kRowButtonSize.width(), kRowButtonSize.height() },
                             buttons[i]->caption, buttons[i]->hint);
    connect(made[3], &QPushButton::clicked, this, &CircuitWindow::repeatRun);
    setFirstFocus(made[0]);
    // Continues the tab order from the row to the title buttons, so addTitleButtons() must have
    // run before.
    setTabOrder(made[3], m_minimiseButton);
    setTabOrder(m_minimiseButton, m_closeButton);
    m_buttonRow = { made[0], made[1], made[2], made[3] };
    ExerciseSession &session = m_windows.session();
    m_stepBack = addStepBack(*this, [this, &session] {
        if (m_kind == ExerciseSession::Run::Encoder)
            session.stepEncoderBack();
        else
            session.stepDecoderBack();
    });
    return m_buttonRow;
}

// Takes the window as a parameter instead of using a member, so it can serve a Form that is not a
// CircuitWindow. The command starts disabled and waits for its owner to enable it.
QAction *CircuitWindow::addStepBack(Form &window, std::function<void()> stepBack)
{
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    QAction *command = window.addCommand(tr("Шаг назад"), undo);
    command->setObjectName(QStringLiteral("StepBackAction"));
    // setShortcuts() replaces the list, so Ctrl+Z is named again beside Backspace; leaving it out
    // would lose it.
    command->setShortcuts({ undo, QKeySequence(Qt::Key_Backspace) });
    command->setEnabled(false);
    connect(command, &QAction::triggered, &window, std::move(stepBack));
    return command;
}

// The third button and the repeat share one flag, since both leave a run that has come to its end.
void CircuitWindow::enableButtonRow(bool step, bool second, bool finished)
{
    m_buttonRow.step->setEnabled(step);
    m_buttonRow.second->setEnabled(second);
    m_buttonRow.third->setEnabled(finished);
    m_buttonRow.repeat->setEnabled(finished);
}

void CircuitWindow::enableStepBack(bool enabled)
{
    m_stepBack->setEnabled(enabled);
}

void CircuitWindow::addProtocolAccess(WindowRole protocolRole)
{
    offerWindow(m_windows, *this, protocolRole, QStringLiteral("OpenProtocol"),
                tr("Протокол: такты и деление"), QKeySequence(Qt::Key_F7));
}

// Tells the caller whether the press was used up. False, when practice was never added or is not
// asking, means go on and step; true means the prediction was checked instead and the caller must
// not step.
bool CircuitWindow::checkPrediction()
{
    if (!m_practice || !m_practice->asking())
        return false;
    m_practice->check();
    return true;
}

void CircuitWindow::refreshPractice()
{
    if (m_practice)
        m_practice->refresh();
}

Panel *CircuitWindow::makeSymbolBox(const QString &name)
{
    // The box starts at the left edge in its parked row; placeBoxesAndLabels() moves it to where
    // the layout wants it.
    Panel *box = makePanel(this, name,
                           { 0, circuit::kParkedBoxTop, circuit::kBoxSize, circuit::kBoxSize });
    box->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Lowered);
    box->setTextFormat(Qt::PlainText);
    return box;
}

// Label i takes the position and text of places[i]. The loop runs over the labels without checking
// the other span, so places must hold at least as many entries.
void CircuitWindow::placeBoxesAndLabels(Panel *inputBox, circuit::Point inputAt, Panel *outputBox,
                                        circuit::Point outputAt, std::span<Label *const> labels,
                                        std::span<const circuit::WireLabel> places)
{
    inputBox->move(circuit::toQPoint(inputAt));
    outputBox->move(circuit::toQPoint(outputAt));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->move(circuit::toQPoint(places[i].topLeft));
        labels[i]->setText(QString::fromStdString(places[i].text));
    }
}

void CircuitWindow::placeTiles(const CircuitLayout &layout)
{
    // Caps the loop at the places the view was made with, in case a layout is longer.
    const int used = std::min<int>(static_cast<int>(layout.places.size()), m_variant.places);
    for (int p = 1; p <= used; ++p) {
        // Places count from 1 and the vector from 0, so place 1 is places[0]. Tiles that are not
        // cells get stage -1.
        const auto &[tile, topLeft] = layout.places[p - 1];
        const int stage = isCell(tile) ? m_shape.stageAt(p) : -1;
        m_circuit->setPlace(p, static_cast<int>(tile), circuit::toQPoint(topLeft),
                            circuitTileName(m_drawing, tile, stage));
        m_circuit->setCellNumber(p, stage);
    }
}

// Changes picture and accessible name together, so that what is read aloud matches what is drawn.
// The tile stays where placeTiles() put it.
void CircuitWindow::showTile(int place, CircuitTile tile, int stage)
{
    m_circuit->setTile(place, static_cast<int>(tile), circuitTileName(m_drawing, tile, stage));
}

// Fills in the three cell callbacks itself, replacing any the caller set, so a derived window
// supplies only what concerns its run. The view is dereferenced below, so addCircuitView() must
// come first.
void CircuitWindow::addPractice(RegisterPractice::Circuit practice)
{
    // Practice finds, draws and names the cells as the window does.
    practice.cellPlace = [this](int stage) {
        const int p = m_shape.cellPlace(stage);
        // Zero stands for no place, since places begin at 1. With 30 places, a stage that would
        // fall on place 32 yields 0.
        return p <= m_variant.places ? p : 0;
    };
    practice.cellTile = [](int value) { return static_cast<int>(cellTile(value)); };
    practice.cellName = [this](int stage, int value) {
        return circuitTileName(m_drawing, cellTile(value), stage);
    };
    m_practice = new RegisterPractice(m_windows.session(), *this, *m_circuit, kClientHeight,
                                      std::move(practice));
    makePracticeToggle(m_windows.session(), addCommand(tr("Самопроверка"), practiceKey()));
}

// Reads the session's code at the time of the call, so it has to be called again when the window
// is shown for another code.
void CircuitWindow::showGenerator()
{
    m_generatorValue->setText(QString::fromStdString(m_windows.session().code().g));
    m_degreeValue->setText(QString::number(m_windows.session().code().nk));
}

// The index counts from 0, the spoken number from 1. With firstLeft 287 and index 4 the pointer
// moves to 287 + 6 * 4 = 311 and is announced as symbol 5. The height is left as it was.
void CircuitWindow::showPointer(int firstLeft, int index, bool visible)
{
    m_pointer->move(firstLeft + kDigitWidth * index, m_pointer->y());
    m_pointer->setVisible(visible);
    m_pointer->setAccessibleName(tr("Указатель на символ %1").arg(index + 1));
}

CircuitView *CircuitWindow::addCircuitView()
{
    m_circuit = new CircuitView(this, m_tiles, m_variant.places);
    m_circuit->setMarkBox(cellBox(m_drawing));
    // The band of the two rows of tiles.
    m_circuit->setGeometry(0, circuit::kRowTops[0], width(),
                           circuit::kRowTops[1] + circuit::kTileSize.height - circuit::kRowTops[0]);
    // Copies the strip's text, so addCaptionStrip() must have run before this.
    m_circuit->setAccessibleName(m_captionStrip->text());
    return m_circuit;
}

void CircuitWindow::handOverTo(ExerciseSession::Run next)
{
    hide();
    // Passes on this window's position, so the next one opens in the same spot and seems to take
    // its place; repeatRun() passes none.
    openCircuit(next, pos());
}

// "Повторить": the window comes again with a new run, as if opened anew.
void CircuitWindow::repeatRun()
{
    hide();
    openCircuit(m_kind, std::nullopt);
}

// Keeps the parity, so a hand-over or a repeat stays with the same variant of the code.
void CircuitWindow::openCircuit(ExerciseSession::Run kind, std::optional<QPoint> topLeft)
{
    if (kind == ExerciseSession::Run::Encoder)
        m_windows.openEncoder(m_variant.parity, topLeft);
    else
        m_windows.openDecoder(m_variant.parity, topLeft);
}

void CircuitWindow::showHelp()
{
    m_windows.openHelp(m_helpPage, this);
}

void CircuitWindow::minimise()
{
    showMinimized();
}

// Returns to the main window, as onClosed() does. handOverTo() and repeatRun() hide the window
// without this, because another circuit window follows at once.
void CircuitWindow::closeToMainWindow()
{
    hide();
    showMainWindow();
}

void CircuitWindow::onClosed()
{
    showMainWindow();
}

void CircuitWindow::showMainWindow()
{
    m_windows.mainWindow().open(nullptr);
}
