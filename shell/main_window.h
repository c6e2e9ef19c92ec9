#pragma once

#include "widgets/form.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class Label;
class Panel;
class Windows;

// The main window: the start screen of the program, where every exercise
// begins and ends. Showing or activating it resets the shared code state.
class TForm1 : public Form
{
    Q_OBJECT
public:
    explicit TForm1(Windows &windows);

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormCloseQuery() override;

private:
    void Button1Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void Panel3Click();

    Windows &m_windows;
    QWidget *m_client = nullptr; // the designed client area, under the menu bar

    QMenuBar *MainMenu1 = nullptr;
    QMenu *N1 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QMenu *N2 = nullptr;
    QAction *N6 = nullptr;
    QAction *N7 = nullptr;

    QFrame *Shape1 = nullptr;
    Panel *Panel4 = nullptr;
    Panel *Panel6 = nullptr;
    Panel *Panel5 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Panel *Panel2 = nullptr;
    Panel *Panel1 = nullptr;
    QPushButton *Button1 = nullptr;
    Panel *Panel3 = nullptr;
    QPushButton *Button2 = nullptr;
};
