// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "frame/windows.h"

class AuthorDialog;
class CodePropertiesWindow;
class CodeSetupWindow;
class DecoderWindow;
class EncoderWindow;
class ErrorWindow;
class HelpWindow;
class InfoEntryWindow;
class MainWindow;
class MinFunctionTable;
class ParameterPicker;
class ResultWindow;

// The registry of the program: it knows every window class, builds each window
// the first time its role is asked for, connects it to the windows it reports
// to, and keeps it until the program ends. Its accessors give the window's own
// class, for the program's start and for the tests.
class ProgramWindows final : public Windows
{
public:
    ProgramWindows();
    ~ProgramWindows() override;

    Form &window(WindowRole role) override;
    Form *builtWindow(WindowRole role) const override;
    void openHelp(HelpPage page, QWidget *opener) override;
    void useLabRecord(LabRecordAction action, QWidget *parent) override;
    AnswerKeyWriter answerKeyWriter(QString *why) override;

    MainWindow &mainWindow();
    AuthorDialog &authorDialog();
    CodeSetupWindow &codeSetupWindow();
    InfoEntryWindow &infoEntryWindow();
    ParameterPicker &mPicker();
    ParameterPicker &tPicker();
    MinFunctionTable &minFunctionTable();
    EncoderWindow &encoderWindow(Parity parity);
    DecoderWindow &decoderWindow(Parity parity);
    HelpWindow &helpWindow();
    ErrorWindow &errorWindow();
    ResultWindow &resultWindow();
    CodePropertiesWindow &codePropertiesWindow();

private:
    std::unique_ptr<Form> build(WindowRole role);
    void addTeacherCommands(Form &window);
    std::unique_ptr<Form> buildProtocol(WindowRole circuit);

    std::array<Form *, kWindowRoleCount> m_byRole{};
    // In the order they were built; they go in the reverse order.
    std::vector<std::unique_ptr<Form>> m_built;
};
