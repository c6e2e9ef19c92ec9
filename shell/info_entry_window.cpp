#include "shell/info_entry_window.h"

#include <QPushButton>

#include "shell/code_setup_window.h"
#include "shell/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// "символ", "символа" or "символов" after the number k, by its last digit;
// 11 to 14 take the plural of five and more.
QString totalText(int k)
{
    QString ending;
    switch (k % 10) {
    case 1:
        ending = QStringLiteral(" символ");
        break;
    case 2:
    case 3:
    case 4:
        ending = QStringLiteral(" символа");
        break;
    default:
        ending = QStringLiteral(" символов");
        break;
    }
    if (k >= 11 && k <= 14)
        ending = QStringLiteral(" символов");
    return QStringLiteral("Всего ") + QString::number(k) + ending;
}

} // namespace

TForm4::TForm4(Windows &windows)
    : Form(QStringLiteral("Информационные символы"), QSize(359, 182), FormBorder::SingleNoButtons),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm4"));
    Label1 = makeLabel(
            this, "Label1", { 0, 8, 353, 13 },
            QStringLiteral("Задайте информационные символы (начиная со старшего разряда)"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(this, "Label2", { 0, 26, 361, 13 });
    Label2->setAlignment(Qt::AlignCenter);
    Panel1 = makePanel(this, "Panel1", { 5, 49, 348, 20 });
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 57 symbols of 6 pixels fill the panel to within two pixels.
    useSymbolRowFont(Panel1);
    Button2 = makeButton(this, "Button2", { 5, 80, 75, 25 }, QStringLiteral("<< &Назад"));
    Button3 = makeButton(this, "Button3", { 88, 80, 33, 25 }, QStringLiteral("&1"));
    Button4 = makeButton(this, "Button4", { 128, 80, 33, 25 }, QStringLiteral("&0"));
    Label3 = makeLabel(this, "Label3", { 175, 80, 60, 13 }, QStringLiteral("Осталось : "));
    // The counters are as wide as the numbers they show.
    Label31 = makeAutoSizedLabel(this, "Label31", { 240, 80 });
    Label5 = makeLabel(this, "Label5", { 175, 100, 60, 13 }, QStringLiteral("Текущий :"));
    Label51 = makeAutoSizedLabel(this, "Label51", { 240, 100 });
    Button1 = makeButton(this, "Button1", { 5, 120, 348, 25 }, QStringLiteral("&Продолжить"));
    Button5 = makeButton(this, "Button5", { 5, 152, 348, 25 }, QStringLiteral("Назад"));

    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm4::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &TForm4::Button5Click);

    // The symbols can be typed as well, and Escape leaves like "Назад".
    bindKey(Qt::Key_1, Button3);
    bindKey(Qt::Key_0, Button4);
    bindKey(Qt::Key_Backspace, Button2);
    bindKey(Qt::Key_Escape, Button5);
    setValueName(Panel1, QStringLiteral("Введённые символы"));
    setValueName(Label31, QStringLiteral("Осталось"));
    setValueName(Label51, QStringLiteral("Текущий"));
}

void TForm4::showCounts()
{
    Label31->setText(QString::number(m_remaining));
    Label51->setText(QString::number(m_entered));
}

// Every showing starts a fresh entry; what was stored before is not shown here.
void TForm4::FormShow()
{
    const int k = m_windows.state.k;
    m_remaining = k;
    m_entered = 0;
    showCounts();
    Panel1->clear();
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button3->setEnabled(k != 0);
    Button4->setEnabled(k != 0);
    Label2->setText(totalText(k));
}

void TForm4::appendSymbol(QChar symbol)
{
    ++m_entered;
    --m_remaining;
    showCounts();
    Button2->setEnabled(true);
    Button1->setEnabled(false);
    Panel1->setText(Panel1->text() + symbol);
    if (m_remaining <= 0) {
        Button1->setEnabled(true);
        Button3->setEnabled(false);
        Button4->setEnabled(false);
    }
}

void TForm4::Button3Click()
{
    appendSymbol(QLatin1Char('1'));
}

void TForm4::Button4Click()
{
    appendSymbol(QLatin1Char('0'));
}

void TForm4::Button2Click()
{
    const QString entered = Panel1->text();
    if (entered.size() == 1) {
        Panel1->clear();
        Button2->setEnabled(false);
        Button1->setEnabled(false);
    }
    Button1->setEnabled(false);
    if (entered.size() > 1)
        Panel1->setText(entered.left(entered.size() - 1));
    --m_entered;
    ++m_remaining;
    showCounts();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm4::Button1Click()
{
    m_windows.state.info = Panel1->text().toStdString();
    m_windows.form3->showStoredInformation();
    close();
}

void TForm4::Button5Click()
{
    close();
}

// Back to the setup window, unless the exercise has left it meanwhile (gone on
// to the encoder or back to the main window): it is not brought back then.
void TForm4::FormClose()
{
    TForm3 *setup = m_windows.form3.get();
    if (!setup->isVisible())
        return;
    setup->raise();
    setup->activateWindow();
}
