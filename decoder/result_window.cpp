#include "decoder/result_window.h"

#include "shell/windows.h"

TForm12::TForm12(Windows& windows)
    : Form(QStringLiteral("Результат"), QSize(420, 273), FormBorder::SingleNoButtons)
    , m_windows(windows)
{
}
