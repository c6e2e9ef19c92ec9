// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/record_wording.h"

#include <QCoreApplication>

namespace {

// Each text in Russian, the language the tables were first written in.
const char *russian(LabText text)
{
    switch (text) {
    case LabText::RecordTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Протокол лабораторной работы");
    case LabText::AnswerKeyTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Ключ к вариантам");
    case LabText::EncoderTable:
        return QT_TRANSLATE_NOOP("RecordWording", "Кодер");
    case LabText::DecoderTable:
        return QT_TRANSLATE_NOOP("RecordWording", "Декодер");
    case LabText::ScoreTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Итоги самопроверки");
    case LabText::CorrectionTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Исправление ошибок");
    case LabText::MeggittTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Декодер Меггитта");
    case LabText::TrappingTitle:
        return QT_TRANSLATE_NOOP("RecordWording", "Декодер с вылавливанием ошибок");
    case LabText::CorrectingPracticeTable:
        return QT_TRANSLATE_NOOP("RecordWording", "Самопроверка на схеме");
    case LabText::ClocksMade:
        return QT_TRANSLATE_NOOP("RecordWording", "Сделано тактов");
    case LabText::GateFired:
        return QT_TRANSLATE_NOOP("RecordWording", "Вентиль пропустил 1 на тактах");
    case LabText::DetectorFired:
        return QT_TRANSLATE_NOOP("RecordWording", "Детектор сработал на тактах");
    case LabText::FiredPastEnd:
        return QT_TRANSLATE_NOOP("RecordWording", "Образец ошибки за концом слова на тактах");
    case LabText::DecoderOutput:
        return QT_TRANSLATE_NOOP("RecordWording", "На выходе декодера");
    case LabText::DiffersFromSent:
        return QT_TRANSLATE_NOOP("RecordWording", "Отличается от посланной в символах");
    case LabText::BerlekampMasseyTable:
        return QT_TRANSLATE_NOOP("RecordWording", "Таблица Берлекэмпа–Месси");
    case LabText::Parameter:
        return QT_TRANSLATE_NOOP("RecordWording", "Параметр");
    case LabText::Value:
        return QT_TRANSLATE_NOOP("RecordWording", "Значение");
    case LabText::Student:
        return QT_TRANSLATE_NOOP("RecordWording", "Студент");
    case LabText::Group:
        return QT_TRANSLATE_NOOP("RecordWording", "Группа");
    case LabText::ExerciseTime:
        return QT_TRANSLATE_NOOP("RecordWording", "Дата и время работы");
    case LabText::Variant:
        return QT_TRANSLATE_NOOP("RecordWording", "Вариант");
    case LabText::Code:
        return QT_TRANSLATE_NOOP("RecordWording", "Код");
    case LabText::FieldDegree:
        return QT_TRANSLATE_NOOP("RecordWording", "Расширение поля (m)");
    case LabText::Length:
        return QT_TRANSLATE_NOOP("RecordWording", "Количество символов в коде (n)");
    case LabText::Corrects:
        return QT_TRANSLATE_NOOP("RecordWording", "Кратность исправляемой ошибки (t)");
    case LabText::CheckSymbols:
        return QT_TRANSLATE_NOOP("RecordWording", "Проверочные символы (n-k)");
    case LabText::InformationSymbols:
        return QT_TRANSLATE_NOOP("RecordWording", "Количество информационных символов (k)");
    case LabText::ExtraRoot:
        return QT_TRANSLATE_NOOP("RecordWording", "Единичный корень");
    case LabText::Generator:
        return QT_TRANSLATE_NOOP("RecordWording", "Генераторный многочлен g(x)");
    case LabText::Information:
        return QT_TRANSLATE_NOOP("RecordWording", "Информационные символы");
    case LabText::Sent:
        return QT_TRANSLATE_NOOP("RecordWording", "Посланная последовательность");
    case LabText::ErrorVector:
        return QT_TRANSLATE_NOOP("RecordWording", "Вектор ошибки");
    case LabText::Flipped:
        return QT_TRANSLATE_NOOP("RecordWording", "Искажённые символы");
    case LabText::Received:
        return QT_TRANSLATE_NOOP("RecordWording", "Принятая последовательность");
    case LabText::Remainder:
        return QT_TRANSLATE_NOOP("RecordWording", "Остаток от деления на g(x)");
    case LabText::Result:
        return QT_TRANSLATE_NOOP("RecordWording", "Результат");
    case LabText::Locator:
        return QT_TRANSLATE_NOOP("RecordWording", "Локатор ошибок σ(x)");
    case LabText::LocatorRoots:
        return QT_TRANSLATE_NOOP("RecordWording", "Корни локатора");
    case LabText::Corrected:
        return QT_TRANSLATE_NOOP("RecordWording", "Исправленная последовательность");
    case LabText::Correction:
        return QT_TRANSLATE_NOOP("RecordWording", "Исправление");
    case LabText::ErrorPositions:
        return QT_TRANSLATE_NOOP("RecordWording", "Ошибки в позициях (степенях x)");
    case LabText::CosetSyndrome:
        return QT_TRANSLATE_NOOP("RecordWording", "Синдром s(x)");
    case LabText::CosetLeader:
        return QT_TRANSLATE_NOOP("RecordWording", "Лидер смежного класса e(x)");
    case LabText::OwnCode:
        return QT_TRANSLATE_NOOP("RecordWording", "свой код");
    case LabText::Added:
        return QT_TRANSLATE_NOOP("RecordWording", "добавлен");
    case LabText::NotAdded:
        return QT_TRANSLATE_NOOP("RecordWording", "не добавлен");
    case LabText::None:
        return QT_TRANSLATE_NOOP("RecordWording", "нет");
    case LabText::NotCorrectable:
        return QT_TRANSLATE_NOOP("RecordWording", "не исправляется");
    case LabText::DecodingUnfinished:
        return QT_TRANSLATE_NOOP("RecordWording", "декодирование не закончено");
    case LabText::NoError:
        return QT_TRANSLATE_NOOP("RecordWording", "Ошибки не было");
    case LabText::AllDetected:
        return QT_TRANSLATE_NOOP("RecordWording", "Все ошибки обнаружены");
    case LabText::NotAllDetected:
        return QT_TRANSLATE_NOOP("RecordWording", "НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !");
    case LabText::NoErrors:
        return QT_TRANSLATE_NOOP("RecordWording", "Ошибок не было");
    case LabText::CorrectedExactly:
        return QT_TRANSLATE_NOOP("RecordWording", "Исправлено: принята посланная последовательность");
    case LabText::DetectedOnly:
        return QT_TRANSLATE_NOOP("RecordWording", "Ошибка обнаружена, но не исправляется");
    case LabText::WrongCodeWord:
        return QT_TRANSLATE_NOOP("RecordWording", "Принято другое кодовое слово");
    case LabText::Clock:
        return QT_TRANSLATE_NOOP("RecordWording", "Такт");
    case LabText::Input:
        return QT_TRANSLATE_NOOP("RecordWording", "Вход");
    case LabText::Feedback:
        return QT_TRANSLATE_NOOP("RecordWording", "Обратная связь");
    case LabText::Switch:
        return QT_TRANSLATE_NOOP("RecordWording", "Ключ");
    case LabText::Stage:
        return QT_TRANSLATE_NOOP("RecordWording", "Ячейка %1");
    case LabText::Output:
        return QT_TRANSLATE_NOOP("RecordWording", "Выход");
    case LabText::SwitchOpen:
        return QT_TRANSLATE_NOOP("RecordWording", "разомкнут");
    case LabText::SwitchFeedback:
        return QT_TRANSLATE_NOOP("RecordWording", "обратная связь");
    case LabText::SwitchLine:
        return QT_TRANSLATE_NOOP("RecordWording", "линия");
    case LabText::Elapsed:
        return QT_TRANSLATE_NOOP("RecordWording", "Время выполнения");
    case LabText::StepColumn:
        return QT_TRANSLATE_NOOP("RecordWording", "Шаг");
    case LabText::Steps:
        return QT_TRANSLATE_NOOP("RecordWording", "Шагов");
    case LabText::FirstTry:
        return QT_TRANSLATE_NOOP("RecordWording", "Верно с первой попытки");
    case LabText::AfterRetries:
        return QT_TRANSLATE_NOOP("RecordWording", "Верно после повторов");
    case LabText::Retries:
        return QT_TRANSLATE_NOOP("RecordWording", "Повторных попыток");
    case LabText::Reveals:
        return QT_TRANSLATE_NOOP("RecordWording", "Показано ответов");
    case LabText::Total:
        return QT_TRANSLATE_NOOP("RecordWording", "Всего");
    case LabText::RegisterSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Такты регистра");
    case LabText::RemainderPushes:
        return QT_TRANSLATE_NOOP("RecordWording", "Вывод остатка");
    case LabText::DivisionSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Шаги деления");
    case LabText::Syndromes:
        return QT_TRANSLATE_NOOP("RecordWording", "Синдромы");
    case LabText::BerlekampMasseyRows:
        return QT_TRANSLATE_NOOP("RecordWording", "Строки Берлекэмпа–Месси");
    case LabText::LocatorRootSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Корни локатора");
    case LabText::ErrorPositionSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Позиции ошибок");
    case LabText::CorrectedWordSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Исправленное слово");
    case LabText::CorrectingClockSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Такты регистра синдрома");
    case LabText::DetectorSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Выход детектора");
    case LabText::TrappingClockSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Такты регистра ловушки");
    case LabText::GateSteps:
        return QT_TRANSLATE_NOOP("RecordWording", "Выход вентиля");
    }
    return "";
}

} // namespace

QString recordText(LabText text)
{
    return QCoreApplication::translate("RecordWording", russian(text));
}

LabWording recordWording()
{
    return [](LabText text) { return recordText(text).toStdString(); };
}
