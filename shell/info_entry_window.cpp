// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/info_entry_window.h"

#include <QPushButton>

#include "model/exercise.h"
#include "frame/qt_text.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// "Всего k символ", "символа" or "символов", by the last digit of k; 11 to 14
// take the plural of five and more. Each Russian form carries the number as
// %n, so that a translation picks its own plural form by the number alone.
QString totalText(int k)
{
    if (k % 100 < 11 || k % 100 > 14) {
        switch (k % 10) {
        case 1:
            return InfoEntryWindow::tr("Всего %n символ", nullptr, k);
        case 2:
        case 3:
        case 4:
            return InfoEntryWindow::tr("Всего %n символа", nullptr, k);
        }
    }
    return InfoEntryWindow::tr("Всего %n символов", nullptr, k);
}

} // namespace

InfoEntryWindow::InfoEntryWindow(Windows &windows)
    : Form(tr("Информационные символы"), QSize(359, 182), FormBorder::SingleNoButtons),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm4"));
    auto *prompt = makeLabel(this, "Label1", { 0, 8, 353, 13 },
                             tr("Задайте информационные символы (начиная со старшего разряда)"));
    prompt->setAlignment(Qt::AlignCenter);
    m_totalLabel = makeLabel(this, "Label2", { 0, 26, 361, 13 });
    m_totalLabel->setAlignment(Qt::AlignCenter);
    m_symbols = makePanel(this, "Panel1", { 5, 49, 348, 20 });
    m_symbols->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 57 symbols of 6 pixels fill the panel to within two pixels.
    useSymbolRowFont(m_symbols);
    m_eraseButton = makeButton(this, "Button2", { 5, 80, 75, 25 }, tr("<< &Назад"));
    m_oneButton = makeButton(this, "Button3", { 88, 80, 33, 25 }, QStringLiteral("&1"));
    m_zeroButton = makeButton(this, "Button4", { 128, 80, 33, 25 }, QStringLiteral("&0"));
    makeLabel(this, "Label3", { 175, 80, 60, 13 }, tr("Осталось : "));
    // The counters are as wide as the numbers they show.
    m_remainingValue = makeAutoSizedLabel(this, "Label31", { 240, 80 });
    makeLabel(this, "Label5", { 175, 100, 60, 13 }, tr("Текущий :"));
    m_enteredValue = makeAutoSizedLabel(this, "Label51", { 240, 100 });
    m_storeButton = makeButton(this, "Button1", { 5, 120, 348, 25 }, tr("&Продолжить"));
    auto *backButton = makeButton(this, "Button5", { 5, 152, 348, 25 }, tr("Назад"));

    connect(m_eraseButton, &QPushButton::clicked, this, &InfoEntryWindow::eraseLast);
    connect(m_oneButton, &QPushButton::clicked, this, &InfoEntryWindow::enterOne);
    connect(m_zeroButton, &QPushButton::clicked, this, &InfoEntryWindow::enterZero);
    connect(m_storeButton, &QPushButton::clicked, this, &InfoEntryWindow::store);
    connect(backButton, &QPushButton::clicked, this, &InfoEntryWindow::leave);

    // The symbols can be typed as well, and Escape leaves like "Назад".
    bindKey(Qt::Key_1, m_oneButton);
    bindKey(Qt::Key_0, m_zeroButton);
    bindKey(Qt::Key_Backspace, m_eraseButton);
    bindKey(Qt::Key_Escape, backButton);
    setValueName(m_symbols, tr("Введённые символы"));
    setValueName(m_remainingValue, tr("Осталось"));
    setValueName(m_enteredValue, tr("Текущий"));
}

void InfoEntryWindow::showCounts()
{
    m_remainingValue->setText(QString::number(m_remaining));
    m_enteredValue->setText(QString::number(m_entered));
}

// Every showing starts a fresh entry; what was stored before is not shown here.
void InfoEntryWindow::onShown()
{
    const int k = symbolsToEnter(m_windows.session().exercise());
    m_remaining = k;
    m_entered = 0;
    m_word.clear();
    showCounts();
    m_symbols->clear();
    m_storeButton->setEnabled(false);
    m_eraseButton->setEnabled(false);
    m_oneButton->setEnabled(k > 0);
    m_zeroButton->setEnabled(k > 0);
    m_totalLabel->setText(totalText(k));
}

void InfoEntryWindow::appendSymbol(char symbol)
{
    ++m_entered;
    --m_remaining;
    showCounts();
    m_eraseButton->setEnabled(true);
    m_storeButton->setEnabled(false);
    m_word += symbol;
    m_symbols->setText(qtText(m_word));
    if (m_remaining <= 0) {
        m_storeButton->setEnabled(true);
        m_oneButton->setEnabled(false);
        m_zeroButton->setEnabled(false);
    }
}

void InfoEntryWindow::enterOne()
{
    appendSymbol('1');
}

void InfoEntryWindow::enterZero()
{
    appendSymbol('0');
}

void InfoEntryWindow::eraseLast()
{
    if (m_word.size() == 1) {
        m_eraseButton->setEnabled(false);
        m_storeButton->setEnabled(false);
    }
    m_storeButton->setEnabled(false);
    if (!m_word.empty())
        m_word.pop_back();
    m_symbols->setText(qtText(m_word));
    --m_entered;
    ++m_remaining;
    showCounts();
    m_oneButton->setEnabled(true);
    m_zeroButton->setEnabled(true);
}

void InfoEntryWindow::store()
{
    m_windows.session().enterInformation(m_word);
    close();
}

void InfoEntryWindow::leave()
{
    close();
}

// Back to the setup window, unless the exercise has left it meanwhile (gone on
// to the encoder or back to the main window): it is not brought back then.
void InfoEntryWindow::onClosed()
{
    Form &setup = m_windows.codeSetupWindow();
    if (!setup.isVisible())
        return;
    setup.raise();
    setup.activateWindow();
}
