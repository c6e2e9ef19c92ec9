// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "frame/practice_toggle.h"
#include "frame/windows.h"
#include "shell/variant_dialogs.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"

namespace {

// Builds the start screen and turns its menu items, buttons and author panel into calls on the
// session and the other windows. The constructor puts a menu bar above a client area of fixed
// size, fills both and connects them; start, exit and author can each be reached from the menu and
// from a control, both ending in the same slot. Showing or activating the window restarts the
// session, which is reached through Windows. Starting an exercise hides this window, begins code
// setup in the session and opens the setup window with this one as its opener.
const QSize kClientSize(342, 153);

} // namespace

// The base class first gets the designed size without the menu; setClientSize() below enlarges the
// window once the height of the menu bar is known.
MainWindow::MainWindow(Windows &windows)
    : Form(tr("Тарвелин , V 1.13"), kClientSize, FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));

    // The menu bar sits above the designed client area, as a window menu does,
    // and the window grows by its height; the controls keep their designed
    // positions in the area under it.
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    // The bar has to stay inside the window even on platforms with a shared system menu bar,
    // because its height is part of the layout computed below.
    menuBar->setNativeMenuBar(false);
    auto *mainMenu = menuBar->addMenu(tr("Главное меню"));
    mainMenu->setObjectName(QStringLiteral("N1"));
    // A menu and the action that stands for it in the bar are two objects. Both carry the same
    // name, so a search by object name finds either type.
    mainMenu->menuAction()->setObjectName(QStringLiteral("N1"));
    auto *startAction = mainMenu->addAction(tr("Запуск"));
    startAction->setObjectName(QStringLiteral("N3"));
    startAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    auto *separator = mainMenu->addSeparator();
    separator->setObjectName(QStringLiteral("N4"));
    auto *exitAction = mainMenu->addAction(tr("Выход"));
    exitAction->setObjectName(QStringLiteral("N5"));
    exitAction->setShortcut(QKeySequence(Qt::Key_F10));
    // Beyond the designed menu, after its items, so that none of them moves:
    // the student's predictions checked step by step.
    mainMenu->addSeparator()->setObjectName(QStringLiteral("PracticeSeparator"));
    auto *practiceAction = mainMenu->addAction(tr("Самопроверка"));
    practiceAction->setShortcut(practiceKey());
    makePracticeToggle(windows.session(), practiceAction);
    auto *aboutMenu = menuBar->addMenu(tr("О программе"));
    aboutMenu->setObjectName(QStringLiteral("N2"));
    aboutMenu->menuAction()->setObjectName(QStringLiteral("N2"));
    auto *authorAction = aboutMenu->addAction(tr("Автор"));
    authorAction->setObjectName(QStringLiteral("N6"));
    auto *aboutAction = aboutMenu->addAction(tr("О программе"));
    aboutAction->setObjectName(QStringLiteral("N7"));

    // Taken only after both menus are in the bar, since the size hint depends on its contents.
    // With a height of 22, the client area starts at y = 22, the window becomes 342 by 175, and a
    // button designed at y = 120 appears at 142.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kClientSize.width(), menuHeight);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));
    setClientSize(kClientSize + QSize(0, menuHeight));

    // The controls below are children of the client area, so their coordinates are the designed
    // ones and need no offset for the menu.
    QWidget *c = m_client;
    makeLine(c, "Shape1", { 0, 0, 339, 1 });

    // The badges and the title form one strip: 0 to 60, 60 to 281 and 281 to 341 across. The title
    // starts three pixels higher but is three pixels taller, so all three end at y = 25.
    auto *leftBadge = makePanel(c, "Panel4", { 0, 8, 60, 17 }, tr("ГРЕН"));
    leftBadge->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    setBold(leftBadge);
    leftBadge->setFontColour(Qt::blue);
    auto *title = makePanel(c, "Panel6", { 60, 5, 221, 20 }, tr("Лабораторная работа"));
    title->setFontColour(Qt::blue);
    auto *rightBadge =
            makePanel(c, "Panel5", { 281, 8, 60, 17 }, tr("ОВЛС"), tr("Заведующий кафедрой"));
    rightBadge->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    setBold(rightBadge);
    rightBadge->setFontColour(Qt::blue);

    auto *titleLine1 =
            makeLabel(c, "Label1", { 0, 24, 337, 13 }, tr("Программа , моделирующая работу "));
    titleLine1->setAlignment(Qt::AlignCenter);
    auto *titleLine2 =
            makeLabel(c, "Label2", { 0, 40, 339, 13 }, tr("кодеров и декодеров циклических кодов"));
    titleLine2->setAlignment(Qt::AlignCenter);
    auto *titleLine3 = makeLabel(c, "Label3", { 0, 56, 339, 13 },
                                 tr("Подробнее работу подобных схем см. в лаборатоных работах :"));
    titleLine3->setAlignment(Qt::AlignCenter);

    auto *firstLabWork =
            makePanel(c, "Panel2", { 0, 74, 339, 17 }, tr("\"Линейные переключательные схемы\""),
                      tr("Автор работы — преподаватель кафедры"));
    firstLabWork->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    firstLabWork->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);
    auto *secondLabWork =
            makePanel(c, "Panel1", { 0, 96, 339, 17 }, tr("\"Триггеры и регистры сдвига\""),
                      tr("Автор работы — ведущий инженер лаборатории кафедры"));
    secondLabWork->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    secondLabWork->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);

    auto *startButton = makeButton(c, "Button1", { 6, 120, 75, 25 }, tr("&Запуск"));
    auto *authorPanel = makePanel(c, "Panel3", { 82, 120, 175, 25 }, tr("Автор: выпускник кафедры"),
                                  tr("Связаться с автором можно через секретаря кафедры"));
    authorPanel->setBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered);
    authorPanel->setBackground(Qt::white);
    authorPanel->setFontColour(Qt::red);
    // The panel acts as a link: its clicked signal is connected to showAuthor() below, and the
    // pointer shows that it can be pressed.
    authorPanel->setHandPointer(true);
    auto *exitButton = makeButton(c, "Button2", { 258, 120, 75, 25 }, tr("&Выход"));

    connect(startAction, &QAction::triggered, this, &MainWindow::startExercise);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(authorAction, &QAction::triggered, this, &MainWindow::showAuthor);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(startButton, &QPushButton::clicked, this, &MainWindow::startExercise);
    connect(authorPanel, &Panel::clicked, this, &MainWindow::showAuthor);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::exitProgram);

    // The teacher's commands, after the designed items so that none of them
    // moves. The program's registry gives every other window commands of its
    // own that call these, so that their keys work wherever the teacher is:
    // this window is hidden during an exercise.
    mainMenu->addSeparator()->setObjectName(QStringLiteral("TeacherSeparator"));
    QAction *variantCommand = mainMenu->addAction(tr("Вариант задания…"));
    variantCommand->setObjectName(QStringLiteral("VariantAction"));
    variantCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(variantCommand, &QAction::triggered, this, &MainWindow::chooseVariant);
    QAction *keyCommand = mainMenu->addAction(tr("Ключ к вариантам…"));
    keyCommand->setObjectName(QStringLiteral("AnswerKeyAction"));
    keyCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    connect(keyCommand, &QAction::triggered, this, &MainWindow::writeAnswerKey);
    // The menu owns both actions, and the list only points to them. Users of teacherCommands()
    // must not delete them or keep them longer than this window.
    m_teacherCommands = { variantCommand, keyCommand };

    // Comes after setClientSize(), so that the window already has its final height, menu included,
    // when it is positioned.
    centreOnScreen();
}

