// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/windows.h"
#include "widgets/form.h"

class QPushButton;
class QTabWidget;
class QTextEdit;
class StaticText;
class Windows;

// TForm10. The help window with its four pages: about the program, setting up a code,
// the encoder and the decoder.
class HelpWindow : public Form
{
    Q_OBJECT
public:
    explicit HelpWindow(Windows &windows);

    // Turns to the page and shows the window modally over its caller.
    void openOnPage(HelpPage page, QWidget *opener);

protected:
    void onShown() override;

private:
    void leave();

    Windows &m_windows;
    bool m_pagesRead = false;

    QTabWidget *m_notebook = nullptr;
    QTextEdit *m_aboutPage = nullptr;
    QTextEdit *m_codePage = nullptr;
    QTextEdit *m_encoderPage = nullptr;
    QTextEdit *m_decoderPage = nullptr;
};
