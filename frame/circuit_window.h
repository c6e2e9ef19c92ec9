// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/windows.h"
#include "widgets/circuit_painting.h"
#include "widgets/form.h"

class GlyphButton;
class Label;
class Panel;
class QPushButton;
class StaticText;
class TileImage;
class Windows;

// What the encoder and the decoder windows share: the frame around the circuit
// (the caption strip, the two small buttons in place of the title bar's, g(x)
// and n-k, "Помощь", the pointer under the word), the ways out of the window,
// and the circuit's tiles, drawn for the screen's pixel ratio and drawn again
// for a screen of another ratio.
class CircuitWindow : public Form
{
    Q_OBJECT
protected:
    CircuitWindow(Windows &windows, const QString &caption, int clientWidth, HelpPage helpPage,
                  circuit::TileSet::Painter paintTile);

    // The shared controls, each added where the window's control table has it.
    void addCaptionStrip(); // Panela
    void addTitleButtons(int minimiseLeft, int closeLeft); // BitBtn1, BitBtn2
    void addHelpButton(); // Button5

    // The row of buttons under the circuit, Button1 .. Button4 from the left:
    // the step, two of the window's own and "Повторить", which restarts the
    // run. A run starts with the focus on the step; the two small buttons of
    // the title strip come after the row in the tab order.
    struct RowButton
    {
        QString caption;
        QString hint;
    };
    struct ButtonRow
    {
        QPushButton *step;
        QPushButton *second;
        QPushButton *third;
        QPushButton *repeat;
    };
    ButtonRow addButtonRow(const RowButton &step, const RowButton &second, const RowButton &third,
                           const QString &repeatHint);
    // The protocol window beside this one, opened by F7 or from the menu of
    // the right mouse button: no control of the window moves or changes.
    void addProtocolAccess(WindowRole protocolRole);
    // An input or output box of the circuit, parked.
    Panel *makeSymbolBox(const QString &name);

    // g(x) and its degree from the state into StaticText3 and StaticText4.
    void showGenerator();
    // Label5 under symbol `index` of the word whose first symbol stands at
    // `firstLeft`; the window font's digits are 6 pixels wide.
    void showPointer(int firstLeft, int index, bool visible);
    // An image place for the circuit's tiles, which come from this window's set.
    TileImage *makeTilePlace(const QString &name, QRect geometry);
    void drawTile(TileImage *image, int tile, const QString &accessibleName);
    // Hides this window and shows `next` where it stood.
    void handOverTo(Form &next);

    void repeatRun(); // Button4 "Повторить"
    void showHelp(); // Button5
    void minimise(); // BitBtn1
    void closeToMainWindow(); // BitBtn2
    void onClosed() override;

    Windows &m_windows;

    Panel *m_captionStrip = nullptr; // Panela
    GlyphButton *m_minimiseButton = nullptr; // BitBtn1
    GlyphButton *m_closeButton = nullptr; // BitBtn2
    StaticText *m_generatorCaption = nullptr; // StaticText1
    StaticText *m_degreeCaption = nullptr; // StaticText2
    StaticText *m_generatorValue = nullptr; // StaticText3
    StaticText *m_degreeValue = nullptr; // StaticText4
    Label *m_pointer = nullptr; // Label5
    QPushButton *m_helpButton = nullptr; // Button5

private:
    void showMainWindow();

    HelpPage m_helpPage;
    circuit::TileSet m_tiles;
};
