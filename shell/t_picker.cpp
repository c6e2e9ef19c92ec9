#include "shell/t_picker.h"

#include <QPushButton>

#include "model/code_catalogue.h"
#include "shell/code_setup_window.h"
#include "shell/pop_ups.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

TForm6::TForm6(Windows &windows)
    : Form(QString(), QSize(250, 118), FormBorder::None), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm6"));
    usePopUpLook(*this, QStringLiteral("Задайте \"t\""));

    Panel1 = makePanel(this, "Panel1", { 0, 0, 250, 25 }, QStringLiteral("Задайте \"t\""));
    setBold(Panel1);
    Button2 = makeButton(this, "Button2", { 8, 32, 75, 25 }, QStringLiteral("1"));
    Button3 = makeButton(this, "Button3", { 88, 32, 75, 25 }, QStringLiteral("2"));
    Button4 = makeButton(this, "Button4", { 168, 32, 75, 25 }, QStringLiteral("3"));
    Label1 = makeValueLabel(this, "Label1", { 0, 64, 125, 13 }, QStringLiteral("t = 0"));
    Label2 = makeValueLabel(this, "Label2", { 126, 64, 125, 13 }, QStringLiteral("d min = 0"));
    Button1 = makeButton(this, "Button1", { 8, 88, 233, 25 }, QStringLiteral("Возврат"));

    connect(Button2, &QPushButton::clicked, this, [this] { DigitClick(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { DigitClick(2); });
    connect(Button4, &QPushButton::clicked, this, [this] { DigitClick(3); });
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);

    // A digit key picks like its button; "Возврат" has the focus whenever the
    // picker opens, so Enter leaves, and so does Escape.
    bindKey(Qt::Key_1, Button2);
    bindKey(Qt::Key_2, Button3);
    bindKey(Qt::Key_3, Button4);
    bindKey(Qt::Key_Escape, Button1);
    setFirstFocus(Button1);
}

// Only the digits that the chosen m allows are offered. The labels show what
// the small fields force, but t and dmin change only by a pick or on closing.
void TForm6::FormShow()
{
    const int m = m_windows.state.m;
    if (m == 0) {
        Label1->setText(QStringLiteral("t = 0"));
        Label2->setText(QStringLiteral("d min = 0"));
        Button2->setEnabled(false);
        Button3->setEnabled(false);
        Button4->setEnabled(false);
    } else if (m == 2 || m == 3) {
        Button2->setEnabled(true);
        Button3->setEnabled(false);
        Button4->setEnabled(false);
        Label1->setText(QStringLiteral("t = 1"));
        Label2->setText(QStringLiteral("d min = 3"));
    } else {
        Button2->setEnabled(true);
        Button3->setEnabled(true);
        Button4->setEnabled(true);
    }
}

void TForm6::DigitClick(int t)
{
    CodeState &state = m_windows.state;
    CodeCatalogue::SelectT(state, t);
    Label1->setText(QStringLiteral("t = %1").arg(state.t));
    Label2->setText(QStringLiteral("d min = %1").arg(state.dmin));
}

void TForm6::Button1Click()
{
    close();
}

// The distance shown is put back, which also drops the extra root.
void TForm6::FormClose()
{
    CodeState &state = m_windows.state;
    const QString shown = Label2->text();
    if (shown == QLatin1String("d min = 3"))
        state.dmin = 3;
    else if (shown == QLatin1String("d min = 5"))
        state.dmin = 5;
    else if (shown == QLatin1String("d min = 7"))
        state.dmin = 7;
    m_windows.form3->showTPickerValues();
}
