// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "widgets/form.h"

class CorrectingEngine;
class ExerciseSession;
class Label;
class QTableView;
class Windows;

// The clock table of the session's Meggitt run, or of its error trap's, read
// from the engine's kept half-steps each time it is asked: one row a clock
// with the received symbol at the input, the symbol leaving the buffer, the
// detector's output (the trap's test and its gate), the symbol the adder puts
// out and every stage after the clock. It remembers only
// how many rows it announced, so that a step adds, changes or drops rows and
// the view repaints no more than those.
class MeggittClockModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Clock, Input, Outgoing, Detector, Corrected, FirstStage };
    // The trap's columns: its test's output, then what the gate passes on.
    enum TrapColumn {
        TrapClock,
        TrapInput,
        TrapOutgoing,
        TrapTest,
        TrapGate,
        TrapCorrected,
        TrapFirstStage
    };

    MeggittClockModel(const ExerciseSession &session, bool trapping, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The run stepped, stepped back, began or ended.
    void follow();

private:
    const CorrectingEngine *run() const;
    int rowsOfRun() const;
    int nkOfRun() const;
    int firstStage() const { return m_trapping ? int{ TrapFirstStage } : int{ FirstStage }; }

    const ExerciseSession &m_session;
    bool m_trapping = false;
    int m_rows = 0;
    int m_nk = 0;
};

// The protocol of the Meggitt decoder, beside its window (F7 there): the
// clock table, where a pattern that reached past a shortened word's end is
// marked at its clock; or of the error trap beside it. It closes when its
// run ends with the exercise.
class MeggittProtocolWindow : public Form
{
    Q_OBJECT
public:
    MeggittProtocolWindow(Windows &windows, bool trapping);

private:
    void showRun();

    Windows &m_windows;
    bool m_trapping = false;
    MeggittClockModel *m_model = nullptr;
    // The columns the table's widths were measured for.
    int m_sizedColumns = -1;
    // The rows the table was last scrolled to the end of.
    int m_scrolledRows = -1;
    Label *m_caption = nullptr;
    QTableView *m_table = nullptr;
    Label *m_note = nullptr;
};
