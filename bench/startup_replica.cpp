// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's content built of Qt's own widgets, shown and ended once
// painted: its title, its menu bar, the same texts in the same font, bold and
// colours, the framed panels, the labels and the two buttons, without any of
// the program's own code. Set beside the program, it shows what the window's
// content costs any Qt program and what the program's code adds to it. Built
// a second time with TARVELIN_REPLICA_PLAIN_CAPTIONS, its two bold captions in
// the plain face: what a second face of the font costs.

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QLabel *addText(QWidget *parent, QRect geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *addPanel(QWidget *parent, QRect geometry, const QString &text, const QColor &colour)
{
    QLabel *panel = addText(parent, geometry, text);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, colour);
    panel->setPalette(palette);
    return panel;
}

#ifdef TARVELIN_REPLICA_PLAIN_CAPTIONS
constexpr bool kBoldCaptions = false;
#else
constexpr bool kBoldCaptions = true;
#endif

void setBold(QWidget *widget)
{
    if (!kBoldCaptions)
        return;
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    app.setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Тарвелин , V 1.13"));
    auto *menuBar = new QMenuBar(&window);
    QMenu *mainMenu = menuBar->addMenu(QStringLiteral("Главное меню"));
    mainMenu->addAction(QStringLiteral("Запуск"));
    mainMenu->addSeparator();
    mainMenu->addAction(QStringLiteral("Выход"));
    QMenu *aboutMenu = menuBar->addMenu(QStringLiteral("О программе"));
    aboutMenu->addAction(QStringLiteral("Автор"));
    aboutMenu->addAction(QStringLiteral("О программе"));
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, 342, menuHeight);
    auto *client = new QWidget(&window);
    client->setGeometry(0, menuHeight, 342, 153);

    setBold(addPanel(client, { 0, 8, 60, 17 }, QStringLiteral("ГРЕН"), Qt::blue));
    addPanel(client, { 60, 5, 221, 20 }, QStringLiteral("Лабораторная работа"), Qt::blue);
    setBold(addPanel(client, { 281, 8, 60, 17 }, QStringLiteral("ОВЛС"), Qt::blue));
    addText(client, { 0, 24, 337, 13 }, QStringLiteral("Программа , моделирующая работу "));
    addText(client, { 0, 40, 339, 13 }, QStringLiteral("кодеров и декодеров циклических кодов"));
    addText(client, { 0, 56, 339, 13 },
            QStringLiteral("Подробнее работу подобных схем см. в лаборатоных работах :"));
    addPanel(client, { 0, 74, 339, 17 }, QStringLiteral("\"Линейные переключательные схемы\""), Qt::black)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addPanel(client, { 0, 96, 339, 17 }, QStringLiteral("\"Триггеры и регистры сдвига\""), Qt::black)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (new QPushButton(QStringLiteral("&Запуск"), client))->setGeometry(6, 120, 75, 25);
    QLabel *author = addPanel(client, { 82, 120, 175, 25 },
                              QStringLiteral("Автор: выпускник кафедры"), Qt::red);
    QPalette white = author->palette();
    white.setColor(QPalette::Window, Qt::white);
    author->setPalette(white);
    (new QPushButton(QStringLiteral("&Выход"), client))->setGeometry(258, 120, 75, 25);

    window.setFixedSize(342, 153 + menuHeight);
    window.show();
    return app.exec();
}
