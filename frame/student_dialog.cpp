// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/student_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/exercise_session.h"
#include "widgets/dialog_parts.h"

// Asks for a name and a group and keeps them in the session as one pair. The constructor builds
// the form and fills it from what the session already holds; accept() either stores the pair and
// closes, or shows what is missing and stays open. askStudent runs the dialog modally, and
// studentNamed does so only where the session has no student. The session changes in accept()
// alone, so cancelling leaves the earlier answer as it was.
StudentDialog::StudentDialog(ExerciseSession &session, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    QLabel *explanation =
            setUpExplainedDialog(*this, "StudentDialog", tr("Студент и группа"),
                                 tr("Протокол начинается с имени студента, группы, даты и "
                                    "времени работы. Они хранятся до выхода из программы."),
                                 360);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAccessibleName(tr("Студент"));
    m_group = new QLineEdit(this);
    m_group->setObjectName(QStringLiteral("group"));
    m_group->setAccessibleName(tr("Группа"));
    if (const auto &student = session.student()) {
        m_name->setText(QString::fromStdString(student->name));
        m_group->setText(QString::fromStdString(student->group));
    }
    auto *form = new QFormLayout;
    form->addRow(tr("&Студент:"), m_name);
    form->addRow(tr("&Группа:"), m_group);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setAccessibleName(tr("Ошибка ввода"));
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Готово"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &StudentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    // The window follows its layout's size hint: it grows when accept() shows the hidden problem
    // label, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_problem->setFixedWidth(360);
    m_name->setFocus();
}

// A record without a name or a group is no one's; the dialog says which is
// missing and waits.
void StudentDialog::accept()
{
    // simplified() also collapses inner whitespace, so a field of spaces counts as empty and "  A
    // B " is stored as "A B".
    const QString name = m_name->text().simplified();
    const QString group = m_group->text().simplified();
    // The name comes first: with both fields empty only the name is reported, and the group on the
    // next try.
    QLineEdit *empty = name.isEmpty() ? m_name : group.isEmpty() ? m_group : nullptr;
    if (empty) {
        const QString reason = empty == m_name ? tr("Введите имя студента: протокол без имени "
                                                    "ничей.")
                                               : tr("Введите группу: по ней преподаватель "
                                                    "находит протокол.");
        m_problem->setText(reason);
        m_problem->setAccessibleDescription(reason);
        m_problem->show();
        empty->setFocus();
        // Returning before QDialog::accept() keeps exec() running and the session untouched.
        return;
    }
    // Stored before the dialog closes, so a caller that sees Accepted can already count on the
    // session's student.
    m_session.nameStudent({ name.toStdString(), group.toStdString() });
    QDialog::accept();
}

bool askStudent(ExerciseSession &session, QWidget *parent)
{
    StudentDialog dialog(session, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool studentNamed(ExerciseSession &session, QWidget *parent)
{
    return session.student() || askStudent(session, parent);
}