// Takes the same path as an activation, so both events leave the session in the same state.
// restart() must therefore bear being called several times in a row.
void MainWindow::onShown()
{
    onActivated();
}

void MainWindow::onActivated()
{
    m_windows.session().restart();
}

// The answer decides whether the window may close: true only if the user confirms leaving.
bool MainWindow::canClose()
{
    return askYesNo(this, tr("       Выход ?"));
}

// Hiding is not closing: the window object lives on as the opener of the setup window, and no exit
// question is due. The session enters code setup before the setup window opens, so that window
// finds it prepared.
void MainWindow::startExercise()
{
    hide();
    m_windows.session().beginCodeSetup();
    m_windows.codeSetupWindow().open(this);
}

// Asks nothing itself; the confirmation belongs to canClose(), so the menu item, F10 and the
// button need no question of their own.
void MainWindow::exitProgram()
{
    close();
}

void MainWindow::showAuthor()
{
    m_windows.authorDialog().openModal(this);
}

void MainWindow::showAbout()
{
    m_windows.openHelp(HelpPage::About, this);
}

// The dialog is created with this window as its parent, which deletes it in the end. Later calls
// reuse the same object, so start() has to prepare it anew each time.
void MainWindow::chooseVariant()
{
    if (!m_variantDialog)
        m_variantDialog = new VariantDialog(m_windows, this);
    m_variantDialog->start();
}

// Same scheme as chooseVariant(): one dialog, owned by this window, kept between calls and opened
// again.
void MainWindow::writeAnswerKey()
{
    if (!m_keyDialog)
        m_keyDialog = new AnswerKeyDialog(m_windows, this);
    m_keyDialog->open();
}
