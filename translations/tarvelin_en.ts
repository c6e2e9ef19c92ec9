<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Ключ не сохранён: %1.
%2
(%3)</source>
        <translation>The key was not saved: %1.
%2
(%3)</translation>
    </message>
    <message>
        <source>Ключ к вариантам %1–%2</source>
        <translation>Answer key to variants %1–%2</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
</context>
<context>
    <name>AnswerKeyDialog</name>
    <message>
        <source>Ключ к вариантам</source>
        <translation>Answer key to variants</translation>
    </message>
    <message>
        <source>Для каждого варианта: код, g(x), слова, ошибка, остаток, результат, синдромы, таблица Берлекэмпа — Месси, локатор и исправленное слово. Рядом с PDF записывается CSV того же.</source>
        <translation>For each variant: the code, g(x), the words, the error, the remainder, the result, the syndromes, the Berlekamp–Massey table, the locator and the corrected word. A CSV of the same is written beside the PDF.</translation>
    </message>
    <message>
        <source>Первый вариант</source>
        <translation>First variant</translation>
    </message>
    <message>
        <source>Последний вариант</source>
        <translation>Last variant</translation>
    </message>
    <message>
        <source>&amp;С варианта:</source>
        <translation>&amp;From variant:</translation>
    </message>
    <message>
        <source>&amp;По вариант:</source>
        <translation>&amp;To variant:</translation>
    </message>
    <message>
        <source>Записано вариантов</source>
        <translation>Variants written</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Записать…</source>
        <translation>&amp;Write…</translation>
    </message>
    <message>
        <source>&amp;Прервать</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сохранить ключ к вариантам (PDF и CSV)</source>
        <translation>Save the answer key (PDF and CSV)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>ключ-%1-%2.pdf</source>
        <translation>key-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Ключ записывается…</source>
        <translation>Writing the key…</translation>
    </message>
    <message>
        <source>Ключ записан.</source>
        <translation>The key is written.</translation>
    </message>
    <message>
        <source>Прервано: файлы не записаны.</source>
        <translation>Stopped: no file was written.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Тарвелин</source>
        <translation>Tarvelin</translation>
    </message>
</context>
<context>
    <name>AuthorDialog</name>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Значок программы</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Тарвелин , V 1.13</source>
        <translation>Tarvelin, V 1.13</translation>
    </message>
    <message>
        <source>Автор программы — выпускник кафедры,</source>
        <translation>The program was written by a graduate</translation>
    </message>
    <message>
        <source>написавший её в дипломном проекте.</source>
        <translation>of the department as a diploma project.</translation>
    </message>
    <message>
        <source>Вопросы и пожелания передавайте автору</source>
        <translation>Send questions and wishes to the author</translation>
    </message>
    <message>
        <source>через преподавателя, ведущего занятия.</source>
        <translation>through the teacher who leads the class.</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Функциональная схема</source>
        <translation>Functional diagram</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Описание работы с программой</source>
        <translation>How to work with the program</translation>
    </message>
    <message>
        <source>Указатель на символ %1</source>
        <translation>Pointer at symbol %1</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Протокол: такты и деление</source>
        <translation>Protocol: clocks and division</translation>
    </message>
