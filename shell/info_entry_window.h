// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/bit_string.h"
#include "widgets/form.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// TForm4. The entry of the information symbols, one symbol per press, first the
// most significant one. Exactly k symbols can be entered and stored.
class InfoEntryWindow : public Form
{
    Q_OBJECT
public:
    explicit InfoEntryWindow(Windows &windows);

protected:
    void onShown() override;
    void onClosed() override;

private:
    void store();
    void eraseLast();
    void enterOne();
    void enterZero();
    void leave();

    void appendSymbol(char symbol);
    void showCounts();

    Windows &m_windows;
    int m_remaining = 0; // symbols still to enter
    int m_entered = 0; // symbols entered so far
    BitString m_word; // the symbols entered so far, first symbol first

    Label *m_totalLabel;
    Panel *m_symbols;
    QPushButton *m_eraseButton;
    QPushButton *m_oneButton;
    QPushButton *m_zeroButton;
    Label *m_remainingValue;
    Label *m_enteredValue;
    QPushButton *m_storeButton;
};
