#include "widgets/app_look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

void applyApplicationLook(QApplication& app)
{
    app.setApplicationName(kApplicationTitle);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/tarvelin.png")));
}
