// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the code setup window and its pop-ups by clicks, as a student does.

#include <QPushButton>
#include <QTest>

#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/parameter_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "app/program_windows.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/help_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/min_function_table_controls.h"
#include "support/controls/picker_controls.h"
#include "support/gui_support.h"

class SetupDriver
{
public:
    explicit SetupDriver(ProgramWindows &windows) : w(windows) { }

    CodeSetupWindow *setup() const { return &w.codeSetupWindow(); }
    InfoEntryWindow *entry() const { return &w.infoEntryWindow(); }
    ParameterPicker *mPicker() const { return &w.mPicker(); }
    ParameterPicker *tPicker() const { return &w.tPicker(); }
    MinFunctionTable *table() const { return &w.minFunctionTable(); }

    // The program as it starts, then "&Запуск" in the main window.
    void launch()
    {
        w.mainWindow().show();
        gui::settle();
        press(&w.mainWindow(), MainWindowControls::start);
    }

    // "Задать \"m\"", the digit (0: none), "Возврат ".
    void pickM(int m)
    {
        press(setup(), CodeSetupControls::chooseM);
        if (m != 0)
            press(mPicker(), MPickerControls::digit(m));
        press(mPicker(), MPickerControls::back);
    }

    // "Задать \"t\"", the digit (0: none), "Возврат".
    void pickT(int t)
    {
        press(setup(), CodeSetupControls::chooseT);
        if (t != 0)
            press(tPicker(), TPickerControls::digit(t));
        press(tPicker(), TPickerControls::back);
    }

    // A click on the distance value.
    void toggleRoot() { press(setup(), CodeSetupControls::dmin); }

    // "Задать инф. символы", one press per symbol, "&Продолжить".
    void enterInfo(const QString &bits)
    {
        press(setup(), CodeSetupControls::enterInfo);
        for (QChar bit : bits)
            press(entry(), bit == QLatin1Char('1') ? InfoEntryControls::one : InfoEntryControls::zero);
        press(entry(), InfoEntryControls::store);
    }

    // Runs a script of space-separated steps: "m4" picks m, "t2" picks t ("m0",
    // "t0" open and close a picker without a pick), "root" clicks the distance,
    // "table" and "help" open and close those windows, "info:0110" enters
    // symbols, "go" presses "Продолжить", "close" closes the setup window by
    // its close box and "launch" starts the next exercise.
    void run(const QString &script)
    {
        const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('m')))
                pickM(step.mid(1).toInt());
            else if (step.startsWith(QLatin1Char('t')) && step != QLatin1String("table"))
                pickT(step.mid(1).toInt());
            else if (step == QLatin1String("root"))
                toggleRoot();
            else if (step == QLatin1String("table")) {
                press(setup(), CodeSetupControls::minFunctions);
                press(table(), MinFunctionTableControls::back);
            } else if (step == QLatin1String("help")) {
                press(setup(), CodeSetupControls::help);
                press(&w.helpWindow(), HelpControls::close);
            } else if (step.startsWith(QLatin1String("info:")))
                enterInfo(step.mid(5));
            else if (step == QLatin1String("go"))
                press(setup(), CodeSetupControls::proceed);
            else if (step == QLatin1String("close")) {
                setup()->close();
                gui::settle();
            } else if (step == QLatin1String("launch"))
                press(&w.mainWindow(), MainWindowControls::start);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
    }

    ProgramWindows &w;

private:
    // A click on the named control, which must take it: a click on a disabled
    // control would do nothing and leave the script off its course.
    static void press(QWidget *window, const char *name)
    {
        QWidget *control = gui::control(window, name);
        QVERIFY(control);
        QVERIFY2(control->isEnabled(), name);
        gui::click(control);
    }
};
