// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/any_code.h"
#include "model/channel_experiment.h"
#include "model/code_state.h"
#include "model/own_code.h"
#include "widgets/form.h"

class BackgroundTask;
class BurstPage;
class ExperimentRunner;
class Label;
class QCPErrorBars;
class QCPGraph;
class QCustomPlot;
class QDoubleSpinBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class Windows;

// What the code of the exercise can do: its weight distribution, the
// probability that a binary symmetric channel slips an error past the decoder,
// and an experiment that sends many words to check it; on a second page, the
// distance the generator keeps at each message length; on a third, the bursts
// of errors it detects and corrects. The code is the
// catalogue's or the student's own, of any generator up to CRC-32's degree.
// Shows the code of the exercise, following it while the window is open, and
// closes when the exercise ends; writes nothing of the exercise. What takes
// long to count is counted off the user-interface thread.
class CodePropertiesWindow : public Form
{
    Q_OBJECT
public:
    explicit CodePropertiesWindow(Windows &windows);
    ~CodePropertiesWindow() override;

    // The code the window shows: n, k, g, the designed distance of a catalogue
    // code, and the own code the student made, if it is one.
    struct Code
    {
        int n = 0;
        int k = 0;
        int designedDistance = 0;
        BitString g;
        std::optional<OwnCode> own;
        bool operator==(const Code &) const = default;
    };

    // The page above the experiment: the weights and P_ud, the distance by
    // message length, or the bursts.
    enum class Page { Weights, Lengths, Bursts };
    Page page() const { return m_page; }
    bool showsDistanceByLength() const { return m_page == Page::Lengths; }

protected:
    void onShown() override;
    void onClosed() override;

private:
    Code currentCode() const;
    void showCode(const Code &code);
    void showFindings();
    void showDistanceLine();
    void fillTable();
    void plotCurve();
    void fillLengthTable();
    void plotLengths();
    void plotExperiment();
    // The controls in their rows and the two pages.
    void layOut();
    void togglePage();
    void showPage(Page page);
    void cancelWork();
    bool experimentPossible() const;

    void startExperiment();
    void showProgress(std::uint64_t sent, std::uint64_t words);
    void showOutcome(const ChannelExperiment::Result &result);
    void setRunning(bool running);
    bool runIsOfShownCode() const;

    Windows &m_windows;
    Code m_code;
    bool m_stale = true; // the session's code changed since m_code was taken
    std::optional<AnyCode::Shape> m_shape;
    std::optional<AnyCode::Weights> m_weights;
    std::optional<AnyCode::DistanceByLength> m_byLength;
    // What is being counted off the user-interface thread.
    BackgroundTask *m_work = nullptr;
    Page m_page = Page::Weights;
    ExperimentRunner *m_runner = nullptr;
    // The experiment whose outcome is shown, and its settings.
    std::optional<ChannelExperiment::Result> m_outcome;
    ChannelExperiment::Settings m_ran;

    QStackedWidget *m_pages = nullptr;
    QStackedWidget *m_weightsView = nullptr;
    Label *m_codeLine = nullptr;
    Label *m_generatorLine = nullptr;
    Label *m_distanceLine = nullptr;
    Label *m_tableCaption = nullptr;
    QTableWidget *m_table = nullptr;
    Label *m_tableNote = nullptr;
    Label *m_weightsAbsent = nullptr;
    QCustomPlot *m_plot = nullptr;
    QCPGraph *m_curve = nullptr;
    QCPGraph *m_reference = nullptr;
    QCPGraph *m_intervalBase = nullptr;
    QCPErrorBars *m_interval = nullptr;
    QCPGraph *m_point = nullptr;
    Label *m_lengthCaption = nullptr;
    QTableWidget *m_lengthTable = nullptr;
    Label *m_lengthNote = nullptr;
    QCustomPlot *m_lengthPlot = nullptr;
    QCPGraph *m_steps = nullptr;
    QCPGraph *m_codePoint = nullptr;
    QPushButton *m_pageButton = nullptr;
    BurstPage *m_burstPage = nullptr;
    QPushButton *m_burstButton = nullptr;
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
