// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "circuits/encoder_engine.h"
#include "circuits/circuit_layout.h"
#include "frame/circuit_window.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// TForm8 (odd distance) and TForm8a (with the extra root 1). The encoder
// window: the encoding circuit of the chosen code, stepped by hand half a
// clock per press, and the redundant sequence it sends to the line.
class EncoderWindow : public CircuitWindow
{
    Q_OBJECT
public:
    EncoderWindow(Windows &windows, Parity parity);

    // The encoder's run of the session, which this window shows.
    const EncoderEngine &engine() const { return m_windows.session().encoder(); }

protected:
    void onShown() override;

private:
    void step(); // "Шаг >>"
    void pushRemainder(); // "Остаток >>"
    void goToDecoder(); // "Декодер"
    void showStep();

    void placeAround(const CircuitLayout &layout); // the boxes and connector labels
    void showEngine();
    void showBox(Panel *box, const std::string &symbol);
    void enableButtons();

    std::optional<CircuitLayout> m_layout; // none while the circuit cannot be shown

    // The frame's controls belong to CircuitWindow.
    Label *m_infoWord = nullptr;
    Panel *m_inputBox = nullptr;
    Panel *m_outputBox = nullptr;
    Panel *m_lineWord = nullptr;
    // Beside the wires where the strip wraps, as the layout orders them.
    std::array<Label *, 6> m_connectorLabels{};
};
