#pragma once

// Drives the code setup window and its pop-ups by clicks, as a student does,
// for the tests of the setup window, the pickers, the table and the entry.

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/m_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/t_picker.h"
#include "shell/windows.h"
#include "support/gui_support.h"

// The offscreen platform warns at every raise(), and the windows raise one
// another at every turn; the flood would bury the warnings that matter.
inline void quietRaiseWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support raise()"))
            return;
        if (previous)
            previous(type, context, message);
    });
}

class SetupDriver {
public:
    explicit SetupDriver(Windows& windows)
        : w(windows)
    {
    }

    TForm3* setup() const { return w.form3.get(); }
    TForm4* entry() const { return w.form4.get(); }
    TForm5* mPicker() const { return w.form5.get(); }
    TForm6* tPicker() const { return w.form6.get(); }
    TForm7* table() const { return w.form7.get(); }

    // The text of a named label, panel or button.
    static QString text(QWidget* window, const char* name)
    {
        if (auto* label = gui::control<QLabel>(window, name))
            return label->text();
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }

    // Whether the text shows whole on the label: no glyph cut off at its edge.
    static bool fits(const QLabel* label, const QString& text)
    {
        const QFontMetricsF metrics(label->font());
        // A framed label indents its text by half an "x" unless told otherwise.
        qreal indent = label->indent() >= 0 ? label->indent()
                       : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                 : 0;
        if (label->alignment() & Qt::AlignHCenter)
            indent = 0;
        return metrics.horizontalAdvance(text) + indent + 2 * label->margin() <= label->contentsRect().width();
    }

    // The same for a button's caption, whose "&" is not shown, inside the
    // button's bevel.
    static bool fits(const QPushButton* button)
    {
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        return QFontMetricsF(button->font()).horizontalAdvance(shown) + 8 <= button->width();
    }

    static QPushButton* button(QWidget* window, const char* name)
    {
        return gui::control<QPushButton>(window, name);
    }

    static void click(QWidget* window, const char* name)
    {
        QWidget* control = gui::control(window, name);
        QVERIFY(control);
        gui::click(control);
    }

    // The program as it starts, then "&Запуск" in the main window.
    void launch()
    {
        w.form1->show();
        gui::settle();
        click(w.form1.get(), "Button1");
    }

    // "Задать \"m\"", the digit (0: none), "Возврат ".
    void pickM(int m)
    {
        click(setup(), "Button1");
        if (m != 0)
            click(mPicker(), QByteArray("Button").append(QByteArray::number(m)).constData());
        click(mPicker(), "Button1");
    }

    // "Задать \"t\"", the digit (0: none), "Возврат".
    void pickT(int t)
    {
        click(setup(), "Button2");
        if (t != 0)
            click(tPicker(), QByteArray("Button").append(QByteArray::number(t + 1)).constData());
        click(tPicker(), "Button1");
    }

    // A click on the distance value.
    void toggleRoot() { click(setup(), "Panel9"); }

    // "Задать инф. символы", one press per symbol, "&Продолжить".
    void enterInfo(const QString& bits)
    {
        click(setup(), "Button3");
        for (QChar bit : bits)
            click(entry(), bit == QLatin1Char('1') ? "Button3" : "Button4");
        click(entry(), "Button1");
    }

    // Runs a script of space-separated steps: "m4" picks m, "t2" picks t ("m0",
    // "t0" open and close a picker without a pick), "root" clicks the distance,
    // "table" and "help" open and close those windows, "info:0110" enters
    // symbols, "go" presses "Продолжить", "close" closes the setup window by
    // its close box and "launch" starts the next exercise.
    void run(const QString& script)
    {
        const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1Char('m')))
                pickM(step.mid(1).toInt());
            else if (step.startsWith(QLatin1Char('t')) && step != QLatin1String("table"))
                pickT(step.mid(1).toInt());
            else if (step == QLatin1String("root"))
                toggleRoot();
            else if (step == QLatin1String("table")) {
                click(setup(), "Button5");
                click(table(), "Button1");
            } else if (step == QLatin1String("help")) {
                click(setup(), "Button6");
                click(w.form10.get(), "Button1");
            } else if (step.startsWith(QLatin1String("info:")))
                enterInfo(step.mid(5));
            else if (step == QLatin1String("go"))
                click(setup(), "Button4");
            else if (step == QLatin1String("close")) {
                setup()->close();
                gui::settle();
            } else if (step == QLatin1String("launch"))
                click(w.form1.get(), "Button1");
            else
                QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
    }

    Windows& w;
};
