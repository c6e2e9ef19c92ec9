#include "shell/main_window.h"

#include "shell/windows.h"

TForm1::TForm1(Windows& windows)
    : Form(QStringLiteral("Тарвелин , V 1.13"), QSize(342, 153), FormBorder::Single)
    , m_windows(windows)
{
    centreOnScreen();
}
