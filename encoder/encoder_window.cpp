#include "encoder/encoder_window.h"

#include "shell/windows.h"

namespace {

const EncoderVariant kOddVariant{620};
const EncoderVariant kEvenVariant{640};

}  // namespace

EncoderWindow::EncoderWindow(Windows& windows, const EncoderVariant& variant)
    : Form(QStringLiteral("Кодер циклического кода"), QSize(variant.clientWidth, 367), FormBorder::SingleNoButtons)
    , m_windows(windows)
    , m_variant(variant)
{
    centreOnScreen();
}

TForm8::TForm8(Windows& windows)
    : EncoderWindow(windows, kOddVariant)
{
}

TForm8a::TForm8a(Windows& windows)
    : EncoderWindow(windows, kEvenVariant)
{
}
