#include "decoder/result_window.h"

#include <QPushButton>

#include "shell/window_offers.h"
#include "shell/windows.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

ResultWindow::ResultWindow(Windows &windows)
    : Form(QStringLiteral("Результат"), QSize(420, 273), FormBorder::SingleNoButtons),
      m_windows(windows)
{
    setObjectName(QStringLiteral("TForm12"));

    makeStaticText(this, "StaticText1", { 0, 8, 361, 17 }, StaticText::Border::Sunken,
                   QStringLiteral(" Кратность исправляемой ошибки :"));
    m_correctedValue = makePanel(this, "Panel1", { 376, 8, 40, 17 });
    makeStaticText(this, "StaticText2", { 0, 32, 361, 17 }, StaticText::Border::Sunken,
                   QStringLiteral(" Кратность ошибки в канале связи :"));
    m_channelValue = makePanel(this, "Panel2", { 376, 32, 40, 17 });
    makeStaticText(this, "StaticText4", { 0, 56, 361, 17 }, StaticText::Border::Sunken,
                   QStringLiteral(" Кратность обнаруживаемой ошибки :"));
    m_detectedValue = makePanel(this, "Panel3", { 376, 56, 40, 17 });
    auto *sentCaption = makeLabel(this, "Label2", { 0, 88, 420, 13 },
                                  QStringLiteral("Посланная избыточная последовательность"));
    sentCaption->setAlignment(Qt::AlignCenter);
    m_sentWord = makePanel(this, "Panel4", { 0, 104, 420, 17 });
    auto *receivedCaption = makeLabel(this, "Label3", { 0, 136, 420, 13 },
                                      QStringLiteral("Принятая избыточная последовательность"));
    receivedCaption->setAlignment(Qt::AlignCenter);
    m_receivedWord = makePanel(this, "Panel5", { 0, 152, 420, 17 });
    auto *verdictCaption = makeStaticText(this, "StaticText3", { 0, 181, 420, 17 },
                                          StaticText::Border::Sunken, QStringLiteral("Результат "));
    verdictCaption->setAlignment(Qt::AlignCenter);
    setBold(verdictCaption);
    m_verdict = makeLabel(this, "Label1", { 0, 202, 420, 30 });
    m_verdict->setAlignment(Qt::AlignCenter);
    m_defaultVerdictColour = m_verdict->fontColour();
    auto *finishButton =
            makeButton(this, "Button1", { 30, 240, 150, 25 }, QStringLiteral("Завершить работу"),
                       QStringLiteral("Завершение работы программы"));
    auto *returnButton = makeButton(this, "Button2", { 240, 240, 150, 25 }, QStringLiteral("Вернуться"),
                                    QStringLiteral("Возврат к работе схемы декодера"));

    connect(finishButton, &QPushButton::clicked, this, &ResultWindow::finishExercise);
    connect(returnButton, &QPushButton::clicked, this, &ResultWindow::returnToDecoder);
    // Escape leaves like "Вернуться", which ends nothing.
    bindKey(Qt::Key_Escape, returnButton);
    // Beyond the verdict: how the code would correct the word.
    offerWindow(windows, *this, WindowRole::Correction, QStringLiteral("CorrectionAction"),
                QStringLiteral("Исправление ошибок"), Qt::Key_F7);
    // What the bare values mean, for assistive technology.
    setValueName(m_correctedValue, QStringLiteral("Кратность исправляемой ошибки"));
    setValueName(m_channelValue, QStringLiteral("Кратность ошибки в канале связи"));
    setValueName(m_detectedValue, QStringLiteral("Кратность обнаруживаемой ошибки"));
    setValueName(m_sentWord, QStringLiteral("Посланная последовательность"));
    setValueName(m_receivedWord, QStringLiteral("Принятая последовательность"));
}

void ResultWindow::FormShow()
{
    const Exercise &exercise = m_windows.exercise;
    const CodeState &state = exercise.code;
    const QString sent = QString::fromStdString(exercise.sent);
    const QString received = QString::fromStdString(exercise.received);

    m_detectedValue->setText(QString::number(state.dmin - 1));
    m_sentWord->setText(sent);
    m_receivedWord->setText(received);

    int cellsSet = 0;
    for (char stage : exercise.remainder)
        cellsSet += stage != '0' ? 1 : 0;

    m_correctedValue->setText(QString::number(state.t));

    int errors = 0;
    for (int i = 0; i < received.size(); ++i)
        errors += (i >= sent.size() || received[i] != sent[i]) ? 1 : 0;
    m_channelValue->setText(QString::number(errors));

    if (errors == 0) {
        m_verdict->setText(QStringLiteral("Ошибки не было"));
        m_verdict->setFontColour(m_defaultVerdictColour);
    } else if (cellsSet > 0 || errors <= state.t) {
        m_verdict->setText(QStringLiteral("Все ошибки обнаружены"));
        m_verdict->setFontColour(m_defaultVerdictColour);
    } else {
        m_verdict->setText(QStringLiteral("НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !"));
        m_verdict->setFontColour(Qt::red);
    }
}

void ResultWindow::finishExercise()
{
    for (Parity parity : { Parity::Odd, Parity::Even })
        if (Form *decoder = m_windows.builtWindow(Windows::decoderRole(parity)))
            decoder->hide();
    m_windows.mainWindow().open(this);
    close();
}

void ResultWindow::returnToDecoder()
{
    hide();
}

void ResultWindow::FormClose()
{
    m_windows.mainWindow().open(this);
}
