// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace {

// Qt's own texts in Russian, read from their file the first time Qt asks for
// one of them. Only Qt's dialogs and menus show them, and none is open at
// start: reading the file at every start put 130 KB of it into memory, as the
// first look into its index brought the pages around it along. Without the
// file Qt's dialogs stay in English, which is no reason to give up the
// program's own language.
class QtTextsOnFirstUse final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Qt names the contexts of its texts after its classes, which all
        // begin with a Q, and the program's never do: the program's own texts
        // are asked for by every window built, and leave the file unread. The
        // few other contexts in Qt's file (a tab's close button, a printer's
        // trays) belong to dialogs that ask for texts of their own classes
        // first.
        if (!context || context[0] != 'Q')
            return {};
        // Qt may ask from any thread.
        std::call_once(m_read, [this] {
            // Debian's qt6-translations-l10n, or on Windows the copy compiled
            // into the program.
            const QString qtTexts = QStringLiteral("qtbase_ru");
            m_found = m_texts.load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                    || m_texts.load(qtTexts, QStringLiteral(":/translations"));
        });
        if (!m_found)
            return {};
        return m_texts.translate(context, sourceText, disambiguation, n);
    }

private:
    mutable std::once_flag m_read;
    mutable bool m_found = false;
    mutable QTranslator m_texts;
};

struct Installed
{
    QTranslator translator;
    // Qt's own texts: the file dialog, the standard buttons of message boxes.
    QtTextsOnFirstUse qtTranslator;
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
    // Qt is written in English; its Russian is read when first needed. As
    // the translator holds no text yet, installing it tells no window of a
    // change of language, which Russian is not.
    if (state.language == Language::Russian)
        QCoreApplication::installTranslator(&state.qtTranslator);
    return translated;
}

Language currentLanguage()
{
    return installed().language;
}
