// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <vector>

// A word of symbols in a row, first symbol first, with some of its symbols
// marked: a red ground and a red line under each marked symbol.
class WordStrip : public QLabel
{
    Q_OBJECT
public:
    // `meaning` is what assistive technology reads before the word.
    WordStrip(QWidget *parent, const QString &meaning);

    // Positions are numbered from 1, the first symbol of the word.
    void setWord(const QString &word, const std::vector<int> &marked = {});
    const std::vector<int> &marked() const { return m_marked; }

    // Where the symbol at the position stands across the strip.
    QRect symbolRect(int position) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_meaning;
    std::vector<int> m_marked;
};