</context>
<context>
    <name>CodePropertiesWindow</name>
    <message>
        <source>Свойства кода</source>
        <translation>Code properties</translation>
    </message>
    <message>
        <source>Распределение весов кодовых слов</source>
        <translation>Weight distribution of the code words</translation>
    </message>
    <message>
        <source>Вес w</source>
        <translation>Weight w</translation>
    </message>
    <message>
        <source>Число слов A_w</source>
        <translation>Words A_w</translation>
    </message>
    <message>
        <source>Ошибка веса w не обнаруживается в A_w случаях</source>
        <translation>An error of weight w goes undetected in A_w cases</translation>
    </message>
    <message>
        <source>Вероятность необнаруженной ошибки P_но(p)</source>
        <translation>Probability of an undetected error P_ud(p)</translation>
    </message>
    <message>
        <source>Вероятность искажения символа p</source>
        <translation>Probability p of a flipped symbol</translation>
    </message>
    <message>
        <source>P_но(p)</source>
        <translation>P_ud(p)</translation>
    </message>
    <message>
        <source>опыт: 95 % интервал</source>
        <translation>experiment: 95 % interval</translation>
    </message>
    <message>
        <source>опыт: доля</source>
        <translation>experiment: share</translation>
    </message>
    <message>
        <source>График вероятности необнаруженной ошибки</source>
        <translation>Plot of the probability of an undetected error</translation>
    </message>
    <message>
        <source>Опыт: N случайных информационных слов кодируются, проходят двоичный симметричный канал и проверяются остатком</source>
        <translation>Experiment: N random information words are encoded, sent through a binary symmetric channel and checked by the remainder</translation>
    </message>
    <message>
        <source>Число слов N:</source>
        <translation>Words N:</translation>
    </message>
    <message>
        <source>Число слов N</source>
        <translation>Words N</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Зерно случайных чисел</source>
        <translation>Seed of the random numbers</translation>
    </message>
    <message>
        <source>&amp;Начать опыт</source>
        <translation>&amp;Start the experiment</translation>
    </message>
    <message>
        <source>Отправить N слов через канал</source>
        <translation>Send N words through the channel</translation>
    </message>
    <message>
        <source>&amp;Прервать</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Остановить опыт</source>
        <translation>Stop the experiment</translation>
    </message>
    <message>
        <source>Ход опыта</source>
        <translation>Progress of the experiment</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть окно свойств кода</source>
        <translation>Close the code properties</translation>
    </message>
    <message>
        <source>Код не выбран</source>
        <translation>No code chosen</translation>
    </message>
    <message>
        <source>Код (%1, %2): длина n = %1, информационных символов k = %2, проверочных n − k = %3</source>
        <translation>Code (%1, %2): length n = %1, information symbols k = %2, check symbols n − k = %3</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x) = </source>
        <translation>Generator polynomial g(x) = </translation>
    </message>
    <message>
        <source>Кодовое расстояние: заданное dmin = %1, истинное dmin = %2</source>
        <translation>Code distance: designed dmin = %1, true dmin = %2</translation>
    </message>
    <message>
        <source>P_но(p) от %1 при p = 10⁻⁶ до %2 при p = 0,5</source>
        <translation>P_ud(p) from %1 at p = 10⁻⁶ to %2 at p = 0.5</translation>
    </message>
    <message>
        <source>Опыт идёт: отправлено 0 слов из %1</source>
        <translation>Experiment running: 0 words of %1 sent</translation>
    </message>
    <message>
        <source>Опыт идёт: отправлено %1 слов из %2</source>
        <translation>Experiment running: %1 words of %2 sent</translation>
    </message>
    <message>
        <source>Опыт прерван до отправки первых слов</source>
        <translation>Experiment cancelled before the first words were sent</translation>
    </message>
    <message>
        <source>Опыт прерван: отправлено %1 слов из %2</source>
        <translation>Experiment cancelled: %1 words of %2 sent</translation>
    </message>
    <message>
        <source>Отправлено %1 слов</source>
        <translation>%1 words sent</translation>
    </message>
    <message>
        <source>, искажено %1, из них не обнаружено %2: доля %3</source>
        <translation>, %1 corrupted, %2 of them undetected: a share of %3</translation>
    </message>
    <message>
        <source>95 %-й доверительный интервал (Уилсона): от %1 до %2</source>
        <translation>95 % confidence interval (Wilson): from %1 to %2</translation>
    </message>
    <message>
        <source>Точное значение P_но(%1) = %2 — %3</source>
        <translation>Exact value P_ud(%1) = %2 — %3</translation>
    </message>
    <message>
        <source>внутри интервала</source>
        <translation>inside the interval</translation>
    </message>
    <message>
        <source>вне интервала</source>
        <translation>outside the interval</translation>
    </message>
</context>
<context>
    <name>CodeSetupWindow</name>
    <message>
        <source>Генераторный многочлен g(x) :</source>
        <translation>Generator polynomial g(x) :</translation>
    </message>
    <message>
        <source>Задание циклического кода</source>
        <translation>Setting up a cyclic code</translation>
    </message>
    <message>
        <source>Параметры кода</source>
        <translation>Code parameters</translation>
    </message>
    <message>
        <source>Расширение поля  (m)  :</source>
        <translation>Field extension  (m)  :</translation>
    </message>
    <message>
        <source>Задайте степень многочлена (m), задающего расширение поля GF(P)</source>
        <translation>Set the degree (m) of the polynomial that defines the field extension GF(P)</translation>
    </message>
    <message>
        <source>Количество символов в коде (n) :</source>
        <translation>Number of symbols in the code (n) :</translation>
    </message>
    <message>
        <source>Кратность исправляемой ошибки (t) :</source>
        <translation>Correctable error weight (t) :</translation>
    </message>
    <message>
        <source>Задайте кратность ошибки</source>
        <translation>Set the error weight</translation>
    </message>
    <message>
        <source>Проверочные символы (степень g(x))  (n-k) :</source>
        <translation>Check symbols (degree of g(x))  (n-k) :</translation>
    </message>
    <message>
        <source>Количество информационных символов (k) :</source>
        <translation>Number of information symbols (k) :</translation>
    </message>
    <message>
        <source>Минимальные функции</source>
        <translation>Minimal functions</translation>
    </message>
    <message>
        <source>Информационные символы</source>
        <translation>Information symbols</translation>
    </message>
    <message>
        <source>Задайте информационные символы</source>
        <translation>Enter the information symbols</translation>
    </message>
    <message>
        <source>Задать &quot;m&quot;</source>
        <translation>Set &quot;m&quot;</translation>
    </message>
    <message>
        <source>Задать &quot;t&quot;</source>
        <translation>Set &quot;t&quot;</translation>
    </message>
    <message>
        <source>Задать инф. символы</source>
        <translation>Enter info. symbols</translation>
    </message>
    <message>
        <source>Посмотреть минимальные функции</source>
        <translation>Show the minimal functions</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>m - степень многочлена , задающего расширение поля (влияет на n)</source>
        <translation>m - degree of the polynomial that extends the field (sets n)</translation>
    </message>
    <message>
        <source>t - кратность ошибки (влияет на d min)</source>
        <translation>t - error weight (sets d min)</translation>
    </message>
    <message>
        <source>Задание информационных символов</source>
        <translation>Entering the information symbols</translation>
    </message>
    <message>
        <source>Переход к работе схем (если заданы все параметры кода)</source>
        <translation>On to the circuits (once every code parameter is set)</translation>
    </message>
    <message>
        <source>Посмотреть таблицу минимальных функций</source>
        <translation>Show the table of minimal functions</translation>
    </message>
    <message>
        <source>Единичный корень добавлен !</source>
        <translation>The extra root 1 is added !</translation>
    </message>
    <message>
        <source>Единичный корень убран !</source>
        <translation>The extra root 1 is removed !</translation>
    </message>
    <message>
        <source>Свойства кода…</source>
        <translation>Code properties…</translation>
    </message>
