// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/lab_report.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "widgets/message_boxes.h"

namespace {

// Turns a laboratory record into files and printed pages. CSV is written straight from the record,
// while PDF and print share one rich-text document built by labReportDocument: HTML for the field
// table and the pictures first, then the two clock tables appended through a cursor. The two save
// functions hand back a failure as text and success as an empty text, and saveLabRecordAs picks
// between them and shows that text to the user. Field values, headings and captions are
// HTML-escaped before they join the markup.
QString cell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// Rich text that begins with a heading, its level kept: inserted into a
// document, a heading loses it and with it its place beside its content
// (keepHeadingsWithTheirContent).
void insertHeading(QTextCursor &cursor, const QString &html)
{
    const int at = cursor.position();
    cursor.insertHtml(html);
    QTextBlockFormat level;
    level.setHeadingLevel(3);
    QTextCursor(cursor.document()->findBlock(at)).mergeBlockFormat(level);
}

// A section of the record after what stands: its heading and what follows it.
void insertSection(QTextCursor &cursor, const QString &html)
{
    cursor.insertBlock();
    insertHeading(cursor, html);
    cursor.movePosition(QTextCursor::End);
}

// A heading (h2 or h3) over a table of the record's lines, a name and its
// value each.
QString fieldTable(const char *headingTag, const QString &heading, const std::vector<LabField> &fields)
{
    QString html = QStringLiteral("<%1>%2</%1>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\">")
                           .arg(QLatin1String(headingTag), heading.toHtmlEscaped());
    for (const LabField &field : fields)
        html += QStringLiteral("<tr>") + cell(qtText(field.name)) + cell(qtText(field.value))
                + QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
    return html;
}

// A clock table with the stages under one heading, numbered as the drawing
// numbers its cells, so that 19 of them fit across the page. Its columns have
// fixed shares of the width: left to itself the layout squeezes the first
// ones until "обратная" breaks inside the word.
void insertClockTable(QTextCursor &cursor, const QString &title, const std::vector<ClockRow> &rows,
                      bool encoder, int stages)
{
    // A block of its own: the last picture's paragraph would take the table
    // in beside the picture.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    const std::vector<std::string> headings = clockTableHeadings(encoder, stages, recordWording());
    const int fixed = clockTableFirstStage(encoder);
    const int columns = static_cast<int>(headings.size());
    // The title is the table's first heading row: a heading above a table
    // could end a page alone, and a page the table goes on to repeats it.
    const int lines = 3 + std::max<int>(1, static_cast<int>(rows.size()));

    const auto share = [](double percent) {
        return QTextLength(QTextLength::PercentageLength, percent);
    };
    QList<QTextLength> widths{ share(5), share(6), share(12) };
    if (encoder)
        widths << share(13);
    const double taken = encoder ? 43 : 30;
    for (int j = 0; j < stages; ++j)
        widths << share((100 - taken) / std::max(1, stages));
    widths << share(7);

    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellPadding(1);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(widths);
    format.setHeaderRowCount(3);
    QTextTable *table = cursor.insertTable(lines, columns, format);

    QTextCharFormat plain;
    plain.setFontPointSize(7.5);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    const auto put = [&](int line, int column, const QString &text, bool heading) {
        QTextCursor at = table->cellAt(line + 1, column).firstCursorPosition();
        at.setBlockFormat(centred);
        at.insertText(text, heading ? bold : plain);
    };
    QTextCharFormat titleFormat = bold;
    titleFormat.setFontPointSize(10.5);
    table->cellAt(0, 0).firstCursorPosition().insertText(title, titleFormat);
    table->mergeCells(0, 0, 1, columns);
    for (int c = 0; c < fixed; ++c) {
        put(0, c, qtText(headings[static_cast<std::size_t>(c)]), true);
        table->mergeCells(1, c, 2, 1);
    }
    put(0, fixed, QCoreApplication::translate("LabReport", "Ячейки"), true);
    table->mergeCells(1, fixed, 1, stages);
    for (int j = 0; j < stages; ++j)
        put(1, fixed + j, QString::number(j), true);
    put(0, columns - 1, qtText(headings.back()), true);
    table->mergeCells(1, columns - 1, 2, 1);

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> cells = clockTableCells(rows[r], encoder, recordWording());
        for (int c = 0; c < columns; ++c)
            put(static_cast<int>(r) + 2, c, qtText(cells[static_cast<std::size_t>(c)]), false);
    }
    if (rows.empty()) {
        put(2, 0, QCoreApplication::translate("LabReport", "Схема не запускалась"), false);
        table->mergeCells(3, 0, 1, columns);
    }
    cursor.movePosition(QTextCursor::End);
}

