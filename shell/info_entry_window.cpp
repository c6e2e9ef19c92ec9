#include "shell/info_entry_window.h"

#include "shell/windows.h"

TForm4::TForm4(Windows& windows)
    : Form(QStringLiteral("Информационные символы"), QSize(359, 182), FormBorder::SingleNoButtons)
    , m_windows(windows)
{
}
