#pragma once

#include <vector>

#include "decoder/decoder_engine.h"
#include "decoder/decoder_layout.h"
#include "shell/circuit_window.h"

class Label;
class Panel;
class QPushButton;
class TileImage;
class Windows;

// The decoder window: the received word stepped through the division circuit
// half a clock per press, with the error injection before the first step and
// the result after the last. The two variants differ only in their
// DecoderVariant.
class DecoderWindow : public CircuitWindow
{
    Q_OBJECT
public:
    DecoderWindow(Windows &windows, const DecoderVariant &variant);

    const DecoderVariant &variant() const { return m_variant; }
    const DecoderEngine &engine() const { return m_engine; }

    // The received word as Label4 shows it; the error window rewrites it and
    // then calls PanelaEnter, the result window reads it.
    QString receivedWordText() const;
    void setReceivedWordText(const QString &word);

    // The engine takes its input symbols from Label4.
    void PanelaEnter();

protected:
    void FormShow() override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();

    void buildCircuit();
    void redrawCells();
    void showTile(TileImage *image, DecoderTile tile, int stage = -1);

    const DecoderVariant &m_variant;
    DecoderEngine m_engine;

    // The frame's controls (Panela, StaticText1 .. 4, Label5, BitBtn1, BitBtn2,
    // Button5) belong to CircuitWindow.
    Label *Label3 = nullptr;
    Label *Label4 = nullptr;
    std::vector<TileImage *> Image; // Image[1] .. Image[slotCount]
    TileImage *Imagea = nullptr;
    TileImage *Imageb = nullptr;
    TileImage *Imagec = nullptr;
    TileImage *Imaged = nullptr;
    TileImage *Imageg = nullptr;
    TileImage *Imageh = nullptr;
    TileImage *Imagei = nullptr;
    Panel *Panelvh = nullptr;
    Panel *Panelvyh = nullptr;
    Label *Labela = nullptr;
    Label *Labelb = nullptr;
    Label *Labelaa = nullptr;
    Label *Labelbb = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
};

// For codes with an odd minimum distance.
class TForm9 : public DecoderWindow
{
    Q_OBJECT
public:
    explicit TForm9(Windows &windows);
};

// For codes with the extra root 1 (even minimum distance).
class TForm9a : public DecoderWindow
{
    Q_OBJECT
public:
    explicit TForm9a(Windows &windows);
};
