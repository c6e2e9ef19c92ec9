// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/min_function_table.h"

#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

#include "model/code_catalogue.h"
#include "shell/pop_ups.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// Shows the octal minimal functions for m from 2 to 6 and t from 1 to 3 and marks in red those
// that belong to the current code. The constructor fills the grid once from the code catalogue,
// while onShown() merely recolours it from the session's m and t. Both address the headers and
// cells by m - kFirstM and t - 1, so these limits, the array sizes and the drawn lines have to
// change together.
constexpr int kFirstM = 2;
constexpr int kLastM = 6;
constexpr int kLastT = 3;

} // namespace

MinFunctionTable::MinFunctionTable(Windows &windows)
    : Form(QString(), QSize(250, 174), FormBorder::None), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm7"));
    usePopUpLook(*this, tr("Таблица минимальных функций"));

    makePanel(this, "Panel1", { 0, 0, 249, 20 }, tr("Таблица минимальных функций"));

    // Columns are 50 pixels apart: t = 3 starts at x = 150, between the lines at 148 and 198. The
    // names run from Label6 to Label8, after Label1 to Label5 of the rows.
    for (int t = 1; t <= kLastT; ++t) {
        Label *header = makeLabel(this, QStringLiteral("Label%1").arg(5 + t),
                                  { 50 * t, 25, 48, 13 }, QStringLiteral("t = %1").arg(t));
        header->setAlignment(Qt::AlignCenter);
        m_columnHeaders[t - 1] = header;
    }

    for (int m = kFirstM; m <= kLastM; ++m) {
        Label *header =
                makeAutoSizedLabel(this, QStringLiteral("Label%1").arg(m - 1),
                                   { 10, 45 + 20 * (m - kFirstM) }, QStringLiteral("m = %1").arg(m));
        m_rowHeaders[m - kFirstM] = header;
    }

    makeLine(this, "Shape1", { 48, 40, 150, 2 }, Qt::black);
    makeLine(this, "Shape2", { 48, 24, 2, 113 }, Qt::black);
    makeLine(this, "Shape3", { 98, 24, 2, 113 }, Qt::black);
    makeLine(this, "Shape4", { 148, 24, 2, 113 }, Qt::black);
    makeLine(this, "Shape5", { 198, 24, 2, 113 }, Qt::black);

    // Counts the cells actually made, so the names stay consecutive across blank places.
    int cellNumber = 0;
    for (int m = kFirstM; m <= kLastM; ++m) {
        for (int t = 1; t <= kLastT; ++t) {
            const auto octal = CodeCatalogue::minimalFunctionOctal(m, t);
            // Without a catalogue entry the place stays blank and no cell pointer is stored for
            // it.
            if (!octal)
                continue;
            StaticText *cell =
                    makeStaticText(this, QStringLiteral("StaticText%1").arg(++cellNumber),
                                   { 50 * t, 45 + 20 * (m - kFirstM), 48, 13 },
                                   StaticText::Border::None, QString::fromStdString(*octal));
            cell->setAlignment(Qt::AlignCenter);
            // The cell itself shows a bare number, so its row and column are put into the name.
            setValueName(cell, QStringLiteral("m = %1, t = %2").arg(m).arg(t));
            m_cells[m - kFirstM][t - 1] = cell;
        }
    }

    auto *legend = makeRichText(this, "RichEdit1", { 200, 30, 45, 110 });
    legend->setReadOnly(true);
    legend->setEnabled(false);
    // Disabled only to keep it still: the legend stays as legible as the cells.
    QPalette legible = legend->palette();
    legible.setColor(QPalette::Disabled, QPalette::Text,
                     legible.color(QPalette::Active, QPalette::Text));
    legend->setPalette(legible);
    // The box is just 45 pixels wide: without wrapping each digit keeps its own line, and the
    // narrow margin saves room for the text.
    legend->setLineWrapMode(QTextEdit::NoWrap);
    legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend->document()->setDocumentMargin(1);
    // The key for reading a cell digit by digit: octal 23, for instance, becomes 010 011.
    legend->setPlainText(QStringLiteral(
            "0 = 000\n1 = 001\n2 = 010\n3 = 011\n4 = 100\n5 = 101\n6 = 110\n7 = 111"));
    legend->setAccessibleName(tr("Восьмеричные цифры в двоичной записи"));

    auto *returnButton = makeButton(this, "Button1", { 8, 145, 233, 25 }, tr("Возврат"));
    connect(returnButton, &QPushButton::clicked, this, &MinFunctionTable::leave);
    bindKey(Qt::Key_Escape, returnButton);
}

// The red cells are the factors of the plain code's g(x); the small fields
// have only m1(x), whatever t is.
void MinFunctionTable::onShown()
{
    // The marks of the previous showing are cleared before any early return, so a code without a
    // valid m or t leaves the table unmarked.
    for (Label *header : m_rowHeaders)
        setBackground(header, kPopUpGray);
    for (Label *header : m_columnHeaders)
        setBackground(header, kPopUpGray);
    for (const auto &row : m_cells)
        for (StaticText *cell : row)
            if (cell)
                setBackground(cell, kPopUpGray);

    const CodeState &state = m_windows.session().code();
    // Also guards the row index below; m = 0, for example, would give row -2.
    if (state.m < kFirstM || state.m > kLastM)
        return;
    // With m = 3 only column 1 is marked even if t is 2, while m = 5 and t = 2 mark columns 1 and
    // 2 of row index 3.
    const int lastColumn = state.m <= 3 ? 1 : state.t;
    if (lastColumn < 1 || lastColumn > kLastT)
        return;
    setBackground(m_rowHeaders[state.m - kFirstM], Qt::red);
    for (int t = 1; t <= lastColumn; ++t) {
        setBackground(m_columnHeaders[t - 1], Qt::red);
        // Every place marked here needs a catalogue entry, since the pointer is used without the
        // null check made above.
        setBackground(m_cells[state.m - kFirstM][t - 1], Qt::red);
    }
}

void MinFunctionTable::leave()
{
    close();
}
