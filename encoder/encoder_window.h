#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "encoder/encoder_engine.h"
#include "encoder/encoder_layout.h"
#include "shell/circuit_window.h"

class Label;
class Panel;
class QPushButton;
class TileImage;
class Windows;

// What tells the two encoder windows apart.
struct EncoderVariant
{
    int clientWidth;
    int staticText3Width;
    int bitBtn1Left;
    int bitBtn2Left;
    EncoderPlacementRules placement;
    // The decoder window of the same parity, which takes the sequence over.
    Form &(*decoderWindow)(Windows &windows);
};

// The encoder window: the encoding circuit of the chosen code, stepped by hand
// half a clock per press, and the redundant sequence it sends to the line.
class EncoderWindow : public CircuitWindow
{
    Q_OBJECT
public:
    EncoderWindow(Windows &windows, const EncoderVariant &variant);

    const EncoderEngine &engine() const { return m_engine; }

protected:
    void FormShow() override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // The engine's load and clock.
    void PanelaEnter();
    void PanelaExit();

    void placeCircuit(const EncoderCircuitLayout &layout);
    void showEngine();
    void showTile(int place, EncoderTile tile, const QString &name);
    void showBox(Panel *box, const std::string &symbol);
    void enableButtons();

    const EncoderVariant &m_variant;
    EncoderEngine m_engine;
    std::optional<EncoderCircuitLayout> m_layout; // none while the circuit cannot be shown
    std::optional<std::string> m_loadError;

    // The frame's controls (Panela, BitBtn1, BitBtn2, StaticText1 .. 4, Label5,
    // Button5) belong to CircuitWindow.
    Label *Label3 = nullptr;
    Label *Label4 = nullptr;
    std::vector<TileImage *> m_places; // Image1, Image2, ...
    Panel *Panelvh = nullptr;
    Panel *Panelvyh = nullptr;
    Label *Labela = nullptr;
    Label *Labelb = nullptr;
    Label *Labelc = nullptr;
    Label *Labelaa = nullptr;
    Label *Labelbb = nullptr;
    Label *Labelcc = nullptr;
    Label *Label1 = nullptr;
    Panel *Panel1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;

    std::array<Label *, kConnectorLabelCount> m_connectorLabels{};
};

// For codes with an odd minimum distance.
class TForm8 : public EncoderWindow
{
    Q_OBJECT
public:
    explicit TForm8(Windows &windows);
};

// For codes with the extra root 1 (even minimum distance).
class TForm8a : public EncoderWindow
{
    Q_OBJECT
public:
    explicit TForm8a(Windows &windows);
};
