// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "circuits/register_prediction.h"
#include "frame/exercise_session.h"

class CorrectingEngine;
class MeggittView;
class QLabel;
class QPushButton;

// Practice in a correcting circuit: before each clock the student sets what
// the syndrome register will hold after it, and before the first half of a
// correcting clock what the detector will put out. The register's cells in
// the drawing show the prediction: a click flips a cell; with the drawing
// focused, 0 and 1 set the cell under the keyboard's frame and move on (or
// set the detector's output when that is asked), Space flips it, the arrows,
// Home and End move, D flips the detector's output, Enter checks. A right
// prediction takes the half-step; a wrong one marks what is wrong and lets
// the student try again or have the answer shown, which takes it too.
//
// This strip of its controls shows while practice is on and its circuit is
// the one shown. The prediction and its tries are the session's
// (prediction(Run::Correcting), or prediction(Run::Trapping) for the error
// trap, whose gate's output takes the detector's place); the strip shows them
// and passes the student's settings on.
class CorrectingPractice : public QWidget
{
    Q_OBJECT
public:
    // `run`: Run::Correcting or Run::Trapping.
    CorrectingPractice(ExerciseSession &session, ExerciseSession::Run run, MeggittView &view,
                       QWidget *parent);

    // Whether its circuit is the one the window shows.
    void setActive(bool active);

    // Practice is on and the next press asks for a prediction: "Шаг >>" then
    // checks it.
    bool asking() const;
    // After every change of the run, of the mode and of the prediction.
    void refresh();

    void check(); // "Проверить"
    void reveal(); // "Показать ответ"
    void flipDetector();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const CorrectingEngine *run() const;
    bool trapping() const { return m_run == ExerciseSession::Run::Trapping; }
    const PredictionPractice &prediction() const;
    bool detectorAsked() const;
    int stages() const;
    QString message() const;
    void showPrediction();
    void showScore();
    void moveCursor(int stage);
    bool takeKey(int key);

    ExerciseSession &m_session;
    ExerciseSession::Run m_run;
    MeggittView &m_view;
    bool m_active = true;
    int m_cursor = 0;

    QLabel *m_status = nullptr;
    QLabel *m_scoreText = nullptr;
    QPushButton *m_detectorButton = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_revealButton = nullptr;
};
