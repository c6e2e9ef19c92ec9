#include "decoder/result_window.h"

#include <QPushButton>

#include "decoder/decoder_window.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

TForm12::TForm12(Windows &windows)
    : Form(QStringLiteral("Результат"), QSize(420, 273), FormBorder::SingleNoButtons),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm12"));

    StaticText1 = makeStaticText(this, "StaticText1", { 0, 8, 361, 17 }, StaticText::Border::Sunken,
                                 QStringLiteral(" Кратность исправляемой ошибки :"));
    Panel1 = makePanel(this, "Panel1", { 376, 8, 40, 17 });
    StaticText2 = makeStaticText(this, "StaticText2", { 0, 32, 361, 17 }, StaticText::Border::Sunken,
                                 QStringLiteral(" Кратность ошибки в канале связи :"));
    Panel2 = makePanel(this, "Panel2", { 376, 32, 40, 17 });
    StaticText4 = makeStaticText(this, "StaticText4", { 0, 56, 361, 17 }, StaticText::Border::Sunken,
                                 QStringLiteral(" Кратность обнаруживаемой ошибки :"));
    Panel3 = makePanel(this, "Panel3", { 376, 56, 40, 17 });
    Label2 = makeLabel(this, "Label2", { 0, 88, 420, 13 },
                       QStringLiteral("Посланная избыточная последовательность"));
    Label2->setAlignment(Qt::AlignCenter);
    Panel4 = makePanel(this, "Panel4", { 0, 104, 420, 17 });
    Label3 = makeLabel(this, "Label3", { 0, 136, 420, 13 },
                       QStringLiteral("Принятая избыточная последовательность"));
    Label3->setAlignment(Qt::AlignCenter);
    Panel5 = makePanel(this, "Panel5", { 0, 152, 420, 17 });
    StaticText3 = makeStaticText(this, "StaticText3", { 0, 181, 420, 17 },
                                 StaticText::Border::Sunken, QStringLiteral("Результат "));
    StaticText3->setAlignment(Qt::AlignCenter);
    setBold(StaticText3);
    Label1 = makeLabel(this, "Label1", { 0, 202, 420, 30 });
    Label1->setAlignment(Qt::AlignCenter);
    m_defaultVerdictColour = Label1->fontColour();
    Button1 = makeButton(this, "Button1", { 30, 240, 150, 25 }, QStringLiteral("Завершить работу"),
                         QStringLiteral("Завершение работы программы"));
    Button2 = makeButton(this, "Button2", { 240, 240, 150, 25 }, QStringLiteral("Вернуться"),
                         QStringLiteral("Возврат к работе схемы декодера"));

    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
    // Escape leaves like "Вернуться", which ends nothing.
    bindKey(Qt::Key_Escape, Button2);
    // What the bare values mean, for assistive technology.
    setValueName(Panel1, QStringLiteral("Кратность исправляемой ошибки"));
    setValueName(Panel2, QStringLiteral("Кратность ошибки в канале связи"));
    setValueName(Panel3, QStringLiteral("Кратность обнаруживаемой ошибки"));
    setValueName(Panel4, QStringLiteral("Посланная последовательность"));
    setValueName(Panel5, QStringLiteral("Принятая последовательность"));
}

void TForm12::openFor(DecoderWindow &decoder)
{
    m_decoder = &decoder;
    open(&decoder);
}

void TForm12::FormShow()
{
    const CodeState &state = m_windows.state;
    const QString sent = QString::fromStdString(state.sent);
    const QString received = m_decoder ? m_decoder->receivedWordText() : sent;

    Panel3->setText(QString::number(state.dmin - 1));
    Panel4->setText(sent);
    Panel5->setText(received);

    int cellsSet = 0;
    if (m_decoder) {
        const auto &cells = m_decoder->engine().cells();
        for (int j = 0; j < m_decoder->engine().nk(); ++j)
            cellsSet += cells[j] != 0 ? 1 : 0;
    }

    Panel1->setText(QString::number(state.t));

    int errors = 0;
    for (int i = 0; i < received.size(); ++i)
        errors += (i >= sent.size() || received[i] != sent[i]) ? 1 : 0;
    Panel2->setText(QString::number(errors));

    if (errors == 0) {
        Label1->setText(QStringLiteral("Ошибки не было"));
        Label1->setFontColour(m_defaultVerdictColour);
    } else if (cellsSet > 0 || errors <= state.t) {
        Label1->setText(QStringLiteral("Все ошибки обнаружены"));
        Label1->setFontColour(m_defaultVerdictColour);
    } else {
        Label1->setText(QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !"));
        Label1->setFontColour(Qt::red);
    }
}

void TForm12::Button1Click()
{
    m_windows.form9->hide();
    m_windows.form9a->hide();
    m_windows.form1->open(this);
    close();
}

void TForm12::Button2Click()
{
    hide();
}

void TForm12::FormClose()
{
    m_windows.form1->open(this);
}
