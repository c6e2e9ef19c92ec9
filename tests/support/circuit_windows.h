// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opening an encoder or a decoder window on a code of the catalogue, as the
// windows before it leave the state, and reading its image places.

#include <string>

#include <QString>

#include "decoder/decoder_window.h"
#include "encoder/encoder_window.h"
#include "oracle/gf2.h"
#include "app/program_windows.h"
#include "support/catalogue_codes.h"
#include "support/gui_support.h"
#include "support/session_setup.h"
#include "widgets/tile_image.h"

namespace gui {

// The state as the setup window leaves it for the encoder with the information
// symbols `info`, and the code word the encoder hands to the decoder.
inline void setCode(ExerciseSession &session, const CatalogueCode &code, const std::string &info)
{
    prepareExercise(session, [&](Exercise &exercise) {
        exercise.code = codeStateOf(code);
        exercise.info = info;
        exercise.sent = gf2::encode(info, code.g);
    });
}

// The window of the distance's parity.
inline EncoderWindow *encoderOf(ProgramWindows &windows, bool even)
{
    return even ? static_cast<EncoderWindow *>(&windows.encoderWindow(Parity::Even))
                : &windows.encoderWindow(Parity::Odd);
}

inline DecoderWindow *decoderOf(ProgramWindows &windows, bool even)
{
    return even ? static_cast<DecoderWindow *>(&windows.decoderWindow(Parity::Even))
                : &windows.decoderWindow(Parity::Odd);
}

// The window shown, with what the showing set off done.
template<typename Window>
Window *shown(Window *window)
{
    window->show();
    settle();
    return window;
}

// Shows the encoder window of the code's parity for the information symbols.
inline EncoderWindow *openEncoder(ProgramWindows &windows, const CatalogueCode &code,
                                  const std::string &info)
{
    setCode(windows.session(), code, info);
    return shown(encoderOf(windows, code.even));
}

// Shows the decoder window of the code's parity on the code word of `info`.
inline DecoderWindow *openDecoder(ProgramWindows &windows, const CatalogueCode &code,
                                  const std::string &info)
{
    setCode(windows.session(), code, info);
    return shown(decoderOf(windows, code.even));
}

// Image place p (from 1) of a circuit window.
inline TileImage *imagePlace(QWidget *window, int p)
{
    return window->findChild<TileImage *>(QStringLiteral("Image%1").arg(p));
}

} // namespace gui
