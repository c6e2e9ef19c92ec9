#pragma once

#include <QColor>

#include "widgets/form.h"

class DecoderWindow;
class Label;
class Panel;
class QPushButton;
class StaticText;
class Windows;

// The result of a decoding run: the multiplicities of the corrected, the
// channel's and the detected error, both sequences and the verdict, all read
// from the decoder window that opened it.
class TForm12 : public Form
{
    Q_OBJECT
public:
    explicit TForm12(Windows &windows);

    // Shows the window (not modal) for the decoder window whose "Результат"
    // was pressed; that window places it first.
    void openFor(DecoderWindow &decoder);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void Button1Click();
    void Button2Click();

    Windows &m_windows;
    DecoderWindow *m_decoder = nullptr;
    QColor m_defaultVerdictColour;

    StaticText *StaticText1 = nullptr;
    Panel *Panel1 = nullptr;
    StaticText *StaticText2 = nullptr;
    Panel *Panel2 = nullptr;
    StaticText *StaticText4 = nullptr;
    Panel *Panel3 = nullptr;
    Label *Label2 = nullptr;
    Panel *Panel4 = nullptr;
    Label *Label3 = nullptr;
    Panel *Panel5 = nullptr;
    StaticText *StaticText3 = nullptr;
    Label *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};
