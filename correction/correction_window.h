// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <memory>
#include <optional>

#include "model/bch_correction.h"
#include "model/coset_decoder.h"
#include "model/exercise.h"
#include "model/own_code.h"
#include "model/practice_score.h"
#include "widgets/form.h"

class BackgroundTask;
class Label;
class PracticeBox;
class QPushButton;
class QTableWidget;
class Windows;
class WordStrip;

// How the code puts the received word of the exercise right: the syndromes,
// the Berlekamp–Massey table row by row, the error-locator polynomial with its
// roots, the errors marked on the received word, the corrected word under the
// sent one and the outcome in words. The field's table of powers of α folds
// out at the side. Opened from the result window, and from a decoder window
// whose run has finished; it shows the exercise as it is when it is shown or
// activated.
//
// A code of the student's own is corrected the same way where its generator is
// a narrow-sense BCH generator of the catalogue; any other with up to 20 check
// symbols by a table of coset leaders (the least-weight error of each
// syndrome), built once for the code, off the user-interface thread when it is
// large.
class CorrectionWindow : public Form
{
    Q_OBJECT
public:
    explicit CorrectionWindow(Windows &windows);

    // Whether the word is corrected by the table of coset leaders.
    bool correctsByCosetLeaders() const { return m_cosetMode; }

    // In practice the student enters each step before it is shown: the
    // syndromes, the rows of the table after the first two, the roots of the
    // locator and the corrected word.
    enum class PracticeStage { Syndromes, Table, Roots, Word, Done };
    PracticeStage practiceStage() const { return m_stage; }

protected:
    void onShown() override;
    void onActivated() override;

private:
    void step(); // "Шаг"
    void showAllSteps(); // "Все шаги"
    void restart(); // "Сначала"
    void toggleFieldTable(); // "Поле GF(2^m) >>"

    // Reads the exercise again when it differs from what the window shows.
    void takeExercise();
    // Shows the controls of the Berlekamp–Massey table or of the coset leaders.
    void showMode(bool cosetMode);
    void takeCosetCode();
    void showCosetCorrection();
    void setOutcome(const QString &outcome, const QString &detail, bool wrong);
    void showRows(int count);
    void showConclusion();
    void clearConclusion();
    void fillFieldTable();
    void placeFieldTable();
    QString fieldButtonText() const;
    void layOutPractice();
    bool practising() const;
    void showSyndromes();

    // Practice: asks for the entry of the stage, checks it, shows its answer.
    void askStage();
    void checkEntry();
    void revealEntry();
    // The step entered right or shown: on to the next one.
    void stepDone();
    StepKind stageKind() const;
    void checkSyndromes();
    void checkTableRow();
    void checkRoots();
    void checkWord();
    // The verdict of a check that is not right: malformed, or wrong with its
    // marks; recorded in the session when wrong.
    void showMalformed(int field, const QString &what, const EntryProblem &problem);
    void showWrong(const QString &marked, const QStringList &spoken, const std::vector<int> &fields);

    Windows &m_windows;
    std::optional<BchDecoder> m_decoder;
    std::optional<CorrectionRun> m_run;
    std::optional<CorrectionComparison> m_comparison;
    // The own code shown, and the table of coset leaders of the code it was
    // last built for.
    std::optional<OwnCode> m_own;
    bool m_cosetMode = false;
    std::shared_ptr<const CosetDecoder> m_coset;
    std::optional<OwnCode> m_cosetOf;
    std::optional<OwnCode> m_building;
    BackgroundTask *m_work = nullptr;

    // What the window shows, to see whether the exercise has moved on.
    bool m_stale = true; // the session changed since the run was taken
    CodeState m_code;
    BitString m_sent;
    BitString m_received;
    int m_rowsShown = 0;
    int m_fieldShown = 0; // the m of the field table filled in; 0 for none
    bool m_fieldOpen = false;
    QColor m_defaultColour;
    PracticeStage m_stage = PracticeStage::Done;

    Label *m_codeLine = nullptr;
    WordStrip *m_sentWord = nullptr;
    WordStrip *m_receivedWord = nullptr;
    WordStrip *m_correctedWord = nullptr;
    Label *m_syndromes = nullptr;
    Label *m_tableCaption = nullptr;
    QTableWidget *m_table = nullptr;
    Label *m_leaderCaption = nullptr;
    WordStrip *m_leaderWord = nullptr;
    Label *m_cosetNote = nullptr;
    QPushButton *m_stepButton = nullptr;
    QPushButton *m_allButton = nullptr;
    QPushButton *m_restartButton = nullptr;
    QPushButton *m_fieldButton = nullptr;
    Label *m_locator = nullptr;
    Label *m_roots = nullptr;
    Label *m_positions = nullptr;
    Label *m_outcome = nullptr;
    Label *m_detail = nullptr;
    QPushButton *m_closeButton = nullptr;
    Label *m_fieldCaption = nullptr;
    QTableWidget *m_fieldTable = nullptr;
    PracticeBox *m_practice = nullptr;
};
