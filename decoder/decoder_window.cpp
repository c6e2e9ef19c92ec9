#include "decoder/decoder_window.h"

#include "shell/windows.h"

namespace {

const DecoderVariant kOddVariant{620};
const DecoderVariant kEvenVariant{640};

}  // namespace

DecoderWindow::DecoderWindow(Windows& windows, const DecoderVariant& variant)
    : Form(QStringLiteral("Декодер циклического кода"), QSize(variant.clientWidth, 367), FormBorder::SingleNoButtons)
    , m_windows(windows)
    , m_variant(variant)
{
}

TForm9::TForm9(Windows& windows)
    : DecoderWindow(windows, kOddVariant)
{
}

TForm9a::TForm9a(Windows& windows)
    : DecoderWindow(windows, kEvenVariant)
{
}
