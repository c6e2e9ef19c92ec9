// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "shell/main_window.h"
#include "app/program_windows.h"
#include "support/gui_support.h"

// Pins down what the windows rely on at start: the digit width of the application font, which
// windows exist and show, and the fixed frame of each role. Qt Test runs each private slot as a
// test, fed row by row from the slot of the same name ending in _data, where there is one. Tests
// that need windows make their own ProgramWindows, so what one test builds is not carried into the
// next. WindowRole is declared as a metatype so that it can be a column of the frame table.
Q_DECLARE_METATYPE(WindowRole)

namespace {

// The main window's designed client area lies under its menu bar.
QSize clientSizeOf(const QWidget *window)
{
    // Measuring the whole main window would add its menu bar to the height; a window without such
    // a child is measured as it is.
    if (const QWidget *area = window->findChild<QWidget *>(QStringLiteral("clientArea")))
        return area->size();
    return window->size();
}

// How much ink the text takes, black on white: the darkness of its pixels
// summed.
int inkOf(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(2, 2 + metrics.ascent(), text);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test: the digit widths are read from the application's font, so
    // the look has to be in place by then.
    void initTestCase() { gui::useApplicationLook(); }

    // The symbol rows are laid out for this font. A Windows PC lacks it and
    // gets the copy the Windows build carries; a font the system substitutes
    // would pass for it by name only.
    void theWindowFontIsLiberationSans()
    {
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    }

    // The symbol rows of the circuit and error windows step 6 pixels per symbol.
    void digitsAreSixPixelsWide_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QChar>("digit");
        // Gives four rows, from "regular 0" to "bold 1"; the values are streamed in the order of
        // the columns.
        for (const bool bold : { false, true })
            for (const char digit : { '0', '1' })
                QTest::addRow("%s %c", bold ? "bold" : "regular", digit)
                        << bold << QChar::fromLatin1(digit);
    }

    void digitsAreSixPixelsWide()
    {
        QFETCH(bool, bold);
        QFETCH(QChar, digit);
        QFont font = QApplication::font();
        font.setBold(bold);
        // Bold must not widen a digit, or a row mixing both weights would drift off its 6-pixel
        // steps: 15 symbols take exactly 90 pixels.
        QCOMPARE(QFontMetrics(font).horizontalAdvance(digit), 6);
    }

    // The main window's captions are bold, and bold takes about half as much
    // ink again as regular. Windows' own renderer hints the bold face at the
    // window font's size to stems hardly wider than the regular ones (a
    // fifth more ink), and the captions read as regular.
    void boldTakesMoreInk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Cyrillic") << QStringLiteral("ГРЕН ОВЛС");
        QTest::newRow("Latin") << QStringLiteral("GREN OVLS");
    }

    void boldTakesMoreInk()
    {
        QFETCH(QString, text);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int regularInk = inkOf(QApplication::font(), text);
        const int boldInk = inkOf(bold, text);
        QVERIFY2(boldInk * 10 > regularInk * 13,
                 qPrintable(QStringLiteral("bold %1, regular %2").arg(boldInk).arg(regularInk)));
    }

    // At start only the main window is built; every other window is built the
    // first time its role is asked for, and that one window serves the role
    // from then on.
    void onlyTheMainWindowIsBuiltAtStart()
    {
        ProgramWindows windows;
        windows.mainWindow().show();
        gui::settle();
        int forms = 0;
        // Hidden windows are counted too, so a form built early is caught even if it was never
        // shown; top-level widgets that are not forms are skipped.
        for (QWidget *widget : QApplication::topLevelWidgets())
            forms += qobject_cast<Form *>(widget) ? 1 : 0;
        QCOMPARE(forms, 1);
        // Asks through builtWindow(), since window() would build the very windows that must still
        // be missing. The cast from a counter needs the roles to run from 0 without gaps.
        for (int role = 0; role < kWindowRoleCount; ++role)
            QCOMPARE(windows.builtWindow(WindowRole(role)) != nullptr,
                     WindowRole(role) == WindowRole::Main);
    }

    void windowFrames_data()
    {
        QTest::addColumn<WindowRole>("role");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QString>("border");
        // The first word of a row's name is test data as well: windowFrames() expects it as the
        // window's object name.
        QTest::newRow("TForm1 main")
                << WindowRole::Main << "Тарвелин , V 1.13" << QSize(342, 153) << "single";
        QTest::newRow("TForm2 author") << WindowRole::Author << "Автор" << QSize(320, 150) << "single";
        QTest::newRow("TForm3 code setup") << WindowRole::CodeSetup << "Задание циклического кода"
                                           << QSize(399, 284) << "single";
        QTest::newRow("TForm4 information") << WindowRole::InfoEntry << "Информационные символы"
                                            << QSize(359, 182) << "single, no buttons";
        QTest::newRow("TForm5 m picker") << WindowRole::MPicker << "" << QSize(250, 118) << "none";
        QTest::newRow("TForm6 t picker") << WindowRole::TPicker << "" << QSize(250, 118) << "none";
        QTest::newRow("TForm7 table") << WindowRole::MinFunctionTable << "" << QSize(250, 174) << "none";
        QTest::newRow("TForm8 encoder") << WindowRole::OddEncoder << "Кодер циклического кода"
                                        << QSize(620, 367) << "single, no buttons";
        QTest::newRow("TForm9 decoder") << WindowRole::OddDecoder << "Декодер циклического кода"
                                        << QSize(620, 367) << "single, no buttons";
        QTest::newRow("TForm10 help")
                << WindowRole::Help << "Помощь , V 1.00" << QSize(500, 300) << "tool";
        QTest::newRow("TForm11 errors")
                << WindowRole::Errors << "Задание ошибки" << QSize(400, 150) << "tool";
        QTest::newRow("TForm12 result")
                << WindowRole::Result << "Результат" << QSize(420, 273) << "single, no buttons";
        // The even variants share caption and border with the odd ones but are 20 pixels wider,
        // 640 against 620.
        QTest::newRow("TForm8a encoder") << WindowRole::EvenEncoder << "Кодер циклического кода"
                                         << QSize(640, 367) << "single, no buttons";
        QTest::newRow("TForm9a decoder") << WindowRole::EvenDecoder << "Декодер циклического кода"
                                         << QSize(640, 367) << "single, no buttons";
    }

    void windowFrames()
    {
        QFETCH(WindowRole, role);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(QString, border);
        ProgramWindows windows;
        const Form *form = &windows.window(role);
        // A second request must return the same object, not a new window.
        QCOMPARE(&windows.window(role), form);
        QCOMPARE(windows.builtWindow(role), form);
        // Takes the text before the first space, so "TForm8a encoder" gives "TForm8a".
        QCOMPARE(form->objectName(),
                 QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0));
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(clientSizeOf(form), clientSize);
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(gui::borderOf(form), border);
    }

    void onlyTheMainWindowIsShownAtStart()
    {
        ProgramWindows windows;
        windows.mainWindow().show();
        QVERIFY(gui::becomesActive(&windows.mainWindow()));
        gui::settle();
        for (int role = 0; role < kWindowRoleCount; ++role) {
            // This call builds the roles that do not exist yet, so the loop also proves that
            // building a window does not show it.
            const Form &form = windows.window(WindowRole(role));
            QVERIFY2(form.isVisible() == (WindowRole(role) == WindowRole::Main),
                     qPrintable(form.objectName()));
        }
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
