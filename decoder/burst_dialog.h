// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// "Пакет ошибок…" of the error window: the length and the first place of a
// burst, and whether the symbols between its ends are all in error or drawn
// at random. It only asks; the error window flips what it chose.
class BurstDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BurstDialog(QWidget *parent);

    // Asks for a burst in a word of n symbols, n - k of them check symbols.
    void start(int n, int checkSymbols);

signals:
    // The places to flip, from 0 for the first symbol of the word.
    void chosen(const std::vector<int> &places);

private:
    void take();

    int m_n = 0;
    QLabel *m_lengthCaption = nullptr;
    QLabel *m_firstCaption = nullptr;
    QLineEdit *m_length = nullptr;
    QLineEdit *m_first = nullptr;
    QCheckBox *m_allBetween = nullptr;
    QLabel *m_problem = nullptr;
};
