#include "shell/author_dialog.h"

#include <QIcon>
#include <QPushButton>

#include "shell/windows.h"
#include "widgets/label.h"

namespace {

const QColor kBlue(0, 0, 255);

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

Label* textLine(QWidget* parent, const QString& text)
{
    auto* label = new Label(parent, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

TForm2::TForm2(Windows& windows)
    : Form(QStringLiteral("Автор"), QSize(320, 150), FormBorder::Single)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm2"));

    Image1 = place(new QLabel(this), "Image1", 12, 12, 32, 32);
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/tarvelin.png")).pixmap(32, 32));

    Label1 = place(textLine(this, QStringLiteral("Тарвелин , V 1.13")), "Label1", 56, 12, 252, 15);
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setFontColour(kBlue);
    Label2 = place(textLine(this, QStringLiteral("Автор программы — выпускник кафедры,")),
                   "Label2", 56, 30, 252, 15);
    Label3 = place(textLine(this, QStringLiteral("написавший её в дипломном проекте.")),
                   "Label3", 56, 45, 252, 15);
    Label4 = place(textLine(this, QStringLiteral("Вопросы и пожелания передавайте автору")),
                   "Label4", 56, 68, 252, 15);
    Label5 = place(textLine(this, QStringLiteral("через преподавателя, ведущего занятия.")),
                   "Label5", 56, 83, 252, 15);

    Button1 = place(new QPushButton(QStringLiteral("&Закрыть"), this), "Button1", 122, 113, 75, 25);
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    centreOnScreen();
}

void TForm2::Button1Click()
{
    close();
}
