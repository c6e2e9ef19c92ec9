#include "shell/t_picker.h"

#include <QPushButton>

#include "model/code_catalogue.h"
#include "shell/pop_ups.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

TPicker::TPicker(Windows &windows)
    : Form(QString(), QSize(250, 118), FormBorder::None), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm6"));
    usePopUpLook(*this, QStringLiteral("Задайте \"t\""));

    auto *heading = makePanel(this, "Panel1", { 0, 0, 250, 25 }, QStringLiteral("Задайте \"t\""));
    setBold(heading);
    m_digit1 = makeButton(this, "Button2", { 8, 32, 75, 25 }, QStringLiteral("1"));
    m_digit2 = makeButton(this, "Button3", { 88, 32, 75, 25 }, QStringLiteral("2"));
    m_digit3 = makeButton(this, "Button4", { 168, 32, 75, 25 }, QStringLiteral("3"));
    m_tLabel = makeValueLabel(this, "Label1", { 0, 64, 125, 13 }, QStringLiteral("t = 0"));
    m_dminLabel = makeValueLabel(this, "Label2", { 126, 64, 125, 13 }, QStringLiteral("d min = 0"));
    auto *returnButton = makeButton(this, "Button1", { 8, 88, 233, 25 }, QStringLiteral("Возврат"));

    connect(m_digit1, &QPushButton::clicked, this, [this] { pick(1); });
    connect(m_digit2, &QPushButton::clicked, this, [this] { pick(2); });
    connect(m_digit3, &QPushButton::clicked, this, [this] { pick(3); });
    connect(returnButton, &QPushButton::clicked, this, &TPicker::leave);

    // A digit key picks like its button; "Возврат" has the focus whenever the
    // picker opens, so Enter leaves, and so does Escape.
    bindKey(Qt::Key_1, m_digit1);
    bindKey(Qt::Key_2, m_digit2);
    bindKey(Qt::Key_3, m_digit3);
    bindKey(Qt::Key_Escape, returnButton);
    setFirstFocus(returnButton);
}

// Only the digits that the chosen m allows are offered. The labels show what
// the small fields force, but t and dmin change only by a pick or on closing.
void TPicker::FormShow()
{
    const int m = m_windows.exercise.code.m;
    if (m == 0) {
        m_tLabel->setText(QStringLiteral("t = 0"));
        m_dminLabel->setText(QStringLiteral("d min = 0"));
        m_digit1->setEnabled(false);
        m_digit2->setEnabled(false);
        m_digit3->setEnabled(false);
    } else if (m == 2 || m == 3) {
        m_digit1->setEnabled(true);
        m_digit2->setEnabled(false);
        m_digit3->setEnabled(false);
        m_tLabel->setText(QStringLiteral("t = 1"));
        m_dminLabel->setText(QStringLiteral("d min = 3"));
    } else {
        m_digit1->setEnabled(true);
        m_digit2->setEnabled(true);
        m_digit3->setEnabled(true);
    }
}

void TPicker::pick(int t)
{
    CodeState &state = m_windows.exercise.code;
    CodeCatalogue::SelectT(state, t);
    m_tLabel->setText(QStringLiteral("t = %1").arg(state.t));
    m_dminLabel->setText(QStringLiteral("d min = %1").arg(state.dmin));
}

void TPicker::leave()
{
    close();
}

// The distance shown is put back, which also drops the extra root.
void TPicker::FormClose()
{
    CodeState &state = m_windows.exercise.code;
    const QString shown = m_dminLabel->text();
    if (shown == QLatin1String("d min = 3"))
        state.dmin = 3;
    else if (shown == QLatin1String("d min = 5"))
        state.dmin = 5;
    else if (shown == QLatin1String("d min = 7"))
        state.dmin = 7;
}
