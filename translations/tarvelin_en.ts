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
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Ключ к вариантам %1–%2, %3</source>
        <translation>Answer key to variants %1–%2, %3</translation>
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
        <source>Прервано: файлы не записаны.</source>
        <translation>Stopped: no file was written.</translation>
    </message>
    <message>
        <source>Последний вариант (%1) меньше первого (%2): задайте диапазон от меньшего номера к большему.</source>
        <translation>The last variant (%1) is below the first (%2): give the range from the smaller number to the larger.</translation>
    </message>
    <message>
        <source>Ключ записан: %1 и %2 в папке %3.</source>
        <translation>The key is written: %1 and %2 in the folder %3.</translation>
    </message>
    <message>
        <source>Открыть эту папку?</source>
        <translation>Open this folder?</translation>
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
    <name>BurstDialog</name>
    <message>
        <source>Пакет ошибок</source>
        <translation>Burst of errors</translation>
    </message>
    <message>
        <source>Искажаются первый и последний символы пакета, а символы между ними — случайно или все. Пакет, доходящий до конца слова, продолжается с его начала. Прежние искажения снимаются.</source>
        <translation>The first and last symbols of the burst are flipped, and those between them at random or all. A burst that reaches the end of the word goes on at its start. Earlier flips are undone.</translation>
    </message>
    <message>
        <source>Длина пакета</source>
        <translation>Burst length</translation>
    </message>
    <message>
        <source>Первый символ пакета</source>
        <translation>First symbol of the burst</translation>
    </message>
    <message>
        <source>&amp;Все символы между первым и последним искажены</source>
        <translation>&amp;All symbols between the first and the last flipped</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>&amp;Исказить</source>
        <translation>Fli&amp;p</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Длина пакета b (от 1 до %1):</source>
        <translation>Burst &amp;length b (1 to %1):</translation>
    </message>
    <message>
        <source>&amp;Первый символ (от 1 до %1):</source>
        <translation>&amp;First symbol (1 to %1):</translation>
    </message>
    <message>
        <source>Первый символ</source>
        <translation>First symbol</translation>
    </message>
    <message>
        <source>%1: %2. Нужно целое число от 1 до %3.</source>
        <translation>%1: %2. A whole number from 1 to %3 is needed.</translation>
    </message>
</context>
<context>
    <name>BurstPage</name>
    <message>
        <source>Длина b</source>
        <translation>Length b</translation>
    </message>
    <message>
        <source>Пакетов</source>
        <translation>Bursts</translation>
    </message>
    <message>
        <source>Не обнаружено</source>
        <translation>Undetected</translation>
    </message>
    <message>
        <source>Доля</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>По теореме</source>
        <translation>By the theorem</translation>
    </message>
    <message>
        <source>Через конец слова</source>
        <translation>End around</translation>
    </message>
    <message>
        <source>b = %1: пакетов %2, не обнаружено %3, доля %4, по теореме %5</source>
        <translation>b = %1: %2 bursts, %3 undetected, share %4, by the theorem %5</translation>
    </message>
    <message>
        <source>; через конец слова пакетов %1, не обнаружено %2, доля %3</source>
        <translation>; end around %1 bursts, %2 undetected, share %3</translation>
    </message>
    <message>
        <source>%1 десятичных цифр</source>
        <translation>%1 decimal digits</translation>
    </message>
    <message>
        <source>Пакеты ошибок</source>
        <translation>Bursts of errors</translation>
    </message>
    <message>
        <source>Пакеты ошибок по длине b</source>
        <translation>Bursts of errors by length b</translation>
    </message>
    <message>
        <source>График доли необнаруженных пакетов</source>
        <translation>Plot of the share of undetected bursts</translation>
    </message>
    <message>
        <source>Доля необнаруженных пакетов длины b</source>
        <translation>Share of undetected bursts of length b</translation>
    </message>
    <message>
        <source>Длина пакета b</source>
        <translation>Burst length b</translation>
    </message>
    <message>
        <source>по теореме</source>
        <translation>by the theorem</translation>
    </message>
    <message>
        <source>внутри слова</source>
        <translation>within the word</translation>
    </message>
    <message>
        <source>через конец слова</source>
        <translation>end around</translation>
    </message>
    <message>
        <source>Не исправляет ни одного пакета ошибок</source>
        <translation>Corrects no burst of errors</translation>
    </message>
    <message>
        <source>Исправляет любой пакет ошибок длины до %1, и через конец слова тоже</source>
        <translation>Corrects every burst of errors up to length %1, end-around ones too</translation>
    </message>
    <message>
        <source>Исправляет любой пакет ошибок длины до %1 внутри слова</source>
        <translation>Corrects every burst of errors up to length %1 within the word</translation>
    </message>
    <message>
        <source>Граница Рейгера: b ≤ (n − k)/2 = %1</source>
        <translation>Reiger bound: b ≤ (n − k)/2 = %1</translation>
    </message>
    <message>
        <source>, и код её достигает</source>
        <translation>, and the code reaches it</translation>
    </message>
    <message>
        <source>. Пакеты длины %1 уже не исправляются: у e₁(x) = %2 и e₂(x) = %3 один синдром</source>
        <translation>. Bursts of length %1 are no longer corrected: e₁(x) = %2 and e₂(x) = %3 share a syndrome</translation>
    </message>
    <message>
        <source>Код циклический: пакет через конец слова — сдвиг пакета внутри слова, и доли тех и других те, что по теореме.</source>
        <translation>The code is cyclic: an end-around burst is a shift of a burst within the word, and the shares of both are the theorem&apos;s.</translation>
    </message>
    <message>
        <source>Внутри слова доли те, что по теореме, и у нециклического кода: g(0) = 1, и x^i·B(x) делится на g(x), только когда делится B(x).</source>
        <translation>Within the word the shares are the theorem&apos;s for a code that is not cyclic too: g(0) = 1, so x^i·B(x) is a multiple of g(x) only when B(x) is.</translation>
    </message>
    <message>
        <source>Код укороченный: пакет через конец слова — не сдвиг пакета внутри слова, и с длины %1 доля таких пакетов не та, что по теореме.</source>
        <translation>The code is shortened: an end-around burst is no shift of a burst within the word, and from length %1 on their share is not the theorem&apos;s.</translation>
    </message>
    <message>
        <source>n больше периода: код не циклический, и с длины %1 доля пакетов через конец слова не та, что по теореме.</source>
        <translation>n is above the period: the code is not cyclic, and from length %1 on the share of end-around bursts is not the theorem&apos;s.</translation>
    </message>
    <message>
        <source>Доля необнаруженных пакетов: 0 до b = n − k = %1, %2 при b = %3, %4 при большей длине</source>
        <translation>Share of undetected bursts: 0 up to b = n − k = %1, %2 at b = %3, %4 beyond</translation>
    </message>
</context>
<context>
    <name>CircuitTiles</name>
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
    <message>
        <source>начало схемы</source>
        <translation>start of the circuit</translation>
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
        <source>выход в линию</source>
        <translation>output to the line</translation>
    </message>
