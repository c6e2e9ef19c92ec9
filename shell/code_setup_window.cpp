#include "shell/code_setup_window.h"

#include <QMouseEvent>
#include <QPushButton>

#include "encoder/encoder_window.h"
#include "model/code_catalogue.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/m_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/t_picker.h"
#include "shell/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The captions were laid out for a narrower font; the longest of them,
// "Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :", fits its panel only a
// little condensed.
constexpr int kCaptionStretch = 95;

QFont condensed(QFont font)
{
    font.setStretch(kCaptionStretch);
    return font;
}

// Where the pickers, the table and the entry window appear beside this window.
const QPoint kPickerOffset(75, 50);
const QPoint kEntryOffset(20, 40);

QString number(int value)
{
    return QString::number(value);
}

QString text(const std::string &bits)
{
    return QString::fromStdString(bits);
}

// A caption of the left column: left-aligned, silver for the first four rows.
Panel *makeCaptionPanel(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption, bool silver)
{
    Panel *panel = makePanel(parent, name, geometry, caption);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(condensed(panel->font()));
    if (silver)
        panel->setBackground(kSilver);
    return panel;
}

// A section heading: centred, blue, bold and underlined.
Label *makeHeading(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    Label *label = makeLabel(parent, name, geometry, caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFontColour(Qt::blue);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

StaticText *makeFunctionName(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    StaticText *staticText =
            makeStaticText(parent, name, geometry, StaticText::Border::Single, caption);
    // The caption brings its own leading space.
    staticText->setIndent(0);
    staticText->setFont(condensed(staticText->font()));
    return staticText;
}

} // namespace

TForm3::TForm3(Windows &windows)
    : Form(QStringLiteral("Задание циклического кода"), QSize(399, 284), FormBorder::Single),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm3"));
    Panel1 = makePanel(this, "Panel1", { 0, 0, 400, 25 });
    Panel1->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);
    Label1 = makeHeading(this, "Label1", { 0, 24, 400, 13 }, QStringLiteral("Параметры кода"));
    Panel2 = makeCaptionPanel(this, "Panel2", { 0, 40, 250, 15 },
                              QStringLiteral("Расширение поля  (m)  :"), true);
    Panel3 = makePanel(
            this, "Panel3", { 250, 40, 148, 15 }, QString(),
            QStringLiteral("Задайте степень многочлена (m), задающего расширение поля GF(P)"));
    Panel3->setHandPointer(true);
    Panel4 = makeCaptionPanel(this, "Panel4", { 0, 55, 250, 15 },
                              QStringLiteral("Количество символов в коде (n) :"), true);
    Panel5 = makePanel(this, "Panel5", { 250, 55, 148, 15 });
    Panel6 = makeCaptionPanel(this, "Panel6", { 0, 70, 250, 15 },
                              QStringLiteral("Кратность исправляемой ошибки (t) :"), true);
    Panel7 = makePanel(this, "Panel7", { 250, 70, 148, 15 }, QString(),
                       QStringLiteral("Задайте кратность ошибки"));
    Panel7->setHandPointer(true);
    Panel8 = makeCaptionPanel(this, "Panel8", { 0, 85, 250, 15 }, QStringLiteral("d min :"), true);
    Panel9 = makePanel(this, "Panel9", { 250, 85, 148, 15 });
    Panel10 = makeCaptionPanel(this, "Panel10", { 0, 100, 250, 15 },
                               QStringLiteral("Генераторный многочлен g(x) :"), false);
    Panel11 = makePanel(this, "Panel11", { 250, 100, 148, 15 });
    Panel12 = makeCaptionPanel(this, "Panel12", { 0, 115, 250, 15 },
                               QStringLiteral("Проверочные символы (степень g(x))  (n-k) :"), false);
    Panel13 = makePanel(this, "Panel13", { 250, 115, 148, 15 });
    Panel14 = makeCaptionPanel(this, "Panel14", { 0, 130, 250, 15 },
                               QStringLiteral("Количество информационных символов (k) :"), false);
    Panel15 = makePanel(this, "Panel15", { 250, 130, 148, 15 });
    Label2 = makeHeading(this, "Label2", { 0, 144, 401, 13 }, QStringLiteral("Минимальные функции"));
    StaticText1 = makeFunctionName(this, "StaticText1", { 0, 160, 33, 17 }, QStringLiteral(" m1(x)"));
    Panel16 = makePanel(this, "Panel16", { 35, 160, 73, 17 });
    StaticText2 =
            makeFunctionName(this, "StaticText2", { 139, 160, 33, 17 }, QStringLiteral(" m3(x)"));
    Panel17 = makePanel(this, "Panel17", { 174, 160, 73, 17 });
    StaticText3 =
            makeFunctionName(this, "StaticText3", { 275, 160, 33, 17 }, QStringLiteral(" m5(x)"));
    Panel18 = makePanel(this, "Panel18", { 312, 160, 78, 17 });
    Label3 = makeHeading(this, "Label3", { 0, 185, 400, 13 }, QStringLiteral("Информационные символы"));
    Pane20 = makePanel(this, "Pane20", { 0, 200, 399, 15 }, QString(),
                       QStringLiteral("Задайте информационные символы"));
    Pane20->setHandPointer(true);
    Button1 = makeButton(this, "Button1", { 8, 221, 130, 20 }, QStringLiteral("Задать \"m\""));
    Button2 = makeButton(this, "Button2", { 138, 221, 125, 20 }, QStringLiteral("Задать \"t\""));
    Button3 = makeButton(this, "Button3", { 263, 221, 130, 20 }, QStringLiteral("Задать инф. символы"));
    Button5 = makeButton(this, "Button5", { 8, 241, 385, 20 },
                         QStringLiteral("Посмотреть минимальные функции"));
    Button6 = makeButton(this, "Button6", { 8, 261, 193, 20 }, QStringLiteral("Помощь"));
    Button4 = makeButton(this, "Button4", { 203, 261, 190, 20 }, QStringLiteral("Продолжить"));

    // What the bare values mean, for assistive technology ("m: 4").
    const std::pair<Panel *, const char *> valueNames[] = {
        { Panel1, "Строка состояния" },
        { Panel3, "m" },
        { Panel5, "n" },
        { Panel7, "t" },
        { Panel9, "d min" },
        { Panel11, "g(x)" },
        { Panel13, "n-k" },
        { Panel15, "k" },
        { Panel16, "m1(x)" },
        { Panel17, "m3(x)" },
        { Panel18, "m5(x)" },
        { Pane20, "Информационные символы" },
    };
    for (const auto &[panel, meaning] : valueNames)
        setValueName(panel, QString::fromUtf8(meaning));

    m_statusTexts = {
        { Button1, QStringLiteral("m - степень многочлена , задающего расширение поля (влияет на n)") },
        { Button2, QStringLiteral("t - кратность ошибки (влияет на d min)") },
        { Button3, QStringLiteral("Задание информационных символов") },
        { Button4, QStringLiteral("Переход к работе схем (если заданы все параметры кода)") },
        { Button5, QStringLiteral("Посмотреть таблицу минимальных функций") },
    };
    // Moves without a pressed button reach a control only when it tracks the mouse.
    setMouseTracking(true);
    for (QObject *button : m_statusTexts.keys()) {
        static_cast<QWidget *>(button)->setMouseTracking(true);
        button->installEventFilter(this);
    }
    Panel9->setMouseTracking(true);
    Panel9->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Panel3, &Panel::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Panel7, &Panel::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(Pane20, &Panel::clicked, this, &TForm3::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm3::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
    connect(Panel9, &Panel::clicked, this, &TForm3::Panel9Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);

    centreOnScreen();
}

