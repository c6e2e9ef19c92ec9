#pragma once

#include "widgets/form.h"

class QPushButton;
class QTabWidget;
class QTextEdit;
class StaticText;
class Windows;

// The help window with its four pages: about the program, setting up a code,
// the encoder and the decoder.
class TForm10 : public Form
{
    Q_OBJECT
public:
    enum Page { AboutPage = 0, CodePage = 1, EncoderPage = 2, DecoderPage = 3 };

    explicit TForm10(Windows &windows);

    // Turns to the page and shows the window modally over its caller.
    void openOnPage(int page, QWidget *opener);

protected:
    void FormShow() override;

private:
    void Button1Click();

    Windows &m_windows;
    bool m_pagesRead = false;

    QTabWidget *TabbedNotebook1 = nullptr;
    QTextEdit *RichEdit1 = nullptr;
    QTextEdit *RichEdit2 = nullptr;
    QTextEdit *RichEdit3 = nullptr;
    QTextEdit *RichEdit4 = nullptr;
    QPushButton *Button1 = nullptr;
    StaticText *StaticText1 = nullptr;
};
