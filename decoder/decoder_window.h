// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "circuits/decoder_engine.h"
#include "circuits/circuit_layout.h"
#include "frame/circuit_window.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// TForm9 (odd distance) and TForm9a (with the extra root 1). The decoder
// window: the received word stepped through the division circuit half a clock
// per press, with the error injection before the first step and the result
// after the last. The two differ only in their CircuitVariant.
class DecoderWindow : public CircuitWindow
{
    Q_OBJECT
public:
    DecoderWindow(Windows &windows, Parity parity);

    // The decoder's run of the session, which this window shows.
    const DecoderEngine &engine() const { return m_windows.session().decoder(); }

protected:
    void onShown() override;

private:
    void step(); // "Шаг >>"
    void showResult(); // "Результат"
    void goToEncoder(); // "Кодер"
    void setErrors(); // "Ошибки"
    void showStep();
    void enableControls();
    void showReceivedWord();

    void buildCircuit();
    void redrawCells();

    // The frame's controls belong to CircuitWindow.
    Label *m_receivedWord = nullptr;
    Panel *m_inputBox = nullptr;
    Panel *m_outputBox = nullptr;
    std::array<Label *, 4> m_wrapLabels{};
    QPushButton *m_errorsButton = nullptr;
};