void TForm3::showParameterPanels()
{
    const CodeState &state = m_windows.state;
    Panel3->setText(number(state.m));
    Panel5->setText(number(state.n));
    Panel7->setText(number(state.t));
    Panel9->setText(number(state.dmin));
}

void TForm3::enableTableButton()
{
    const CodeState &state = m_windows.state;
    Button5->setEnabled(state.m != 0 && state.t != 0);
}

void TForm3::showGeneratorCaption()
{
    const CodeState &state = m_windows.state;
    if (const auto caption = CodeCatalogue::GeneratorCaption(state.m, state.t))
        Panel10->setText(text(*caption));
}

void TForm3::FormShow()
{
    enableTableButton();
    CodeCatalogue::ForceSmallField(m_windows.state, true);
    Panel1->clear();
    showParameterPanels();
    for (Panel *panel : { Panel11, Panel13, Panel15, Panel16, Panel17, Panel18, Pane20 })
        panel->clear();
    showGeneratorCaption();
}

void TForm3::FormActivate()
{
    CodeState &state = m_windows.state;
    showParameterPanels();
    enableTableButton();
    if (CodeCatalogue::ForceSmallField(state, false)) {
        Panel7->setText(number(state.t));
        Panel9->setText(number(state.dmin));
    }
    showGeneratorCaption();
    // A code with the extra root keeps the generator panel the toggle filled.
    const DeriveOutcome outcome = CodeCatalogue::Derive(state);
    if (outcome.applied == DeriveOutcome::Row::Plain) {
        Panel16->setText(text(state.m1));
        Panel17->setText(outcome.hasM3 ? text(state.m3) : QString());
        Panel18->setText(outcome.hasM5 ? text(state.m5) : QString());
        Panel11->setText(text(state.g));
    }
    if (!state.g.empty()) {
        Panel13->setText(number(state.nk));
        Panel15->setText(number(state.k));
    }
}

