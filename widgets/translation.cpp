// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

struct Installed
{
    QTranslator translator;
    // Qt's own texts: the file dialog, the standard buttons of message boxes.
    QTranslator qtTranslator;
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
    QCoreApplication::removeTranslator(&state.qtTranslator);
    state.language = Language::Russian;
    const bool translated = language == Language::Russian
            || state.translator.load(QStringLiteral(":/translations/tarvelin_en.qm"));
    if (translated && language != Language::Russian) {
        QCoreApplication::installTranslator(&state.translator);
        state.language = language;
    }
    // Qt is written in English; its Russian comes from Debian's
    // qt6-translations-l10n, or on Windows from the copy compiled into the
    // program. Without that file Qt's dialogs stay in English, which is no
    // reason to give up the program's own language.
    const QString qtTexts = QStringLiteral("qtbase_ru");
    if (state.language == Language::Russian
        && (state.qtTranslator.load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || state.qtTranslator.load(qtTexts, QStringLiteral(":/translations"))))
        QCoreApplication::installTranslator(&state.qtTranslator);
    return translated;
}

Language currentLanguage()
{
    return installed().language;
}
