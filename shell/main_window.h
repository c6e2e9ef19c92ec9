// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include "widgets/form.h"

class AnswerKeyDialog;
class QAction;
class VariantDialog;
class Windows;

// TForm1. The main window: the start screen of the program, where every
// exercise begins and ends. Showing or activating it starts a new exercise.
class MainWindow : public Form
{
    Q_OBJECT
public:
    explicit MainWindow(Windows &windows);

    // "Вариант задания…" and "Ключ к вариантам…" of "Главное меню".
    const QList<QAction *> &teacherCommands() const { return m_teacherCommands; }

protected:
    void onShown() override;
    void onActivated() override;
    bool canClose() override;

private:
    void startExercise();
    void exitProgram();
    void showAuthor();
    void showAbout();
    void chooseVariant();
    void writeAnswerKey();

    Windows &m_windows;
    QWidget *m_client = nullptr; // the designed client area, under the menu bar
    QList<QAction *> m_teacherCommands;
    VariantDialog *m_variantDialog = nullptr; // built on first use
    AnswerKeyDialog *m_keyDialog = nullptr;
};
