// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked as the program is: the code properties window and the lab record's
// printing come from the module loaded on their first use, and until then the
// process maps neither QCustomPlot nor Qt's print support.

#include <QTest>

#include "app/later_parts.h"
#include "app/program_windows.h"
#include "support/catalogue_codes.h"
#include "support/process_maps.h"
#include "support/session_setup.h"
#include "widgets/form.h"

class TestLaterModule : public QObject
{
    Q_OBJECT
private slots:
    void loadedOnFirstUse();
};

void TestLaterModule::loadedOnFirstUse()
{
    ProgramWindows windows;
    Form &main = windows.window(WindowRole::Main);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(!isMapped("libQCustomPlotQt6"));
    QVERIFY(!isMapped("libQt6PrintSupport"));

    prepareExercise(windows.session(),
                    [](Exercise &exercise) { exercise.code = codeStateOf(catalogueCode("m4 t2")); });
    Form &properties = windows.window(WindowRole::CodeProperties);
    QCOMPARE(properties.objectName(), QStringLiteral("CodePropertiesWindow"));
    QVERIFY(isMapped("libQCustomPlotQt6"));
    QVERIFY(isMapped("libQt6PrintSupport"));

    QString why;
    const LaterParts *parts = laterParts(&why);
    QVERIFY2(parts, qPrintable(why));
    QVERIFY(parts->saveLabRecordAs && parts->printLabRecord);
    // As in an exercise: the main window, which starts the next exercise when
    // it comes back, is hidden while the properties are open.
    main.hide();
    properties.show();
    QVERIFY(QTest::qWaitForWindowExposed(&properties));
}

QTEST_MAIN(TestLaterModule)
#include "tst_later_module.moc"
