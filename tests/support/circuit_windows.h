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
#include "widgets/circuit_view.h"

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

// The circuit window of the parity opened as the program's commands open it:
// a new run of the session's exercise starts, then the window shows it.
inline EncoderWindow *openedEncoder(ProgramWindows &windows, bool even)
{
    windows.openEncoder(even ? Parity::Even : Parity::Odd);
    settle();
    return encoderOf(windows, even);
}

inline DecoderWindow *openedDecoder(ProgramWindows &windows, bool even)
{
    windows.openDecoder(even ? Parity::Even : Parity::Odd);
    settle();
    return decoderOf(windows, even);
}

// Opens the encoder window of the code's parity for the information symbols.
inline EncoderWindow *openEncoder(ProgramWindows &windows, const CatalogueCode &code,
                                  const std::string &info)
{
    setCode(windows.session(), code, info);
    return openedEncoder(windows, code.even);
}

// Opens the decoder window of the code's parity on the code word of `info`.
inline DecoderWindow *openDecoder(ProgramWindows &windows, const CatalogueCode &code,
                                  const std::string &info)
{
    setCode(windows.session(), code, info);
    return openedDecoder(windows, code.even);
}

// The painted circuit of a circuit window.
inline CircuitView *circuitView(QWidget *window)
{
    return window->findChild<CircuitView *>();
}

// Image place p (from 1) of a circuit window, as its circuit view shows it.
class TilePlace
{
public:
    TilePlace(const CircuitView *view, int place) : m_view(view), m_place(place) { }

    // Whether the window has the place.
    explicit operator bool() const { return m_view && m_place > 0; }

    int tile() const { return m_view->tile(m_place); } // -1 while it shows nothing
    QString accessibleName() const { return m_view->tileName(m_place); }
    QRect geometry() const { return m_view->placeRect(m_place); }
    QPoint pos() const { return geometry().topLeft(); }
    int x() const { return pos().x(); }
    QSize size() const { return geometry().size(); }
    // Seen: the window is shown and the place shows a tile.
    bool isVisible() const { return m_view->isVisible() && tile() >= 0; }
    QPixmap picture() const { return m_view->picture(m_place); }

private:
    const CircuitView *m_view;
    int m_place;
};

inline TilePlace imagePlace(QWidget *window, int p)
{
    const CircuitView *view = circuitView(window);
    return TilePlace(view, view ? view->placeNamed(QStringLiteral("Image%1").arg(p)) : 0);
}

} // namespace gui
