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
        press(&w.mainWindow(), "Button1");
    }

    // "Задать \"m\"", the digit (0: none), "Возврат ".
    void pickM(int m)
    {
        press(setup(), "Button1");
        if (m != 0)
            press(mPicker(), QByteArray("Button").append(QByteArray::number(m)).constData());
        press(mPicker(), "Button1");
    }

    // "Задать \"t\"", the digit (0: none), "Возврат".
    void pickT(int t)
    {
        press(setup(), "Button2");
        if (t != 0)
            press(tPicker(), QByteArray("Button").append(QByteArray::number(t + 1)).constData());
        press(tPicker(), "Button1");
    }

    // A click on the distance value.
    void toggleRoot() { press(setup(), "Panel9"); }

    // "Задать инф. символы", one press per symbol, "&Продолжить".
    void enterInfo(const QString &bits)
    {
        press(setup(), "Button3");
        for (QChar bit : bits)
            press(entry(), bit == QLatin1Char('1') ? "Button3" : "Button4");
        press(entry(), "Button1");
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
                press(setup(), "Button5");
                press(table(), "Button1");
            } else if (step == QLatin1String("help")) {
                press(setup(), "Button6");
                press(&w.helpWindow(), "Button1");
            } else if (step.startsWith(QLatin1String("info:")))
                enterInfo(step.mid(5));
            else if (step == QLatin1String("go"))
                press(setup(), "Button4");
            else if (step == QLatin1String("close")) {
                setup()->close();
                gui::settle();
            } else if (step == QLatin1String("launch"))
                press(&w.mainWindow(), "Button1");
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
