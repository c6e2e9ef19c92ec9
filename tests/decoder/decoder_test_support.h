#pragma once

// What the decoder window tests share: the codes of the catalogue, opening a
// decoder window on a code as the encoder leaves it, and reading its circuit.

#include <string>

#include <QPushButton>

#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "oracle/gf2.h"
#include "shell/windows.h"
#include "support/gui_support.h"
#include "widgets/tile_image.h"

namespace decoder_test {

// The offscreen platform warns at every raise(), and the windows raise one
// another at every turn; the flood would bury the warnings that matter.
inline void quietRaiseWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support raise()"))
            return;
        if (previous)
            previous(type, context, message);
    });
}

inline void initWindowTests()
{
    gui::useApplicationLook();
    quietRaiseWarnings();
}

struct CatalogueCode {
    const char* name;
    int m;
    int t;
    bool even;  // with the extra root 1
    const char* g;

    int n() const { return (1 << m) - 1; }
    int nk() const { return static_cast<int>(std::string(g).size()) - 1; }
    int k() const { return n() - nk(); }
    int dmin() const { return 2 * t + 1 + (even ? 1 : 0); }
};

inline constexpr CatalogueCode kCodes[] = {
    {"m2 t1", 2, 1, false, "111"},
    {"m3 t1", 3, 1, false, "1011"},
    {"m4 t1", 4, 1, false, "10011"},
    {"m5 t1", 5, 1, false, "100101"},
    {"m6 t1", 6, 1, false, "1000011"},
    {"m4 t2", 4, 2, false, "111010001"},
    {"m4 t3", 4, 3, false, "10100110111"},
    {"m5 t2", 5, 2, false, "11101101001"},
    {"m6 t2", 6, 2, false, "1010100111001"},
    {"m5 t3", 5, 3, false, "1000111110101111"},
    {"m6 t3", 6, 3, false, "1111000001011001111"},
    {"m3 t1 +1", 3, 1, true, "11101"},
    {"m4 t1 +1", 4, 1, true, "110101"},
    {"m5 t1 +1", 5, 1, true, "1101111"},
    {"m6 t1 +1", 6, 1, true, "11000101"},
    {"m4 t2 +1", 4, 2, true, "1001110011"},
    {"m4 t3 +1", 4, 3, true, "111101011001"},
    {"m5 t2 +1", 5, 2, true, "100110111011"},
    {"m6 t2 +1", 6, 2, true, "11111101001011"},
    {"m5 t3 +1", 5, 3, true, "11001000011110001"},
    {"m6 t3 +1", 6, 3, true, "10001000011101010001"},
};

inline const CatalogueCode& code(const char* name)
{
    for (const CatalogueCode& c : kCodes)
        if (std::string(c.name) == name)
            return c;
    qFatal("no code %s", name);
}

// The state as the encoder leaves it when it hands `info` over to the decoder.
inline void setState(CodeState& state, const CatalogueCode& c, const std::string& info)
{
    state.m = c.m;
    state.t = c.t;
    state.n = c.n();
    state.dmin = c.dmin();
    state.g = c.g;
    state.nk = c.nk();
    state.k = c.k();
    state.info = info;
    state.sent = gf2::encode(info, c.g);
}

inline DecoderWindow* decoderOf(Windows& windows, const CatalogueCode& c)
{
    return c.even ? static_cast<DecoderWindow*>(windows.form9a.get())
                  : static_cast<DecoderWindow*>(windows.form9.get());
}

// Opens the decoder window of the code's parity on the codeword of `info`.
inline DecoderWindow* openDecoder(Windows& windows, const CatalogueCode& c, const std::string& info)
{
    setState(windows.state, c, info);
    DecoderWindow* decoder = decoderOf(windows, c);
    decoder->show();
    gui::settle();
    return decoder;
}

inline QPushButton* button(QWidget* window, const char* name)
{
    return gui::control<QPushButton>(window, name);
}

inline QString text(QWidget* window, const char* name)
{
    QLabel* label = gui::control<QLabel>(window, name);
    return label ? label->text() : QString();
}

inline TileImage* slot(QWidget* window, int p)
{
    return window->findChild<TileImage*>(QStringLiteral("Image%1").arg(p));
}

// The digits the cell slots show, stage 0 first.
inline QString cellsShown(DecoderWindow* window)
{
    QString digits;
    for (int j = 0; j < window->engine().nk(); ++j) {
        const TileImage* image = slot(window, 2 * j + 3);
        digits += image->tile() == static_cast<int>(DecoderTile::H) ? QLatin1Char('1')
                  : image->tile() == static_cast<int>(DecoderTile::G) ? QLatin1Char('0')
                                                                      : QLatin1Char('?');
    }
    return digits;
}

// r(x) mod g(x) as the stages hold it, stage 0 first.
inline QString remainderStages(const std::string& word, const std::string& g)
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

}  // namespace decoder_test
