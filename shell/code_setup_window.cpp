#include "shell/code_setup_window.h"

#include "shell/windows.h"

TForm3::TForm3(Windows& windows)
    : Form(QStringLiteral("Задание циклического кода"), QSize(399, 284), FormBorder::Single)
    , m_windows(windows)
{
    centreOnScreen();
}