</context>
<context>
    <name>CircuitView</name>
    <message>
        <source>ячейка %1</source>
        <translation>cell %1</translation>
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
    <message>
        <source>Самопроверка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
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
    <message>
        <source>Расстояние по длине сообщения</source>
        <translation>Distance by message length</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Наибольшая длина k</source>
        <translation>Longest k</translation>
    </message>
    <message>
        <source>Наибольшая длина сообщения при каждом расстоянии</source>
        <translation>Longest message at each distance</translation>
    </message>
    <message>
        <source>График расстояния по длине сообщения</source>
        <translation>Plot of the distance by message length</translation>
    </message>
    <message>
        <source>Кодовое расстояние по длине сообщения</source>
        <translation>Code distance by message length</translation>
    </message>
    <message>
        <source>Длина сообщения k</source>
        <translation>Message length k</translation>
    </message>
    <message>
        <source>dmin</source>
        <translation>dmin</translation>
    </message>
    <message>
        <source>dmin(k)</source>
        <translation>dmin(k)</translation>
    </message>
    <message>
        <source>этот код</source>
        <translation>this code</translation>
    </message>
    <message>
        <source>Веса и P_но или расстояние по длине сообщения</source>
        <translation>Weights and P_ud, or the distance by message length</translation>
    </message>
    <message>
        <source>Распределение весов не показано: и в коде, и в двойственном к нему больше 2^%1 слов (k = %2, n − k = %3), перебрать их слишком долго</source>
        <translation>The weight distribution is not shown: both the code and its dual have more than 2^%1 words (k = %2, n − k = %3), too many to go through</translation>
    </message>
    <message>
        <source>Распределение весов вычисляется…</source>
        <translation>Counting the weight distribution…</translation>
    </message>
    <message>
        <source>Вычисление прервано: окно, открытое снова, начнёт его заново</source>
        <translation>Counting cancelled: opened again, the window starts it anew</translation>
    </message>
    <message>
        <source>Вычисляются свойства кода…</source>
        <translation>Counting the properties of the code…</translation>
    </message>
    <message>
        <source>Опыт ставится только для циклических кодов длиной до 63 символов</source>
        <translation>The experiment takes only cyclic codes of up to 63 symbols</translation>
    </message>
    <message>
        <source>вычисляется</source>
        <translation>being counted</translation>
    </message>
    <message>
        <source>не вычислено</source>
        <translation>not counted</translation>
    </message>
    <message>
        <source>код циклический</source>
        <translation>the code is cyclic</translation>
    </message>
    <message>
        <source>код укороченный</source>
        <translation>the code is shortened</translation>
    </message>
    <message>
        <source>n больше периода: код не циклический</source>
        <translation>n is above the period: the code is not cyclic</translation>
    </message>
    <message>
        <source>Кодовое расстояние: истинное dmin = %1; период g(x) %2, %3</source>
        <translation>Code distance: true dmin = %1; period of g(x) %2, %3</translation>
    </message>
    <message>
        <source>P_но(p) не вычислена: распределение весов не известно</source>
        <translation>P_ud(p) not counted: the weight distribution is not known</translation>
    </message>
    <message>
        <source>расстояние %1 не достигается ни при какой длине сообщения</source>
        <translation>distance %1 at no message length</translation>
    </message>
    <message>
        <source>расстояние не меньше %1 при длине сообщения до %2 и, может быть, дальше</source>
        <translation>distance at least %1 for messages up to %2, and perhaps beyond</translation>
    </message>
    <message>
        <source>расстояние не меньше %1 при длине сообщения до %2</source>
        <translation>distance at least %1 for messages up to %2</translation>
    </message>
    <message>
        <source>При g(x) степени %1 расстояние не больше 2 при любой длине сообщения</source>
        <translation>With g(x) of degree %1 the distance is at most 2 at every message length</translation>
    </message>
    <message>
        <source>Длины сообщения 1 … %1: меньшее из 2^%2 − 1 − %2 и %3. Период g(x) равен %4: при длине кода n больше периода в коде есть слово веса 2, x^%4 + 1.</source>
        <translation>Message lengths 1 … %1: the smaller of 2^%2 − 1 − %2 and %3. The period of g(x) is %4: at a code length n above the period the code holds a word of weight 2, x^%4 + 1.</translation>
    </message>
    <message>
        <source>%1 — ни при какой длине</source>
        <translation>%1 at no length</translation>
    </message>
    <message>
        <source>%1 — до k = %2</source>
        <translation>%1 up to k = %2</translation>
    </message>
    <message>
        <source>Расстояние не меньше: </source>
        <translation>Distance at least: </translation>
    </message>
    <message>
        <source>Таблица вычисляется…</source>
        <translation>Counting the table…</translation>
    </message>
    <message>
        <source>Вычисление прервано</source>
        <translation>Counting cancelled</translation>
    </message>
    <message>
        <source>&amp;Веса и P_но(p)</source>
        <translation>&amp;Weights and P_ud(p)</translation>
    </message>
    <message>
        <source>&amp;Расстояние по длине сообщения</source>
        <translation>&amp;Distance by message length</translation>
    </message>
    <message>
        <source>Пакеты &amp;ошибок</source>
        <translation>&amp;Bursts of errors</translation>
    </message>
    <message>
        <source>Какие пакеты ошибок код обнаруживает и исправляет</source>
        <translation>Which bursts of errors the code detects and corrects</translation>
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
    <message>
        <source>Свой код…</source>
        <translation>Own code…</translation>
    </message>
    <message>
        <source>Свой код</source>
        <translation>Own code</translation>
    </message>
    <message>
        <source>Свой код: %1</source>
        <translation>Own code: %1</translation>
    </message>
    <message>
        <source>У этого кода нет схем: они рисуют не более %1 проверочных символов, %2 информационных и слова не длиннее %3 символов. Его свойства — в окне свойств кода (Ctrl+K).</source>
        <translation>This code has no circuits: they draw at most %1 check symbols, %2 information symbols and words of at most %3 symbols. Its properties are in the code properties window (Ctrl+K).</translation>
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
        <source>Щёлкните, чтобы добавить или убрать корень 1</source>
        <translation>Click to add or remove the root 1</translation>
    </message>
