#pragma once

#include "widgets/form.h"

class Label;
class QPushButton;
class Windows;

// TForm5. The m picker: a borderless pop-up beside the code setup window. A digit
// chooses the field degree m and with it the code length n; closing it drops
// the extra root and writes the values back into the setup window.
class MPicker : public Form
{
    Q_OBJECT
public:
    explicit MPicker(Windows &windows);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void pick(int m);
    void leave();

    Windows &m_windows;

    Label *m_mLabel;
    Label *m_nLabel;
};
