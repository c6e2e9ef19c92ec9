#include "shell/min_function_table.h"

#include "shell/windows.h"

TForm7::TForm7(Windows& windows)
    : Form(QString(), QSize(250, 174), FormBorder::None)
    , m_windows(windows)
{
}
