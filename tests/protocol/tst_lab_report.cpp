// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include "frame/record_wording.h"
#include "protocol/lab_report.h"
#include "support/bit_words.h"
#include "support/csv_reader.h"
#include "support/gui_support.h"
#include "support/lab_correction.h"
#include "support/lab_exercise.h"
#include "support/lab_meggitt.h"
#include "circuits/trapping_engine.h"
#include "widgets/translation.h"

// Runs lab exercises into records, saves them as PDF or CSV, and checks what ends up on disk. Most
// tests build a record, sometimes attach a correction, a correcting run or a practice score, save
// it into one shared temporary folder and read the file back with command-line PDF tools or a CSV
// reader. The direct save calls return an empty string on success and a message otherwise, so
// comparing with an empty string also prints the reason when a save fails. The remaining tests
// make the write fail, or go through the file dialog, and check that no stray file stays behind.
// Language is declared as a metatype because it is a column of the test data.
Q_DECLARE_METATYPE(Language)

namespace {

// The text of a tool's output; the test fails when the tool does not run.
QString run(const QString &program, const QStringList &arguments)
{
    // Nothing here fails the test directly. A tool that cannot start, takes over 30 seconds or
    // exits with a non-zero code leaves a warning and an empty string, and the caller's next
    // search in that text then fails. The exit code is read only after the wait has succeeded,
    // because it means nothing before the process ends.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    // The searched words are largely Cyrillic, so the bytes have to be decoded as UTF-8 for any
    // comparison to match.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A table cell wraps a long word across lines: the words are looked for in
// the text with every space and line break taken out.
QString squeezed(QString text)
{
    // The form feed between two pages counts as white space too, so text that runs over a page
    // break is joined as well. The text searched for must be squeezed in the same way, or its own
    // spaces would keep it from matching.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// RGB32 has no alpha channel, so a picture needs no separate transparency mask in the PDF. The
// line runs from the first pixel to the last, (619, 366) in a 620 by 367 image. The painter is a
// temporary that ends with its statement, before the image is returned.
QImage drawing(const QColor &colour)
{
    QImage image(620, 367, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).drawLine(0, 0, 619, 366);
    return image;
}

// The entries of a folder, to see that nothing was left behind.
QStringList entries(const QString &folder)
{
    // Hidden entries are included because a temporary file may have a name that starts with a dot.
    // The list comes back sorted by name, so two snapshots can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Answers the next file dialog with `path`, as a student would type it, then
// does `afterwards` before the program goes on. A dialog that does not take
// the name is turned down, so that the test fails instead of waiting.
void answerFileDialog(const QString &path, const std::function<void()> &afterwards = {})
{
    // Call this before the code that opens the dialog: that code blocks in the dialog's own event
    // loop, and it is this loop that fires the timer. The path and the callback are captured by
    // value because the function has returned by then. Whatever the callback itself refers to must
    // live until the dialog has closed.
    QTimer::singleShot(0, [path, afterwards] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With no file dialog on top, the callback is not run either, so the caller's later checks
        // see that nothing was answered.
        if (!dialog) {
            qWarning("no file dialog");
            return;
        }
        // The name field used below belongs to Qt's own widget dialog, so the native one must be
        // switched off. Inside this lambda a failed comparison is recorded and leaves only the
        // lambda, not the test function.
        QCOMPARE(dialog->testOption(QFileDialog::DontUseNativeDialog), true);
        // Typed into the name field, as a student would: the dialog puts its
        // own suggestion back there once it has read the folder.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog hides accept(), which checks and takes the name, behind QDialog's.
        static_cast<QDialog *>(dialog)->accept();
        // A dialog that accepts the name hides itself. If it is still visible, each active modal
        // window is closed from the top down, because a box lying over the dialog would keep its
        // event loop running and the test would hang.
        if (dialog->isVisible()) {
            qWarning("the file dialog did not take %s", qPrintable(path));
            for (QWidget *modal = QApplication::activeModalWidget(); modal;
                 modal = QApplication::activeModalWidget())
                modal->close();
            dialog->reject();
        }
        // The lambda still runs inside the dialog's event loop here. The name is already accepted,
        // but the code that asked for it resumes only when this lambda returns, so the callback
        // falls exactly between the answer and the write.
        if (afterwards)
            afterwards();
    });
}

} // namespace

// The tests share one folder, so each writes under a name of its own or cleans up after itself;
// some compare the folder's entries before and after. QtTest pairs a function with the one of the
// same name ending in _data and runs it once per row. The expected failure messages are Russian,
// so a test that changes the language has to change it back.
class TestLabReport : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other functions, and a failure here stops them all. Without
    // a valid folder every later path would be meaningless.
    void initTestCase()
    {
        gui::useApplicationLook();
        QVERIFY(m_folder.isValid());
    }

    void pdfHoldsTheRecord_data();
    void pdfHoldsTheRecord();
    void pdfHoldsTheCorrection();
    void pdfHoldsTheMeggittRun();
    void pdfHoldsTheTrapAfterTheMeggittRun();
    void pdfPagesKeepThingsWhole_data();
    void pdfPagesKeepThingsWhole();
    void csvFileIsTheRecord();
    void csvWordsTheRecord_data();
    void csvWordsTheRecord();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void savedThroughTheFileDialog_data();
    void savedThroughTheFileDialog();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_folder;
};

void TestLabReport::pdfHoldsTheRecord_data()
{
    QTest::addColumn<LabExercise>("exercise");

    // The shortest word and a long one: 7 symbols without an error, and 63 symbols whose 44
    // information digits are 20 ones and 24 zeros. Flip positions count from 1, so 63 is the last
    // symbol. The long words are the ones that wrap inside a table cell.
    QTest::newRow("m3 t1, no error") << LabExercise{ &catalogueCode("m3 t1"), "1001", {} };
    QTest::newRow("m6 t3 +1, detected") << LabExercise{ &catalogueCode("m6 t3 +1"),
                                                        std::string(20, '1') + std::string(24, '0'),
                                                        { 3, 40, 63 } };
}

// An A4 document whose text holds the code, both words and the verdict, and
// the two circuit drawings as pictures.
void TestLabReport::pdfHoldsTheRecord()
{
    QFETCH(LabExercise, exercise);
    const LabRecord record = exercise.run();
    // The row's name becomes the file name, so the rows do not overwrite each other.
    const QString path = m_folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const QList<CircuitPicture> pictures{ { QStringLiteral("Схема кодера"), drawing(Qt::gray) },
                                          { QStringLiteral("Схема декодера"), drawing(Qt::white) } };
    // Saving is checked on every platform; only reading the file back depends on the tools, which
    // is why the skip comes after this line.
    QCOMPARE(saveLabRecordPdf(path, record, pictures), QString());
#ifdef Q_OS_WIN
    QSKIP("the PDF is written; reading it back takes pdfinfo, pdftotext and pdfimages, Linux "
          "programs");
#endif

    const QString info = run(QStringLiteral("pdfinfo"), { path });
    // A point is 1/72 inch, so A4 is 210 / 25.4 * 72 = 595.3 by 297 / 25.4 * 72 = 841.9 points.
    // The checks below allow one point for rounding.
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QVERIFY(qAbs(size.captured(1).toDouble() - 595.3) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 841.9) < 1);

