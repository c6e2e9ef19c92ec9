#pragma once

#include <array>

#include "widgets/form.h"

class DecoderWindow;
class Label;
class Panel;
class QPushButton;
class StaticText;
class Windows;

// The error injection window: one clickable symbol per position of the sent
// word; each click flips it. On closing, the symbols as they stand become the
// received word of the decoder window that opened it.
class TForm11 : public Form
{
    Q_OBJECT
public:
    static constexpr int kSymbols = 63;

    explicit TForm11(Windows &windows);

    // Opens modally over the decoder window whose "Ошибки" was pressed.
    void openFor(DecoderWindow &decoder);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void LabelClick(int i); // Label1Click .. Label63Click
    void Button1Click();

    Windows &m_windows;
    DecoderWindow *m_decoder = nullptr;
    int m_errors = 0;

    Panel *Panel1 = nullptr;
    std::array<Label *, kSymbols + 1> m_symbol{}; // Label1 .. Label63 at m_symbol[1] .. [63]
    Label *Label64 = nullptr;
    StaticText *StaticText1 = nullptr;
    QPushButton *Button1 = nullptr;
};
