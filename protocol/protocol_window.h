// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/long_division.h"
#include "model/practice_check.h"
#include "model/register_history.h"
#include "frame/exercise_session.h"
#include "frame/windows.h"
#include "widgets/form.h"

class PracticeBox;
class QBrush;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// The protocol of one circuit window, beside it: the clock table of its run
// and the long division its register performs, both growing with every press
// of the circuit window's buttons, and the lab record saved or printed from
// here. It shows the session's run of its circuit's kind and changes nothing
// of it, nor of the circuit window; in practice the student answers the step
// of the division the session asks. It closes when the circuit window closes,
// and so with the exercise.
class ProtocolWindow : public Form
{
    Q_OBJECT
public:
    enum class Circuit { Encoder, Decoder };

    ProtocolWindow(Windows &windows, WindowRole circuitRole, Form &circuitWindow);

    Circuit circuit() const { return m_circuit; }

    // Places the window beside `circuitWindow` without covering a button of
    // it or of the error and result windows: to its right where the screen has
    // room, else to its left, below or above it, else narrower or lower with
    // its tables scrolling.
    void placeBeside(const QWidget &circuitWindow);

    // Whether the division shows polynomial terms rather than digits.
    bool showsTerms() const;

    // In practice: the clock whose step of the division the student is asked
    // to predict; -1 while none is asked.
    int askedClock() const;

protected:
    void onShown() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExerciseSession::Run run() const;
    const std::vector<HalfStepRecord> &history() const;
    const LongDivision &division() const;

    // The run from its start, or what its last press added.
    void showWholeRun();
    void showPress();
    void showClockTable(bool fromStart);
    void showDivision(bool fromStart);
    void showMeeting();
    void fillClockRow(int line, const ClockRow &row, bool current,
                      const std::vector<std::string> &headings);
    QString divisionCellText(char digit, int power) const;
    QString divisionLabel(const DivisionLine &line) const;
    void fillDivisionLine(int row, const DivisionLine &line);
    void markDivisionRow(int row, int columns, const QBrush &brush);

    // Practice: the step the session asks, and the student's answer to it.
    void showPractice();
    void checkStep();
    void revealStep();

    Windows &m_windows;
    Form &m_circuitWindow;
    const Circuit m_circuit;

    // What the tables show, so that a press adds only what is new.
    int m_shownRows = 0;
    int m_divisionRows = 0;
    int m_markedStep = -1;
    int m_markedLoad = 0;
    // What the practice box shows: the clock asked and how it stood.
    int m_boxClock = -1;
    DivisionPractice::Stage m_boxStage = DivisionPractice::Stage::Off;

    QLabel *m_clockCaption = nullptr;
    QTableWidget *m_clockTable = nullptr;
    QLabel *m_divisionCaption = nullptr;
    QRadioButton *m_bits = nullptr;
    QRadioButton *m_terms = nullptr;
    QTableWidget *m_divisionTable = nullptr;
    PracticeBox *m_practice = nullptr;
    QLabel *m_meeting = nullptr;
    QPushButton *m_saveCsv = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
};
