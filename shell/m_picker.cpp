#include "shell/m_picker.h"

#include <QPushButton>

#include "model/code_catalogue.h"
#include "shell/code_setup_window.h"
#include "shell/windows.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

const QColor kGray(128, 128, 128);
// The frame colour of an active window on the desktop the pickers were drawn for.
const QColor kActiveBorder(180, 180, 180);

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// The value shown under the digits: centred, red and bold.
Label* makeValueLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* label = new Label(parent, caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFontColour(Qt::red);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

TForm5::TForm5(Windows& windows)
    : Form(QString(), QSize(250, 118), FormBorder::None)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm5"));
    setAccessibleName(QStringLiteral("Задайте \"m\""));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, kGray);
    setPalette(look);

    Panel1 = new Panel(this, QStringLiteral("Задайте \"m\""));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 250, 25);
    Panel1->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    Panel1->setBackground(kActiveBorder);
    QFont bold = Panel1->font();
    bold.setBold(true);
    Panel1->setFont(bold);
    Button2 = makeButton(this, "Button2", {10, 32, 30, 25}, QStringLiteral("2"));
    Button3 = makeButton(this, "Button3", {60, 32, 30, 25}, QStringLiteral("3"));
    Button4 = makeButton(this, "Button4", {110, 32, 30, 25}, QStringLiteral("4"));
    Button5 = makeButton(this, "Button5", {160, 32, 30, 25}, QStringLiteral("5"));
    Button6 = makeButton(this, "Button6", {210, 32, 30, 25}, QStringLiteral("6"));
    Label1 = makeValueLabel(this, "Label1", {0, 64, 125, 13}, QStringLiteral("m = 0"));
    Label2 = makeValueLabel(this, "Label2", {126, 64, 125, 13}, QStringLiteral("n = 0"));
    Button1 = makeButton(this, "Button1", {16, 88, 223, 25}, QStringLiteral("Возврат "));

    connect(Button2, &QPushButton::clicked, this, [this] { DigitClick(2); });
    connect(Button3, &QPushButton::clicked, this, [this] { DigitClick(3); });
    connect(Button4, &QPushButton::clicked, this, [this] { DigitClick(4); });
    connect(Button5, &QPushButton::clicked, this, [this] { DigitClick(5); });
    connect(Button6, &QPushButton::clicked, this, [this] { DigitClick(6); });
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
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
    CodeState& state = m_windows.state;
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
