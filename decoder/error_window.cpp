#include "decoder/error_window.h"

#include "shell/windows.h"

TForm11::TForm11(Windows& windows)
    : Form(QStringLiteral("Задание ошибки"), QSize(400, 150), FormBorder::Tool)
    , m_windows(windows)
{
}
