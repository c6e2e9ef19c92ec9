#include "shell/help_window.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "shell/windows.h"
#include "widgets/static_text.h"

namespace {

const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QString helpText(const QString& page)
{
    QFile file(QStringLiteral(":/help/%1.html").arg(page));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

enum class Access { Disabled, ReadOnly, Editable };

// One page of the notebook holding one text box.
QTextEdit* addPage(QTabWidget* notebook, const QString& caption, const char* name,
                   const QString& page, Access access)
{
    auto* sheet = new QWidget;
    auto* text = place(new QTextEdit(sheet), name, 5, 1, 480, 220);
    text->setHtml(helpText(page));
    text->setAccessibleName(caption);
    QPalette p = text->palette();
    p.setColor(QPalette::Base, kSilver);
    // The first page is disabled only to keep it still; it stays as legible as the others.
    p.setColor(QPalette::Disabled, QPalette::Base, kSilver);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    text->setPalette(p);
    switch (access) {
    case Access::Disabled:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setEnabled(false);
        break;
    case Access::ReadOnly:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setReadOnly(true);
        break;
    case Access::Editable:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        break;
    }
    notebook->addTab(sheet, caption);
    return text;
}

}  // namespace

TForm10::TForm10(Windows& windows)
    : Form(QStringLiteral("Помощь , V 1.00"), QSize(500, 300), FormBorder::Tool)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm10"));

    TabbedNotebook1 = place(new QTabWidget(this), "TabbedNotebook1", 0, 10, 500, 250);
    RichEdit1 = addPage(TabbedNotebook1, QStringLiteral("О программе"), "RichEdit1",
                        QStringLiteral("about"), Access::Disabled);
    RichEdit2 = addPage(TabbedNotebook1, QStringLiteral("Задание кода"), "RichEdit2",
                        QStringLiteral("code"), Access::ReadOnly);
    RichEdit3 = addPage(TabbedNotebook1, QStringLiteral("Кодер "), "RichEdit3",
                        QStringLiteral("encoder"), Access::Editable);
    RichEdit4 = addPage(TabbedNotebook1, QStringLiteral("Декодер"), "RichEdit4",
                        QStringLiteral("decoder"), Access::Editable);

    Button1 = place(new QPushButton(QStringLiteral("Закрыть подсказку"), this), "Button1", 150, 264, 200, 25);

    StaticText1 = place(new StaticText(this, QStringLiteral("V 1.00"), StaticText::Border::Sunken),
                        "StaticText1", 440, 272, 58, 17);
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    QPalette p = StaticText1->palette();
    p.setColor(QPalette::WindowText, kBlue);
    StaticText1->setPalette(p);

    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);

    centreOnScreen();
}

void TForm10::openOnPage(int page, QWidget* opener)
{
    TabbedNotebook1->setCurrentIndex(page);
    openModal(opener);
}

void TForm10::Button1Click()
{
    close();
}
