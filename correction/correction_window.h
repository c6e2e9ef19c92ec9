// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>

#include <vector>

#include "model/correction_walk.h"
#include "widgets/form.h"

class Label;
class PracticeBox;
class QPushButton;
class QTableWidget;
class QWidget;
class Windows;
class WordStrip;
struct EntryProblem;

// How the code puts the received word of the exercise right: the syndromes,
// the Berlekamp–Massey table row by row, the error-locator polynomial with its
// roots, the errors marked on the received word, the corrected word under the
// sent one and the outcome in words. The field's table of powers of α folds
// out at the side. Opened from the result window, and from a decoder window
// whose run has finished, by the command that begins the walk through the
// correction in the session; the window shows that walk whenever the session
// says it changed, and closes when it ends with its exercise.
//
// A code of the student's own is corrected the same way where its generator is
// a narrow-sense BCH generator of the catalogue; any other with up to 20 check
// symbols by a table of coset leaders (the least-weight error of each
// syndrome).
class CorrectionWindow : public Form
{
    Q_OBJECT
public:
    explicit CorrectionWindow(Windows &windows);

private:
    void toggleFieldTable(); // "Поле GF(2^m) >>"

    // The walk of the session, as it stands now.
    void showCorrection();
    void showWalk(const CorrectionWalk &walk);
    void showCode(const CorrectionWalk &walk);
    void showMethod(CorrectionWalk::Method method);
    void showCosetCorrection(const CorrectionWalk &walk);
    void setOutcome(const QString &outcome, const QString &detail, bool wrong);
    void showSyndromes(const CorrectionWalk &walk);
    void showRows(const CorrectionWalk &walk);
    void showConclusion(const CorrectionWalk &walk);
    void clearConclusion(const CorrectionWalk &walk);
    void showFieldTable();
    void fillFieldTable();
    QString fieldButtonText() const;
    void showPracticeBox();

    // Practice: asks for the entry of the stage, checks it in the session,
    // shows its answer.
    void askStage(const CorrectionWalk &walk);
    void checkEntry();
    void revealEntry();
    // The verdict of an entry that is not right: malformed, or wrong with its
    // marks.
    void showMalformed(const CorrectionWalk &walk, const CheckResult &result);
    void showWrong(const CorrectionWalk &walk, const CheckResult &result);
    QString answerOf(const CorrectionWalk &walk) const;

    Windows &m_windows;
    // The student's choice: the field's table folded out.
    bool m_fieldOpen = false;
    QColor m_defaultColour;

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
    QWidget *m_tableButtons = nullptr;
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
    QWidget *m_fieldColumn = nullptr;
    Label *m_fieldCaption = nullptr;
    QTableWidget *m_fieldTable = nullptr;
    PracticeBox *m_practice = nullptr;
};
