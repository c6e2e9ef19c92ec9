#include "shell/author_dialog.h"

#include <QIcon>
#include <QPushButton>

#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"

TForm2::TForm2(Windows &windows)
    : Form(QStringLiteral("Автор"), QSize(320, 150), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm2"));

    Image1 = makeImage(this, "Image1", { 12, 12, 32, 32 }, QPixmap());
    Image1->setAccessibleName(QStringLiteral("Значок программы"));

    Label1 = makeLabel(this, "Label1", { 56, 12, 252, 15 }, QStringLiteral("Тарвелин , V 1.13"));
    setBold(Label1);
    Label1->setFontColour(Qt::blue);
    Label2 = makeLabel(this, "Label2", { 56, 30, 252, 15 },
                       QStringLiteral("Автор программы — выпускник кафедры,"));
    Label3 = makeLabel(this, "Label3", { 56, 45, 252, 15 },
                       QStringLiteral("написавший её в дипломном проекте."));
    Label4 = makeLabel(this, "Label4", { 56, 68, 252, 15 },
                       QStringLiteral("Вопросы и пожелания передавайте автору"));
    Label5 = makeLabel(this, "Label5", { 56, 83, 252, 15 },
                       QStringLiteral("через преподавателя, ведущего занятия."));

    Button1 = makeButton(this, "Button1", { 122, 113, 75, 25 }, QStringLiteral("&Закрыть"));
    Button1->setDefault(true);
    bindKey(Qt::Key_Escape, Button1);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    centreOnScreen();
}

// Decoded when the dialog is first shown rather than at start: most sessions
// never open it.
void TForm2::FormShow()
{
    if (Image1->pixmap().isNull())
        Image1->setPixmap(QIcon(QStringLiteral(":/icons/tarvelin.png")).pixmap(32, 32));
}

void TForm2::Button1Click()
{
    close();
}