// The score of practice: the time, then a line per kind of step and the total.
void insertPracticeScore(QTextCursor &cursor, const PracticeScore &score)
{
    QString html = QStringLiteral("<h3>%1</h3><p>%2: %3</p>")
                           .arg(recordText(LabText::ScoreTitle).toHtmlEscaped(),
                                recordText(LabText::Elapsed).toHtmlEscaped(),
                                qtText(elapsedText(score.elapsed())));
    html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr>");
    for (const std::string &heading : practiceScoreHeadings(recordWording()))
        html += QStringLiteral("<th>%1</th>").arg(qtText(heading).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string> &row : practiceScoreRows(score, recordWording())) {
        html += QStringLiteral("<tr>");
        for (const std::string &value : row)
            html += cell(qtText(value));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    insertSection(cursor, html);
}

// The correction as far as it was worked: its lines, then the rows of its
// Berlekamp–Massey table that were reached.
void insertCorrection(QTextCursor &cursor, const LabCorrection &correction)
{
    QString html = fieldTable("h3", recordText(LabText::CorrectionTitle),
                              labCorrectionFields(correction, recordWording()));
    insertSection(cursor, html);
    if (correction.rows.empty())
        return;
    html = QStringLiteral("<h3>%1</h3>"
                          "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "width=\"100%\"><tr>")
                   .arg(recordText(LabText::BerlekampMasseyTable).toHtmlEscaped());
    for (const std::string &heading : berlekampMasseyHeadings())
        html += QStringLiteral("<th>%1</th>").arg(qtText(heading).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const LabCorrectionRow &row : correction.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string *value :
             { &row.mu, &row.sigma, &row.discrepancy, &row.length, &row.twiceMuMinusLength })
            html += cell(qtText(*value));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    insertSection(cursor, html);
}

// The correcting circuit's run: its lines, then the steps practised at it.
void insertCorrectingRun(QTextCursor &cursor, const LabCorrectingRun &run)
{
    QString html =
            fieldTable("h3", recordText(run.trapping ? LabText::TrappingTitle : LabText::MeggittTitle),
                       labCorrectingRunFields(run, recordWording()));
    insertSection(cursor, html);
    if (run.practice.empty())
        return;
    html = QStringLiteral("<h3>%1</h3>"
                          "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "width=\"100%\"><tr>")
                   .arg(recordText(LabText::CorrectingPracticeTable).toHtmlEscaped());
    for (const std::string &heading : practiceScoreHeadings(recordWording()))
        html += QStringLiteral("<th>%1</th>").arg(qtText(heading).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const auto &[kind, tally] : run.practice) {
        html += QStringLiteral("<tr>");
        for (const std::string &value :
             practiceTallyCells(recordText(labText(kind)).toStdString(), tally))
            html += cell(qtText(value));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    insertSection(cursor, html);
}

// Why a save failed, in the student's words, with the system's own reason:
// `sentence` says what was not saved, and where its %1, %2 and %3 go.
QString failureText(const QString &sentence, const QString &path, QFileDevice::FileError error,
                    const QString &reason)
{
    QString what;
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        what = QCoreApplication::translate("LabReport", "в этой папке нельзя создать файл");
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        what = QCoreApplication::translate("LabReport", "запись прервалась, возможно, диск заполнен");
        break;
    default:
        what = QCoreApplication::translate("LabReport", "файл не удалось записать");
        break;
    }
    return sentence.arg(what, QDir::toNativeSeparators(path), reason);
}

// The resolution the document is laid out at: that of the pixels a picture
// of a window is measured in.
constexpr int kDocumentDpi = 96;

// A picture's size on the page: its own, or narrowed to the text's width.
QSizeF pictureSize(QSize image, qreal textWidth)
{
    const qreal width = std::min<qreal>(image.width(), std::floor(textWidth));
    return { width, std::floor(image.height() * width / std::max(1, image.width())) };
}

// A heading whose content begins on the next page starts that page: the
// drawing or the table under it would otherwise leave it alone at the foot of
// a page. Taken in order, as each page break moves what follows.
void keepHeadingsWithTheirContent(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    // Where a block's first line stands: a line that does not fit at the foot
    // of a page moves on to the next, the block's own top stays.
    const auto pageOf = [&](const QTextBlock &block) {
        qreal top = layout->blockBoundingRect(block).top();
        if (block.layout()->lineCount() > 0)
            top += block.layout()->lineAt(0).y();
        return static_cast<int>(top / pageHeight);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock content = block.next();
        if (block.blockFormat().headingLevel() == 0 || !content.isValid()
            || pageOf(content) == pageOf(block))
            continue;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    }
}

QString recordNotSaved()
{
    return QCoreApplication::translate("LabReport", "Протокол не сохранён: %1.\n%2\n(%3)");
}

} // namespace

