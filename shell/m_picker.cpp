#include "shell/m_picker.h"

#include "shell/windows.h"

TForm5::TForm5(Windows& windows)
    : Form(QString(), QSize(250, 118), FormBorder::None)
    , m_windows(windows)
{
}
