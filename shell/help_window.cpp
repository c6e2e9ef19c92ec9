#include "shell/help_window.h"

#include "shell/windows.h"

TForm10::TForm10(Windows& windows)
    : Form(QStringLiteral("Помощь , V 1.00"), QSize(500, 300), FormBorder::Tool)
    , m_windows(windows)
{
    centreOnScreen();
}

void TForm10::openOnPage(int, QWidget* opener)
{
    openModal(opener);
}
