// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

struct Installed
{
    QTranslator translator;
    Language language = Language::Russian;
};

Installed &installed()
{
    static Installed instance;
    return instance;
}

// "en-US", "en_GB", "EN" -> "en"; the locale "C" and "POSIX" name no language.
QString primaryLanguage(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QString language = primaryLanguage(tag);
        if (language == QLatin1String("ru"))
            return Language::Russian;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::Russian;
}

bool useLanguage(Language language)
{
    Installed &state = installed();
    QCoreApplication::removeTranslator(&state.translator);
    state.language = Language::Russian;
    if (language == Language::Russian)
        return true;
    if (!state.translator.load(QStringLiteral(":/translations/tarvelin_en.qm")))
        return false;
    QCoreApplication::installTranslator(&state.translator);
    state.language = language;
    return true;
}

Language currentLanguage()
{
    return installed().language;
}
