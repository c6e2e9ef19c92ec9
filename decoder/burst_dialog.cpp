// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/burst_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "frame/chance.h"
#include "frame/practice_box.h"
#include "model/burst_entry.h"

namespace {

// Asks for a burst's length and first symbol and turns them into positions in a word. The
// constructor builds the widgets once; start() must run before the dialog is used, as it supplies
// the word length that the captions show and take() checks against. take() either reports a
// problem and leaves the dialog open, or closes it and emits the positions. The fields keep their
// text between openings.
constexpr int kTextWidth = 360;

} // namespace

BurstDialog::BurstDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BurstDialog"));
    setWindowTitle(tr("Пакет ошибок"));
    setModal(true);

    auto *explanation =
            new QLabel(tr("Искажаются первый и последний символы пакета, а символы между ними — "
                          "случайно или все. Пакет, доходящий до конца слова, продолжается с его "
                          "начала. Прежние искажения снимаются."),
                       this);
    explanation->setObjectName(QStringLiteral("BurstExplanation"));
    explanation->setWordWrap(true);
    explanation->setFixedWidth(kTextWidth);

    m_length = new QLineEdit(this);
    m_length->setObjectName(QStringLiteral("BurstLength"));
    m_length->setAccessibleName(tr("Длина пакета"));
    m_first = new QLineEdit(this);
    m_first->setObjectName(QStringLiteral("BurstFirst"));
    m_first->setAccessibleName(tr("Первый символ пакета"));
    // Both captions stay empty until start(), because their text names the word length. The buddy
    // lets the letter after & in that text move the focus to the field.
    m_lengthCaption = new QLabel(this);
    m_lengthCaption->setObjectName(QStringLiteral("BurstLengthCaption"));
    m_lengthCaption->setBuddy(m_length);
    m_firstCaption = new QLabel(this);
    m_firstCaption->setObjectName(QStringLiteral("BurstFirstCaption"));
    m_firstCaption->setBuddy(m_first);
    m_allBetween = new QCheckBox(tr("&Все символы между первым и последним искажены"), this);
    m_allBetween->setObjectName(QStringLiteral("BurstAllBetween"));

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("BurstProblem"));
    m_problem->setWordWrap(true);
    m_problem->setFixedWidth(kTextWidth);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setAccessibleName(tr("Ошибка ввода"));
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(this);
    auto *take = buttons->addButton(tr("&Исказить"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("BurstTake"));
    take->setDefault(true);
    auto *cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BurstCancel"));
    // Goes to take() and not straight to accept(), so that a wrong entry keeps the dialog open;
    // cancelling emits no positions.
    connect(take, &QPushButton::clicked, this, &BurstDialog::take);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(m_lengthCaption, m_length);
    form->addRow(m_firstCaption, m_first);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_allBetween);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    // Keeps the dialog at its size hint, so it grows and shrinks as the problem line appears and
    // hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BurstDialog::start(int n, int checkSymbols)
{
    m_n = n;
    m_lengthCaption->setText(tr("&Длина пакета b (от 1 до %1):").arg(n));
    m_firstCaption->setText(tr("&Первый символ (от 1 до %1):").arg(n));
    // The first length a cyclic code may miss, unless the student asked for
    // another that still fits the word.
    const BurstEntry::Reading kept =
            BurstEntry::read(m_length->text().toStdString(), m_first->text().toStdString(), n);
    if (!kept.burst) {
        // With n = 15 and 4 check symbols this gives 5; with n = 7 and 7 check symbols, 8 is cut
        // to 7. Both fields are replaced even if only one failed to read.
        m_length->setText(QString::number(std::min(n, checkSymbols + 1)));
        m_first->setText(QStringLiteral("1"));
    }
    // A message left from an earlier opening may quote another word length.
    m_problem->hide();
    // open() returns at once, so the lines after it act on the dialog already shown; the result
    // comes through chosen().
    open();
    m_length->selectAll();
    m_length->setFocus();
}

void BurstDialog::take()
{
    const BurstEntry::Reading reading =
            BurstEntry::read(m_length->text().toStdString(), m_first->text().toStdString(), m_n);
    if (!reading.burst) {
        const bool inLength = reading.field == BurstEntry::Field::Length;
        const QString what = inLength ? tr("Длина пакета") : tr("Первый символ");
        // The first arg() fills %1 and %2 together, the second fills the remaining %3 with the
        // word length.
        m_problem->setText(tr("%1: %2. Нужно целое число от 1 до %3.")
                                   .arg(what, PracticeBox::problemText(reading.problem))
                                   .arg(m_n));
        m_problem->show();
        QLineEdit *field = inLength ? m_length : m_first;
        field->setFocus();
        field->setCursorPosition(reading.problem.position);
        return;
    }
    const std::vector<int> places =
            BurstEntry::places(m_n, *reading.burst, m_allBetween->isChecked(), chance().generate64());
    // Closes first, so a slot called directly by chosen() runs with the dialog already hidden.
    accept();
    emit chosen(places);
}
