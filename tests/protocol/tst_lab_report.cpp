// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "protocol/lab_report.h"
#include "support/bit_words.h"
#include "support/gui_support.h"
#include "support/lab_exercise.h"

namespace {

// The text of a tool's output; the test fails when the tool does not run.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A table cell wraps a long word across lines: the words are looked for in
// the text with every space and line break taken out.
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Answers the next file dialog with `path`, as a student would type it, then
// does `afterwards` before the program goes on. A dialog that does not take
// the name is turned down, so that the test fails instead of waiting.
void answerFileDialog(const QString &path, const std::function<void()> &afterwards = {})
{
    QTimer::singleShot(0, [path, afterwards] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no file dialog");
            return;
        }
        QCOMPARE(dialog->testOption(QFileDialog::DontUseNativeDialog), true);
        // Typed into the name field, as a student would: the dialog puts its
        // own suggestion back there once it has read the folder.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog hides accept(), which checks and takes the name, behind QDialog's.
        static_cast<QDialog *>(dialog)->accept();
        if (dialog->isVisible()) {
            qWarning("the file dialog did not take %s", qPrintable(path));
            for (QWidget *modal = QApplication::activeModalWidget(); modal;
                 modal = QApplication::activeModalWidget())
                modal->close();
            dialog->reject();
        }
        if (afterwards)
            afterwards();
    });
}

} // namespace

class TestLabReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gui::useApplicationLook();
        QVERIFY(m_folder.isValid());
    }

    void pdfHoldsTheRecord_data();
    void pdfHoldsTheRecord();
    void csvFileIsTheRecord();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void savedThroughTheFileDialog_data();
    void savedThroughTheFileDialog();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();

private:
    QTemporaryDir m_folder;
};

void TestLabReport::pdfHoldsTheRecord_data()
{
    QTest::addColumn<LabExercise>("exercise");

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
    const QString path = m_folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const QList<CircuitPicture> pictures{ { QStringLiteral("Схема кодера"), drawing(Qt::gray) },
                                          { QStringLiteral("Схема декодера"), drawing(Qt::white) } };
    QCOMPARE(saveLabRecordPdf(path, record, pictures), QString());
#ifdef Q_OS_WIN
    QSKIP("the PDF is written; reading it back takes pdfinfo, pdftotext and pdfimages, Linux "
          "programs");
#endif

    const QString info = run(QStringLiteral("pdfinfo"), { path });
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QVERIFY(qAbs(size.captured(1).toDouble() - 595.3) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 841.9) < 1);

    const QString text = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    const QString words = squeezed(text);
    for (const LabField &field : labRecordFields(record))
        QVERIFY2(words.contains(squeezed(QString::fromStdString(field.name) + field.value.c_str())),
                 field.name.c_str());
    QVERIFY(words.contains(QString::fromStdString(record.sent)));
    QVERIFY(words.contains(QString::fromStdString(record.received)));
    QVERIFY(words.contains(squeezed(QString::fromStdString(record.verdict))));
    QVERIFY(text.contains(QStringLiteral("Такты кодера")));
    QVERIFY(text.contains(QStringLiteral("Такты декодера")));

    // pdfimages lists one line per picture below its two heading lines.
    const QStringList images = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size() - 2, pictures.size());
}

void TestLabReport::csvFileIsTheRecord()
{
    const LabRecord record = LabExercise{ &catalogueCode("m4 t2 +1"), "10110", { 2, 9 } }.run();
    const QString path = m_folder.filePath(QStringLiteral("record.csv"));
    QCOMPARE(saveLabRecordCsv(path, record), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), labRecordCsv(record));
}

void TestLabReport::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("where");

    // The tests may run as root, to whom no folder is closed: a folder that
    // is a regular file, or that is not there, refuses every user alike.
    for (const bool pdf : { false, true }) {
        const char *format = pdf ? "PDF" : "CSV";
        QTest::addRow("%s into a regular file", format) << pdf << "a-file/record";
        QTest::addRow("%s into a missing folder", format) << pdf << "no-folder/record";
    }
}

void TestLabReport::failedWriteLeavesNoFile()
{
    QFETCH(bool, pdf);
    QFETCH(QString, where);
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
    QCOMPARE(entries(m_folder.path()), before);
}

void TestLabReport::savedThroughTheFileDialog_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written"); // empty: nothing may be written
    QTest::addColumn<bool>("folderTakenAway");

    const int csv = int(LabRecordFormat::Csv);
    const int pdf = int(LabRecordFormat::Pdf);
    QTest::newRow("CSV") << csv << "record.csv"
                         << "record.csv" << false;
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
    const QString folder = m_folder.filePath(QStringLiteral("dialog"));
    QVERIFY(QDir().mkpath(folder));

    gui::MessageBoxRecorder boxes;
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
    QCOMPARE(int(boxes.calls.size()), folderTakenAway ? 1 : 0);
    if (folderTakenAway) {
        QVERIFY(boxes.calls.front().text.startsWith(QStringLiteral("Протокол не сохранён")));
        QCOMPARE(entries(m_folder.path()).count(QStringLiteral("dialog")), 1);
        QVERIFY(QFileInfo(folder).isFile());
        QVERIFY(QFile::remove(folder));
    } else {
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
    const auto removeFolder = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
    if (mounted) {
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
        limited.rlim_cur = 2048;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    }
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
    QVERIFY2(failure.startsWith(QStringLiteral("Протокол не сохранён: запись прервалась")),
             qPrintable(failure));
    QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(entries(folder), QStringList());
#endif
}

QTEST_MAIN(TestLabReport)
#include "tst_lab_report.moc"
