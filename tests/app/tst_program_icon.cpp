// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon is set from bare pixels kept beside the icon's PNG, so that
// the start decodes no PNG: they must be the PNG's pixels, which
// scripts/make-icons writes again whenever it renders the icon.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "widgets/app_look.h"

class TestProgramIcon : public QObject
{
    Q_OBJECT
private slots:
    void windowIconIsThePng();
};

void TestProgramIcon::windowIconIsThePng()
{
    const QImage png =
            QImage(QStringLiteral(":/icons/tarvelin.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(64, 64));
    QCOMPARE(programIcon(), png);

    applyApplicationLook(*qApp);
    const QIcon fromPng(QStringLiteral(":/icons/tarvelin.png"));
    for (const int side : { 16, 32, 48, 64 })
        QCOMPARE(QApplication::windowIcon().pixmap(side).toImage(), fromPng.pixmap(side).toImage());
}

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
