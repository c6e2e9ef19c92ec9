// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "circuits/decoder_engine.h"
#include "circuits/decoder_layout.h"
#include "frame/circuit_window.h"

class Label;
class Panel;
class QPushButton;
class TileImage;
class Windows;

struct DecoderVariant;

// TForm9 (odd distance) and TForm9a (with the extra root 1). The decoder
// window: the received word stepped through the division circuit half a clock
// per press, with the error injection before the first step and the result
// after the last. The two differ only in their DecoderVariant.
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
    void step(); // Button1 "Шаг >>"
    void showResult(); // Button2 "Результат"
    void goToEncoder(); // Button3 "Кодер"
    void setErrors(); // Button6 "Ошибки"
    void showStep();
    void showReceivedWord();

    void buildCircuit();
    void redrawCells();
    void showTile(TileImage *image, DecoderTile tile, int stage = -1);

    const DecoderVariant &m_variant;

    // The frame's controls (Panela, StaticText1 .. 4, Label5, BitBtn1, BitBtn2,
    // Button5) belong to CircuitWindow.
    Label *m_receivedWord = nullptr; // Label4
    std::vector<TileImage *> m_slots; // [1] .. [slotCount]: Image1 .. Image<slotCount>
    Panel *m_inputBox = nullptr; // Panelvh
    Panel *m_outputBox = nullptr; // Panelvyh
    Label *m_labela = nullptr; // Labela
    Label *m_labelb = nullptr; // Labelb
    Label *m_labelaa = nullptr; // Labelaa
    Label *m_labelbb = nullptr; // Labelbb
    QPushButton *m_errorsButton = nullptr; // Button6
    QPushButton *m_stepButton = nullptr; // Button1
    QPushButton *m_resultButton = nullptr; // Button2
    QPushButton *m_encoderButton = nullptr; // Button3
    QPushButton *m_repeatButton = nullptr; // Button4
};
