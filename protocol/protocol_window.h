// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/long_division.h"
#include "model/practice_check.h"
#include "model/register_history.h"
#include "frame/windows.h"
#include "widgets/form.h"

class PracticeBox;
class QBrush;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// The run of a circuit window as its protocol shows it: the half-steps so far
// (none before the first press) and the division the register performs.
struct CircuitRun
{
    const std::vector<HalfStepRecord> *history = nullptr;
    LongDivision division;
};

// The protocol of one circuit window, beside it: the clock table of its run
// and the long division its register performs, both growing with every press
// of the circuit window's buttons, and the lab record saved or printed from
// here. It shows what its source gives and changes nothing of the circuit
// window; it closes when the circuit window closes.
class ProtocolWindow : public Form
{
    Q_OBJECT
public:
    enum class Circuit { Encoder, Decoder };

    ProtocolWindow(Windows &windows, WindowRole circuitRole, Form &circuitWindow);

    Circuit circuit() const { return m_circuit; }

    // Where the run comes from; the window asks it when shown and on refresh.
    void setRunSource(std::function<CircuitRun()> source) { m_runSource = std::move(source); }
    // Shows the run anew, if the window is shown.
    void refresh();

    // The run so far and the division it performs.
    void showRun(const std::vector<HalfStepRecord> &history, const LongDivision &division);

    // Places the window beside `circuitWindow` without covering a button of
    // it or of the error and result windows: to its right where the screen has
    // room, else to its left, below or above it, else narrower or lower with
    // its tables scrolling.
    void placeBeside(const QWidget &circuitWindow);

    // Whether the division shows polynomial terms rather than digits.
    bool showsTerms() const;

    // In practice: the clock whose step of the division the student is asked
    // to predict; -1 while none is asked.
    int askedClock() const { return m_askedClock; }

protected:
    void onShown() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sets the client size and lays the controls out in it.
    void layOut(QSize client);
    void showCurrentRun();
    void showClockTable(const std::vector<ClockRow> &rows);
    void showDivision();
    void showMeeting();
    void fillClockRow(int line, const ClockRow &row, bool current,
                      const std::vector<std::string> &headings);
    QString divisionCellText(char digit, int power) const;
    QString divisionLabel(const DivisionLine &line) const;
    void fillDivisionLine(int row, const DivisionLine &line);
    void markDivisionRow(int row, int columns, const QBrush &brush);

    // Practice: the step of the next clock is asked before the circuit makes it.
    void practiceModeChanged();
    void askNextStep();
    void checkStep();
    void revealStep();
    // The step asked is over without a right answer or a reveal: the circuit
    // made it. A step tried wrongly counts as shown; one never tried, not at all.
    void leaveAskedStep();

    Windows &m_windows;
    Form &m_circuitWindow;
    const Circuit m_circuit;
    std::function<CircuitRun()> m_runSource;
    std::vector<HalfStepRecord> m_history;
    std::vector<ClockRow> m_rows;
    LongDivision m_division;
    int m_divisionClocks = 0; // clocks of the run that belong to the division
    // What the division table shows, so that a press adds only what is new.
    BitString m_shownDividend;
    BitString m_shownDivisor;
    bool m_shownInTerms = false;
    int m_divisionRows = 0;
    int m_markedStep = -1;
    int m_markedLoad = 0;

    // Practice: the step asked, and how it stands.
    QSize m_client;
    int m_askedClock = -1;
    DivisionExpectation m_asked;
    bool m_askedOver = false; // answered right or shown
    bool m_askedTried = false; // a wrong try was made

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
