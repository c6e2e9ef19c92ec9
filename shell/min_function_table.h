#pragma once

#include <array>

#include "widgets/form.h"

class Label;
class Panel;
class QFrame;
class QPushButton;
class QTextEdit;
class StaticText;
class Windows;

// The table of minimal functions in octal: one row per m, one column per t,
// the cell holding the function that this t adds to g(x). The functions of the
// current code are marked in red.
class TForm7 : public Form
{
    Q_OBJECT
public:
    explicit TForm7(Windows &windows);

protected:
    void FormShow() override;

private:
    void Button1Click();

    Windows &m_windows;
    // Row headers by m - 2, column headers and cells by t - 1; no cell where
    // the table has none.
    std::array<Label *, 5> m_rowHeaders{};
    std::array<Label *, 3> m_columnHeaders{};
    std::array<std::array<StaticText *, 3>, 5> m_cells{};

    Panel *Panel1;
    Label *Label6;
    Label *Label7;
    Label *Label8;
    Label *Label1;
    Label *Label2;
    Label *Label3;
    Label *Label4;
    Label *Label5;
    QFrame *Shape1;
    QFrame *Shape2;
    QFrame *Shape3;
    QFrame *Shape4;
    QFrame *Shape5;
    QTextEdit *RichEdit1;
    QPushButton *Button1;
};
