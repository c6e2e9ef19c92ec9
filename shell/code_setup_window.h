#pragma once

#include <QHash>
#include <QString>

#include "widgets/form.h"

class Label;
class Panel;
class QPushButton;
class StaticText;
class Windows;

// The code setup window, where an exercise is prepared: the parameters of the
// code in a column of value panels, the pickers, the extra root, the entry of
// the information symbols and the way on to the encoder.
class TForm3 : public Form
{
    Q_OBJECT
public:
    explicit TForm3(Windows &windows);

    // What the m picker writes back when it closes: m, n and dmin.
    void showMPickerValues();
    // What the t picker writes back when it closes: t and dmin.
    void showTPickerValues();
    // The information symbols just stored by the entry window, in black.
    void showStoredInformation();

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Panel9Click();
    void Panel9MouseMove();
    void FormMouseMove();
    void ButtonMouseMove(const QString &status);

    void showParameterPanels();
    void enableTableButton();
    void showGeneratorCaption();

    Windows &m_windows;
    // The status line of each button that has one.
    QHash<QObject *, QString> m_statusTexts;

    Panel *Panel1;
    Label *Label1;
    Panel *Panel2;
    Panel *Panel3;
    Panel *Panel4;
    Panel *Panel5;
    Panel *Panel6;
    Panel *Panel7;
    Panel *Panel8;
    Panel *Panel9;
    Panel *Panel10;
    Panel *Panel11;
    Panel *Panel12;
    Panel *Panel13;
    Panel *Panel14;
    Panel *Panel15;
    Label *Label2;
    StaticText *StaticText1;
    Panel *Panel16;
    StaticText *StaticText2;
    Panel *Panel17;
    StaticText *StaticText3;
    Panel *Panel18;
    Label *Label3;
    Panel *Pane20;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button4;
};
