// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A fixed text in a thin frame: a single line or a sunken edge.
class StaticText : public QLabel
{
    Q_OBJECT
public:
    enum class Border { None, Single, Sunken };

    StaticText(QWidget *parent, const QString &text, Border border);
    Border border() const { return m_border; }

private:
    Border m_border;
};
