// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class ExerciseSession;
class QLabel;
class QLineEdit;

// "Студент и группа": whose the lab record is. Asked once in a session before
// the first record is saved or printed, and again from the record's menu; the
// session keeps the answer until the program ends.
class StudentDialog : public QDialog
{
    Q_OBJECT
public:
    StudentDialog(ExerciseSession &session, QWidget *parent);

    void accept() override;

private:
    ExerciseSession &m_session;
    QLineEdit *m_name;
    QLineEdit *m_group;
    QLabel *m_problem;
};

// Asks over `parent` and returns whether the session now names the student;
// false when the question was turned down.
bool askStudent(ExerciseSession &session, QWidget *parent);

// Asks only where the session names no student yet.
bool studentNamed(ExerciseSession &session, QWidget *parent);
