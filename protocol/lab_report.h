// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

#include "model/lab_record.h"

class QPageLayout;
class QTextDocument;
class QWidget;

// A circuit window as the record shows it: its drawing and what it is.
struct CircuitPicture
{
    QString caption;
    QImage image;
};

// The record as a document for the PDF and the printer, in pages of the
// printable part of `page`: the code and the exercise, the circuit drawings,
// both clock tables. Each drawing lies whole within the margins, smaller
// where it would not fit, and no heading ends a page without what it heads.
std::unique_ptr<QTextDocument> labReportDocument(const LabRecord &record,
                                                 const QList<CircuitPicture> &pictures,
                                                 const QPageLayout &page);

// Each writes the whole file through QSaveFile, so that a failed write leaves
// no file behind, and returns why it failed; an empty text when it did not.
QString saveLabRecordCsv(const QString &path, const LabRecord &record);
QString saveLabRecordPdf(const QString &path, const LabRecord &record,
                         const QList<CircuitPicture> &pictures);

// Writes `bytes` as the whole file at `path` through QSaveFile and returns why
// it failed, in the student's words: `notSaved` says what was not saved, with
// %1 for why, %2 for the file and %3 for the system's reason. An empty text
// when it did not fail.
QString writeWholeFile(const QString &path, const QByteArray &bytes, const QString &notSaved);

enum class LabRecordFormat { Csv, Pdf };

// Asks for a file name in Qt's own file dialog, writes the record there and
// says in a message box why, when it could not. Returns whether it was saved.
bool saveLabRecordAs(QWidget *parent, LabRecordFormat format, const LabRecord &record,
                     const QList<CircuitPicture> &pictures);

// Prints the record through the print dialog.
void printLabRecord(QWidget *parent, const LabRecord &record, const QList<CircuitPicture> &pictures);
