#include "shell/m_picker.h"

#include <QPushButton>

#include "model/code_catalogue.h"
#include "shell/code_setup_window.h"
#include "shell/pop_ups.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// The frame colour of an active window on the desktop the pickers were drawn for.
const QColor kActiveBorder(180, 180, 180);

} // namespace

TForm5::TForm5(Windows &windows)
    : Form(QString(), QSize(250, 118), FormBorder::None), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm5"));
    usePopUpLook(*this, QStringLiteral("Задайте \"m\""));

    Panel1 = makePanel(this, "Panel1", { 0, 0, 250, 25 }, QStringLiteral("Задайте \"m\""));
    Panel1->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    Panel1->setBackground(kActiveBorder);
    setBold(Panel1);
    Button2 = makeButton(this, "Button2", { 10, 32, 30, 25 }, QStringLiteral("2"));
    Button3 = makeButton(this, "Button3", { 60, 32, 30, 25 }, QStringLiteral("3"));
    Button4 = makeButton(this, "Button4", { 110, 32, 30, 25 }, QStringLiteral("4"));
    Button5 = makeButton(this, "Button5", { 160, 32, 30, 25 }, QStringLiteral("5"));
    Button6 = makeButton(this, "Button6", { 210, 32, 30, 25 }, QStringLiteral("6"));
    Label1 = makeValueLabel(this, "Label1", { 0, 64, 125, 13 }, QStringLiteral("m = 0"));
    Label2 = makeValueLabel(this, "Label2", { 126, 64, 125, 13 }, QStringLiteral("n = 0"));
    Button1 = makeButton(this, "Button1", { 16, 88, 223, 25 }, QStringLiteral("Возврат "));

    connect(Button2, &QPushButton::clicked, this, [this] { DigitClick(2); });
    connect(Button3, &QPushButton::clicked, this, [this] { DigitClick(3); });
    connect(Button4, &QPushButton::clicked, this, [this] { DigitClick(4); });
    connect(Button5, &QPushButton::clicked, this, [this] { DigitClick(5); });
    connect(Button6, &QPushButton::clicked, this, [this] { DigitClick(6); });
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);

    // A digit key picks like its button; "Возврат " has the focus whenever
    // the picker opens, so Enter leaves, and so does Escape.
    bindKey(Qt::Key_2, Button2);
    bindKey(Qt::Key_3, Button3);
    bindKey(Qt::Key_4, Button4);
    bindKey(Qt::Key_5, Button5);
    bindKey(Qt::Key_6, Button6);
    bindKey(Qt::Key_Escape, Button1);
    setFirstFocus(Button1);
}

// The labels keep the last pick, even from an earlier exercise, unless no m is set.
void TForm5::FormShow()
{
    if (m_windows.state.m == 0) {
        Label2->setText(QStringLiteral("n = 0"));
        Label1->setText(QStringLiteral("m = 0"));
    }
}

void TForm5::DigitClick(int m)
{
    CodeState &state = m_windows.state;
    CodeCatalogue::SelectM(state, m);
    Label2->setText(QStringLiteral("n = %1").arg(state.n));
    Label1->setText(QStringLiteral("m = %1").arg(state.m));
}

void TForm5::Button1Click()
{
    close();
}

void TForm5::FormClose()
{
    CodeCatalogue::DropExtraRoot(m_windows.state);
    m_windows.form3->showMPickerValues();
}
