#pragma once

#include "widgets/form.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// The m picker: a borderless pop-up beside the code setup window. A digit
// chooses the field degree m and with it the code length n; closing it drops
// the extra root and writes the values back into the setup window.
class TForm5 : public Form
{
    Q_OBJECT
public:
    explicit TForm5(Windows &windows);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void DigitClick(int m);
    void Button1Click();

    Windows &m_windows;

    Panel *Panel1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    Label *Label1;
    Label *Label2;
    QPushButton *Button1;
};
