#include "shell/m_picker.h"

#include <QPushButton>

#include "model/code_catalogue.h"
#include "shell/pop_ups.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// The frame colour of an active window on the desktop the pickers were drawn for.
const QColor kActiveBorder(180, 180, 180);

} // namespace

MPicker::MPicker(Windows &windows)
    : Form(QString(), QSize(250, 118), FormBorder::None), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm5"));
    usePopUpLook(*this, QStringLiteral("Задайте \"m\""));

    auto *heading = makePanel(this, "Panel1", { 0, 0, 250, 25 }, QStringLiteral("Задайте \"m\""));
    heading->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
    heading->setBackground(kActiveBorder);
    setBold(heading);
    auto *digit2 = makeButton(this, "Button2", { 10, 32, 30, 25 }, QStringLiteral("2"));
    auto *digit3 = makeButton(this, "Button3", { 60, 32, 30, 25 }, QStringLiteral("3"));
    auto *digit4 = makeButton(this, "Button4", { 110, 32, 30, 25 }, QStringLiteral("4"));
    auto *digit5 = makeButton(this, "Button5", { 160, 32, 30, 25 }, QStringLiteral("5"));
    auto *digit6 = makeButton(this, "Button6", { 210, 32, 30, 25 }, QStringLiteral("6"));
    m_mLabel = makeValueLabel(this, "Label1", { 0, 64, 125, 13 }, QStringLiteral("m = 0"));
    m_nLabel = makeValueLabel(this, "Label2", { 126, 64, 125, 13 }, QStringLiteral("n = 0"));
    auto *returnButton = makeButton(this, "Button1", { 16, 88, 223, 25 }, QStringLiteral("Возврат "));

    connect(digit2, &QPushButton::clicked, this, [this] { pick(2); });
    connect(digit3, &QPushButton::clicked, this, [this] { pick(3); });
    connect(digit4, &QPushButton::clicked, this, [this] { pick(4); });
    connect(digit5, &QPushButton::clicked, this, [this] { pick(5); });
    connect(digit6, &QPushButton::clicked, this, [this] { pick(6); });
    connect(returnButton, &QPushButton::clicked, this, &MPicker::leave);

    // A digit key picks like its button; "Возврат " has the focus whenever
    // the picker opens, so Enter leaves, and so does Escape.
    bindKey(Qt::Key_2, digit2);
    bindKey(Qt::Key_3, digit3);
    bindKey(Qt::Key_4, digit4);
    bindKey(Qt::Key_5, digit5);
    bindKey(Qt::Key_6, digit6);
    bindKey(Qt::Key_Escape, returnButton);
    setFirstFocus(returnButton);
}

// The labels keep the last pick, even from an earlier exercise, unless no m is set.
void MPicker::FormShow()
{
    if (m_windows.exercise.code.m == 0) {
        m_nLabel->setText(QStringLiteral("n = 0"));
        m_mLabel->setText(QStringLiteral("m = 0"));
    }
}

void MPicker::pick(int m)
{
    CodeState &state = m_windows.exercise.code;
    CodeCatalogue::SelectM(state, m);
    m_nLabel->setText(QStringLiteral("n = %1").arg(state.n));
    m_mLabel->setText(QStringLiteral("m = %1").arg(state.m));
}

void MPicker::leave()
{
    close();
}

void MPicker::FormClose()
{
    CodeCatalogue::DropExtraRoot(m_windows.exercise.code);
}