</context>
<context>
    <name>CorrectingPractice</name>
    <message>
        <source>Выход детектора на этом такте: 0 или 1 (клавиша D)</source>
        <translation>The detector&apos;s output at this clock: 0 or 1 (key D)</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сравнить предсказание с тем, что даст шаг (Enter)</source>
        <translation>Compare the prediction with what the step gives (Enter)</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Выполнить шаг и показать, что получилось</source>
        <translation>Take the step and show what it gives</translation>
    </message>
    <message>
        <source>Все такты сделаны: предсказывать больше нечего</source>
        <translation>All clocks are done: nothing more to predict</translation>
    </message>
    <message>
        <source>Следующее нажатие подаёт символ на вход: предсказывать нечего</source>
        <translation>The next press puts a symbol at the input: nothing to predict</translation>
    </message>
    <message>
        <source>Задайте выход детектора: кнопка «Детектор» или клавиша D</source>
        <translation>Set the detector&apos;s output: the “Detector” button or the D key</translation>
    </message>
    <message>
        <source>выход детектора</source>
        <translation>the detector&apos;s output</translation>
    </message>
    <message>
        <source>Неверно: %1. Исправьте и проверьте снова или покажите ответ</source>
        <translation>Wrong: %1. Correct it and check again, or show the answer</translation>
    </message>
    <message>
        <source>Что покажет детектор, когда символ выйдет из буфера: 0 или 1?</source>
        <translation>What will the detector show as the symbol leaves the buffer: 0 or 1?</translation>
    </message>
    <message>
        <source>Задайте ячейки регистра после такта</source>
        <translation>Set the register&apos;s cells after the clock</translation>
    </message>
    <message>
        <source>Детектор: %1 ✗</source>
        <translation>Detector: %1 ✗</translation>
    </message>
    <message>
        <source>Детектор: %1</source>
        <translation>Detector: %1</translation>
    </message>
    <message>
        <source>Выход детектора: %1, неверно</source>
        <translation>Detector output: %1, wrong</translation>
    </message>
    <message>
        <source>Выход детектора: %1</source>
        <translation>Detector output: %1</translation>
    </message>
    <message>
        <source>Сразу верно: %1 из %2</source>
        <translation>Right at once: %1 of %2</translation>
    </message>
    <message>
        <source>Выход вентиля на этом такте: 0 или 1 (клавиша D)</source>
        <translation>The gate&apos;s output at this clock: 0 or 1 (key D)</translation>
    </message>
    <message>
        <source>Задайте выход вентиля: кнопка «Вентиль» или клавиша D</source>
        <translation>Set the gate&apos;s output: the “Gate” button or the D key</translation>
    </message>
    <message>
        <source>выход вентиля</source>
        <translation>the gate&apos;s output</translation>
    </message>
    <message>
        <source>Что пропустит вентиль, когда символ выйдет из буфера: 0 или 1?</source>
        <translation>What will the gate pass on as the symbol leaves the buffer: 0 or 1?</translation>
    </message>
    <message>
        <source>Вентиль: %1 ✗</source>
        <translation>Gate: %1 ✗</translation>
    </message>
    <message>
        <source>Вентиль: %1</source>
        <translation>Gate: %1</translation>
    </message>
    <message>
        <source>Выход вентиля: %1, неверно</source>
        <translation>Gate output: %1, wrong</translation>
    </message>
    <message>
        <source>Выход вентиля: %1</source>
        <translation>Gate output: %1</translation>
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
    <message>
        <source>Лидер смежного класса e(x)</source>
        <translation>Coset leader e(x)</translation>
    </message>
    <message>
        <source>Лидер смежного класса</source>
        <translation>Coset leader</translation>
    </message>
    <message>
        <source>Декодирование по таблице лидеров смежных классов</source>
        <translation>Decoding by the table of coset leaders</translation>
    </message>
    <message>
        <source>Код: n = %1, k = %2, проверочных n − k = %3</source>
        <translation>Code: n = %1, k = %2, check symbols n − k = %3</translation>
    </message>
    <message>
        <source>Исправления нет: у кода %1 проверочных символов, а таблица лидеров смежных классов строится не больше чем для %2 (2^%2 синдромов)</source>
        <translation>No correction: the code has %1 check symbols, and the table of coset leaders is built for at most %2 (2^%2 syndromes)</translation>
    </message>
    <message>
        <source>Исправления нет: слова длиннее %1 символов декодер не принимает</source>
        <translation>No correction: the decoder takes no words longer than %1 symbols</translation>
    </message>
    <message>
        <source>Синдром s(x) — остаток от деления принятого слова r(x) на g(x). Таблица лидеров смежных классов даёт для каждого из 2^%1 синдромов ошибку e(x) наименьшего веса с этим синдромом; исправленное слово r(x) + e(x).</source>
        <translation>The syndrome s(x) is the remainder of the received word r(x) divided by g(x). The table of coset leaders gives for each of the 2^%1 syndromes the error e(x) of least weight with that syndrome; the corrected word is r(x) + e(x).</translation>
    </message>
    <message>
        <source>Таблица лидеров смежных классов строится…</source>
        <translation>Building the table of coset leaders…</translation>
    </message>
    <message>
        <source>Синдром s(x) = r(x) mod g(x) = %1</source>
        <translation>Syndrome s(x) = r(x) mod g(x) = %1</translation>
    </message>
    <message>
        <source>Синдром равен нулю: лидер его класса — нулевое слово</source>
        <translation>The syndrome is zero: the leader of its coset is the zero word</translation>
    </message>
    <message>
        <source>Ошибки исправлены</source>
        <translation>Errors corrected</translation>
    </message>
    <message>
        <source>Синдром равен нулю</source>
        <translation>The syndrome is zero</translation>
    </message>
    <message>
        <source>Синдромы: введите их ниже</source>
        <translation>Syndromes: enter them below</translation>
    </message>
    <message>
        <source>Корни σ(x): введите их ниже</source>
        <translation>Roots of σ(x): enter them below</translation>
    </message>
    <message>
        <source>Синдромы S1 … S%1 через запятую (α^5, a^5 или двоичная форма):</source>
        <translation>Syndromes S1 … S%1 separated by commas (α^5, a^5 or the binary form):</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>Синдромы S1 … S%1 через запятую</source>
        <translation>Syndromes S1 … S%1 separated by commas</translation>
    </message>
    <message>
        <source>σ(x) строки μ = %1</source>
        <translation>σ(x) of the row μ = %1</translation>
    </message>
    <message>
        <source>d строки μ = %1</source>
        <translation>d of the row μ = %1</translation>
    </message>
    <message>
        <source>l строки μ = %1</source>
        <translation>l of the row μ = %1</translation>
    </message>
    <message>
        <source>Строка μ = %1: σ^(μ)(x), d_μ и l_μ</source>
        <translation>Row μ = %1: σ^(μ)(x), d_μ and l_μ</translation>
    </message>
    <message>
        <source>Последняя строка μ = %1: σ^(μ)(x) и l_μ</source>
        <translation>Last row μ = %1: σ^(μ)(x) and l_μ</translation>
    </message>
    <message>
        <source>Корни σ(x) среди α^0 … α^%1 через запятую (пусто, если их нет):</source>
        <translation>Roots of σ(x) among α^0 … α^%1 separated by commas (empty if none):</translation>
    </message>
    <message>
        <source>Корни:</source>
        <translation>Roots:</translation>
    </message>
    <message>
        <source>Корни σ(x) через запятую</source>
        <translation>Roots of σ(x) separated by commas</translation>
    </message>
    <message>
        <source>Все шаги исправления введены.</source>
        <translation>Every step of the correction is entered.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Введите следующий шаг.</source>
        <translation>Enter the next step.</translation>
    </message>
    <message>
        <source>синдромов должно быть %1, введено %2</source>
        <translation>there must be %1 syndromes, %2 are entered</translation>
    </message>
    <message>
        <source>неверны %1</source>
        <translation>%1 wrong</translation>
    </message>
    <message>
        <source>в σ(x) неверны члены при %1</source>
        <translation>in σ(x) the terms of %1 are wrong</translation>
    </message>
    <message>
        <source> (члены при %1)</source>
        <translation> (the terms of %1)</translation>
    </message>
    <message>
        <source>d неверно</source>
        <translation>d is wrong</translation>
    </message>
    <message>
        <source>l неверно</source>
        <translation>l is wrong</translation>
    </message>
    <message>
        <source>корень %1</source>
        <translation>root %1</translation>
    </message>
    <message>
        <source>не корни или повторены: %1</source>
        <translation>not roots, or repeated: %1</translation>
    </message>
    <message>
        <source>не хватает корней: %1</source>
        <translation>roots missing: %1</translation>
    </message>
    <message>
        <source>не хватает: %1</source>
        <translation>missing: %1</translation>
    </message>
    <message>
        <source>неверны символы в позициях %1</source>
        <translation>wrong symbols at the positions %1</translation>
    </message>
    <message>
        <source>корней нет</source>
        <translation>no roots</translation>
    </message>
    <message>
        <source>Исправленная последовательность (символов: %1):</source>
        <translation>Corrected sequence (%1 symbols):</translation>
    </message>
    <message>
        <source>Исправленная последовательность (символов: %1)</source>
        <translation>Corrected sequence (%1 symbols)</translation>
    </message>
    <message>
        <source>Ошибок больше, чем код исправляет: получено другое кодовое слово, отличий от посланного: %1</source>
        <translation>More errors than the code corrects: another code word came out, differing from the sent one in %1 symbols</translation>
    </message>
    <message>
        <source>Позиции ошибок: введите их ниже</source>
        <translation>Error positions: enter them below</translation>
    </message>
    <message>
        <source>Позиции ошибок через запятую: номера 1 … %1 или степени x (x^%2):</source>
        <translation>Error positions, separated by commas: numbers 1 … %1 or powers of x (x^%2):</translation>
    </message>
    <message>
        <source>Позиции:</source>
        <translation>Positions:</translation>
    </message>
    <message>
        <source>Позиции ошибок через запятую, номерами или степенями x</source>
        <translation>Error positions separated by commas, as numbers or powers of x</translation>
    </message>
    <message>
        <source>позиция %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>там нет ошибки или повторены: %1</source>
        <translation>no error there, or repeated: %1</translation>
    </message>
    <message>
        <source>не хватает позиций: %1</source>
        <translation>positions missing: %1</translation>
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
    <message>
        <source>Декодер Меггитта</source>
        <translation>Meggitt decoder</translation>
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
    <message>
        <source>Щёлкните символ, чтобы исказить его</source>
        <translation>Click a symbol to corrupt it</translation>
    </message>
    <message>
        <source>Пакет ошибок…</source>
        <translation>Burst of errors…</translation>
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
    <message>
        <source>Студент и группа…</source>
        <translation>Student and group…</translation>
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
    <message>
        <source>Самопроверка</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>MeggittClockModel</name>
    <message>
        <source>Образец ошибки выходит за конец слова</source>
        <translation>The error pattern reaches past the end of the word</translation>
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
        <source>Из буфера</source>
        <translation>From buffer</translation>
    </message>
    <message>
        <source>Детектор</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Вентиль</source>
        <translation>Gate</translation>
    </message>
