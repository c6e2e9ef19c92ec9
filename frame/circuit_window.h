// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <span>

#include "circuits/circuit_layout.h"
#include "frame/circuit_tiles.h"
#include "frame/register_practice.h"
#include "frame/windows.h"
#include "widgets/circuit_painting.h"
#include "widgets/form.h"

class GlyphButton;
class Label;
class Panel;
class QAction;
class QPushButton;
class StaticText;
class CircuitView;
class Windows;

// What the encoder and the decoder windows share: the frame around the circuit
// (the caption strip, the two small buttons in place of the title bar's, g(x)
// and n-k, "Помощь", the pointer under the word), the ways out of the window,
// and the circuit's tiles, drawn for the screen's pixel ratio and drawn again
// for a screen of another ratio.
class CircuitWindow : public Form
{
    Q_OBJECT
public:
    // "Шаг назад" in the window of a circuit: Ctrl+Z and Backspace, and an
    // item of the window's menu of the right mouse button, named
    // StepBackAction, which takes back the last half-step by `stepBack`. The
    // window enables it while its run has a half-step to take back; disabled,
    // the keys do nothing. No control of the window changes.
    static QAction *addStepBack(Form &window, std::function<void()> stepBack);

protected:
    // `name` is the window's name in the control tables (TForm8, TForm9a).
    CircuitWindow(Windows &windows, ExerciseSession::Run kind, const char *name,
                  const QString &caption, Parity parity, HelpPage helpPage, const Circuit &shape,
                  const CircuitDrawing &drawing);

    // The shared controls, each added where the window's control table has it.
    void addCaptionStrip();
    void addTitleButtons();
    void addHelpButton();

    // The row of buttons under the circuit, Button1 .. Button4 from the left:
    // the step, two of the window's own and "Повторить", which restarts the
    // run. A run starts with the focus on the step; the two small buttons of
    // the title strip come after the row in the tab order.
    struct RowButton
    {
        QString caption;
        QString hint;
    };
    struct ButtonRow
    {
        QPushButton *step;
        QPushButton *second;
        QPushButton *third;
        QPushButton *repeat;
    };
    // The step back comes with the row, taking back a press of its buttons.
    ButtonRow addButtonRow(const RowButton &step, const RowButton &second, const RowButton &third,
                           const QString &repeatHint);
    // The buttons of the row a run leaves enabled: the step while symbols are
    // left to feed, the window's second one when the window says, and the
    // third and "Повторить" once the run is over.
    void enableButtonRow(bool step, bool second, bool finished);
    void enableStepBack(bool enabled);
    // The protocol window beside this one, opened by F7 or from the menu of
    // the right mouse button: no control of the window moves or changes.
    void addProtocolAccess(WindowRole protocolRole);
    // Practice in this window's circuit, and its switch in the window's menu
    // of the right mouse button.
    void addPractice(RegisterPractice::Circuit circuit);
    // In practice, a press of the step or the push checks the prediction the
    // press asks for instead: true when it did.
    bool checkPrediction();
    // After the run has changed or the window has shown it afresh.
    void refreshPractice();

    // An input or output box of the circuit, parked.
    Panel *makeSymbolBox(const QString &name);
    // The boxes and the wire labels where a layout puts them, the labels with
    // their texts.
    void placeBoxesAndLabels(Panel *inputBox, circuit::Point inputAt, Panel *outputBox,
                             circuit::Point outputAt, std::span<Label *const> labels,
                             std::span<const circuit::WireLabel> places);

    // The layout's tiles in the variant's places, named, their cells numbered.
    void placeTiles(const CircuitLayout &layout);
    void showTile(int place, CircuitTile tile, int stage = -1);

    // g(x) and its degree from the state into StaticText3 and StaticText4.
    void showGenerator();
    // Label5 under symbol `index` of the word whose first symbol stands at
    // `firstLeft`; the window font's digits are 6 pixels wide.
    void showPointer(int firstLeft, int index, bool visible);
    // The circuit, painted over the whole client area from this window's
    // tiles, with the variant's image places.
    CircuitView *addCircuitView();
    // Hides this window and opens the circuit window of `next`'s kind and
    // this window's parity where it stood, on a new run.
    void handOverTo(ExerciseSession::Run next);

    void repeatRun(); // "Повторить"
    void showHelp();
    void minimise();
    void closeToMainWindow();
    void onClosed() override;

    Windows &m_windows;
    const ExerciseSession::Run m_kind;
    const CircuitVariant &m_variant;
    const Circuit &m_shape;
    const CircuitDrawing &m_drawing;

    Panel *m_captionStrip = nullptr;
    GlyphButton *m_minimiseButton = nullptr;
    GlyphButton *m_closeButton = nullptr;
    StaticText *m_generatorCaption = nullptr;
    StaticText *m_degreeCaption = nullptr;
    StaticText *m_generatorValue = nullptr;
    StaticText *m_degreeValue = nullptr;
    Label *m_pointer = nullptr;
    CircuitView *m_circuit = nullptr;
    QPushButton *m_helpButton = nullptr;
    RegisterPractice *m_practice = nullptr;

private:
    void showMainWindow();
    // Opens the circuit window of the kind and this window's parity on a new
    // run, at `topLeft` where one is given.
    void openCircuit(ExerciseSession::Run kind, std::optional<QPoint> topLeft);

    HelpPage m_helpPage;
    circuit::TileSet m_tiles;
    ButtonRow m_buttonRow{};
    QAction *m_stepBack = nullptr;
};
