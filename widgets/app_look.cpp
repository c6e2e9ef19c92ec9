// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/app_look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QWidget>

namespace {

const QString kWindowFontFamily = QStringLiteral("Liberation Sans");

// A Windows PC has no Liberation Sans; the Windows build carries it under
// :/fonts. A system that has the font keeps its own, so nothing changes there.
void addBundledFontIfMissing()
{
    if (QFontDatabase::hasFamily(kWindowFontFamily))
        return;
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString &name : folder.entryList({ QStringLiteral("*.ttf") }, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

} // namespace

QString applicationTitle()
{
    return QCoreApplication::translate("Application", "Тарвелин");
}

void applyApplicationLook(QApplication &app)
{
    app.setApplicationName(applicationTitle());
    addBundledFontIfMissing();
    QFont font(kWindowFontFamily);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/tarvelin.png")));
}

void useSymbolRowFont(QWidget *widget)
{
    // Only these two properties are set; family and size still follow the
    // window font.
    QFont font;
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    widget->setFont(font);
}