</context>
<context>
    <name>MeggittProtocolWindow</name>
    <message>
        <source>Протокол декодера Меггитта</source>
        <translation>Protocol of the Meggitt decoder</translation>
    </message>
    <message>
        <source>Таблица тактов декодера Меггитта</source>
        <translation>Clock table of the Meggitt decoder</translation>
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
        <source>Ячейки s — после такта</source>
        <translation>Stages s: after the clock</translation>
    </message>
    <message>
        <source>* образец ошибки выходит
за конец слова</source>
        <translation>* the error pattern reaches
past the end of the word</translation>
    </message>
    <message>
        <source>Протокол декодера с вылавливанием ошибок</source>
        <translation>Error-trapping decoder protocol</translation>
    </message>
    <message>
        <source>Таблица тактов декодера с вылавливанием ошибок</source>
        <translation>Clock table of the error-trapping decoder</translation>
    </message>
</context>
<context>
    <name>MeggittView</name>
    <message>
        <source>Схема декодера Меггитта</source>
        <translation>Circuit of the Meggitt decoder</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>output</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Вход: %1</source>
        <translation>Input: %1</translation>
    </message>
    <message>
        <source>Буфер, n = %1: %2</source>
        <translation>Buffer, n = %1: %2</translation>
    </message>
    <message>
        <source>Умножитель на ρ(x)</source>
        <translation>Multiplier by ρ(x)</translation>
    </message>
    <message>
        <source>Ячейка регистра %1: %2</source>
        <translation>Register stage %1: %2</translation>
    </message>
    <message>
        <source>Детектор ошибок: %1</source>
        <translation>Error detector: %1</translation>
    </message>
    <message>
        <source>Сумматор на выходе: %1</source>
        <translation>Output adder: %1</translation>
    </message>
    <message>
        <source>вход</source>
        <translation>input</translation>
    </message>
    <message>
        <source>буфер, n = %1</source>
        <translation>buffer, n = %1</translation>
    </message>
    <message>
        <source>детектор
ошибок</source>
        <translation>error
detector</translation>
    </message>
    <message>
        <source>, неверно</source>
        <translation>, wrong</translation>
    </message>
    <message>
        <source>, предсказан неверно</source>
        <translation>, predicted wrong</translation>
    </message>
    <message>
        <source>, предсказывается</source>
        <translation>, being predicted</translation>
    </message>
    <message>
        <source>вес ≤ %1</source>
        <translation>weight ≤ %1</translation>
    </message>
    <message>
        <source>Проверка ловушки, %1: %2</source>
        <translation>Trap test, %1: %2</translation>
    </message>
    <message>
        <source>s%1 = %2, проверка %3, на выходе %4</source>
        <translation>s%1 = %2, test %3, output %4</translation>
    </message>
    <message>
        <source>Вентиль: %1</source>
        <translation>Gate: %1</translation>
    </message>
    <message>
        <source>проверка
%1</source>
        <translation>test
%1</translation>
    </message>
