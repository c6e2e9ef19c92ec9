// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer key as the teacher saves it, word for word in either language:
// the model names its titles, headings and verdicts, the report words them.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <string>
#include <vector>

#include "model/answer_key.h"
#include "protocol/answer_key_report.h"
#include "support/csv_reader.h"
#include "widgets/translation.h"

// Writes an answer key through writeAnswerKey into a temporary folder and checks what lands on
// disk. One test reads the CSV back and compares titles, headings and verdicts word for word in
// each language. The other takes the CSV as the reference and looks for its words in the text that
// pdftotext extracts from the PDF, so the two outputs are held to each other. The second test sets
// no language itself and searches for Russian marks, so the first must leave Russian in force. The
// metatype declaration lets Language be a column of test data.
Q_DECLARE_METATYPE(Language)

class TestAnswerKeyReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration and pairs each with the _data slot of
    // the same name, calling it once for each data row.
    void csvWordsTheKey_data();
    void csvWordsTheKey();
    void pdfTableHoldsTheCsvWords_data();
    void pdfTableHoldsTheCsvWords();
};

namespace {

// Returns what the program printed to standard output. A program that cannot be started or is
// still running after 60 seconds gives an empty string, which the caller notices when its pattern
// finds no page count.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QList<QStringList> csvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> lines;
    for (const std::vector<std::string> &line : readCsv(file.readAll().mid(3).toStdString())) {
        lines.append(QStringList());
        for (const std::string &field : line)
            lines.back() << QString::fromStdString(field);
    }
    return lines;
}

// Works on its own copy of the text, so the caller's string keeps its spaces. Line breaks and form
// feeds go as well.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

void TestAnswerKeyReport::csvWordsTheKey_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("title");
    QTest::addColumn<QStringList>("headings");
    // Variant 3: one flip on a code correcting three, detected and put right.
    QTest::addColumn<QStringList>("words"); // the extra root (not added, added), the verdicts

    // For t = 3 there are 2t = 6 syndromes and t + 2 = 5 table rows. With the 15 headings before
    // them and the 4 after, a line has 30 columns, 0 to 29; the column numbers used in both tests
    // count on this order.
    const QStringList syndromes{ "S1", "S2", "S3", "S4", "S5", "S6" };
    const QStringList rows{ "μ = −1/2", "μ = 0", "μ = 1", "μ = 2", "μ = 3" };
    // The + joins bind tighter than <<, so the pieces of the headings become one list and fill a
    // single column of the data row.
    QTest::newRow("Russian") << Language::Russian << QStringList{ "Ключ к вариантам" }
                             << QStringList{ "Вариант",
                                             "m",
                                             "t",
                                             "Единичный корень",
                                             "n",
                                             "k",
                                             "d min",
                                             "Генераторный многочлен g(x)",
                                             "Информационные символы",
                                             "Посланная последовательность",
                                             "Вектор ошибки",
                                             "Искажённые символы",
                                             "Принятая последовательность",
                                             "Остаток от деления на g(x)",
                                             "Результат" }
                    + syndromes + rows
                    + QStringList{ "Локатор ошибок σ(x)", "Корни локатора",
                                   "Исправленная последовательность", "Исправление" }
                             << QStringList{ "не добавлен", "добавлен", "Все ошибки обнаружены",
                                             "Исправлено: принята посланная последовательность" };
    QTest::newRow("English") << Language::English << QStringList{ "Answer key to variants" }
                             << QStringList{ "Variant",
                                             "m",
                                             "t",
                                             "Extra root 1",
                                             "n",
                                             "k",
                                             "d min",
                                             "Generator polynomial g(x)",
                                             "Information symbols",
                                             "Sent sequence",
                                             "Error vector",
                                             "Flipped symbols",
                                             "Received sequence",
                                             "Remainder of the division by g(x)",
                                             "Result" }
                    + syndromes + rows
                    + QStringList{ "Error locator σ(x)", "Roots of the locator",
                                   "Corrected sequence", "Correction" }
                             << QStringList{ "not added", "added", "All errors detected",
                                             "Corrected: the sent sequence is received" };
}