</context>
<context>
    <name>CorrectionWindow</name>
    <message>
        <source>Степень σ(x) равна %1, больше t = %2: ошибок больше, чем код исправляет</source>
        <translation>The degree of σ(x) is %1, more than t = %2: there are more errors than the code corrects</translation>
    </message>
    <message>
        <source>Корней у σ(x) меньше, чем её степень %1: позиции ошибок не найти</source>
        <translation>σ(x) has fewer roots than its degree %1: the error positions cannot be found</translation>
    </message>
    <message>
        <source>Синдромы равны нулю, но проверка на чётность не выполняется</source>
        <translation>The syndromes are zero, but the parity check fails</translation>
    </message>
    <message>
        <source>Найдено ошибок: %1, а проверка на чётность говорит, что их не меньше %2</source>
        <translation>Errors found: %1, but the parity check says there are at least %2</translation>
    </message>
    <message>
        <source>Исправление ошибок</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>Степени α и их двоичная форма</source>
        <translation>The powers of α and their binary forms</translation>
    </message>
    <message>
        <source>Посланная последовательность</source>
        <translation>Sent sequence</translation>
    </message>
    <message>
        <source>Принятая последовательность</source>
        <translation>Received sequence</translation>
    </message>
    <message>
        <source>Исправленная последовательность</source>
        <translation>Corrected sequence</translation>
    </message>
    <message>
        <source>Алгоритм Берлекэмпа – Месси</source>
        <translation>The Berlekamp–Massey algorithm</translation>
    </message>
    <message>
        <source>Таблица алгоритма Берлекэмпа – Месси</source>
        <translation>Table of the Berlekamp–Massey algorithm</translation>
    </message>
    <message>
        <source>&amp;Шаг</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>Следующая строка таблицы</source>
        <translation>The next row of the table</translation>
    </message>
    <message>
        <source>&amp;Все шаги</source>
        <translation>&amp;All steps</translation>
    </message>
    <message>
        <source>Вся таблица сразу</source>
        <translation>The whole table at once</translation>
    </message>
    <message>
        <source>С&amp;начала</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Таблица с первых строк</source>
        <translation>The table from its first rows</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Двоичная форма</source>
        <translation>Binary form</translation>
    </message>
    <message>
        <source>Код: n = %1, k = %2, t = %3%4</source>
        <translation>Code: n = %1, k = %2, t = %3%4</translation>
    </message>
    <message>
        <source>, с дополнительным корнем 1</source>
        <translation>, with the extra root 1</translation>
    </message>
    <message>
        <source>Код не задан</source>
        <translation>No code set</translation>
    </message>
    <message>
        <source>Синдромы: </source>
        <translation>Syndromes: </translation>
    </message>
    <message>
        <source>Нет принятой последовательности этого кода</source>
        <translation>No received sequence of this code</translation>
    </message>
    <message>
        <source>&amp;Поле GF(2^%1)</source>
        <translation>&amp;Field GF(2^%1)</translation>
    </message>
    <message>
        <source>&amp;Поле</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>, d не нужно</source>
        <translation>, d not needed</translation>
    </message>
    <message>
        <source>Многочлен локаторов ошибок σ(x) = </source>
        <translation>Error-locator polynomial σ(x) = </translation>
    </message>
    <message>
        <source>Корни σ(x) среди α^0 … α^%1: %2</source>
        <translation>Roots of σ(x) among α^0 … α^%1: %2</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ошибок не найдено</source>
        <translation>No errors found</translation>
    </message>
    <message>
        <source>Ошибки в позициях (степенях x): </source>
        <translation>Errors at the positions (powers of x): </translation>
    </message>
    <message>
        <source>Позиции ошибок не определены</source>
        <translation>The error positions are not determined</translation>
    </message>
    <message>
        <source>Ошибки не было</source>
        <translation>There was no error</translation>
    </message>
    <message>
        <source>Все синдромы равны нулю</source>
        <translation>All syndromes are zero</translation>
    </message>
    <message>
        <source>Все ошибки исправлены</source>
        <translation>All errors corrected</translation>
    </message>
    <message>
        <source>Исправленная последовательность совпадает с посланной</source>
        <translation>The corrected sequence is the sent one</translation>
    </message>
    <message>
        <source>Ошибка обнаружена, но не может быть исправлена</source>
        <translation>The error is detected but cannot be corrected</translation>
    </message>
    <message>
        <source>ИСПРАВЛЕНО НЕВЕРНО !</source>
        <translation>CORRECTED WRONGLY !</translation>
    </message>
    <message>
        <source>Ошибок больше t = %1: получено другое кодовое слово, отличий от посланного: %2</source>
        <translation>More errors than t = %1: another code word came out, differing from the sent one in %2 symbols</translation>
    </message>
    <message>
        <source>ОШИБКА НЕ ОБНАРУЖЕНА !</source>
        <translation>ERROR NOT DETECTED !</translation>
    </message>
    <message>
        <source>Принято другое кодовое слово, отличий от посланного: %1</source>
        <translation>Another code word was received, differing from the sent one in %1 symbols</translation>
    </message>
