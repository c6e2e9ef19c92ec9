// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/app_look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QWidget>

QString applicationTitle()
{
    return QCoreApplication::translate("Application", "Тарвелин");
}

void applyApplicationLook(QApplication &app)
{
    app.setApplicationName(applicationTitle());
    QFont font(QStringLiteral("Liberation Sans"));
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