void TestAnswerKeyReport::csvWordsTheKey()
{
    QFETCH(Language, language);
    QFETCH(QStringList, title);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, words);
    QVERIFY(useLanguage(language));
    // A failed check returns from the slot at once, so the language is put back by a guard and not
    // by a last statement.
    const auto cleanup = qScopeGuard([] { useLanguage(Language::Russian); });

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const AnswerKeyJob job{ folder.filePath(QStringLiteral("key.pdf")),
                            folder.filePath(QStringLiteral("key.csv")), 3, 3 };
    const std::atomic<bool> cancel = false;
    // An empty string means success; a failure would show the returned text in the test log.
    QCOMPARE(writeAnswerKey(
                     job, [](int) {}, cancel),
             QString());
    QFile file(job.csvPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The mark is checked before mid(3) drops it below.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QStringList> lines;
    for (const std::vector<std::string> &line : readCsv(bytes.mid(3).toStdString())) {
        lines.append(QStringList());
        for (const std::string &field : line)
            lines.back() << QString::fromStdString(field);
    }
    // The job covers variant 3 alone: title, headings and one variant.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], title);
    QCOMPARE(lines[1], headings);
    const QStringList &third = lines[2];
    QCOMPARE(third.size(), headings.size());
    QCOMPARE(third[0], QStringLiteral("3"));
    // Whether variant 3 has the extra root is asked of the model, so only the wording is fixed
    // here: words[0] for not added, words[1] for added.
    QCOMPARE(third[3], words[answerKeyOf(3)->variant.extraRoot ? 1 : 0]);
    QCOMPARE(third[14], words[2]);
    QCOMPARE(third.back(), words[3]);
}

void TestAnswerKeyReport::pdfTableHoldsTheCsvWords_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("the first 30") << 1 << 30;
    QTest::newRow("the last 30") << 970 << 999;
    QTest::newRow("one") << 500 << 500;
}

// Thirty variants on six pages at most, each block holding its variant's
// words as the CSV line has them, in groups of five on the page.
void TestAnswerKeyReport::pdfTableHoldsTheCsvWords()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const AnswerKeyJob job{ folder.filePath(QStringLiteral("key.pdf")),
                            folder.filePath(QStringLiteral("key.csv")), first, last };
    const std::atomic<bool> cancel = false;
    int done = 0;
    QCOMPARE(writeAnswerKey(
                     job, [&](int count) { done = count; }, cancel),
             QString());
    // The last count reported must be the number of variants in the range, both ends included: 970
    // to 999 gives 30.
    QCOMPARE(done, last - first + 1);
#ifdef Q_OS_WIN
    QSKIP("the PDF is written; reading it back takes pdfinfo and pdftotext, Linux programs");
#endif
    const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                    .match(run(QStringLiteral("pdfinfo"), { job.pdfPath }));
    QVERIFY(pages.hasMatch());
    // Five variants to a page, rounded up: 30 variants allow 34 / 5 = 6 pages, a single one 5 / 5
    // = 1.
    QVERIFY2(pages.captured(1).toInt() <= (last - first + 1 + 4) / 5, qPrintable(pages.captured(1)));

    const QString raw = run(QStringLiteral("pdftotext"),
                            { QStringLiteral("-layout"), job.pdfPath, QStringLiteral("-") });
    // Without whitespace a word is found even where the page sets it in groups or breaks it over
    // lines. The raw text is kept for the check of the grouping.
    const QString text = withoutSpaces(raw);
    const QList<QStringList> lines = csvLines(job.csvPath);
    // The variants plus the title and the headings: 32 lines for 30 variants.
    QCOMPARE(lines.size(), last - first + 3);
    // The columns of g, the information, sent, error, received, remainder and
    // the corrected word.
    const int wordColumns[] = { 7, 8, 9, 10, 12, 13, 28 };
    for (int number = first; number <= last; ++number) {
        const QStringList &line = lines[number - first + 2];
        // The "m=" after the number keeps variant 1 from matching the start of variant 10.
        const QString mark = QStringLiteral("Вариант%1m=").arg(number);
        const qsizetype begin = text.indexOf(mark);
        QVERIFY2(begin >= 0, qPrintable(mark));
        // A block runs up to the next variant's mark. The last variant has none after it, so end
        // is -1 and mid() takes the rest of the text.
        const qsizetype end = text.indexOf(QStringLiteral("Вариант%1m=").arg(number + 1), begin);
        const QString block = text.mid(begin, end < 0 ? -1 : end - begin);
        for (const int column : wordColumns)
            QVERIFY2(block.contains(withoutSpaces(line[column])),
                     qPrintable(QStringLiteral("%1: %2").arg(number).arg(line[column])));
        // The sent word in fives, as a teacher compares it by eye.
        QString fives;
        const QString sent = withoutSpaces(line[9]);
        // A space goes before symbols 5, 10 and so on, counted from 0: 1011001 becomes "10110 01".
        for (qsizetype i = 0; i < sent.size(); ++i)
            fives += (i > 0 && i % 5 == 0 ? QStringLiteral(" ") : QString()) + sent[i];
        // Searched in the raw text, since the stripped one has lost the spaces being checked.
        QVERIFY2(raw.contains(fives), qPrintable(fives));
        // The flipped symbols and both verdicts.
        for (const int column : { 11, 14, 29 })
            QVERIFY2(block.contains(withoutSpaces(line[column])),
                     qPrintable(QStringLiteral("%1: %2").arg(number).arg(line[column])));
    }
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestAnswerKeyReport)
#include "tst_answer_key_report.moc"
