#include "decoder/result_window.h"

#include <QPushButton>

#include "decoder/decoder_window.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

const QColor kRed(255, 0, 0);

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

StaticText* sunken(QWidget* parent, const QString& text)
{
    return new StaticText(parent, text, StaticText::Border::Sunken);
}

Label* centred(QWidget* parent, const QString& text)
{
    auto* label = new Label(parent, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TForm12::TForm12(Windows& windows)
    : Form(QStringLiteral("Результат"), QSize(420, 273), FormBorder::SingleNoButtons)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm12"));

    StaticText1 = place(sunken(this, QStringLiteral(" Кратность исправляемой ошибки :")), "StaticText1", 0, 8, 361, 17);
    Panel1 = place(new Panel(this), "Panel1", 376, 8, 40, 17);
    StaticText2 = place(sunken(this, QStringLiteral(" Кратность ошибки в канале связи :")), "StaticText2", 0, 32, 361,
                        17);
    Panel2 = place(new Panel(this), "Panel2", 376, 32, 40, 17);
    StaticText4 = place(sunken(this, QStringLiteral(" Кратность обнаруживаемой ошибки :")), "StaticText4", 0, 56, 361,
                        17);
    Panel3 = place(new Panel(this), "Panel3", 376, 56, 40, 17);
    Label2 = place(centred(this, QStringLiteral("Посланная избыточная последовательность")), "Label2", 0, 88, 420, 13);
    Panel4 = place(new Panel(this), "Panel4", 0, 104, 420, 17);
    Label3 = place(centred(this, QStringLiteral("Принятая избыточная последовательность")), "Label3", 0, 136, 420, 13);
    Panel5 = place(new Panel(this), "Panel5", 0, 152, 420, 17);
    StaticText3 = place(sunken(this, QStringLiteral("Результат ")), "StaticText3", 0, 181, 420, 17);
    StaticText3->setAlignment(Qt::AlignCenter);
    QFont bold = StaticText3->font();
    bold.setBold(true);
    StaticText3->setFont(bold);
    Label1 = place(centred(this, QString()), "Label1", 0, 202, 420, 30);
    m_defaultVerdictColour = Label1->fontColour();
    Button1 = place(new QPushButton(QStringLiteral("Завершить работу"), this), "Button1", 30, 240, 150, 25);
    Button1->setToolTip(QStringLiteral("Завершение работы программы"));
    Button2 = place(new QPushButton(QStringLiteral("Вернуться"), this), "Button2", 240, 240, 150, 25);
    Button2->setToolTip(QStringLiteral("Возврат к работе схемы декодера"));

    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
}

void TForm12::openFor(DecoderWindow& decoder)
{
    m_decoder = &decoder;
    open(&decoder);
}

void TForm12::FormShow()
{
    const CodeState& state = m_windows.state;
    const QString sent = QString::fromStdString(state.sent);
    const QString received = m_decoder ? m_decoder->receivedWordText() : sent;

    Panel3->setText(QString::number(state.dmin - 1));
    Panel4->setText(sent);
    Panel5->setText(received);

    int cellsSet = 0;
    if (m_decoder) {
        const auto& cells = m_decoder->engine().cells();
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
        Label1->setFontColour(kRed);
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
