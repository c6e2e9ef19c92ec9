#pragma once

#include "widgets/form.h"

class QLabel;
class QPushButton;
class Label;
class Windows;

// The author dialog, opened modally from the main window: who wrote the
// program and how to reach them.
class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(Windows &windows);

protected:
    void FormShow() override;

private:
    void Button1Click();

    Windows &m_windows;

    QLabel *Image1 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Label *Label4 = nullptr;
    Label *Label5 = nullptr;
    QPushButton *Button1 = nullptr;
};
