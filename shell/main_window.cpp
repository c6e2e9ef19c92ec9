#include "shell/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"

namespace {

const QSize kClientSize(342, 153);

} // namespace

TForm1::TForm1(Windows &windows)
    : Form(QStringLiteral("Тарвелин , V 1.13"), kClientSize, FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));

    // The menu bar sits above the designed client area, as a window menu does,
    // and the window grows by its height; the controls keep their designed
    // positions in the area under it.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    N1 = MainMenu1->addMenu(QStringLiteral("Главное меню"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->menuAction()->setObjectName(QStringLiteral("N1"));
    N3 = N1->addAction(QStringLiteral("Запуск"));
    N3->setObjectName(QStringLiteral("N3"));
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    N4 = N1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    N5 = N1->addAction(QStringLiteral("Выход"));
    N5->setObjectName(QStringLiteral("N5"));
    N5->setShortcut(QKeySequence(Qt::Key_F10));
    N2 = MainMenu1->addMenu(QStringLiteral("О программе"));
    N2->setObjectName(QStringLiteral("N2"));
    N2->menuAction()->setObjectName(QStringLiteral("N2"));
    N6 = N2->addAction(QStringLiteral("Автор"));
    N6->setObjectName(QStringLiteral("N6"));
    N7 = N2->addAction(QStringLiteral("О программе"));
    N7->setObjectName(QStringLiteral("N7"));

    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientSize.width(), menuHeight);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));
    setClientSize(kClientSize + QSize(0, menuHeight));

    QWidget *c = m_client;
    Shape1 = makeLine(c, "Shape1", { 0, 0, 339, 1 });

    Panel4 = makePanel(c, "Panel4", { 0, 8, 60, 17 }, QStringLiteral("ГРЕН"));
    Panel4->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    setBold(Panel4);
    Panel4->setFontColour(Qt::blue);
    Panel6 = makePanel(c, "Panel6", { 60, 5, 221, 20 }, QStringLiteral("Лабораторная работа"));
    Panel6->setFontColour(Qt::blue);
    Panel5 = makePanel(c, "Panel5", { 281, 8, 60, 17 }, QStringLiteral("ОВЛС"),
                       QStringLiteral("Заведующий кафедрой"));
    Panel5->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    setBold(Panel5);
    Panel5->setFontColour(Qt::blue);

    Label1 = makeLabel(c, "Label1", { 0, 24, 337, 13 },
                       QStringLiteral("Программа , моделирующая работу "));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(c, "Label2", { 0, 40, 339, 13 },
                       QStringLiteral("кодеров и декодеров циклических кодов"));
    Label2->setAlignment(Qt::AlignCenter);
    Label3 =
            makeLabel(c, "Label3", { 0, 56, 339, 13 },
                      QStringLiteral("Подробнее работу подобных схем см. в лаборатоных работах :"));
    Label3->setAlignment(Qt::AlignCenter);

    Panel2 = makePanel(c, "Panel2", { 0, 74, 339, 17 },
                       QStringLiteral("\"Линейные переключательные схемы\""),
                       QStringLiteral("Автор работы — преподаватель кафедры"));
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel2->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);
    Panel1 = makePanel(c, "Panel1", { 0, 96, 339, 17 },
                       QStringLiteral("\"Триггеры и регистры сдвига\""),
                       QStringLiteral("Автор работы — ведущий инженер лаборатории кафедры"));
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);

    Button1 = makeButton(c, "Button1", { 6, 120, 75, 25 }, QStringLiteral("&Запуск"));
    Panel3 = makePanel(c, "Panel3", { 82, 120, 175, 25 }, QStringLiteral("Автор: выпускник кафедры"),
                       QStringLiteral("Связаться с автором можно через секретаря кафедры"));
    Panel3->setBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered);
    Panel3->setBackground(Qt::white);
    Panel3->setFontColour(Qt::red);
    Panel3->setHandPointer(true);
    Button2 = makeButton(c, "Button2", { 258, 120, 75, 25 }, QStringLiteral("&Выход"));

    connect(N3, &QAction::triggered, this, &TForm1::Button1Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Panel3, &Panel::clicked, this, &TForm1::Panel3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::N5Click);

    centreOnScreen();
}

void TForm1::FormShow()
{
    FormActivate();
}

// Every exercise starts from scratch. The minimal functions and the remainder
// count stay: nothing shows them until a new code or run sets them again.
void TForm1::FormActivate()
{
    CodeState &s = m_windows.state;
    s.info.clear();
    s.sent.clear();
    s.g.clear();
    s.m = 0;
    s.n = 0;
    s.k = 0;
    s.nk = 0;
    s.t = 0;
    s.dmin = 0;
}

bool TForm1::FormCloseQuery()
{
    return askYesNo(this, QStringLiteral("       Выход ?"));
}

void TForm1::Button1Click()
{
    hide();
    m_windows.form3->open(this);
}

void TForm1::N5Click()
{
    close();
}

void TForm1::N6Click()
{
    m_windows.form2->openModal(this);
}

void TForm1::N7Click()
{
    m_windows.form10->openOnPage(TForm10::AboutPage, this);
}

void TForm1::Panel3Click()
{
    N6Click();
}
