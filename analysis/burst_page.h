// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QWidget>

#include "model/bursts.h"

class BurstTableModel;
class Label;
class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QCustomPlot;
class QTableView;

// The page of the code properties of the bursts of errors: for each length b
// the bursts in a word, how many of them the code misses and what share, the
// theorem beside it; the share on a plot against b; and the longest burst the
// code corrects, with Reiger's bound. Laid out by Qt's layouts, to stand as a
// page wherever the window puts it.
class BurstPage : public QWidget
{
    Q_OBJECT
public:
    explicit BurstPage(QWidget *parent = nullptr);
    ~BurstPage() override;

    // The code of g at length n; nothing shown when the model takes none.
    void showCode(Bursts::Polynomial g, int n);
    void clear();

    const std::optional<Bursts::Detection> &detection() const { return m_detection; }
    const std::optional<Bursts::Correction> &correction() const { return m_correction; }

private:
    void showCorrection();
    void showDeparture();
    void plot();

    std::optional<Bursts::Detection> m_detection;
    std::optional<Bursts::Correction> m_correction;

    BurstTableModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    Label *m_caption = nullptr;
    Label *m_correctionLine = nullptr;
    Label *m_collisionLine = nullptr;
    Label *m_departureNote = nullptr;
    QCustomPlot *m_plot = nullptr;
    QCPGraph *m_fraction = nullptr;
    QCPGraph *m_theorem = nullptr;
    QCPGraph *m_endAround = nullptr;
    QCPItemStraightLine *m_checkLine = nullptr;
    QCPItemText *m_checkLabel = nullptr;
};
