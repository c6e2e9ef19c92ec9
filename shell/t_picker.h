#pragma once

#include "widgets/form.h"

class Label;
class QPushButton;
class Windows;

// TForm6. The t picker: a borderless pop-up beside the code setup window. A digit
// chooses the error multiplicity t and with it dmin; closing it puts back the
// odd distance it shows and writes the values into the setup window.
class TPicker : public Form
{
    Q_OBJECT
public:
    explicit TPicker(Windows &windows);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void pick(int t);
    void leave();

    Windows &m_windows;

    QPushButton *m_digit1;
    QPushButton *m_digit2;
    QPushButton *m_digit3;
    Label *m_tLabel;
    Label *m_dminLabel;
};