</context>
<context>
    <name>MeggittWindow</name>
    <message>
        <source>Декодер Меггитта</source>
        <translation>Meggitt decoder</translation>
    </message>
    <message>
        <source>Принятая последовательность</source>
        <translation>Received sequence</translation>
    </message>
    <message>
        <source>На выходе декодера</source>
        <translation>Decoder output</translation>
    </message>
    <message>
        <source>&amp;Шаг &gt;&gt;</source>
        <translation>&amp;Step &gt;&gt;</translation>
    </message>
    <message>
        <source>Полтакта: сначала символ на входе, затем такт</source>
        <translation>Half a clock: first the symbol at the input, then the clock</translation>
    </message>
    <message>
        <source>&amp;Такт</source>
        <translation>&amp;Clock</translation>
    </message>
    <message>
        <source>Весь такт сразу</source>
        <translation>A whole clock at once</translation>
    </message>
    <message>
        <source>До &amp;конца</source>
        <translation>To the &amp;end</translation>
    </message>
    <message>
        <source>Все оставшиеся такты</source>
        <translation>All the clocks left</translation>
    </message>
    <message>
        <source>Таблица &amp;детектора</source>
        <translation>&amp;Detector table</translation>
    </message>
    <message>
        <source>Все исправимые образцы ошибок и их синдромы</source>
        <translation>Every correctable error pattern and its syndrome</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Поиск: степень, синдром</source>
        <translation>Search: power, syndrome</translation>
    </message>
    <message>
        <source>Поиск в таблице детектора</source>
        <translation>Search in the detector table</translation>
    </message>
    <message>
        <source>Таблица детектора</source>
        <translation>Detector table</translation>
    </message>
    <message>
        <source>Образец ошибки e(x)</source>
        <translation>Error pattern e(x)</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Синдром</source>
        <translation>Syndrome</translation>
    </message>
    <message>
        <source>; укороченный, период g(x) p = %1, ρ(x) = %2</source>
        <translation>; shortened, period of g(x) p = %1, ρ(x) = %2</translation>
    </message>
    <message>
        <source>такт %1 из %2</source>
        <translation>clock %1 of %2</translation>
    </message>
    <message>
        <source>Слово ещё не вошло в буфер и в регистр</source>
        <translation>The word has not yet entered the buffer and the register</translation>
    </message>
    <message>
        <source>Все %1 тактов сделаны</source>
        <translation>All %1 clocks done</translation>
    </message>
    <message>
        <source>Загрузка, %1: символ %2 на входе</source>
        <translation>Loading, %1: symbol %2 at the input</translation>
    </message>
    <message>
        <source>Загрузка, %1: символ вошёл</source>
        <translation>Loading, %1: the symbol is in</translation>
    </message>
    <message>
        <source>Исправление, %1: из буфера выходит %2, детектор %3, на выходе %4</source>
        <translation>Correcting, %1: %2 leaves the buffer, detector %3, output %4</translation>
    </message>
    <message>
        <source>Исправление, %1: символ вышел</source>
        <translation>Correcting, %1: the symbol is out</translation>
    </message>
    <message>
        <source>Регистр пуст, детектор не срабатывал: ошибок нет</source>
        <translation>The register is empty and the detector never fired: no errors</translation>
    </message>
    <message>
        <source>Регистр пуст: слово исправлено</source>
        <translation>The register is empty: the word is corrected</translation>
    </message>
    <message>
        <source>Регистр не пуст: обнаружена ошибка, которую код исправить не может</source>
        <translation>The register is not empty: an error the code cannot correct is detected</translation>
    </message>
    <message>
        <source>Ошибок больше, чем t = %1: на выходе другое кодовое слово</source>
        <translation>More errors than t = %1: the output is another code word</translation>
    </message>
    <message>
        <source>Отличается от посланной в символах: %1</source>
        <translation>Symbols differing from the sent word: %1</translation>
    </message>
    <message>
        <source>Детектор сработал на образце ошибки, часть которого лежит за концом слова (такт %1): ошибок больше, чем код исправляет, и символ на выходе изменён напрасно</source>
        <translation>The detector fired on an error pattern partly past the end of the word (clock %1): there are more errors than the code corrects, and the output symbol was changed in vain</translation>
    </message>
    <message>
        <source>Этот код не исправляет ни одной ошибки (t = 0), поэтому схемы, которая исправляет, для него нет.</source>
        <translation>This code corrects no error (t = 0), so it has no correcting circuit.</translation>
    </message>
    <message>
        <source>Расстояние кода меньше, чем нужно для заданного t: схемы исправления нет.</source>
        <translation>The code distance is too small for the given t: there is no correcting circuit.</translation>
    </message>
    <message>
        <source>Принятой последовательности нет: сначала пропустите слово через декодер.</source>
        <translation>There is no received sequence: run the word through the decoder first.</translation>
    </message>
    <message>
        <source>Для этого кода схему исправления не построить.</source>
        <translation>No correcting circuit can be built for this code.</translation>
    </message>
    <message>
        <source>Код не задан</source>
        <translation>No code set</translation>
    </message>
    <message>
        <source>Код: n = %1, k = %2</source>
        <translation>Code: n = %1, k = %2</translation>
    </message>
    <message>
        <source>%1, сработал</source>
        <translation>%1, fired</translation>
    </message>
    <message>
        <source>Протокол: такты</source>
        <translation>Protocol: clocks</translation>
    </message>
    <message>
        <source>Самопроверка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Декодер &amp;Меггитта</source>
        <translation>&amp;Meggitt decoder</translation>
    </message>
    <message>
        <source>&amp;Вылавливание ошибок</source>
        <translation>Error &amp;trapping</translation>
    </message>
    <message>
        <source>Детектор узнаёт синдромы исправимых ошибок</source>
        <translation>The detector recognises the syndromes of correctable errors</translation>
    </message>
    <message>
        <source>Ошибка, лежащая в n − k соседних символах, ловится в регистре</source>
        <translation>An error within n − k adjacent symbols is trapped in the register</translation>
    </message>
    <message>
        <source>Схема декодера с вылавливанием ошибок</source>
        <translation>Error-trapping decoder circuit</translation>
    </message>
    <message>
        <source>Другая схема</source>
        <translation>Other circuit</translation>
    </message>
    <message>
        <source>Код: n = %1, k = %2, %3, g(x) = %4</source>
        <translation>Code: n = %1, k = %2, %3, g(x) = %4</translation>
    </message>
    <message>
        <source>Схема исправляет любой пакет ошибок длиной до b = %1, лежащий внутри слова: это %2 из %3 пакетов длиной до %1, считая циклические. Циклический пакет, переходящий через конец слова, обнаруживается, но не исправляется.</source>
        <translation>The circuit corrects every burst of length up to b = %1 that lies within the word: %2 of the %3 bursts of length up to %1, end-around ones counted. An end-around burst that runs past the end of the word is detected, not corrected.</translation>
    </message>
    <message>
        <source>Схема исправляет до t = %1 ошибок, если все они лежат в n − k = %2 соседних символах слова: это %3 из %4 образцов ошибок веса до %1. Остальные обнаруживаются, но не исправляются.</source>
        <translation>The circuit corrects up to t = %1 errors if they all lie within n − k = %2 adjacent symbols of the word: %3 of the %4 error patterns of weight up to %1. The others are detected, not corrected.</translation>
    </message>
    <message>
        <source>Исправление, %1: из буфера выходит %2, проверка %3, вентиль %4, на выходе %5</source>
        <translation>Correcting, %1: %2 leaves the buffer, test %3, gate %4, output %5</translation>
    </message>
    <message>
        <source>Регистр пуст, ловушка не срабатывала: ошибок нет</source>
        <translation>Register empty, the trap never fired: no errors</translation>
    </message>
    <message>
        <source>Регистр не пуст: обнаружена ошибка, которую схема вылавливания не исправляет</source>
        <translation>Register not empty: an error the trapping circuit does not correct was detected</translation>
    </message>
    <message>
        <source>Ошибка не из тех, что схема исправляет: на выходе другое кодовое слово</source>
        <translation>An error the circuit does not correct: the output is another code word</translation>
    </message>
    <message>
        <source>Этот код не исправляет ни одной ошибки (t = 0), поэтому схемы вылавливания ошибок для него нет.</source>
        <translation>This code corrects no errors (t = 0), so it has no error-trapping circuit.</translation>
    </message>
    <message>
        <source>Код укороченный: ловушка видит ошибку, только когда та вся в регистре, и ошибку, уходящую за конец укороченного слова, приняла бы за лежащую в нём. Схемы вылавливания ошибок для укороченного кода нет; его исправляет декодер Меггитта.</source>
        <translation>The code is shortened: the trap sees an error only once all of it is in the register, and would take an error running past the end of the shortened word for one within it. A shortened code has no error-trapping circuit; the Meggitt decoder corrects it.</translation>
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
    <name>OwnCodeDialog</name>
    <message>
        <source>Свой код</source>
        <translation>Own code</translation>
    </message>
    <message>
        <source>Или известный многочлен:</source>
        <translation>Or a known polynomial:</translation>
    </message>
    <message>
        <source>Известный многочлен</source>
        <translation>Known polynomial</translation>
    </message>
    <message>
        <source>— свой, введённый выше —</source>
        <translation>— own, entered above —</translation>
    </message>
    <message>
        <source>Длина:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Что задаёт длина</source>
        <translation>What the length sets</translation>
    </message>
    <message>
        <source>n — символов в коде</source>
        <translation>n — symbols in the code</translation>
    </message>
    <message>
        <source>k — информационных символов</source>
        <translation>k — information symbols</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>&amp;Принять</source>
        <translation>&amp;Take</translation>
    </message>
    <message>
        <source>Работать с этим кодом</source>
        <translation>Work with this code</translation>
    </message>
    <message>
        <source>По&amp;мощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Оставить код как был</source>
        <translation>Leave the code as it was</translation>
    </message>
    <message>
        <source>в конце записи</source>
        <translation>at the end of the entry</translation>
    </message>
    <message>
        <source>«%1» на месте %2</source>
        <translation>“%1” at place %2</translation>
    </message>
    <message>
        <source>Введите g(x): двоичные цифры, члены вида x^3 или шестнадцатеричное число с 0x.</source>
        <translation>Enter g(x): binary digits, terms such as x^3, or a hexadecimal number with 0x.</translation>
    </message>
    <message>
        <source>Не член многочлена: %1. Пишите 0 и 1, члены вида x^3 + x + 1 или 0x с шестнадцатеричными цифрами.</source>
        <translation>Not a term of a polynomial: %1. Write 0 and 1, terms such as x^3 + x + 1, or 0x with hexadecimal digits.</translation>
    </message>
    <message>
        <source>Член повторяется: %1. Каждая степень x пишется один раз.</source>
        <translation>A repeated term: %1. Each power of x is written once.</translation>
    </message>
    <message>
        <source>g(x) = 0: нулевой многочлен не порождает кода.</source>
        <translation>g(x) = 0: the zero polynomial generates no code.</translation>
    </message>
    <message>
        <source>g(x) = 1 имеет степень 0: у кода не было бы ни одного проверочного символа.</source>
        <translation>g(x) = 1 has degree 0: the code would have no check symbol at all.</translation>
    </message>
    <message>
        <source>Свободный член g(x) равен 0: g(x) делится на x, последний проверочный символ всегда 0, и код не лучше кода g(x)/x.</source>
        <translation>The constant term of g(x) is 0: g(x) is divisible by x, the last check symbol is always 0, and the code is no better than the code of g(x)/x.</translation>
    </message>
    <message>
        <source>Степень g(x) выше %1 (CRC-32): такой многочлен не берётся.</source>
        <translation>The degree of g(x) is above %1 (CRC-32): such a polynomial is not taken.</translation>
    </message>
    <message>
        <source>Степень g(x): %1, период: %2 (наименьшее n, при котором g(x) делит x^n + 1)</source>
        <translation>Degree of g(x): %1, period: %2 (the least n at which g(x) divides x^n + 1)</translation>
    </message>
    <message>
        <source>k = %1: нет ни одного информационного символа.</source>
        <translation>k = %1: there is no information symbol at all.</translation>
    </message>
    <message>
        <source>n = %1 не больше степени g(x) (%2): не остаётся ни одного информационного символа.</source>
        <translation>n = %1 is not above the degree of g(x) (%2): no information symbol is left.</translation>
    </message>
    <message>
        <source>n = %1 больше %2: длиннее код не берётся.</source>
        <translation>n = %1 is above %2: no longer code is taken.</translation>
    </message>
    <message>
        <source>циклический код</source>
        <translation>a cyclic code</translation>
    </message>
    <message>
        <source>укороченный циклический код</source>
        <translation>a shortened cyclic code</translation>
    </message>
    <message>
        <source>длиннее периода: не циклический, x^%1 + 1 — слово кода веса 2</source>
        <translation>longer than the period: not cyclic, x^%1 + 1 is a code word of weight 2</translation>
    </message>
    <message>
        <source>n = %1, k = %2: %3</source>
        <translation>n = %1, k = %2: %3</translation>
    </message>
    <message>
        <source>Минимальное расстояние d min = %1</source>
        <translation>Minimum distance d min = %1</translation>
    </message>
    <message>
        <source>Минимальное расстояние — в окне свойств кода</source>
        <translation>Minimum distance: in the code properties window</translation>
    </message>
    <message>
        <source>Схем нет: регистр из %1 ячеек не помещается в два ряда окна схем (не более %2). Откроется окно свойств кода.</source>
        <translation>No circuits: a register of %1 stages does not fit the two rows of the circuit windows (at most %2). The code properties window will open.</translation>
    </message>
    <message>
        <source>Схем нет: слово из %1 символов длиннее %2, которые берёт окно ошибок. Откроется окно свойств кода.</source>
        <translation>No circuits: a word of %1 symbols is longer than the %2 the error window takes. The code properties window will open.</translation>
    </message>
    <message>
        <source>Схем нет: %1 информационных символов больше %2, которые показывает кодер. Откроется окно свойств кода.</source>
        <translation>No circuits: %1 information symbols are more than the %2 the encoder shows. The code properties window will open.</translation>
    </message>
    <message>
        <source>G.704, кадры 2048 кбит/с</source>
        <translation>G.704, 2,048 kbit/s frames</translation>
    </message>
    <message>
        <source>USB 2.0, пакеты-маркеры</source>
        <translation>USB 2.0, token packets</translation>
    </message>
    <message>
        <source>G.704, кадры 1544 кбит/с</source>
        <translation>G.704, 1,544 kbit/s frames</translation>
    </message>
    <message>
        <source>карты памяти MMC и SD, команды</source>
        <translation>MMC and SD memory cards, commands</translation>
    </message>
    <message>
        <source>I.432.1, заголовки ячеек ATM</source>
        <translation>I.432.1, ATM cell headers</translation>
    </message>
    <message>
        <source>сети автомобиля, сквозная защита сообщений</source>
        <translation>vehicle networks, end-to-end protection of messages</translation>
    </message>
    <message>
        <source>EN 300 751, канал данных FM-радио</source>
        <translation>EN 300 751, the data channel of FM radio</translation>
    </message>
    <message>
        <source>I.610, служебные ячейки ATM</source>
        <translation>I.610, ATM maintenance cells</translation>
    </message>
    <message>
        <source>TS 25.212, транспортные блоки UMTS</source>
        <translation>TS 25.212, UMTS transport blocks</translation>
    </message>
    <message>
        <source>V.41 и X.25, кадры HDLC</source>
        <translation>V.41 and X.25, HDLC frames</translation>
    </message>
    <message>
        <source>802.3, кадры Ethernet; файлы ZIP и PNG</source>
        <translation>802.3 Ethernet frames, ZIP and PNG files</translation>
    </message>
    <message>
        <source>совершенный код, исправляющий три ошибки</source>
        <translation>the perfect code correcting three errors</translation>
    </message>
    <message>
        <source>каталог программы: m = 4, t = 3</source>
        <translation>this program&apos;s catalogue: m = 4, t = 3</translation>
    </message>
    <message>
        <source>каталог программы: m = 5, t = 3</source>
        <translation>this program&apos;s catalogue: m = 5, t = 3</translation>
    </message>
    <message>
        <source>исправляет любой пакет ошибок длины до %1</source>
        <translation>corrects every burst of errors up to length %1</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x): 100000111, x^8 + x^2 + x + 1 или 0x107</source>
        <translation>Generator polynomial g(x): 100000111, x^8 + x^2 + x + 1 or 0x107</translation>
    </message>
    <message>
        <source>Генераторный многочлен g(x)</source>
        <translation>Generator polynomial g(x)</translation>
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
    <name>PracticeBox</name>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить введённое (Enter)</source>
        <translation>Check what is entered (Enter)</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Показать верный ответ этого шага</source>
        <translation>Show the right answer of this step</translation>
    </message>
    <message>
        <source>✓ Верно. %1</source>
        <translation>✓ Right. %1</translation>
    </message>
    <message>
        <source>✗ Неверно: %1. Исправьте и проверьте снова или покажите ответ.</source>
        <translation>✗ Wrong: %1. Correct it and check again, or show the answer.</translation>
    </message>
    <message>
        <source>✗ Неверно: %1</source>
        <translation>✗ Wrong: %1</translation>
    </message>
    <message>
        <source>Не прочитано (это не ошибка): %1</source>
        <translation>Not read (this is no mistake): %1</translation>
    </message>
    <message>
        <source>Ответ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>ничего не введено</source>
        <translation>nothing is entered</translation>
    </message>
    <message>
        <source>знак на месте %1 здесь не читается</source>
        <translation>the character at place %1 cannot be read here</translation>
    </message>
    <message>
        <source>на месте %1 цифра, отличная от 0 и 1</source>
        <translation>a digit other than 0 and 1 at place %1</translation>
    </message>
    <message>
        <source>после «^» на месте %1 нет показателя</source>
        <translation>no exponent after “^” at place %1</translation>
    </message>
    <message>
        <source>у «+» на месте %1 нет слагаемого</source>
        <translation>the “+” at place %1 has no term</translation>
    </message>
    <message>
        <source>скобка не закрыта</source>
        <translation>a parenthesis is not closed</translation>
    </message>
    <message>
        <source>слишком большое число на месте %1</source>
        <translation>too large a number at place %1</translation>
    </message>
    <message>
        <source>степень на месте %1 не меньше m: это не элемент поля</source>
        <translation>the power at place %1 is m or more: no element of the field</translation>
    </message>
    <message>
        <source>нужно символов: %1</source>
        <translation>%1 symbols are needed</translation>
    </message>
    <message>
        <source>число вне допустимых пределов</source>
        <translation>the number is out of range</translation>
    </message>
    <message>
        <source>✓ Верно.</source>
        <translation>✓ Right.</translation>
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
    <message>
        <source>Такт %1 только вносит символ в ячейки; деление начнётся с такта %2.</source>
        <translation>Clock %1 only takes a symbol into the cells; the division starts at clock %2.</translation>
    </message>
    <message>
        <source>Деление закончено: шагов для проверки больше нет.</source>
        <translation>The division is over: no more steps to check.</translation>
    </message>
    <message>
        <source>Остаток:</source>
        <translation>Remainder:</translation>
    </message>
    <message>
        <source>Цифра частного:</source>
        <translation>Quotient digit:</translation>
    </message>
    <message>
        <source>Цифра частного шага %1</source>
        <translation>Quotient digit of step %1</translation>
    </message>
    <message>
        <source>цифра частного: %1</source>
        <translation>quotient digit: %1</translation>
    </message>
    <message>
        <source>остаток: %1</source>
        <translation>remainder: %1</translation>
    </message>
    <message>
        <source>Строка появится в делении с тактом %1 схемы.</source>
        <translation>The line appears in the division with the circuit&apos;s clock %1.</translation>
    </message>
    <message>
        <source>остаток %1, цифра частного %2</source>
        <translation>remainder %1, quotient digit %2</translation>
    </message>
    <message>
        <source>в остатке цифры при %1</source>
        <translation>in the remainder the digits of %1</translation>
    </message>
    <message>
        <source>цифра частного</source>
        <translation>the quotient digit</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Остаток шага %1 (цифр: %2)</source>
        <translation>Remainder of step %1 (%2 digits)</translation>
    </message>
    <message>
        <source>Шаг %1 деления (такт %2): каким будет остаток (цифр: %3, старшая степень первой) и цифра частного?</source>
        <translation>Step %1 of the division (clock %2): what will the remainder (%3 digits, highest power first) and the quotient digit be?</translation>
    </message>
    <message>
        <source>Р</source>
        <comment>the key open</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>ОС</source>
        <comment>the key on the feedback</comment>
        <translation>FB</translation>
    </message>
    <message>
        <source>Л</source>
        <comment>the key on the line</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>вых</source>
        <comment>the output</comment>
        <translation>out</translation>
    </message>
    <message>
        <source>вх</source>
        <comment>the input</comment>
        <translation>in</translation>
    </message>
    <message>
        <source>ос</source>
        <comment>the feedback</comment>
        <translation>fb</translation>
    </message>
    <message>
        <source>кл</source>
        <comment>the key</comment>
        <translation>key</translation>
    </message>
    <message>
        <source>Такты схемы: ячейки пронумерованы слева направо; номер ячейки — во всплывающей подсказке</source>
        <translation>The circuit&apos;s clocks: cells numbered left to right; a cell&apos;s number is in its tool tip</translation>
    </message>