</context>
<context>
    <name>DecoderTiles</name>
    <message>
        <source>вход</source>
        <translation>input</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>сумматор</source>
        <translation>adder</translation>
    </message>
    <message>
        <source>первый сумматор</source>
        <translation>first adder</translation>
    </message>
    <message>
        <source>ячейка %1: %2</source>
        <translation>cell %1: %2</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>output</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>Декодер циклического кода</source>
        <translation>Decoder of a cyclic code</translation>
    </message>
    <message>
        <source>Символы , поступающие на вход декодера</source>
        <translation>Symbols fed to the decoder&apos;s input</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Задать ошибки в кодовом слове</source>
        <translation>Set errors in the code word</translation>
    </message>
    <message>
        <source>Шаг &gt;&gt;</source>
        <translation>Step &gt;&gt;</translation>
    </message>
    <message>
        <source>Пошаговое выполнение работы</source>
        <translation>Runs the circuit step by step</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Отображение результата и завершение работы</source>
        <translation>Shows the result and ends the run</translation>
    </message>
    <message>
        <source>Кодер</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Вернуться к работе кодера</source>
        <translation>Back to the encoder</translation>
    </message>
    <message>
        <source>Повторить работу декодера</source>
        <translation>Runs the decoder again</translation>
    </message>
    <message>
        <source>Принятая последовательность</source>
        <translation>Received sequence</translation>
    </message>
    <message>
        <source>вход схемы</source>
        <translation>circuit input</translation>
    </message>
    <message>
        <source>обратная связь</source>
        <translation>feedback</translation>
    </message>
    <message>
        <source>Исправление ошибок</source>
        <translation>Error correction</translation>
    </message>
</context>
<context>
    <name>EncoderTiles</name>
    <message>
        <source>начало схемы</source>
        <translation>start of the circuit</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>сумматор</source>
        <translation>adder</translation>
    </message>
    <message>
        <source>входной сумматор, ключ: разомкнут</source>
        <translation>input adder, switch: open</translation>
    </message>
    <message>
        <source>входной сумматор, ключ: обратная связь</source>
        <translation>input adder, switch: feedback</translation>
    </message>
    <message>
        <source>входной сумматор, ключ: линия</source>
        <translation>input adder, switch: line</translation>
    </message>
    <message>
        <source>ячейка %1: %2</source>
        <translation>cell %1: %2</translation>
    </message>
    <message>
        <source>выход в линию</source>
        <translation>output to the line</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>Кодер циклического кода</source>
        <translation>Encoder of a cyclic code</translation>
    </message>
    <message>
        <source>Генераторный многочлен</source>
        <translation>Generator polynomial</translation>
    </message>
    <message>
        <source>Генератоный многочлен</source>
        <translation>Generator polynomial</translation>
    </message>
    <message>
        <source>Степень генераторного многочлена</source>
        <translation>Degree of the generator polynomial</translation>
    </message>
    <message>
        <source>Степень генераторного многочлена g(x)</source>
        <translation>Degree of the generator polynomial g(x)</translation>
    </message>
    <message>
        <source>Информационные символы (поступают на вход) </source>
        <translation>Information symbols (fed to the input) </translation>
    </message>
    <message>
        <source>Указатель текущего информационного символа</source>
        <translation>Pointer at the current information symbol</translation>
    </message>
    <message>
        <source>Символы избыточной последовательности</source>
        <translation>Symbols of the redundant sequence</translation>
    </message>
    <message>
        <source>Шаг &gt;&gt;</source>
        <translation>Step &gt;&gt;</translation>
    </message>
    <message>
        <source>Пошаговое выполнение работы кодера</source>
        <translation>Runs the encoder step by step</translation>
    </message>
    <message>
        <source>Остаток &gt;&gt;</source>
        <translation>Remainder &gt;&gt;</translation>
    </message>
    <message>
        <source>Выталкивание остатка (содержимого ячеек) в линию связи</source>
        <translation>Pushes the remainder (the cells&apos; contents) out to the line</translation>
    </message>
    <message>
        <source>Декодер</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Переключиться на работу декодера циклических кодов</source>
        <translation>Switches over to the decoder of cyclic codes</translation>
    </message>
    <message>
        <source>Повторить работу кодера</source>
        <translation>Runs the encoder again</translation>
    </message>
    <message>
        <source>Информационные символы</source>
        <translation>Information symbols</translation>
    </message>
    <message>
        <source>Избыточная последовательность</source>
        <translation>Redundant sequence</translation>
    </message>
    <message>
        <source>вход схемы</source>
        <translation>circuit input</translation>
    </message>
    <message>
        <source>выход в линию</source>
        <translation>output to the line</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Задание ошибки</source>
        <translation>Setting the error</translation>
    </message>
    <message>
        <source>Верная комбинация</source>
        <translation>Correct word</translation>
    </message>
    <message>
        <source>Символ %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Кратность ошибки в канале связи : </source>
        <translation>Error weight in the channel : </translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Кратность ошибки в канале связи</source>
        <translation>Error weight in the channel</translation>
    </message>
    <message>
        <source>Необнаруживаемая ошибка</source>
        <translation>Undetectable error</translation>
    </message>
