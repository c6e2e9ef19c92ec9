#pragma once

#include <QChar>

#include "widgets/form.h"

class Label;
class Panel;
class QPushButton;
class Windows;

// The entry of the information symbols, one symbol per press, first the most
// significant one. Exactly k symbols can be entered and stored.
class TForm4 : public Form
{
    Q_OBJECT
public:
    explicit TForm4(Windows &windows);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    void appendSymbol(QChar symbol);
    void showCounts();

    Windows &m_windows;
    int m_remaining = 0; // symbols still to enter
    int m_entered = 0; // symbols entered so far

    Label *Label1;
    Label *Label2;
    Panel *Panel1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    Label *Label3;
    Label *Label31;
    Label *Label5;
    Label *Label51;
    QPushButton *Button1;
    QPushButton *Button5;
};