    const QString text = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    const QString words = squeezed(text);
    // Name and value are joined before the search, so a value has to stand directly after its own
    // name. Finding both somewhere in the document would not be enough.
    for (const LabField &field : labRecordFields(record, recordWording()))
        QVERIFY2(words.contains(squeezed(QString::fromStdString(field.name) + field.value.c_str())),
                 field.name.c_str());
    QVERIFY(words.contains(QString::fromStdString(record.sent)));
    QVERIFY(words.contains(QString::fromStdString(record.received)));
    // A record without a verdict must say that decoding is unfinished instead of leaving the
    // result out.
    QVERIFY(words.contains(squeezed(
            recordText(record.verdict ? labText(*record.verdict) : LabText::DecodingUnfinished))));
    // These titles are searched for in the unsqueezed text, because they contain a space that the
    // squeezed one no longer has.
    QVERIFY(text.contains(QStringLiteral("Такты кодера")));
    QVERIFY(text.contains(QStringLiteral("Такты декодера")));

    // pdfimages lists one line per picture below its two heading lines.
    const QStringList images = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // If pdfimages fails, the list is empty and the difference is -2, so a tool failure cannot
    // pass for a document without pictures.
    QCOMPARE(images.size() - 2, pictures.size());
}

// The correction's section read back in the order a person reads it: its
// lines, then the table row by row, as the oracle works them out.
void TestLabReport::pdfHoldsTheCorrection()
{
    const CatalogueCode &code = catalogueCode("m5 t3 +1");
    // The information word is filled with ones up to the code's length and ends in 010. Three
    // flips are as many as this code corrects, t = 3.
    const CorrectionCase correction{ &code, std::string(code.k() - 3, '1') + "010", { 3, 17, 30 } };
    LabRecord record = LabExercise{ correction.code, correction.info, correction.flips }.run();
    // The correction comes from the same code, word and flips as the exercise above, so both parts
    // of the record describe one received word.
    record.correction = correction.record();
    const QString path = m_folder.filePath(QStringLiteral("correction.pdf"));
    QCOMPARE(saveLabRecordPdf(path, record, {}), QString());
#ifdef Q_OS_WIN
    QSKIP("reading the PDF back takes pdftotext, a Linux program");
#endif
    const QString words = squeezed(run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    const QString title = recordText(LabText::CorrectionTitle);
    QVERIFY(words.contains(squeezed(title)));
    // This is a cursor that only moves forward. Each line is searched for from the previous match
    // and must start beyond it, so a line out of order fails. A line that is absent gives -1 and
    // fails the same comparison.
    qsizetype at = words.indexOf(squeezed(title));
    for (const auto &[name, value] : correction.expectedLines(recordWording())) {
        const qsizetype next = words.indexOf(squeezed(QString::fromStdString(name + value)), at);
        QVERIFY2(next > at, name.c_str());
        at = next;
    }
    // The search goes on from the last line found, so the table has to follow the lines. A missing
    // title gives -1, which the next check catches before the cursor is used again.
    at = words.indexOf(squeezed(recordText(LabText::BerlekampMasseyTable)), at);
    QVERIFY(at > 0);
    const std::vector<std::vector<std::string>> rows = correction.expectedRows();
    // For t = 3 the oracle must give five rows. Without this count an empty or short list would
    // let the loop below pass after checking little or nothing.
    QCOMPARE(int(rows.size()), code.t + 2);
    for (const std::vector<std::string> &row : rows) {
        std::string cells;
        for (const std::string &value : row)
            cells += value;
        // The cells of a row are joined without separators, so they must come one after another in
        // the extracted text, with nothing between them.
        const qsizetype next = words.indexOf(squeezed(QString::fromStdString(cells)), at);
        QVERIFY2(next > at, cells.c_str());
        at = next;
    }
}

// The Meggitt decoder's section read back in reading order: its lines, then
// the steps practised at it, as the oracle works them out.
void TestLabReport::pdfHoldsTheMeggittRun()
{
    const CatalogueCode &code = catalogueCode("m5 t3");
    const MeggittCase meggitt{ &code, std::string(code.k() - 3, '1') + "010", { 4, 20, 31 }, -1, 62,
                               1 };
    LabRecord record = LabExercise{ meggitt.code, meggitt.info, meggitt.flips }.run();
    // The exercise fills the ordinary sections and the case adds its own run of the same word. The
    // expected lines and practice rows below are taken from this same case.
    record.meggitt = meggitt.record();
    const QString path = m_folder.filePath(QStringLiteral("meggitt.pdf"));
    QCOMPARE(saveLabRecordPdf(path, record, {}), QString());
#ifdef Q_OS_WIN
    QSKIP("reading the PDF back takes pdftotext, a Linux program");
#endif
    const QString words = squeezed(run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    // The same forward-moving cursor as for the correction: title, then lines, then the practice
    // table, each beyond the one before.
    qsizetype at = words.indexOf(squeezed(recordText(LabText::MeggittTitle)));
    QVERIFY(at > 0);
    for (const auto &[name, value] : meggitt.expectedLines(recordWording())) {
        const qsizetype next = words.indexOf(squeezed(QString::fromStdString(name + value)), at);
        QVERIFY2(next > at, name.c_str());
        at = next;
    }
    at = words.indexOf(squeezed(recordText(LabText::CorrectingPracticeTable)), at);
    QVERIFY(at > 0);
    const std::vector<std::vector<std::string>> rows = meggitt.expectedPractice(recordWording());
    // Makes sure that the loop has both practised steps to look for.
    QCOMPARE(int(rows.size()), 2);
    for (const std::vector<std::string> &row : rows) {
        std::string cells;
        for (const std::string &value : row)
            cells += value;
        const qsizetype next = words.indexOf(squeezed(QString::fromStdString(cells)), at);
        QVERIFY2(next > at, cells.c_str());
        at = next;
    }
}

// Both correcting circuits stepped: the trap's section follows the Meggitt
// decoder's, with the clocks where its gate passed a 1 on.
void TestLabReport::pdfHoldsTheTrapAfterTheMeggittRun()
{
    const CatalogueCode &code = catalogueCode("m4 t2");
    // Two flips in a word of 15 symbols, as many as the code corrects with t = 2.
    const MeggittCase meggitt{ &code, "1011001", { 4, 11 }, -1 };
    LabRecord record = LabExercise{ meggitt.code, meggitt.info, meggitt.flips }.run();
    record.meggitt = meggitt.record();
    TrappingEngine trap;
    // The trapping circuit is built for length 15 and two errors and gets the very word the
    // Meggitt decoder received, so the two sections can stand side by side. The run starts only if
    // reset() returned nothing that counts as true.
    QVERIFY(!trap.reset(TrappingCircuit::forErrors(code.g, 15, 2).circuit, meggitt.received()));
    trap.runToEnd();
    record.trapping = labCorrectingRunOf(trap, 2, meggitt.sent(), nullptr);
    const QString path = m_folder.filePath(QStringLiteral("trap.pdf"));
    QCOMPARE(saveLabRecordPdf(path, record, {}), QString());
#ifdef Q_OS_WIN
    QSKIP("reading the PDF back takes pdftotext, a Linux program");
#endif
    const QString words = squeezed(run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    const qsizetype first = words.indexOf(squeezed(recordText(LabText::MeggittTitle)));
    // The second search starts at the first title, so the trap's title is found only after it. If
    // the first title is missing, the check below rejects the -1.
    const qsizetype second = words.indexOf(squeezed(recordText(LabText::TrappingTitle)), first);
    QVERIFY(first > 0 && second > first);
    // The gate's clocks follow from the flips: the 15 symbols enter first, and the symbol at
    // position i is dealt with at clock 15 + i, so positions 4 and 11 give 15 + 4 = 19 and 15 + 11
    // = 26.
    QVERIFY(words.indexOf(squeezed(recordText(LabText::GateFired) + QStringLiteral("19, 26")), second)
            > second);
}

void TestLabReport::pdfPagesKeepThingsWhole_data()
{
    QTest::addColumn<QSize>("picture");
    // A circuit window, a circuit window with its protocol beside it, a tall
    // one; each moves the page breaks somewhere else.
    QTest::newRow("circuit window") << QSize(620, 367);
    // The widest shape, limited by the page's width, while the tall one below is limited by its
    // height.
    QTest::newRow("window and protocol") << QSize(951, 480);
    QTest::newRow("tall") << QSize(700, 820);
    QTest::newRow("short") << QSize(620, 200);
}

// Every picture whole within the margins, each caption on its picture's page,
// no table title the last line of a page, and the record read in order from
// whose it is on.
void TestLabReport::pdfPagesKeepThingsWhole()
{
    QFETCH(QSize, picture);
    LabRecord record = LabExercise{
        &catalogueCode("m6 t3 +1"), std::string(20, '1') + std::string(24, '0'), { 3, 40, 63 }
    }.run();
    // Known values for whose record it is, compared word for word with the opening lines of the
    // first page below.
    record.student = "Студент Первый";
    record.group = "Группа 3";
    record.exerciseTime = "03.01.2027 08:00";
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QList<CircuitPicture> pictures{ { QStringLiteral("Схема кодера"), image },
                                          { QStringLiteral("Схема декодера"), image } };
    // The height is enough to name the file, because no two rows share one.
    const QString path = m_folder.filePath(QStringLiteral("whole-%1.pdf").arg(picture.height()));
    QCOMPARE(saveLabRecordPdf(path, record, pictures), QString());
#ifdef Q_OS_WIN
    QSKIP("reading the PDF back takes pdftotext and pdfimages, Linux programs");
#endif
    // pdftotext ends every page with a form feed, so the split leaves one empty piece after the
    // last page. The loop over the pages below has to accept it.
    const QStringList pages =
            run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }).split(QLatin1Char('\f'));
    // The caption must be a whole line, so the same words inside a longer line do not count. Pages
    // are numbered from 1 to match the first column of pdfimages; 0 means not found and equals no
    // page.
    const auto pageOf = [&pages](const QString &line) {
        for (int p = 0; p < pages.size(); ++p)
            if (pages[p].split(QLatin1Char('\n')).contains(line))
                return p + 1;
        return 0;
    };
    // Blank lines are dropped first, so the seven entries are the title and three pairs of name
    // and value, each on a line of its own.
    const QStringList opening = pages.value(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, 7);
    QCOMPARE(opening,
             (QStringList{ "Протокол лабораторной работы", "Студент", "Студент Первый", "Группа",
                           "Группа 3", "Дата и время работы", "03.01.2027 08:00" }));

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    const QStringList images = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
    // Besides catching a lost picture, this keeps the index into the list of pictures within range
    // below.
    QCOMPARE(images.size(), 2);
    // A margin of 15 mm is 42.5 points, which leaves 510.2 by 756.9 points of an A4 page for the
    // text.
    const double margin = 15 / 25.4 * 72;
    const QSizeF text(595.28 - 2 * margin, 841.89 - 2 * margin);
    for (int i = 0; i < images.size(); ++i) {
        const QStringList column = images[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Columns 3 and 4 are the size in pixels, 12 and 13 the resolution; "object ID" takes up
        // two columns. Pixels * 72 / ppi gives points, so 620 pixels at 96 ppi would be 465 points
        // wide. Half a point of tolerance is allowed below.
        const QSizeF shown(column[3].toDouble() * 72 / column[12].toDouble(),
                           column[4].toDouble() * 72 / column[13].toDouble());
        QVERIFY2(shown.width() <= text.width() + 0.5 && shown.height() <= text.height() + 0.5,
                 qPrintable(images[i]));
        // The images are listed in page order and the pictures were passed in the same order, so
        // the same index means the same picture.
        QCOMPARE(pageOf(pictures[i].caption), column[0].toInt());
    }
    for (const QString &page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A title as the last line would be cut off from its table on the next page. The empty
        // piece after the last page has no last line, hence the test for emptiness before back().
        for (const QString &title : { QStringLiteral("Такты кодера"), QStringLiteral("Такты декодера") })
            QVERIFY2(lines.isEmpty() || lines.back() != title, qPrintable(title));
    }
}

void TestLabReport::csvFileIsTheRecord()
{
    const LabRecord record = LabExercise{ &catalogueCode("m4 t2 +1"), "10110", { 2, 9 } }.run();
    const QString path = m_folder.filePath(QStringLiteral("record.csv"));
    QCOMPARE(saveLabRecordCsv(path, record), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so this compares bytes: saving must neither add
    // to the generated CSV nor change its line ends. What the words should be is left to
    // csvWordsTheRecord.
    QCOMPARE(file.readAll().toStdString(), labRecordCsv(record, recordWording()));
}

void TestLabReport::csvWordsTheRecord_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<LabExercise>("exercise");
    QTest::addColumn<QStringList>("values"); // the extra root, the flips and the verdict

    // Each case gives its three expected values in both languages, in the order of the "values"
    // column. In the undetected case the flips at 1, 3 and 4 turn one code word into another, so
    // the remainder is zero and the decoder sees no error. The last case stops before decoding
    // ends and so has no verdict.
    const struct
    {
        const char *name;
        LabExercise exercise;
        const char *russian[3];
        const char *english[3];
    } rows[] = {
        { "two flips, detected",
          { &catalogueCode("m3 t1 +1"), "011", { 1, 7 } },
          { "добавлен", "1, 7", "Все ошибки обнаружены" },
          { "added", "1, 7", "All errors detected" } },
        { "no error",
          { &catalogueCode("m3 t1"), "0110", {} },
          { "не добавлен", "нет", "Ошибки не было" },
          { "not added", "none", "There was no error" } },
        { "undetected",
          { &catalogueCode("m3 t1"), "0110", { 1, 3, 4 } },
          { "не добавлен", "1, 3, 4", "НЕ ВСЕ ОШИБКИ ОБНАРУЖЕНЫ !" },
          { "not added", "1, 3, 4", "NOT ALL ERRORS DETECTED !" } },
        { "decoding stopped",
          { &catalogueCode("m4 t2"), "1101100", { 2 }, -1, 9 },
          { "не добавлен", "2", "декодирование не закончено" },
          { "not added", "2", "decoding not finished" } },
    };
    const auto list = [](const char *const(&texts)[3]) {
        return QStringList{ QString::fromUtf8(texts[0]), QString::fromUtf8(texts[1]),
                            QString::fromUtf8(texts[2]) };
    };
    // Every case becomes two rows, one per language, so the four cases give eight runs.
    for (const auto &row : rows) {
        QTest::addRow("%s, Russian", row.name)
                << Language::Russian << row.exercise << list(row.russian);
        QTest::addRow("%s, English", row.name)
                << Language::English << row.exercise << list(row.english);
    }
}

// The saved record word for word in either language: its titles, the names of
// its lines, the words of their values, the clock tables' headings and the
// switch's positions, and the score of practice.
void TestLabReport::csvWordsTheRecord()
{
    QFETCH(Language, language);
    QFETCH(LabExercise, exercise);
    QFETCH(QStringList, values);
    const bool russian = language == Language::Russian;
    QVERIFY(useLanguage(language));
    // Runs on every way out, a failed check included. Otherwise an English run would leave its
    // language to the later tests, which expect Russian messages.
    const auto cleanup = qScopeGuard([] { useLanguage(Language::Russian); });

    LabRecord record = exercise.run();
    PracticeScore score;
    // Two steps right at once, then one wrong and put right: 3 steps, 2 at the first try, 1 after
    // retries, 1 retry. The revealed root adds a step of its own with one answer shown. The lines
    // expected at the end of the test rest on these numbers.
    for (CheckVerdict verdict :
         { CheckVerdict::Right, CheckVerdict::Right, CheckVerdict::Wrong, CheckVerdict::Right })
        score.record(StepKind::Register, verdict);
    score.reveal(StepKind::Roots);
    score.setElapsed(std::chrono::minutes(7) + std::chrono::seconds(5));
    record.practice = score;
    const QString path = m_folder.filePath(QStringLiteral("words.csv"));
    QCOMPARE(saveLabRecordCsv(path, record), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 mark. It is cut off before parsing, or it would
    // stick to the first cell and spoil the comparison of the title.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    std::vector<std::vector<std::vector<std::string>>> tables(1);
    // An empty line in the file is read as a row with a single empty cell and starts the next
    // table. The list begins with one table already in it, so back() is valid from the first line.
    for (const std::vector<std::string> &line : readCsv(bytes.mid(3).toStdString())) {
        if (line == std::vector<std::string>{ "" })
            tables.emplace_back();
        else
            tables.back().push_back(line);
    }
    // In order: the record's parameters, the encoder's clocks, the decoder's clocks and the
    // practice score. The fixed indices below depend on this count.
    QCOMPARE(tables.size(), std::size_t(4));
    const auto texts = [](const std::vector<std::string> &line) {
        QStringList list;
        for (const std::string &text : line)
            list << QString::fromStdString(text);
        return list;
    };

    const std::vector<std::vector<std::string>> &code = tables[0];
    QCOMPARE(texts(code[0]),
             QStringList{ russian ? "Протокол лабораторной работы" : "Protocol of the laboratory work" });
    QCOMPARE(texts(code[1]),
             (russian ? QStringList{ "Параметр", "Значение" } : QStringList{ "Parameter", "Value" }));
    QStringList names;
    // The list keeps the order of the names for comparison, while the map finds a value by its
    // name. The first two lines, title and headings, are skipped.
    QMap<QString, QString> value;
    for (std::size_t i = 2; i < code.size(); ++i) {
        names << QString::fromStdString(code[i][0]);
        value[names.back()] = QString::fromStdString(code[i][1]);
    }
    // Whose record it is first.
    QStringList expected = russian ? QStringList{ "Студент", "Группа", "Дата и время работы" }
                                   : QStringList{ "Student", "Group", "Date and time of the work" };
    expected << (russian ? QStringList{ "Расширение поля (m)", "Количество символов в коде (n)",
                                        "Кратность исправляемой ошибки (t)", "d min",
                                        "Проверочные символы (n-k)",
                                        "Количество информационных символов (k)", "Единичный корень" }
                         : QStringList{ "Field extension (m)", "Number of symbols in the code (n)",
                                        "Correctable error weight (t)", "d min", "Check symbols (n-k)",
                                        "Number of information symbols (k)", "Extra root 1" });
    const std::pair<const char *, const BitString *> functions[] = { { "m1(x)", &record.m1 },
                                                                     { "m3(x)", &record.m3 },
                                                                     { "m5(x)", &record.m5 } };
    // A function's line is expected only when the record holds its digits, so the number of names
    // differs from code to code.
    for (const auto &[function, bits] : functions)
        if (!bits->empty())
            expected << function;
    expected << (russian ? QStringList{ "Генераторный многочлен g(x)", "g(x)",
                                        "Информационные символы", "Посланная последовательность",
                                        "Искажённые символы", "Принятая последовательность",
                                        "Остаток от деления на g(x)", "Результат" }
                         : QStringList{ "Generator polynomial g(x)", "g(x)", "Information symbols",
                                        "Sent sequence", "Flipped symbols", "Received sequence",
                                        "Remainder of the division by g(x)", "Result" });
    QCOMPARE(names, expected);
    // Index 9 is the extra root: three names for whose record it is, then the seventh code
    // parameter. It stays fixed because the optional m(x) lines come after it.
    QCOMPARE(value[expected[9]], values[0]);
    QCOMPARE(value[russian ? "Искажённые символы" : "Flipped symbols"], values[1]);
    QCOMPARE(value[expected.back()], values[2]);

    const int nk = exercise.code->nk();
    for (const bool encoder : { true, false }) {
        const std::vector<std::vector<std::string>> &clocks = tables[encoder ? 1 : 2];
        QCOMPARE(texts(clocks[0]),
                 QStringList{ encoder ? (russian ? "Кодер" : "Encoder")
                                      : (russian ? "Декодер" : "Decoder") });
        // The encoder's table has one column more, the switch, between the feedback and the cells.
        // With 3 check symbols that makes 3 + 1 + 3 + 1 = 8 columns for the encoder and 7 for the
        // decoder.
        QStringList headings = russian ? QStringList{ "Такт", "Вход", "Обратная связь" }
                                       : QStringList{ "Clock", "Input", "Feedback" };
        if (encoder)
            headings << (russian ? "Ключ" : "Switch");
        for (int j = 0; j < nk; ++j)
            headings << (russian ? QStringLiteral("Ячейка %1") : QStringLiteral("Cell %1")).arg(j);
        headings << (russian ? "Выход" : "Output");
        QCOMPARE(texts(clocks[1]), headings);
    }
    // Where the encoder's switch stood, clock by clock.
    QSet<QString> positions;
    // Column 3 holds the switch, and the clocks start at the third row. A set is enough because
    // only the wording matters here, not which clock had which position.
    for (std::size_t r = 2; r < tables[1].size(); ++r)
        positions << QString::fromStdString(tables[1][r][3]);
    const QSet<QString> all = russian ? QSet<QString>{ "разомкнут", "обратная связь", "линия" }
                                      : QSet<QString>{ "open", "feedback", "line" };
    // Feedback and line must both occur. The open position may be absent, but no word outside the
    // three is allowed.
    QVERIFY2(positions.contains(russian ? "обратная связь" : "feedback")
                     && positions.contains(russian ? "линия" : "line") && all.contains(positions),
             qPrintable(QStringList(positions.begin(), positions.end()).join(", ")));

    const std::vector<std::vector<std::string>> &practice = tables[3];
    // Title, time, headings, the two kinds of step practised and the total. Kinds without a result
    // have no line. The total adds up the two lines above it: 3 + 1 = 4 steps. Checking the size
    // first keeps the index into the expected lines valid.
    QCOMPARE(practice.size(), std::size_t(6));
    const QList<QStringList> scoreLines = russian
            ? QList<QStringList>{ { "Итоги самопроверки" },
                                  { "Время выполнения", "7:05" },
                                  { "Шаг", "Шагов", "Верно с первой попытки", "Верно после повторов",
                                    "Повторных попыток", "Показано ответов" },
                                  { "Такты регистра", "3", "2", "1", "1", "0" },
                                  { "Корни локатора", "1", "0", "0", "0", "1" },
                                  { "Всего", "4", "2", "1", "1", "1" } }
            : QList<QStringList>{ { "Practice score" },
                                  { "Time taken", "7:05" },
                                  { "Step", "Steps", "Right at the first try",
                                    "Right after retries", "Retries", "Answers shown" },
                                  { "Register clocks", "3", "2", "1", "1", "0" },
                                  { "Roots of the locator", "1", "0", "0", "0", "1" },
                                  { "Total", "4", "2", "1", "1", "1" } };
    for (std::size_t i = 0; i < practice.size(); ++i)
        QCOMPARE(texts(practice[i]), scoreLines[static_cast<qsizetype>(i)]);
}

void TestLabReport::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("where");

    // The tests may run as root, to whom no folder is closed: a folder that
    // is a regular file, or that is not there, refuses every user alike.
    for (const bool pdf : { false, true }) {
        const char *format = pdf ? "PDF" : "CSV";
        // The path goes through a-file as if it were a folder. The test creates that file itself
        // and adds the suffix for the format.
        QTest::addRow("%s into a regular file", format) << pdf << "a-file/record";
        QTest::addRow("%s into a missing folder", format) << pdf << "no-folder/record";
    }
}

void TestLabReport::failedWriteLeavesNoFile()
{
    QFETCH(bool, pdf);
    QFETCH(QString, where);
    // Created before the snapshot, so it appears in both lists and does not count as something
    // left behind.
    QFile regular(m_folder.filePath(QStringLiteral("a-file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    const QStringList before = entries(m_folder.path());
    const QString path = m_folder.filePath(where + (pdf ? ".pdf" : ".csv"));
    const LabRecord record = LabExercise{ &catalogueCode("m3 t1"), "0110", { 5 } }.run();

    const QString failure = pdf ? saveLabRecordPdf(path, record, {}) : saveLabRecordCsv(path, record);
    QVERIFY(failure.startsWith(QStringLiteral("Протокол не сохранён")));
    QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
    // The comparison also shows that the missing folder was not created on the way and that no
    // temporary file stayed beside it.
    QCOMPARE(entries(m_folder.path()), before);
}

void TestLabReport::savedThroughTheFileDialog_data()
{
    // The format travels as an int and is cast back to its enum for the call.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written"); // empty: nothing may be written
    QTest::addColumn<bool>("folderTakenAway");

    const int csv = int(LabRecordFormat::Csv);
    const int pdf = int(LabRecordFormat::Pdf);
    QTest::newRow("CSV") << csv << "record.csv"
                         << "record.csv" << false;
    // The dialog is answered with a bare name, and the file must still get the suffix of its
    // format.
    QTest::newRow("CSV, the suffix added") << csv << "record"
                                           << "record.csv" << false;
    QTest::newRow("PDF") << pdf << "record.pdf"
                         << "record.pdf" << false;
    QTest::newRow("CSV, the folder gone") << csv << "record.csv"
                                          << "" << true;
    QTest::newRow("PDF, the folder gone") << pdf << "record.pdf"
                                          << "" << true;
}

// Qt's own dialog asks for the name. The dialog itself turns down a folder
// that is not there, so the folder is taken away, and a regular file put in
// its place, between the answer and the write: the write fails, leaves no
// file and says why in a box.
void TestLabReport::savedThroughTheFileDialog()
{
    QFETCH(int, format);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(bool, folderTakenAway);
    // Every row starts with this folder in place and removes it at the end, or the file that
    // replaced it, so the rows do not depend on each other.
    const QString folder = m_folder.filePath(QStringLiteral("dialog"));
    QVERIFY(QDir().mkpath(folder));

    // Has to exist before the save, since it records the boxes that the save puts up.
    gui::MessageBoxRecorder boxes;
    // The answer is queued first because the save below blocks until the dialog closes. Capturing
    // by reference works since this function is still running then. The replacement file is closed
    // as the callback ends, before the write starts.
    answerFileDialog(folder + QLatin1Char('/') + answer, [&] {
        if (!folderTakenAway)
            return;
        QVERIFY(QDir(folder).removeRecursively());
        QFile regular(folder);
        QVERIFY(regular.open(QIODevice::WriteOnly));
    });
    const LabRecord record = LabExercise{ &catalogueCode("m3 t1"), "0110", { 5 } }.run();
    const bool saved = saveLabRecordAs(nullptr, LabRecordFormat(format), record, {});

    QCOMPARE(saved, !folderTakenAway);
    // A failure is reported exactly once and a success not at all.
    QCOMPARE(int(boxes.calls.size()), folderTakenAway ? 1 : 0);
    if (folderTakenAway) {
        QVERIFY(boxes.calls.front().text.startsWith(QStringLiteral("Протокол не сохранён")));
        QCOMPARE(entries(m_folder.path()).count(QStringLiteral("dialog")), 1);
        // The failed save must leave the regular file as it was, neither removed nor turned back
        // into a folder.
        QVERIFY(QFileInfo(folder).isFile());
        QVERIFY(QFile::remove(folder));
    } else {
        // The exact list shows both that the suffix was added only when needed and that no
        // temporary file stays next to the record.
        QCOMPARE(entries(folder), QStringList{ written });
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + written).size() > 0);
        QVERIFY(QDir(folder).removeRecursively());
    }
}

void TestLabReport::fullDiskLeavesNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("mounted");
    for (const bool pdf : { false, true }) {
        const char *format = pdf ? "PDF" : "CSV";
        QTest::addRow("%s onto a full file system", format) << pdf << true;
        QTest::addRow("%s over the file-size limit", format) << pdf << false;
    }
}

// A shared disk that fills up, or a quota the file goes over, in the middle of
// the write: the same failure as a folder that cannot be written, with the
// reason, and neither the file nor a temporary one left behind. The full file
// system is a tmpfs of one page where the machine lets the test mount one; the
// limit is RLIMIT_FSIZE, with SIGXFSZ ignored so that the write fails instead
// of ending the program.
void TestLabReport::fullDiskLeavesNothing()
{
#ifdef Q_OS_WIN
    QSKIP("fills the disk with a tmpfs mount or a file-size limit, which only Linux has");
#else
    QFETCH(bool, pdf);
    QFETCH(bool, mounted);
    const QString folder =
            m_folder.filePath(mounted ? QStringLiteral("full") : QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(folder));
    // The guards in this function run in reverse order of declaration: the limit is lifted, the
    // file system unmounted, and the folder removed last. Removing a folder that is still a mount
    // point would fail.
    const auto removeFolder = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
    if (mounted) {
        // A mount program that is missing or refuses gives a non-zero result, and the row is
        // skipped. The guard for unmounting is declared only afterwards, so a skipped row does not
        // try to unmount anything.
        if (QProcess::execute(QStringLiteral("mount"),
                              { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=4k"), QStringLiteral("tarvelin-full"), folder })
            != 0)
            QSKIP("this machine does not let the test mount a file system");
    }
    const auto unmount = qScopeGuard([mounted, folder] {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), { folder });
    });
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (!mounted) {
        rlimit limited = before;
        // Only the soft limit goes down to 2048 bytes. The hard limit stays, so the process may
        // raise its own limit again without special rights.
        limited.rlim_cur = 2048;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    }
    // Limit and signal handling belong to the whole process, so they must be put back for whatever
    // it writes next, on a failed check as well.
    const auto unlimit = qScopeGuard([before, oldHandler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    });

    // Larger than either room: 9 KB of CSV, a PDF with two drawings.
    const LabRecord record = LabExercise{
        &catalogueCode("m6 t3 +1"), std::string(20, '1') + std::string(24, '0'), { 3, 40, 63 }
    }.run();
    const QString path =
            folder + (pdf ? QStringLiteral("/record.pdf") : QStringLiteral("/record.csv"));
    const QList<CircuitPicture> pictures{ { QStringLiteral("Схема кодера"), drawing(Qt::gray) },
                                          { QStringLiteral("Схема декодера"), drawing(Qt::white) } };
    const QString failure =
            pdf ? saveLabRecordPdf(path, record, pictures) : saveLabRecordCsv(path, record);
    // The expected text goes further than in the tests with an unusable folder: it must say that
    // the writing broke off.
    QVERIFY2(failure.startsWith(QStringLiteral("Протокол не сохранён: запись прервалась")),
             qPrintable(failure));
    QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
    // Checked while the full file system is still mounted, so the list shows its contents and not
    // the empty folder beneath it.
    QCOMPARE(entries(folder), QStringList());
#endif
}

// Provides the application object that windows, fonts and the dialog's event loop need. The moc
// output is included below because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TestLabReport)
#include "tst_lab_report.moc"
