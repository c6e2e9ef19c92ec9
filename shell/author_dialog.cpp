#include "shell/author_dialog.h"

#include "shell/windows.h"

TForm2::TForm2(Windows& windows)
    : Form(QStringLiteral("Автор"), QSize(320, 160), FormBorder::Single)
    , m_windows(windows)
{
    centreOnScreen();
}
