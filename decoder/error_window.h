// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "model/bit_string.h"
#include "widgets/form.h"

class BurstDialog;
class Label;
class Panel;
class QPushButton;
class StaticText;
class Windows;

// TForm11. The error injection window, opened modally by a decoder window's
// "Ошибки": one clickable symbol per position of the word the decoder is fed
// with; each click flips it. On closing, the symbols as they stand become the
// exercise's received word.
class ErrorWindow : public Form
{
    Q_OBJECT
public:
    static constexpr int kSymbols = 63;

    explicit ErrorWindow(Windows &windows);

protected:
    void onShown() override;
    void onClosed() override;

private:
    void flip(int i);
    void leave();
    // The symbols of a nonzero code word of least weight flipped, and no
    // other: an error the decoder cannot detect.
    void makeUndetectableError();
    // "Пакет ошибок…": asks for a burst, which then replaces the flips made.
    void askForBurst();
    void flipOnly(const std::vector<int> &places);

    Windows &m_windows;
    BitString m_word; // the symbols as they stand

    Panel *m_sentWord = nullptr;
    std::array<Label *, kSymbols + 1> m_symbol{}; // symbol i at m_symbol[i], i from 1
    StaticText *m_errorCount = nullptr;
    QPushButton *m_returnButton = nullptr;
    BurstDialog *m_burstDialog = nullptr;
};
