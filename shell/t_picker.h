#pragma once

#include "widgets/form.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// The t picker: a borderless pop-up beside the code setup window. A digit
// chooses the error multiplicity t and with it dmin; closing it puts back the
// odd distance it shows and writes the values into the setup window.
class TForm6 : public Form
{
    Q_OBJECT
public:
    explicit TForm6(Windows &windows);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void DigitClick(int t);
    void Button1Click();

    Windows &m_windows;

    Panel *Panel1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    Label *Label1;
    Label *Label2;
    QPushButton *Button1;
};
