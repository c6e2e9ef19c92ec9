// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The languages the program speaks. Its texts are written in Russian, which
// therefore needs no translation and is what the program falls back to.
enum class Language { Russian, English };

// The language for a desktop that prefers `uiLanguages`, most preferred first,
// as QLocale::system().uiLanguages() gives them ("en-US", "ru", "de_DE"): the
// first of them that the program speaks, else Russian.
Language languageFor(const QStringList &uiLanguages);

// From now on the program speaks `language`: its translation is installed, or
// removed for Russian. Windows built afterwards show it; windows already built
// keep their texts. Returns false when the translation cannot be read, and the
// program stays in Russian.
bool useLanguage(Language language);

// The language the program speaks now.
Language currentLanguage();
