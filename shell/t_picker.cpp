#include "shell/t_picker.h"

#include "shell/windows.h"

TForm6::TForm6(Windows& windows)
    : Form(QString(), QSize(250, 118), FormBorder::None)
    , m_windows(windows)
{
}
