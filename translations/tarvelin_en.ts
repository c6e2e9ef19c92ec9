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
        <translation>Please pass questions and wishes on</translation>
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
        <translation>Weight of the corrected error (t) :</translation>
    </message>
    <message>
        <source>Задайте кратность ошибки</source>
        <translation>Set the weight of the error</translation>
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
        <translation>t - weight of the error (sets d min)</translation>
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