// A write that a full disk or a size limit cuts short is only a short count,
// not an error, to Qt's file engine: the rest is written again, which then
// fails with the reason, and the save is not committed. Unbuffered, so that every short count shows
// here rather than in a flush that commit() would take for done.
QString writeWholeFile(const QString &path, const QByteArray &bytes, const QString &notSaved)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureText(notSaved, path, file.error(), file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    if (written < bytes.size() && file.error() == QFileDevice::NoError)
        file.cancelWriting();
    // commit() closes the file first, which forgets why a write failed.
    const QFileDevice::FileError error = file.error();
    const QString reason = file.errorString();
    if (!file.commit())
        return error != QFileDevice::NoError
                ? failureText(notSaved, path, error, reason)
                : failureText(notSaved, path, file.error(), file.errorString());
    return {};
}

std::unique_ptr<QTextDocument> labReportDocument(const LabRecord &record,
                                                 const QList<CircuitPicture> &pictures,
                                                 const QPageLayout &page)
{
    auto document = std::make_unique<QTextDocument>();
    // Laid out in pages of the paper's printable part, in the screen's
    // pixels that the pictures are measured in; the printer scales the pages
    // to its own dots.
    document->setPageSize(page.paintRectPixels(kDocumentDpi).size());
    const qreal textWidth = document->pageSize().width() - 2 * document->documentMargin();
    // In points: a font sized in pixels would shrink to nothing on a printer's
    // thousand dots an inch.
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    document->setDefaultFont(font);

    QString html = fieldTable("h2", recordText(LabText::RecordTitle),
                              labRecordFields(record, recordWording()));
    for (int i = 0; i < pictures.size(); ++i) {
        const QUrl name(QStringLiteral("circuit%1.png").arg(i));
        document->addResource(QTextDocument::ImageResource, name, pictures[i].image);
        const QSizeF size = pictureSize(pictures[i].image.size(), textWidth);
        html += QStringLiteral("<h3>%1</h3><p><img src=\"%2\" width=\"%3\" height=\"%4\"></p>")
                        .arg(pictures[i].caption.toHtmlEscaped(), name.toString())
                        .arg(size.width())
                        .arg(size.height());
    }
    document->setHtml(html);

    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::End);
    insertClockTable(cursor, QCoreApplication::translate("LabReport", "Такты кодера"),
                     record.encoderClocks, true, record.nk());
    insertClockTable(cursor, QCoreApplication::translate("LabReport", "Такты декодера"),
                     record.decoderClocks, false, record.nk());
    if (record.correction)
        insertCorrection(cursor, *record.correction);
    if (record.meggitt)
        insertCorrectingRun(cursor, *record.meggitt);
    if (record.trapping)
        insertCorrectingRun(cursor, *record.trapping);
    if (record.practice)
        insertPracticeScore(cursor, *record.practice);
    keepHeadingsWithTheirContent(*document);
    return document;
}

QString saveLabRecordCsv(const QString &path, const LabRecord &record)
{
    const std::string csv = labRecordCsv(record, recordWording());
    return writeWholeFile(path, QByteArray::fromStdString(csv), recordNotSaved());
}

QString saveLabRecordPdf(const QString &path, const LabRecord &record,
                         const QList<CircuitPicture> &pictures)
{
    // Made in memory first: the PDF writer does not check its writes, so a
    // disk that fills up in the middle would go unnoticed.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(recordText(LabText::RecordTitle));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        labReportDocument(record, pictures, writer.pageLayout())->print(&writer);
    }
    return writeWholeFile(path, pdf, recordNotSaved());
}

bool saveLabRecordAs(QWidget *parent, LabRecordFormat format, const LabRecord &record,
                     const QList<CircuitPicture> &pictures)
{
    const bool csv = format == LabRecordFormat::Csv;
    QFileDialog dialog(parent,
                       csv ? QCoreApplication::translate("LabReport", "Сохранить протокол (CSV)")
                           : QCoreApplication::translate("LabReport", "Сохранить протокол (PDF)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(csv ? QCoreApplication::translate("LabReport", "Таблица CSV (*.csv)")
                             : QCoreApplication::translate("LabReport", "Документ PDF (*.pdf)"));
    // Added when the user types a name without a suffix.
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(csv ? QCoreApplication::translate("LabReport", "протокол.csv")
                          : QCoreApplication::translate("LabReport", "протокол.pdf"));
    // A cancelled dialog returns false without a message, the same value as a failed save. The
    // check for an empty list protects constFirst below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    const QString path = dialog.selectedFiles().constFirst();
    // The pictures go into the PDF only.
    const QString failure =
            csv ? saveLabRecordCsv(path, record) : saveLabRecordPdf(path, record, pictures);
    if (!failure.isEmpty()) {
        showPlainMessage(parent, failure);
        return false;
    }
    return true;
}

void printLabRecord(QWidget *parent, const LabRecord &record, const QList<CircuitPicture> &pictures)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(recordText(LabText::RecordTitle));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("LabReport", "Печать протокола"));
    if (dialog.exec() == QDialog::Accepted)
        labReportDocument(record, pictures, printer.pageLayout())->print(&printer);
}
