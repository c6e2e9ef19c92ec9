// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/error_window.h"

#include <algorithm>

#include <QAction>
#include <QPushButton>
#include <QRandomGenerator>

#include "model/undetectable_error.h"
#include "decoder/burst_dialog.h"
#include "frame/chance.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

constexpr int kClientHeight = 150;
constexpr int kDesignedWidth = 400;
constexpr int kWideWidth = 415; // a 63-symbol word
constexpr int kSymbolTop = 40;
constexpr int kParkedTop = 200;
constexpr int kSymbolWidth = 6;

// The sent word's panel width for a word of n symbols.
int panelWidth(int n)
{
    if (n <= 15)
        return 100;
    if (n <= 31)
        return 200;
    return kWideWidth;
}

// The left of symbol i (from 1). The symbols form a row of adjacent cells
// centred under the sent word; a 63-symbol word starts at 11 and leaves a
// 20-pixel gap after its 55th symbol. The words of other lengths above 31 come
// from codes of one's own.
int symbolLeft(int n, int i)
{
    if (n != ErrorWindow::kSymbols)
        return (panelWidth(n) - kSymbolWidth * n) / 2 + kSymbolWidth * (i - 1);
    if (i <= 55)
        return 11 + kSymbolWidth * (i - 1);
    return 361 + kSymbolWidth * (i - 56);
}

QString symbolOf(const QString &word, int i)
{
    return word.mid(i - 1, 1);
}

} // namespace

ErrorWindow::ErrorWindow(Windows &windows)
    : Form(tr("Задание ошибки"), QSize(kDesignedWidth, kClientHeight), FormBorder::Tool),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm11"));

    m_sentWord = makePanel(this, "Panel1", { 0, 0, 100, 20 }, QString(), tr("Верная комбинация"));
    m_sentWord->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Lowered);
    // Centred over the symbol labels, one digit over each.
    useSymbolRowFont(m_sentWord);
    setValueName(m_sentWord, tr("Верная комбинация"));

    for (int i = 1; i <= kSymbols; ++i) {
        m_symbol[i] = makeLabel(this, QStringLiteral("Label%1").arg(i),
                                { 0, kParkedTop, kSymbolWidth, 13 });
        connect(m_symbol[i], &Label::clicked, this, [this, i] { flip(i); });
        m_symbol[i]->setToolTip(tr("Щёлкните символ, чтобы исказить его"));
        setValueName(m_symbol[i], tr("Символ %1").arg(i));
        // The digits of the sent word's font, each exactly as wide as its label.
        useSymbolRowFont(m_symbol[i]);
    }

    makeAutoSizedLabel(this, "Label64", { 8, 96 }, tr("Кратность ошибки в канале связи : "));
    m_errorCount = makeStaticText(this, "StaticText1", { 200, 96, 41, 17 },
                                  StaticText::Border::Sunken, QStringLiteral("0"));
    m_errorCount->setAlignment(Qt::AlignCenter);
    m_returnButton = makeButton(this, "Button1", { 0, 120, kDesignedWidth, 25 }, tr("Возврат"));
    connect(m_returnButton, &QPushButton::clicked, this, &ErrorWindow::leave);
    bindKey(Qt::Key_Escape, m_returnButton);
    setValueName(m_errorCount, tr("Кратность ошибки в канале связи"));

    QAction *undetectable =
            addCommand(tr("Необнаруживаемая ошибка"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(undetectable, &QAction::triggered, this, &ErrorWindow::makeUndetectableError);
    QAction *burst = addCommand(tr("Пакет ошибок…"), QKeySequence(Qt::CTRL | Qt::Key_B));
    burst->setObjectName(QStringLiteral("BurstAction"));
    connect(burst, &QAction::triggered, this, &ErrorWindow::askForBurst);
}

void ErrorWindow::askForBurst()
{
    const int n = static_cast<int>(m_word.size());
    if (n == 0)
        return;
    if (!m_burstDialog) {
        m_burstDialog = new BurstDialog(this);
        connect(m_burstDialog, &BurstDialog::chosen, this, &ErrorWindow::flipOnly);
    }
    m_burstDialog->start(n, m_windows.session().exercise().code.nk);
}

void ErrorWindow::flipOnly(const std::vector<int> &places)
{
    for (int position : flippedPositions(m_windows.session().exercise().sent, m_word))
        flip(position + 1);
    for (int position : places)
        flip(position + 1);
}

void ErrorWindow::makeUndetectableError()
{
    const Exercise &exercise = m_windows.session().exercise();
    const int n = exercise.code.n;
    if (n == 0 || static_cast<int>(m_word.size()) != n)
        return;
    // A random cyclic shift, so that the word lands anywhere in the received one.
    const int shift = static_cast<int>(chance().bounded(n));
    const std::vector<int> flips = UndetectableError::minimumWeightFlips(n, exercise.code.g, shift);
    if (!flips.empty())
        flipOnly(flips);
}

void ErrorWindow::onShown()
{
    m_errorCount->setText(QStringLiteral("0"));

    const QPoint opener = this->opener() ? this->opener()->pos() : pos();
    move(x(), opener.y() + 100);

    const Exercise &exercise = m_windows.session().exercise();
    const QString sent = QString::fromStdString(exercise.sent);
    m_sentWord->setText(sent);

    for (int i = 1; i <= kSymbols; ++i)
        m_symbol[i]->move(m_symbol[i]->x(), kParkedTop);

    const int n = std::clamp(static_cast<int>(exercise.received.size()), 0, kSymbols);
    m_word = exercise.sent.substr(0, n);
    m_sentWord->resize(panelWidth(n), m_sentWord->height());
    // Once widened for a 63-symbol word, the window and its button stay wide.
    if (n > 31) {
        setClientSize(QSize(kWideWidth, kClientHeight));
        m_returnButton->resize(kWideWidth, m_returnButton->height());
    }
    move(opener.x() + 100, y());
    for (int i = 1; i <= n; ++i) {
        m_symbol[i]->move(symbolLeft(n, i), kSymbolTop);
        m_symbol[i]->setText(symbolOf(sent, i));
    }
    // A variant's error comes set, as the key has it; the student may still
    // look at it symbol by symbol before decoding.
    if (const std::optional<BitString> received = m_windows.session().variantReceivedWord();
        received && static_cast<int>(received->size()) == n)
        for (int position : flippedPositions(exercise.sent, *received))
            flip(position + 1);
}

void ErrorWindow::flip(int i)
{
    if (i > static_cast<int>(m_word.size()))
        return;
    char &bit = m_word[i - 1];
    bit = bit == '1' ? '0' : '1';
    m_symbol[i]->setText(QString(QLatin1Char(bit)));
    const auto errors = flippedPositions(m_windows.session().exercise().sent, m_word).size();
    m_errorCount->setText(QString::number(errors));
}

void ErrorWindow::leave()
{
    close();
}

void ErrorWindow::onClosed()
{
    m_windows.session().setErrors(m_word);
}
