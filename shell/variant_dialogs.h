// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

#include <QDialog>
#include <QThread>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class Windows;

// The teacher's two commands of the main window: a variant for the exercise,
// and the answer key to a range of variants. Dialogs of the main window's
// own, laid out to fit their texts; no specified window changes.

// "Вариант задания…": the number of a variant, or none.
class VariantDialog : public QDialog
{
    Q_OBJECT
public:
    VariantDialog(Windows &windows, QWidget *parent);

    // Shows the dialog with the number of the variant chosen now, if any.
    void start();

private:
    void choose();
    void leaveVariant();

    Windows &m_windows;
    QLineEdit *m_number;
    QLabel *m_problem;
    QPushButton *m_leave;
};

// "Ключ к вариантам…": the range and the file; the key is written on a
// thread of its own, with a progress bar and "Прервать".
class AnswerKeyDialog : public QDialog
{
    Q_OBJECT
public:
    AnswerKeyDialog(Windows &windows, QWidget *parent);
    ~AnswerKeyDialog() override;

    // Writes the key of first..last to `pdfPath` (and the CSV beside it)
    // without asking for the file; what "Записать…" does once the file is
    // chosen.
    void writeTo(const QString &pdfPath);
    bool isWriting() const { return m_worker != nullptr; }

signals:
    // The key's work is over: written, failed (the reason shown) or cancelled.
    void finished(bool written);

protected:
    void reject() override;

private:
    void showRangeSize();
    // Says why a range ending below its start is not written; false for a
    // range the right way round.
    bool rangeRefused();
    void showStatus(const QString &text);
    void chooseFile();
    void progressed(int done);
    void finish(const QString &failure);
    void stopWorker();

    Windows &m_windows;
    QSpinBox *m_first;
    QSpinBox *m_last;
    QProgressBar *m_progress;
    QLabel *m_status;
    QPushButton *m_write;
    QPushButton *m_cancel;
    QString m_pdfPath; // of the key being written
    // A QThread, not a plain thread: the writer draws text, and Qt on Windows
    // frees a plain thread's fonts from another thread once it has ended,
    // which the FreeType engine does not survive.
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_cancelled{ false };
};

// The path of the key's CSV beside its PDF: the same name ending in .csv.
QString answerKeyCsvPath(const QString &pdfPath);
