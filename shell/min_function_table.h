// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "widgets/form.h"

class Label;
class Panel;
class QFrame;
class QPushButton;
class QTextEdit;
class StaticText;
class Windows;

// TForm7. The table of minimal functions in octal: one row per m, one column per t,
// the cell holding the function that this t adds to g(x). The functions of the
// current code are marked in red.
class MinFunctionTable : public Form
{
    Q_OBJECT
public:
    explicit MinFunctionTable(Windows &windows);

protected:
    void onShown() override;

private:
    void leave();

    Windows &m_windows;
    // Row headers by m - 2, column headers and cells by t - 1; no cell where
    // the table has none.
    std::array<Label *, 5> m_rowHeaders{};
    std::array<Label *, 3> m_columnHeaders{};
    std::array<std::array<StaticText *, 3>, 5> m_cells{};
};