</context>
<context>
    <name>GlyphButton</name>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Помощь , V 1.00</source>
        <translation>Help, V 1.00</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Задание кода</source>
        <translation>Setting up a code</translation>
    </message>
    <message>
        <source>Кодер </source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Декодер</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Закрыть подсказку</source>
        <translation>Close help</translation>
    </message>
</context>
<context>
    <name>InfoEntryWindow</name>
    <message numerus="yes">
        <source>Всего %n символ</source>
        <translation>
            <numerusform>Total: %n symbol</numerusform>
            <numerusform>Total: %n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Всего %n символа</source>
        <translation>
            <numerusform>Total: %n symbol</numerusform>
            <numerusform>Total: %n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Всего %n символов</source>
        <translation>
            <numerusform>Total: %n symbol</numerusform>
            <numerusform>Total: %n symbols</numerusform>
        </translation>
    </message>
    <message>
        <source>Информационные символы</source>
        <translation>Information symbols</translation>
    </message>
    <message>
        <source>Задайте информационные символы (начиная со старшего разряда)</source>
        <translation>Enter the information symbols (most significant first)</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Назад</source>
        <translation>&lt;&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Осталось : </source>
        <translation>Left : </translation>
    </message>
    <message>
        <source>Текущий :</source>
        <translation>Entered :</translation>
    </message>
    <message>
        <source>&amp;Продолжить</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Введённые символы</source>
        <translation>Entered symbols</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Текущий</source>
        <translation>Entered</translation>
    </message>
</context>
<context>
    <name>LabRecordCommands</name>
    <message>
        <source>Сохранить протокол в CSV…</source>
        <translation>Save the protocol as CSV…</translation>
    </message>
    <message>
        <source>Сохранить протокол в PDF…</source>
        <translation>Save the protocol as PDF…</translation>
    </message>
    <message>
        <source>Напечатать протокол…</source>
        <translation>Print the protocol…</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Ячейки</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Схема не запускалась</source>
        <translation>The circuit has not run</translation>
    </message>
    <message>
        <source>в этой папке нельзя создать файл</source>
        <translation>no file can be made in this folder</translation>
    </message>
    <message>
        <source>запись прервалась, возможно, диск заполнен</source>
        <translation>the writing stopped, perhaps the disk is full</translation>
    </message>
    <message>
        <source>файл не удалось записать</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>Протокол не сохранён: %1.
%2
(%3)</source>
        <translation>The protocol is not saved: %1.
%2
(%3)</translation>
    </message>
    <message>
        <source>Такты кодера</source>
        <translation>Encoder&apos;s clocks</translation>
    </message>
    <message>
        <source>Такты декодера</source>
        <translation>Decoder&apos;s clocks</translation>
    </message>
    <message>
        <source>Сохранить протокол (CSV)</source>
        <translation>Save the protocol (CSV)</translation>
    </message>
    <message>
        <source>Сохранить протокол (PDF)</source>
        <translation>Save the protocol (PDF)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>протокол.csv</source>
        <translation>protocol.csv</translation>
    </message>
    <message>
        <source>протокол.pdf</source>
        <translation>protocol.pdf</translation>
    </message>
    <message>
        <source>Печать протокола</source>
        <translation>Printing the protocol</translation>
    </message>
    <message>
        <source>Схема кодера</source>
        <translation>Encoder circuit</translation>
    </message>
    <message>
        <source>Схема декодера</source>
        <translation>Decoder circuit</translation>
    </message>
