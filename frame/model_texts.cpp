// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/model_texts.h"

#include <string>

#include <QCoreApplication>

namespace {

// Every text of the model, named here for the translation.
[[maybe_unused]] constexpr const char *kModelTexts[] = {
    QT_TRANSLATE_NOOP("ModelTexts", "разомкнут"),
    QT_TRANSLATE_NOOP("ModelTexts", "обратная связь"),
    QT_TRANSLATE_NOOP("ModelTexts", "линия"),
    QT_TRANSLATE_NOOP("ModelTexts", "нет"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ячейка %1"),
    QT_TRANSLATE_NOOP("ModelTexts", "декодирование не закончено"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ошибки не было"),
    QT_TRANSLATE_NOOP("ModelTexts", "Все ошибки обнаружены"),
    QT_TRANSLATE_NOOP("ModelTexts", "НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !"),
    QT_TRANSLATE_NOOP("ModelTexts", "Расширение поля (m)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Количество символов в коде (n)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Кратность исправляемой ошибки (t)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Проверочные символы (n-k)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Количество информационных символов (k)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Единичный корень"),
    QT_TRANSLATE_NOOP("ModelTexts", "добавлен"),
    QT_TRANSLATE_NOOP("ModelTexts", "не добавлен"),
    QT_TRANSLATE_NOOP("ModelTexts", "Генераторный многочлен g(x)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Информационные символы"),
    QT_TRANSLATE_NOOP("ModelTexts", "Посланная последовательность"),
    QT_TRANSLATE_NOOP("ModelTexts", "Искажённые символы"),
    QT_TRANSLATE_NOOP("ModelTexts", "Принятая последовательность"),
    QT_TRANSLATE_NOOP("ModelTexts", "Остаток от деления на g(x)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Результат"),
    QT_TRANSLATE_NOOP("ModelTexts", "Такт"),
    QT_TRANSLATE_NOOP("ModelTexts", "Вход"),
    QT_TRANSLATE_NOOP("ModelTexts", "Обратная связь"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ключ"),
    QT_TRANSLATE_NOOP("ModelTexts", "Выход"),
    QT_TRANSLATE_NOOP("ModelTexts", "Протокол лабораторной работы"),
    QT_TRANSLATE_NOOP("ModelTexts", "Параметр"),
    QT_TRANSLATE_NOOP("ModelTexts", "Значение"),
    QT_TRANSLATE_NOOP("ModelTexts", "Кодер"),
    QT_TRANSLATE_NOOP("ModelTexts", "Декодер"),
    // The answer key's own lines.
    QT_TRANSLATE_NOOP("ModelTexts", "Вариант"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ключ к вариантам"),
    QT_TRANSLATE_NOOP("ModelTexts", "Вектор ошибки"),
    QT_TRANSLATE_NOOP("ModelTexts", "Локатор ошибок σ(x)"),
    QT_TRANSLATE_NOOP("ModelTexts", "Корни локатора"),
    QT_TRANSLATE_NOOP("ModelTexts", "Исправленная последовательность"),
    QT_TRANSLATE_NOOP("ModelTexts", "Исправление"),
    QT_TRANSLATE_NOOP("ModelTexts", "не исправляется"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ошибок не было"),
    QT_TRANSLATE_NOOP("ModelTexts", "Исправлено: принята посланная последовательность"),
    QT_TRANSLATE_NOOP("ModelTexts", "Ошибка обнаружена, но не исправляется"),
    QT_TRANSLATE_NOOP("ModelTexts", "Принято другое кодовое слово"),
    // The captions of g(x) that the catalogue gives.
    QT_TRANSLATE_NOOP("ModelTexts", "Генераторный многочлен g(x) :"),
    QT_TRANSLATE_NOOP("ModelTexts", "Генераторный многочлен g(x)=m1(x) :"),
    QT_TRANSLATE_NOOP("ModelTexts", "Генераторный многочлен g(x)=m1(x)*m3(x) :"),
    QT_TRANSLATE_NOOP("ModelTexts", "Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :"),
    // Where the known generators are used.
    QT_TRANSLATE_NOOP("ModelTexts", "G.704, кадры 2048 кбит/с"),
    QT_TRANSLATE_NOOP("ModelTexts", "USB 2.0, пакеты-маркеры"),
    QT_TRANSLATE_NOOP("ModelTexts", "G.704, кадры 1544 кбит/с"),
    QT_TRANSLATE_NOOP("ModelTexts", "карты памяти MMC и SD, команды"),
    QT_TRANSLATE_NOOP("ModelTexts", "I.432.1, заголовки ячеек ATM"),
    QT_TRANSLATE_NOOP("ModelTexts", "сети автомобиля, сквозная защита сообщений"),
    QT_TRANSLATE_NOOP("ModelTexts", "EN 300 751, канал данных FM-радио"),
    QT_TRANSLATE_NOOP("ModelTexts", "I.610, служебные ячейки ATM"),
    QT_TRANSLATE_NOOP("ModelTexts", "TS 25.212, транспортные блоки UMTS"),
    QT_TRANSLATE_NOOP("ModelTexts", "V.41 и X.25, кадры HDLC"),
    QT_TRANSLATE_NOOP("ModelTexts", "802.3, кадры Ethernet; файлы ZIP и PNG"),
    QT_TRANSLATE_NOOP("ModelTexts", "совершенный код, исправляющий три ошибки"),
    QT_TRANSLATE_NOOP("ModelTexts", "каталог программы: m = 4, t = 3"),
    QT_TRANSLATE_NOOP("ModelTexts", "каталог программы: m = 5, t = 3"),
    // The lab record of an own code.
    QT_TRANSLATE_NOOP("ModelTexts", "Код"),
    QT_TRANSLATE_NOOP("ModelTexts", "свой код"),
    // The score of practice.
    QT_TRANSLATE_NOOP("ModelTexts", "Итоги самопроверки"),
    QT_TRANSLATE_NOOP("ModelTexts", "Время выполнения"),
    QT_TRANSLATE_NOOP("ModelTexts", "Шаг"),
    QT_TRANSLATE_NOOP("ModelTexts", "Шагов"),
    QT_TRANSLATE_NOOP("ModelTexts", "Верно с первой попытки"),
    QT_TRANSLATE_NOOP("ModelTexts", "Верно после повторов"),
    QT_TRANSLATE_NOOP("ModelTexts", "Повторных попыток"),
    QT_TRANSLATE_NOOP("ModelTexts", "Показано ответов"),
    QT_TRANSLATE_NOOP("ModelTexts", "Такты регистра"),
    QT_TRANSLATE_NOOP("ModelTexts", "Вывод остатка"),
    QT_TRANSLATE_NOOP("ModelTexts", "Шаги деления"),
    QT_TRANSLATE_NOOP("ModelTexts", "Синдромы"),
    QT_TRANSLATE_NOOP("ModelTexts", "Строки Берлекэмпа–Месси"),
    QT_TRANSLATE_NOOP("ModelTexts", "Корни локатора"),
    QT_TRANSLATE_NOOP("ModelTexts", "Исправленное слово"),
    QT_TRANSLATE_NOOP("ModelTexts", "Всего"),
};

} // namespace

// Looks the text up at run time by its exact source string, which is also the key under which
// kModelTexts lists it for the translation tools. Case, spaces and punctuation all count:
// "Обратная связь" and "обратная связь" are two entries, and so are "Генераторный многочлен g(x)"
// and the same caption ending in " :". A text reworded in the model therefore needs the same
// rewording in the table, or it loses its translation. A text with no translation comes back
// unchanged, so a missing entry shows as Russian wording and not as an error.
QString modelText(std::string_view text)
{
    // The copy supplies the terminating null that translate() relies on and a string_view does not
    // promise. A view of the first 8 bytes of "Ключ к вариантам" is the text "Ключ"; passing its
    // data pointer directly would look up the whole longer caption instead. The copy must stay a
    // named local, so that the pointer taken from it is valid during the call.
    const std::string source(text);
    // The context has to be the same "ModelTexts" that the table's entries carry, since a
    // translation is found by context and source together. No disambiguation is given, so a text
    // used in several places, such as "Корни локатора", has one translation for all of them. A
    // placeholder is not filled in here: "Ячейка %1" still holds its %1 for the caller to replace.
    return QCoreApplication::translate("ModelTexts", source.c_str());
}

// Gives code that works with standard strings the same translations as modelText(), without it
// having to handle QString.
LabWording labWording()
{
    // The lambda captures nothing, so it can be kept and called after this function has returned.
    // Each call does the lookup anew, so a translator installed later takes effect from the next
    // call on. The result is a string of its own in UTF-8, independent of the temporary QString
    // and of the view passed in.
    return [](std::string_view text) { return modelText(text).toStdString(); };
}