</context>
<context>
    <name>RecordWording</name>
    <message>
        <source>Протокол лабораторной работы</source>
        <translation>Protocol of the laboratory work</translation>
    </message>
    <message>
        <source>Ключ к вариантам</source>
        <translation>Answer key to variants</translation>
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
        <source>Итоги самопроверки</source>
        <translation>Practice score</translation>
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
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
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
        <source>Вектор ошибки</source>
        <translation>Error vector</translation>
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
        <source>свой код</source>
        <translation>own code</translation>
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
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>не исправляется</source>
        <translation>not correctable</translation>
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
        <source>Ячейка %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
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
        <source>Время выполнения</source>
        <translation>Time taken</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Шагов</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Верно с первой попытки</source>
        <translation>Right at the first try</translation>
    </message>
    <message>
        <source>Верно после повторов</source>
        <translation>Right after retries</translation>
    </message>
    <message>
        <source>Повторных попыток</source>
        <translation>Retries</translation>
    </message>
    <message>
        <source>Показано ответов</source>
        <translation>Answers shown</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Такты регистра</source>
        <translation>Register clocks</translation>
    </message>
    <message>
        <source>Вывод остатка</source>
        <translation>Remainder pushes</translation>
    </message>
    <message>
        <source>Шаги деления</source>
        <translation>Division steps</translation>
    </message>
    <message>
        <source>Синдромы</source>
        <translation>Syndromes</translation>
    </message>
    <message>
        <source>Строки Берлекэмпа–Месси</source>
        <translation>Berlekamp–Massey rows</translation>
    </message>
    <message>
        <source>Исправленное слово</source>
        <translation>Corrected word</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Дата и время работы</source>
        <translation>Date and time of the work</translation>
    </message>
    <message>
        <source>Исправление ошибок</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>Таблица Берлекэмпа–Месси</source>
        <translation>Berlekamp–Massey table</translation>
    </message>
    <message>
        <source>Ошибки в позициях (степенях x)</source>
        <translation>Errors at the positions (powers of x)</translation>
    </message>
    <message>
        <source>Синдром s(x)</source>
        <translation>Syndrome s(x)</translation>
    </message>
    <message>
        <source>Лидер смежного класса e(x)</source>
        <translation>Coset leader e(x)</translation>
    </message>
    <message>
        <source>Позиции ошибок</source>
        <translation>Error positions</translation>
    </message>
    <message>
        <source>Такты регистра синдрома</source>
        <translation>Syndrome register clocks</translation>
    </message>
    <message>
        <source>Выход детектора</source>
        <translation>Detector output</translation>
    </message>
    <message>
        <source>Декодер Меггитта</source>
        <translation>Meggitt decoder</translation>
    </message>
    <message>
        <source>Самопроверка на схеме</source>
        <translation>Practice at the circuit</translation>
    </message>
    <message>
        <source>Сделано тактов</source>
        <translation>Clocks made</translation>
    </message>
    <message>
        <source>Детектор сработал на тактах</source>
        <translation>Detector fired at clocks</translation>
    </message>
    <message>
        <source>Образец ошибки за концом слова на тактах</source>
        <translation>Error pattern past the word&apos;s end at clocks</translation>
    </message>
    <message>
        <source>На выходе декодера</source>
        <translation>Decoder output</translation>
    </message>
    <message>
        <source>Отличается от посланной в символах</source>
        <translation>Symbols that differ from the sent word</translation>
    </message>
    <message>
        <source>Декодер с вылавливанием ошибок</source>
        <translation>Error-trapping decoder</translation>
    </message>
    <message>
        <source>Вентиль пропустил 1 на тактах</source>
        <translation>Gate passed a 1 at clocks</translation>
    </message>
    <message>
        <source>Такты регистра ловушки</source>
        <translation>Trap register clocks</translation>
    </message>
    <message>
        <source>Выход вентиля</source>
        <translation>Gate output</translation>
    </message>