</context>
<context>
    <name>LaterParts</name>
    <message>
        <source>файл %1 не найден</source>
        <translation>file %1 not found</translation>
    </message>
    <message>
        <source>Эта часть программы не загружена (%1). Установите программу заново.</source>
        <translation>This part of the program could not be loaded (%1). Install the program again.</translation>
    </message>
    <message>
        <source>Свойства кода</source>
        <translation>Code properties</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Тарвелин , V 1.13</source>
        <translation>Tarvelin, V 1.13</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>ГРЕН</source>
        <translation>GREN</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory work</translation>
    </message>
    <message>
        <source>ОВЛС</source>
        <translation>OVLS</translation>
    </message>
    <message>
        <source>Заведующий кафедрой</source>
        <translation>Head of the department</translation>
    </message>
    <message>
        <source>Программа , моделирующая работу </source>
        <translation>A program that simulates the work </translation>
    </message>
    <message>
        <source>кодеров и декодеров циклических кодов</source>
        <translation>of encoders and decoders of cyclic codes</translation>
    </message>
    <message>
        <source>Подробнее работу подобных схем см. в лаборатоных работах :</source>
        <translation>For more on such circuits see the laboratory works :</translation>
    </message>
    <message>
        <source>&quot;Линейные переключательные схемы&quot;</source>
        <translation>&quot;Linear switching circuits&quot;</translation>
    </message>
    <message>
        <source>Автор работы — преподаватель кафедры</source>
        <translation>Author of the work: a teacher of the department</translation>
    </message>
    <message>
        <source>&quot;Триггеры и регистры сдвига&quot;</source>
        <translation>&quot;Flip-flops and shift registers&quot;</translation>
    </message>
    <message>
        <source>Автор работы — ведущий инженер лаборатории кафедры</source>
        <translation>Author of the work: the lead engineer of the department&apos;s laboratory</translation>
    </message>
    <message>
        <source>&amp;Запуск</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Автор: выпускник кафедры</source>
        <translation>Author: a graduate</translation>
    </message>
    <message>
        <source>Связаться с автором можно через секретаря кафедры</source>
        <translation>The author can be reached through the department&apos;s secretary</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>       Выход ?</source>
        <translation>       Exit ?</translation>
    </message>
    <message>
        <source>Вариант задания…</source>
        <translation>Exercise variant…</translation>
    </message>
    <message>
        <source>Ключ к вариантам…</source>
        <translation>Answer key to variants…</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>MinFunctionTable</name>
    <message>
        <source>Таблица минимальных функций</source>
        <translation>Table of minimal functions</translation>
    </message>
    <message>
        <source>Восьмеричные цифры в двоичной записи</source>
        <translation>Octal digits written in binary</translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>ModelTexts</name>
    <message>
        <source>разомкнут</source>
        <translation>open</translation>
    </message>
    <message>
        <source>обратная связь</source>
        <translation>feedback</translation>
    </message>
    <message>
        <source>линия</source>
        <translation>line</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ячейка %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>декодирование не закончено</source>
        <translation>decoding not finished</translation>
    </message>
    <message>
        <source>Ошибки не было</source>
        <translation>There was no error</translation>
    </message>
    <message>
        <source>Все ошибки обнаружены</source>
        <translation>All errors detected</translation>
    </message>
    <message>
        <source>НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !</source>
        <translation>NOT ALL ERRORS DETECTED !</translation>
    </message>
    <message>
        <source>Расширение поля (m)</source>
        <translation>Field extension (m)</translation>
    </message>
    <message>
        <source>Количество символов в коде (n)</source>
        <translation>Number of symbols in the code (n)</translation>
    </message>
    <message>
        <source>Кратность исправляемой ошибки (t)</source>
        <translation>Correctable error weight (t)</translation>
    </message>
    <message>
        <source>Проверочные символы (n-k)</source>
        <translation>Check symbols (n-k)</translation>
    </message>
    <message>
        <source>Количество информационных символов (k)</source>
        <translation>Number of information symbols (k)</translation>
    </message>
    <message>
        <source>Единичный корень</source>
        <translation>Extra root 1</translation>
    </message>
    <message>
        <source>добавлен</source>
        <translation>added</translation>
    </message>
    <message>
        <source>не добавлен</source>
        <translation>not added</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x)</source>
        <translation>Generator polynomial g(x)</translation>
    </message>
    <message>
        <source>Информационные символы</source>
        <translation>Information symbols</translation>
    </message>
    <message>
        <source>Посланная последовательность</source>
        <translation>Sent sequence</translation>
    </message>
    <message>
        <source>Искажённые символы</source>
        <translation>Flipped symbols</translation>
    </message>
    <message>
        <source>Принятая последовательность</source>
        <translation>Received sequence</translation>
    </message>
    <message>
        <source>Остаток от деления на g(x)</source>
        <translation>Remainder of the division by g(x)</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Обратная связь</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Протокол лабораторной работы</source>
        <translation>Protocol of the laboratory work</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Кодер</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Декодер</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x) :</source>
        <translation>Generator polynomial g(x) :</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x)=m1(x) :</source>
        <translation>Generator polynomial g(x)=m1(x) :</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x)=m1(x)*m3(x) :</source>
        <translation>Generator polynomial g(x)=m1(x)*m3(x) :</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :</source>
        <translation>Generator polynomial g(x)=m1(x)*m3(x)*m5(x) :</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Ключ к вариантам</source>
        <translation>Answer key to variants</translation>
    </message>
    <message>
        <source>Вектор ошибки</source>
        <translation>Error vector</translation>
    </message>
    <message>
        <source>Локатор ошибок σ(x)</source>
        <translation>Error locator σ(x)</translation>
    </message>
    <message>
        <source>Корни локатора</source>
        <translation>Roots of the locator</translation>
    </message>
    <message>
        <source>Исправленная последовательность</source>
        <translation>Corrected sequence</translation>
    </message>
    <message>
        <source>Исправление</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>не исправляется</source>
        <translation>not correctable</translation>
    </message>
    <message>
        <source>Ошибок не было</source>
        <translation>There were no errors</translation>
    </message>
    <message>
        <source>Исправлено: принята посланная последовательность</source>
        <translation>Corrected: the sent sequence is received</translation>
    </message>
    <message>
        <source>Ошибка обнаружена, но не исправляется</source>
        <translation>The error is detected but cannot be corrected</translation>
    </message>
    <message>
        <source>Принято другое кодовое слово</source>
        <translation>Another code word was received</translation>
    </message>
