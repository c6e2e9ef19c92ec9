// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>
#include <vector>

#include "widgets/form.h"

class CorrectingPractice;
class CorrectingEngine;
class CorrectingRegister;
class Label;
class MeggittCircuit;
class MeggittEngine;
class MeggittView;
class QAction;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class TrappingCircuit;
class QWidget;
class Windows;
class WordStrip;

// The decoder that corrects, stepped half a clock per press as the other
// circuits are: the received word of the exercise goes into the buffer and the
// syndrome register, then leaves the buffer through the output adder, where the
// error-pattern detector puts each wrong symbol right as it leaves. The
// detector's table folds out at the side. A switch above the circuit shows
// the error-trapping decoder instead, with its own run on the same word.
// Opened from the result window and
// from a decoder window whose run has finished, by the command that begins the
// run in the session; the window shows that run whenever the session says it
// changed, and closes when it ends with its exercise.
class MeggittWindow : public Form
{
    Q_OBJECT
public:
    explicit MeggittWindow(Windows &windows);

protected:
    // Grown by the detector's table or practice's strip, it stays on the screen.
    void resizeEvent(QResizeEvent *event) override;

private:
    enum Circuit { Meggitt, Trapping };
    Circuit shownCircuit() const;
    void showRun();
    void showCode(const CorrectingRegister &circuit);
    void showTrapPatterns(const TrappingCircuit &circuit);
    void showProgress(const CorrectingEngine &run);
    void showVerdict(const CorrectingEngine &run);
    void showRefusal();
    void step();
    void clock();
    void runToEnd();
    void stepBack();
    void toggleDetectorTable();
    void fillDetectorTable(const MeggittCircuit &circuit);
    void markFired(const MeggittEngine &run);
    void filterDetectorTable(const QString &text);

    Windows &m_windows;
    QColor m_defaultColour;
    // The circuit whose patterns the detector's table lists, so that it is
    // filled once per code; and the rows it marks as fired. What the table
    // shows, not the exercise: both are read again from the session.
    struct TableOf
    {
        std::uint64_t generator = 0;
        int n = 0;
        int t = 0;
        bool operator==(const TableOf &) const = default;
    };
    static TableOf tableOf(const MeggittCircuit &circuit);
    TableOf m_tableOf;
    std::vector<int> m_markedRows;

    QTabBar *m_circuitSwitch = nullptr;
    Label *m_codeLine = nullptr;
    Label *m_refusal = nullptr;
    QWidget *m_circuitPart = nullptr;
    Label *m_trapPatterns = nullptr;
    MeggittView *m_view = nullptr;
    MeggittView *m_trapView = nullptr;
    WordStrip *m_receivedWord = nullptr;
    WordStrip *m_outputWord = nullptr;
    Label *m_progress = nullptr;
    Label *m_verdict = nullptr;
    Label *m_differences = nullptr;
    Label *m_pastEnd = nullptr;
    QPushButton *m_stepButton = nullptr;
    QPushButton *m_clockButton = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_tableButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QAction *m_backCommand = nullptr;
    CorrectingPractice *m_practice = nullptr;
    CorrectingPractice *m_trapPractice = nullptr;
    QAction *m_meggittProtocol = nullptr;
    QAction *m_trappingProtocol = nullptr;
    QWidget *m_tableColumn = nullptr;
    QLineEdit *m_search = nullptr;
    QTableWidget *m_detectorTable = nullptr;
};