</context>
<context>
    <name>RegisterPractice</name>
    <message>
        <source>Символ, который уходит из схемы после такта: 0 или 1</source>
        <translation>The symbol that leaves the circuit with the clock: 0 or 1</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сравнить предсказание с тем, что даст такт (Enter)</source>
        <translation>Compare the prediction with what the clock gives (Enter)</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>Выполнить такт и показать, что в ячейках</source>
        <translation>Clock the circuit and show what the cells hold</translation>
    </message>
    <message>
        <source>Выход: —</source>
        <translation>Output: —</translation>
    </message>
    <message>
        <source>Следующее нажатие не меняет ячеек: предсказывать нечего</source>
        <translation>The next press changes no cell: nothing to predict</translation>
    </message>
    <message>
        <source>Задайте ячейки после выталкивания и символ на выходе</source>
        <translation>Set the cells after the push and the output symbol</translation>
    </message>
    <message>
        <source>Задайте ячейки после такта и символ на выходе</source>
        <translation>Set the cells after the clock and the output symbol</translation>
    </message>
    <message>
        <source>, неверно</source>
        <translation>, wrong</translation>
    </message>
    <message>
        <source>Выход: %1 ✗</source>
        <translation>Output: %1 ✗</translation>
    </message>
    <message>
        <source>Выход: %1</source>
        <translation>Output: %1</translation>
    </message>
    <message>
        <source>Сразу верно: %1 из %2</source>
        <translation>Right at once: %1 of %2</translation>
    </message>
    <message>
        <source>Задайте символ на выходе: кнопка «Выход» или клавиша O</source>
        <translation>Set the output symbol: the “Output” button or the O key</translation>
    </message>
    <message>
        <source>Верно. </source>
        <translation>Right. </translation>
    </message>
    <message>
        <source>ячейки %1</source>
        <translation>cells %1</translation>
    </message>
    <message>
        <source>ячеек: %1</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>output</translation>
    </message>
    <message>
        <source>%1 и выход</source>
        <translation>%1 and the output</translation>
    </message>
    <message>
        <source>Неверно: %1. Исправьте и проверьте снова или покажите ответ</source>
        <translation>Wrong: %1. Correct it and check again, or show the answer</translation>
    </message>
    <message>
        <source>Ответ показан. </source>
        <translation>Answer shown. </translation>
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
    <message>
        <source>Итоги самопроверки</source>
        <translation>Practice score</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Время выполнения: %1</source>
        <translation>Time taken: %1</translation>
    </message>
    <message>
        <source>Это пакет ошибок длины n − k + 1 = %1, сам порождающий многочлен, сдвинутый на %2: e(x) = x^%2·g(x). Пакеты длины до n − k = %3 код обнаруживает всегда, а из пакетов длины n − k + 1 не замечает долю 2^−(n − k − 1).</source>
        <translation>It is a burst of length n − k + 1 = %1, the generator itself shifted by %2: e(x) = x^%2·g(x). The code always detects bursts of length up to n − k = %3, and of the bursts of length n − k + 1 it misses a fraction 2^−(n − k − 1).</translation>
    </message>
    <message>
        <source>Декодер Меггитта</source>
        <translation>Meggitt decoder</translation>
    </message>
</context>
<context>
    <name>StudentDialog</name>
    <message>
        <source>Студент и группа</source>
        <translation>Student and group</translation>
    </message>
    <message>
        <source>Протокол начинается с имени студента, группы, даты и времени работы. Они хранятся до выхода из программы.</source>
        <translation>The record begins with the student&apos;s name, the group and the date and time of the work. They are kept until the program ends.</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>&amp;Готово</source>
        <translation>&amp;Done</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Введите имя студента: протокол без имени ничей.</source>
        <translation>Enter the student&apos;s name: a record without a name is no one&apos;s.</translation>
    </message>
    <message>
        <source>Введите группу: по ней преподаватель находит протокол.</source>
        <translation>Enter the group: the teacher finds the record by it.</translation>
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