</context>
<context>
    <name>ParameterPicker</name>
    <message>
        <source>Задайте &quot;m&quot;</source>
        <translation>Set &quot;m&quot;</translation>
    </message>
    <message>
        <source>Возврат </source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Задайте &quot;t&quot;</source>
        <translation>Set &quot;t&quot;</translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>ProtocolWindow</name>
    <message>
        <source>Протокол работы кодера</source>
        <translation>Protocol of the encoder</translation>
    </message>
    <message>
        <source>Протокол работы декодера</source>
        <translation>Protocol of the decoder</translation>
    </message>
    <message>
        <source>Такты схемы: ячейки пронумерованы слева направо, как на схеме</source>
        <translation>The circuit&apos;s clocks: cells numbered left to right, as in the circuit</translation>
    </message>
    <message>
        <source>Таблица тактов</source>
        <translation>Table of clocks</translation>
    </message>
    <message>
        <source>&amp;Символы</source>
        <translation>&amp;Symbols</translation>
    </message>
    <message>
        <source>&amp;Многочлены</source>
        <translation>&amp;Polynomials</translation>
    </message>
    <message>
        <source>Деление записано двоичными символами</source>
        <translation>The division in binary symbols</translation>
    </message>
    <message>
        <source>Деление записано членами многочленов</source>
        <translation>The division in terms of polynomials</translation>
    </message>
    <message>
        <source>Деление многочленов</source>
        <translation>Division of polynomials</translation>
    </message>
    <message>
        <source>Степень x, которой соответствует столбец</source>
        <translation>The power of x the column stands for</translation>
    </message>
    <message>
        <source>Сохранить &amp;CSV</source>
        <translation>Save &amp;CSV</translation>
    </message>
    <message>
        <source>Сохранить протокол всей работы таблицей CSV</source>
        <translation>Save the protocol of the whole work as a CSV table</translation>
    </message>
    <message>
        <source>Сохранить &amp;PDF</source>
        <translation>Save &amp;PDF</translation>
    </message>
    <message>
        <source>Сохранить протокол всей работы документом PDF</source>
        <translation>Save the protocol of the whole work as a PDF document</translation>
    </message>
    <message>
        <source>П&amp;ечать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Напечатать протокол всей работы</source>
        <translation>Print the protocol of the whole work</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Закрыть протокол</source>
        <translation>Close the protocol</translation>
    </message>
    <message>
        <source>Деление x^%1·i(x) на g(x)</source>
        <translation>Division of x^%1·i(x) by g(x)</translation>
    </message>
    <message>
        <source>Деление r(x) на g(x)</source>
        <translation>Division of r(x) by g(x)</translation>
    </message>
    <message>
        <source>обратная связь</source>
        <translation>feedback</translation>
    </message>
    <message>
        <source>Такт %1, %2: %3</source>
        <translation>Clock %1, %2: %3</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Делимое</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Частное</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Остаток %1</source>
        <translation>Remainder %1</translation>
    </message>
    <message>
        <source>Такт %1 — шаг %2 деления: цифра частного %3, остаток %4 равен содержимому ячеек после такта, прочитанных %5.</source>
        <translation>Clock %1 is step %2 of the division: quotient digit %3, remainder %4, the contents of the cells after the clock read %5.</translation>
    </message>
    <message>
        <source> Это проверочные символы.</source>
        <translation> These are the check symbols.</translation>
    </message>
    <message>
        <source> Это остаток от деления r(x) на g(x).</source>
        <translation> This is the remainder of r(x) divided by g(x).</translation>
    </message>
    <message>
        <source>Такт %1: в ячейки вошли первые символы r(x) (%2 из %3); деление начнётся с такта %4.</source>
        <translation>Clock %1: the first symbols of r(x) have entered the cells (%2 of %3); the division starts at clock %4.</translation>
    </message>
    <message>
        <source>Деление закончено: остаток %1 выталкивается в линию, старшим символом вперёд (такт %2).</source>
        <translation>The division is over: the remainder %1 is pushed out to the line, most significant symbol first (clock %2).</translation>
    </message>
    <message>
        <source>Схема ещё не сделала ни одного такта.</source>
        <translation>The circuit has not made a clock yet.</translation>
    </message>
    <message>
        <source> Символ на входе войдёт в схему на такте %1.</source>
        <translation> The symbol at the input enters the circuit at clock %1.</translation>
    </message>
    <message>
        <source>ячейка 0</source>
        <translation>cell 0</translation>
    </message>
    <message>
        <source>от ячейки %1 к ячейке 0</source>
        <translation>from cell %1 to cell 0</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source> Кратность исправляемой ошибки :</source>
        <translation> Correctable error weight :</translation>
    </message>
    <message>
        <source> Кратность ошибки в канале связи :</source>
        <translation> Error weight in the channel :</translation>
    </message>
    <message>
        <source> Кратность обнаруживаемой ошибки :</source>
        <translation> Detectable error weight :</translation>
    </message>
    <message>
        <source>Посланная избыточная последовательность</source>
        <translation>Sent redundant sequence</translation>
    </message>
    <message>
        <source>Принятая избыточная последовательность</source>
        <translation>Received redundant sequence</translation>
    </message>
    <message>
        <source>Результат </source>
        <translation>Result </translation>
    </message>
    <message>
        <source>Завершить работу</source>
        <translation>End the exercise</translation>
    </message>
    <message>
        <source>Завершение работы программы</source>
        <translation>Ends the work with the program</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Возврат к работе схемы декодера</source>
        <translation>Back to the decoder circuit</translation>
    </message>
    <message>
        <source>Кратность исправляемой ошибки</source>
        <translation>Correctable error weight</translation>
    </message>
    <message>
        <source>Кратность ошибки в канале связи</source>
        <translation>Error weight in the channel</translation>
    </message>
    <message>
        <source>Кратность обнаруживаемой ошибки</source>
        <translation>Detectable error weight</translation>
    </message>
    <message>
        <source>Посланная последовательность</source>
        <translation>Sent sequence</translation>
    </message>
    <message>
        <source>Принятая последовательность</source>
        <translation>Received sequence</translation>
    </message>
    <message>
        <source>Почему ошибка не обнаружена</source>
        <translation>Why the error went undetected</translation>
    </message>
    <message>
        <source>Ошибка не обнаружена, потому что она сама — кодовое слово: e(x) = q(x)·g(x), где q(x) = %1, g(x) = %2.</source>
        <translation>The error went undetected because it is itself a code word: e(x) = q(x)·g(x), where q(x) = %1, g(x) = %2.</translation>
    </message>
    <message>
        <source>Исправление ошибок</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>Свойства кода…</source>
        <translation>Code properties…</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source> — вариант %1</source>
        <translation> — variant %1</translation>
    </message>
    <message>
        <source>m = %1, t = %2, с единичным корнем</source>
        <translation>m = %1, t = %2, with the extra root</translation>
    </message>
    <message>
        <source>m = %1, t = %2, без единичного корня</source>
        <translation>m = %1, t = %2, without the extra root</translation>
    </message>
    <message>
        <source>Задан вариант %1: код %2 и информационные символы %3. Другой выбор для этого варианта невозможен. Чтобы задать свой код, оставьте вариант (главное окно, «Вариант задания…»).</source>
        <translation>Variant %1 is set: the code %2 and the information symbols %3. No other choice is possible for this variant. To set a code of your own, leave the variant (main window, “Exercise variant…”).</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Введите номер варианта: число от %1 до %2.</source>
        <translation>Enter the number of a variant: a number from %1 to %2.</translation>
    </message>
    <message>
        <source>Номер варианта пишется одними цифрами, а знак «%1» (%2-й по счёту) не цифра.</source>
        <translation>A variant number is written in digits only, and “%1” (character %2) is not a digit.</translation>
    </message>
    <message>
        <source>Такого варианта нет: номер варианта — число от %1 до %2.</source>
        <translation>There is no such variant: a variant number is a number from %1 to %2.</translation>
    </message>
    <message>
        <source>Вариант задания</source>
        <translation>Exercise variant</translation>
    </message>
    <message>
        <source>Вариант задаёт код, информационные символы и ошибку. Один и тот же номер даёт одно и то же задание на любом компьютере.</source>
        <translation>A variant sets the code, the information symbols and the error. The same number gives the same exercise on any computer.</translation>
    </message>
    <message>
        <source>&amp;Номер варианта (от %1 до %2):</source>
        <translation>Variant &amp;number (%1 to %2):</translation>
    </message>
    <message>
        <source>Номер варианта</source>
        <translation>Variant number</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>&amp;Задать</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>&amp;Без варианта</source>
        <translation>&amp;No variant</translation>
    </message>
    <message>
        <source>Оставить вариант: код и слово снова выбираются свободно</source>
        <translation>Leave the variant: the code and the word are chosen freely again</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WordStrip</name>
    <message>
        <source>, отмечены позиции </source>
        <translation>, marked positions </translation>
    </message>
</context>
</TS>
