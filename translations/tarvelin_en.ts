<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
</context>
<context>
    <name>CodeSetupWindow</name>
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
        <source>ячейка: %1</source>
        <translation>cell: %1</translation>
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
        <source>Повторить</source>
        <translation>Repeat</translation>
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
        <source>Повторить</source>
        <translation>Repeat</translation>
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
    <name>MPicker</name>
    <message>
        <source>Задайте &quot;m&quot;</source>
        <translation>Set &quot;m&quot;</translation>
    </message>
    <message>
        <source>Возврат </source>
        <translation>Return</translation>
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
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Задайте &quot;t&quot;</source>
        <translation>Set &quot;t&quot;</translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
</context>
</TS>
