// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/channel_experiment.h"
#include "model/code_state.h"
#include "model/weight_distribution.h"
#include "widgets/form.h"

class ExperimentRunner;
class Label;
class QCPErrorBars;
class QCPGraph;
class QCustomPlot;
class QDoubleSpinBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Windows;

// What the code of the exercise can do: its weight distribution, the
// probability that a binary symmetric channel slips an error past the decoder,
// and an experiment that sends many words to check it. Reads the code of the
// exercise each time it is shown; writes nothing of the exercise.
class CodePropertiesWindow : public Form
{
    Q_OBJECT
public:
    explicit CodePropertiesWindow(Windows &windows);
    ~CodePropertiesWindow() override;

    // The code the window shows: n, k, g and the designed distance.
    struct Code
    {
        int n = 0;
        int k = 0;
        int designedDistance = 0;
        BitString g;
        bool operator==(const Code &) const = default;
    };

protected:
    void onShown() override;
    void onClosed() override;

private:
    Code currentCode() const;
    void showCode(const Code &code);
    void fillTable();
    void plotCurve();
    void plotExperiment();

    void startExperiment();
    void showProgress(std::uint64_t sent, std::uint64_t words);
    void showOutcome(const ChannelExperiment::Result &result);
    void setRunning(bool running);
    bool runIsOfShownCode() const;

    Windows &m_windows;
    Code m_code;
    bool m_stale = true; // the session's code changed since m_code was taken
    std::optional<WeightDistribution> m_distribution;
    ExperimentRunner *m_runner = nullptr;
    // The experiment whose outcome is shown, and its settings.
    std::optional<ChannelExperiment::Result> m_outcome;
    ChannelExperiment::Settings m_ran;

    Label *m_codeLine = nullptr;
    Label *m_generatorLine = nullptr;
    Label *m_distanceLine = nullptr;
    Label *m_tableCaption = nullptr;
    QTableWidget *m_table = nullptr;
    Label *m_tableNote = nullptr;
    QCustomPlot *m_plot = nullptr;
    QCPGraph *m_curve = nullptr;
    QCPGraph *m_reference = nullptr;
    QCPGraph *m_intervalBase = nullptr;
    QCPErrorBars *m_interval = nullptr;
    QCPGraph *m_point = nullptr;
    Label *m_experimentCaption = nullptr;
    Label *m_wordsLabel = nullptr;
    QSpinBox *m_words = nullptr;
    Label *m_pLabel = nullptr;
    QDoubleSpinBox *m_p = nullptr;
    Label *m_seedLabel = nullptr;
    QSpinBox *m_seed = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    Label *m_measured = nullptr;
    Label *m_interval95 = nullptr;
    Label *m_exact = nullptr;
    QPushButton *m_close = nullptr;
};
