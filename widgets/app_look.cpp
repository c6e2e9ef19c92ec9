// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/app_look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmapCache>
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
    // The pictures the style draws (button faces, frames) are kept in Qt's
    // pixmap cache, under the palette they were drawn with. Its 10 MB were
    // filled with faces of windows long gone and never given back; the
    // windows shown at one time need far less.
    QPixmapCache::setCacheLimit(2048);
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
