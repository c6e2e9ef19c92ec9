// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "circuits/register_prediction.h"
#include "frame/exercise_session.h"

class CircuitView;
class Form;
class QLabel;
class QPushButton;
class QWidget;

// Practice in a circuit window: before each half-step that changes the
// register (a clock, or a push of the remainder) the student sets what the
// stages will hold after it and the symbol that leaves, then checks. The
// cells of the drawing show the prediction: a click on a cell flips it; with
// the drawing focused, 0 and 1 set the cell under the keyboard's frame and
// move on, Space flips it, the arrows, Home and End move, Enter checks. A
// right prediction takes the half-step; a wrong one marks the wrong cells and
// lets the student try again or have the answer shown, which takes it too.
//
// The strip of practice's controls lies under the window's designed client
// area, which grows by its height only while practice is on: no control of
// the window moves, and with practice off the window is as it always was.
// The prediction and its tries are the session's (ExerciseSession::prediction);
// this view shows them and passes the student's settings on.
class RegisterPractice : public QObject
{
    Q_OBJECT
public:
    // What the window tells practice of its circuit.
    struct Circuit
    {
        ExerciseSession::Run kind;
        // Whether the window draws the circuit at all, so that its cells can
        // show a prediction.
        std::function<bool()> drawn;
        // The place of stage j's cell in the drawing; 0 where it is not drawn.
        // The circuit window sets these three.
        std::function<int(int stage)> cellPlace = {};
        // The cell's tile and its name for assistive technology.
        std::function<int(int value)> cellTile = {};
        std::function<QString(int stage, int value)> cellName = {};
        // Draws the run as it stands again, cells included.
        std::function<void()> showRun;
        QString outputName; // the box the symbol leaves by ("выход в линию")
    };

    RegisterPractice(ExerciseSession &session, Form &window, CircuitView &view, int clientHeight,
                     Circuit circuit);

    // What the window grows by while practice is on.
    int stripHeight() const;

    // Practice is on and the next press asks for a prediction: the window's
    // step and push buttons then check it.
    bool asking() const;
    const RegisterState &predicted() const { return prediction().predicted(); }
    // After every change of the run, of the mode and at every showing.
    void refresh();

    void flipStage(int stage);
    void setStage(int stage, int value);
    void setOutput(int value);
    void flipOutput();
    void check(); // "Проверить"
    void reveal(); // "Показать ответ"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const PredictionPractice &prediction() const;
    QString message() const;
    void buildStrip();
    void showStrip(bool shown);
    void drawPrediction();
    void drawCell(int stage);
    void showOutput();
    void showScore();
    void moveCursor(int stage);
    int cursorStage() const;
    bool takeKey(int key);
    bool takeClick(QPoint at);
    void say(const QString &text);

    ExerciseSession &m_session;
    Form &m_window;
    CircuitView &m_view;
    const int m_clientHeight;
    Circuit m_circuit;

    bool m_shown = false;
    // The cells show a prediction rather than the run's own contents.
    bool m_cellsPredicted = false;

    QWidget *m_strip = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_scoreText = nullptr;
    QPushButton *m_outputButton = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_revealButton = nullptr;
};

// The words every register practice shares. What the last check or the
// answer shown did, as the lead of the next message ("Верно. "), or nothing.
QString predictionLead(const PredictionPractice &state);
// The wrong cells of the last check, listed while they are few and counted
// beyond; empty when every cell was right.
QString wrongCellsNamed(const PredictionPractice &state);