void TForm3::FormClose()
{
    TForm1 *mainWindow = m_windows.form1.get();
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
}

void TForm3::showMPickerValues()
{
    const CodeState &state = m_windows.state;
    Panel3->setText(number(state.m));
    Panel5->setText(number(state.n));
    Panel9->setText(number(state.dmin));
}

void TForm3::showTPickerValues()
{
    const CodeState &state = m_windows.state;
    Panel7->setText(number(state.t));
    Panel9->setText(number(state.dmin));
}

void TForm3::showStoredInformation()
{
    Pane20->setText(text(m_windows.state.info));
    Pane20->setFontColour(Qt::black);
}

void TForm3::Button1Click()
{
    TForm5 *picker = m_windows.form5.get();
    picker->move(pos() + kPickerOffset);
    picker->open(this);
}

void TForm3::Button2Click()
{
    TForm6 *picker = m_windows.form6.get();
    picker->move(pos() + kPickerOffset);
    picker->open(this);
}

void TForm3::Button3Click()
{
    TForm4 *entry = m_windows.form4.get();
    entry->move(pos() + kEntryOffset);
    entry->open(this);
    Pane20->setText(text(m_windows.state.info));
}

void TForm3::Button5Click()
{
    TForm7 *table = m_windows.form7.get();
    table->move(pos() + kPickerOffset);
    table->openModal(this);
}

void TForm3::Button6Click()
{
    m_windows.form10->openOnPage(TForm10::CodePage, this);
}

void TForm3::Panel9Click()
{
    CodeState &state = m_windows.state;
    switch (CodeCatalogue::ToggleExtraRoot(state)) {
    case ToggleOutcome::Added:
        showPlainMessage(this, QStringLiteral("Единичный корень добавлен !"));
        break;
    case ToggleOutcome::Removed:
        showPlainMessage(this, QStringLiteral("Единичный корень убран !"));
        break;
    case ToggleOutcome::Refused:
        break;
    }
    Panel9->setText(number(state.dmin));
    Panel3->setText(number(state.m));
    Panel5->setText(number(state.n));
    Panel13->setText(number(state.nk));
    Panel15->setText(number(state.k));
    Panel11->setText(text(state.g));
}

void TForm3::Button4Click()
{
    const CodeState &state = m_windows.state;
    const bool rightLength = Pane20->text().size() == state.k;
    Pane20->setFontColour(rightLength ? Qt::black : Qt::red);
    for (const Panel *panel : { Panel3, Panel5, Panel7, Panel9, Panel11, Panel13, Panel15, Pane20 })
        if (panel->text().isEmpty())
            return;
    if (!rightLength)
        return;
    hide();
    // The encoder takes the keyboard over from this window.
    if (state.dmin % 2 != 0)
        m_windows.form8->open(nullptr);
    else
        m_windows.form8a->open(nullptr);
}

// Once the extra root can be toggled the pointer says so, and stays a hand.
void TForm3::Panel9MouseMove()
{
    const CodeState &state = m_windows.state;
    if (state.dmin > 0 && state.m > 2)
        Panel9->setHandPointer(true);
}

void TForm3::FormMouseMove()
{
    Panel1->clear();
}

void TForm3::ButtonMouseMove(const QString &status)
{
    Panel1->setText(status);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Panel9)
            Panel9MouseMove();
        else if (const auto status = m_statusTexts.constFind(watched);
                 status != m_statusTexts.constEnd())
            ButtonMouseMove(*status);
    }
    return Form::eventFilter(watched, event);
}

// A move that a control ignores comes up to the window as well; only the bare
// background counts.
void TForm3::mouseMoveEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        FormMouseMove();
    Form::mouseMoveEvent(event);
}
