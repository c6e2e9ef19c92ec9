#pragma once

#include <vector>

#include "decoder/decoder_engine.h"
#include "decoder/decoder_layout.h"
#include "widgets/circuit_painting.h"
#include "widgets/form.h"

class GlyphButton;
class Label;
class Panel;
class QPushButton;
class StaticText;
class TileImage;
class Windows;

// The decoder window: the received word stepped through the division circuit
// half a clock per press, with the error injection before the first step and
// the result after the last. The two variants differ only in their
// DecoderVariant.
class DecoderWindow : public Form {
    Q_OBJECT
public:
    DecoderWindow(Windows& windows, const DecoderVariant& variant);

    const DecoderVariant& variant() const { return m_variant; }
    const DecoderEngine& engine() const { return m_engine; }

    // The received word as Label4 shows it; the error window rewrites it and
    // then calls PanelaEnter, the result window reads it.
    QString receivedWordText() const;
    void setReceivedWordText(const QString& word);

    // The engine takes its input symbols from Label4.
    void PanelaEnter();

protected:
    void FormShow() override;
    void FormClose() override;
    void changeEvent(QEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void BitBtn1Click();
    void BitBtn2Click();

    void buildCircuit();
    void redrawCells();
    void showTile(TileImage* image, DecoderTile tile, int stage = -1);
    void showMainWindow();

    Windows& m_windows;
    const DecoderVariant& m_variant;
    DecoderEngine m_engine;
    circuit::TileSet m_tiles;

    Panel* Panela = nullptr;
    StaticText* StaticText1 = nullptr;
    StaticText* StaticText2 = nullptr;
    StaticText* StaticText3 = nullptr;
    StaticText* StaticText4 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    std::vector<TileImage*> Image;  // Image[1] .. Image[slotCount]
    TileImage* Imagea = nullptr;
    TileImage* Imageb = nullptr;
    TileImage* Imagec = nullptr;
    TileImage* Imaged = nullptr;
    TileImage* Imageg = nullptr;
    TileImage* Imageh = nullptr;
    TileImage* Imagei = nullptr;
    Panel* Panelvh = nullptr;
    Panel* Panelvyh = nullptr;
    Label* Labela = nullptr;
    Label* Labelb = nullptr;
    Label* Labelaa = nullptr;
    Label* Labelbb = nullptr;
    GlyphButton* BitBtn1 = nullptr;
    GlyphButton* BitBtn2 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
};

// For codes with an odd minimum distance.
class TForm9 : public DecoderWindow {
    Q_OBJECT
public:
    explicit TForm9(Windows& windows);
};

// For codes with the extra root 1 (even minimum distance).
class TForm9a : public DecoderWindow {
    Q_OBJECT
public:
    explicit TForm9a(Windows& windows);
};
