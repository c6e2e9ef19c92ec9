// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "widgets/form.h"

class ExerciseSession;
class Label;
class QTableView;
class Windows;

// The clock table of the session's Meggitt run, read from the engine's kept
// half-steps each time it is asked: one row a clock with the received symbol
// at the input, the symbol leaving the buffer, the detector's output, the
// symbol the adder puts out and every stage after the clock. It remembers only
// how many rows it announced, so that a step adds, changes or drops rows and
// the view repaints no more than those.
class MeggittClockModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Clock, Input, Outgoing, Detector, Corrected, FirstStage };

    explicit MeggittClockModel(const ExerciseSession &session, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The run stepped, stepped back, began or ended.
    void follow();

private:
    int rowsOfRun() const;
    int nkOfRun() const;

    const ExerciseSession &m_session;
    int m_rows = 0;
    int m_nk = 0;
};

// The protocol of the Meggitt decoder, beside its window (F7 there): the
// clock table, where a pattern that reached past a shortened word's end is
// marked at its clock. It closes when its run ends with the exercise.
class MeggittProtocolWindow : public Form
{
    Q_OBJECT
public:
    explicit MeggittProtocolWindow(Windows &windows);

private:
    void showRun();

    Windows &m_windows;
    MeggittClockModel *m_model = nullptr;
    // The columns the table's widths were measured for.
    int m_sizedColumns = -1;
    Label *m_caption = nullptr;
    QTableView *m_table = nullptr;
    Label *m_note = nullptr;
};
