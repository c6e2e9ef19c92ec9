// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "widgets/form.h"

class Label;
class Panel;
class QAction;
class QDialog;
class QLabel;
class QPushButton;
class QTableWidget;
class StaticText;
class Windows;

// TForm12. The result of a decoding run, opened (not modal) by a decoder
// window's "Результат": the multiplicities of the corrected, the channel's and
// the detected error, both sequences and the verdict, all read from the
// exercise.
class ResultWindow : public Form
{
    Q_OBJECT
public:
    explicit ResultWindow(Windows &windows);

protected:
    void onShown() override;
    void onClosed() override;

private:
    void finishExercise();
    void returnToDecoder();
    // For an undetected error, the line below the buttons that says why.
    void explainUndetectedError();
    // "Итоги самопроверки": the score of the exercise's practice, a line per
    // kind of step, in a small window of its own over this one.
    void showPracticeScore();
    void buildScoreDialog();

    Windows &m_windows;
    QColor m_defaultVerdictColour;

    Panel *m_correctedValue = nullptr;
    Panel *m_channelValue = nullptr;
    Panel *m_detectedValue = nullptr;
    Panel *m_sentWord = nullptr;
    Panel *m_receivedWord = nullptr;
    Label *m_verdict = nullptr;
    // Why an undetected error escaped: e(x) = q(x) g(x), shown on request
    // below the window's designed area, and as the verdict's hint.
    QString m_explanationText;
    Label *m_explanation = nullptr;
    QAction *m_explainCommand = nullptr;
    QAction *m_scoreCommand = nullptr;
    QDialog *m_scoreDialog = nullptr;
    QLabel *m_scoreTime = nullptr;
    QTableWidget *m_scoreTable = nullptr;
};
