// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the decoder window tests share beyond tests/support: driving the error
// window and the run, and reading the circuit's register.

#include <initializer_list>
#include <string>
#include <vector>

#include <QPushButton>

#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "oracle/gf2.h"
#include "app/program_windows.h"
#include "support/circuit_windows.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/gui_support.h"
#include "support/practice_presses.h"

namespace decoder_test {

// Symbol i (from 1) of the error window.
inline QWidget *errorSymbol(ProgramWindows &windows, int i)
{
    return windows.errorWindow().findChild<QWidget *>(QStringLiteral("Label%1").arg(i));
}

// Clicks the symbols at the given positions in the error window.
inline void clickSymbols(ProgramWindows &windows, const std::vector<int> &positions)
{
    for (int i : positions)
        gui::click(errorSymbol(windows, i));
}

// Flips the given symbols in the error window opened by "Ошибки", then closes it.
inline void injectErrors(DecoderWindow *decoder, ProgramWindows &windows,
                         const std::vector<int> &positions)
{
    gui::click(gui::button(decoder, DecoderControls::errors));
    QVERIFY(windows.errorWindow().isVisible());
    clickSymbols(windows, positions);
    gui::click(gui::button(&windows.errorWindow(), ErrorWindowControls::back));
    QVERIFY(!windows.errorWindow().isVisible());
}

// "Шаг >>" until the run is over.
inline void runToEnd(DecoderWindow *decoder)
{
    QPushButton *step = gui::button(decoder, DecoderControls::step);
    while (step->isEnabled())
        practice::press(decoder);
}

// The digits the cell slots show, stage 0 first.
inline QString cellsShown(DecoderWindow *window)
{
    QString digits;
    for (int j = 0; j < window->engine().nk(); ++j) {
        const gui::TilePlace image = gui::imagePlace(window, 2 * j + 3);
        digits += image.tile() == static_cast<int>(CircuitTile::CellOne)  ? QLatin1Char('1')
                : image.tile() == static_cast<int>(CircuitTile::CellZero) ? QLatin1Char('0')
                                                                          : QLatin1Char('?');
    }
    return digits;
}

// r(x) mod g(x) as the stages hold it, stage 0 first.
inline QString remainderStages(const std::string &word, const std::string &g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const std::string bits = gf2::toBits(gf2::remainder(gf2::fromBits(word), gf2::fromBits(g)), nk);
    return QString::fromStdString(std::string(bits.rbegin(), bits.rend()));
}

inline std::string flipped(std::string word, std::initializer_list<int> positions)
{
    for (int i : positions)
        word[i - 1] = word[i - 1] == '1' ? '0' : '1';
    return word;
}

} // namespace decoder_test
