// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/variant_dialogs.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/windows.h"
#include "model/variant.h"
#include "widgets/dialog_parts.h"
#include "widgets/message_boxes.h"

namespace {

// What is wrong with a typed number, said so that the teacher or the student
// can put it right; the reading is the model's.
QString problemText(const QString &typed, const VariantNumberEntry &entry)
{
    // Each fault has its own sentence; None has nothing to say and falls through to the empty
    // string at the end.
    switch (entry.fault) {
    case VariantNumberEntry::Fault::None:
        break;
    case VariantNumberEntry::Fault::Empty:
        return VariantDialog::tr("Введите номер варианта: число от %1 до %2.")
                .arg(Variant::kFirst)
                .arg(Variant::kLast);
    case VariantNumberEntry::Fault::NotADigit: {
        // The model counts bytes of UTF-8; the student counts characters.
        const QByteArray bytes = typed.toUtf8();
        // The column is the byte offset of the bad character, so the bytes before it are decoded
        // to find its place in the QString. For "12x" and column 2, this gives "12", the character
        // at index 2 is "x", and the message calls it the 3rd. A surrogate pair is taken whole, as
        // two units. The offset must lie inside the text, since at() reads the character there.
        const QString before = QString::fromUtf8(bytes.left(entry.column));
        const QString character =
                typed.mid(before.size(), typed.at(before.size()).isHighSurrogate() ? 2 : 1);
        return VariantDialog::tr("Номер варианта пишется одними цифрами, а знак «%1» "
                                 "(%2-й по счёту) не цифра.")
                .arg(character)
                .arg(before.size() + 1);
    }
    case VariantNumberEntry::Fault::OutOfRange:
        return VariantDialog::tr("Такого варианта нет: номер варианта — число от %1 до %2.")
                .arg(Variant::kFirst)
                .arg(Variant::kLast);
    }
    return {};
}

// A refusal shown in the dialog; a screen reader reads its reason with the
// label's name.
void showRefusal(QLabel *label, const QString &reason)
{
    // The text is set before the label is shown, because VariantDialog keeps its label hidden
    // until there is something to refuse.
    label->setText(reason);
    label->setAccessibleDescription(reason);
    label->show();
}

// The shortcut is a child of the dialog, and the dialog is also the connection's context, so both
// end with it. The windows object is held by reference and has to outlive the dialog.
void offerHelp(QDialog &dialog, Windows &windows)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    key->setObjectName(QStringLiteral("helpKey"));
    QObject::connect(key, &QShortcut::activated, &dialog,
                     [&windows, &dialog] { windows.openHelp(HelpPage::Decoder, &dialog); });
}

} // namespace

QString answerKeyCsvPath(const QString &pdfPath)
{
    const QFileInfo pdf(pdfPath);
    // Only a final .pdf, in either case, is replaced; another ending is kept as part of the name.
    // "key.v2.pdf" and "key.v2" both give "key.v2.csv", whereas completeBaseName alone would cut
    // the second to "key".
    const QString base = pdf.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
            ? pdf.completeBaseName()
            : pdf.fileName();
    return pdf.dir().filePath(base + QStringLiteral(".csv"));
}

VariantDialog::VariantDialog(Windows &windows, QWidget *parent)
    : QDialog(parent), m_windows(windows)
{
    QLabel *explanation =
            setUpExplainedDialog(*this, "VariantDialog", tr("Вариант задания"),
                                 tr("Вариант задаёт код, информационные символы и ошибку. "
                                    "Один и тот же номер даёт одно и то же задание на любом "
                                    "компьютере."),
                                 360);
    auto *prompt = new QLabel(
            tr("&Номер варианта (от %1 до %2):").arg(Variant::kFirst).arg(Variant::kLast), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("number"));
    m_number->setAccessibleName(tr("Номер варианта"));
    // The buddy makes the mnemonic in the prompt move the focus to the field.
    prompt->setBuddy(m_number);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setAccessibleName(tr("Ошибка ввода"));
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(this);
    auto *choose = buttons->addButton(tr("&Задать"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setDefault(true);
    m_leave = buttons->addButton(tr("&Без варианта"), QDialogButtonBox::DestructiveRole);
    m_leave->setObjectName(QStringLiteral("leave"));
    m_leave->setAccessibleDescription(
            tr("Оставить вариант: код и слово снова выбираются свободно"));
    auto *cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // The clicks are connected one by one, and the box's own accepted signal is not used. That
    // lets choose() refuse a number and keep the dialog open.
    connect(choose, &QPushButton::clicked, this, &VariantDialog::choose);
    connect(m_leave, &QPushButton::clicked, this, &VariantDialog::leaveVariant);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(prompt, m_number);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    // The dialog always takes the size its layout asks for, so it grows when the refusal appears
    // and shrinks when it is hidden. The fixed width below makes a long refusal wrap instead of
    // widening the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_problem->setFixedWidth(360);
    offerHelp(*this, windows);
}

// Brings the dialog in line with the session before each showing: a refusal left from last time is
// hidden, and leaving is offered only when there is a variant to leave. open() returns at once, so
// the outcome is handled in choose() and leaveVariant(), not here.
void VariantDialog::start()
{
    const std::optional<Variant> &variant = m_windows.session().variant();
    m_number->setText(variant ? QString::number(variant->number) : QString());
    // With the old number selected, typing replaces it.
    m_number->selectAll();
    m_number->setFocus();
    m_problem->hide();
    m_leave->setEnabled(variant.has_value());
    open();
    m_number->setFocus();
}

void VariantDialog::choose()
{
    const QString typed = m_number->text();
    // The field has no validator, so any text, even an empty one, gets this far and is judged
    // here.
    const VariantNumberEntry entry = readVariantNumber(typed.toStdString());
    if (!entry.number) {
        showRefusal(m_problem, problemText(typed, entry));
        m_number->setFocus();
        return;
    }
    // The session is changed before accept(), so whoever reacts to the dialog's acceptance already
    // finds the new variant.
    m_windows.session().chooseVariant(variantOf(*entry.number));
    accept();
}

void VariantDialog::leaveVariant()
{
    // An empty optional takes the place of the variant, the same state in which start() shows an
    // empty field.
    m_windows.session().chooseVariant(std::nullopt);
    accept();
}

AnswerKeyDialog::AnswerKeyDialog(Windows &windows, QWidget *parent)
    : QDialog(parent), m_windows(windows)
{
    QLabel *explanation =
            setUpExplainedDialog(*this, "AnswerKeyDialog", tr("Ключ к вариантам"),
                                 tr("Для каждого варианта: код, g(x), слова, ошибка, остаток, "
                                    "результат, синдромы, таблица Берлекэмпа — Месси, локатор и "
                                    "исправленное слово. Рядом с PDF записывается CSV того же."),
                                 380);
    m_first = new QSpinBox(this);
    m_first->setObjectName(QStringLiteral("first"));
    m_last = new QSpinBox(this);
    m_last->setObjectName(QStringLiteral("last"));
    for (QSpinBox *box : { m_first, m_last })
        box->setRange(Variant::kFirst, Variant::kLast);
    // The values follow the range, because a QSpinBox starts with 0 to 99 and clamps whatever is
    // set outside its current range.
    m_first->setValue(Variant::kFirst);
    m_last->setValue(Variant::kLast);
    m_first->setAccessibleName(tr("Первый вариант"));
    m_last->setAccessibleName(tr("Последний вариант"));
    // Neither field follows the other: while one is typed digit by digit, its
    // passing values would drag the other along. A range the wrong way round
    // is refused when the key is asked for.
    for (QSpinBox *box : { m_first, m_last })
        connect(box, &QSpinBox::valueChanged, this, &AnswerKeyDialog::showRangeSize);
    auto *form = new QFormLayout;
    form->addRow(tr("&С варианта:"), m_first);
    form->addRow(tr("&По вариант:"), m_last);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Записано вариантов"));
    m_progress->setFormat(tr("%v из %m"));
    m_progress->setValue(0);
    // The starting values were set before the signals were connected, so nothing has sized the bar
    // yet. Connecting earlier would call showRangeSize() before m_progress exists.
    showRangeSize();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setFixedWidth(380);
    m_status->setAccessibleName(tr("Состояние"));

    auto *buttons = new QDialogButtonBox(this);
    m_write = buttons->addButton(tr("&Записать…"), QDialogButtonBox::AcceptRole);
    m_write->setObjectName(QStringLiteral("write"));
    m_write->setDefault(true);
    m_cancel = buttons->addButton(tr("&Прервать"), QDialogButtonBox::ActionRole);
    m_cancel->setObjectName(QStringLiteral("stop"));
    // Stopping is possible only during a run: writeTo() enables this button and finish() disables
    // it again.
    m_cancel->setEnabled(false);
    auto *close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    connect(m_write, &QPushButton::clicked, this, &AnswerKeyDialog::chooseFile);
    // The click only raises the flag that the writer was given. The controls come back when the
    // writer returns and its queued call reaches finish().
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    offerHelp(*this, windows);
}

AnswerKeyDialog::~AnswerKeyDialog()
{
    // The flag is raised before the wait, or closing would last until the whole range was written.
    // The thread uses this dialog and m_cancelled, so it has to end before the members are
    // destroyed.
    m_cancelled = true;
    stopWorker();
}

// Blocks the calling thread until the worker has returned. Its reports are queued and do not wait
// for an answer, so the two cannot hold each other up. The wait comes before the reset because a
// QThread must not be destroyed while running. Afterwards the null pointer marks that nothing is
// being written, and a second call does nothing.
void AnswerKeyDialog::stopWorker()
{
    if (m_worker)
        m_worker->wait();
    m_worker.reset();
}

void AnswerKeyDialog::showRangeSize()
{
    // During a run the bar belongs to the job, and a range the wrong way round has no size to
    // show; in both cases the bar stays as it is.
    if (m_worker || m_last->value() < m_first->value())
        return;
    // Both ends count: 5 to 12 is 12 - 5 + 1 = 8 variants.
    m_progress->setRange(0, m_last->value() - m_first->value() + 1);
    m_progress->setValue(0);
}

bool AnswerKeyDialog::rangeRefused()
{
    // Equal ends are accepted and give a key to a single variant.
    if (m_last->value() >= m_first->value())
        return false;
    showRefusal(m_status,
                tr("Последний вариант (%1) меньше первого (%2): задайте диапазон от меньшего "
                   "номера к большему.")
                        .arg(m_last->value())
                        .arg(m_first->value()));
    m_last->setFocus();
    return true;
}

void AnswerKeyDialog::chooseFile()
{
    // Checked before the file dialog opens, so nobody picks a file for a range that will be
    // refused.
    if (rangeRefused())
        return;
    QFileDialog dialog(this, tr("Сохранить ключ к вариантам (PDF и CSV)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Документ PDF (*.pdf)"));
    // A name typed without an ending gets .pdf, from which the CSV name is then derived.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("ключ-%1-%2.pdf").arg(m_first->value()).arg(m_last->value()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    writeTo(dialog.selectedFiles().constFirst());
}

void AnswerKeyDialog::writeTo(const QString &pdfPath)
{
    // The range is checked again because this method is public and can be called without
    // chooseFile(). A second call during a run is ignored.
    if (m_worker || rangeRefused())
        return;
    QString why;
    const AnswerKeyWriter writer = m_windows.answerKeyWriter(&why);
    // An empty writer means that no key can be written now; the reason is in `why`, and the dialog
    // has not been changed yet.
    if (!writer) {
        showPlainMessage(this, why);
        return;
    }
    // The job is a copy of the range and the paths, which the thread captures by value, so it
    // never reads the widgets.
    const AnswerKeyJob job{ pdfPath, answerKeyCsvPath(pdfPath), m_first->value(), m_last->value() };
    // Has to be cleared before the thread starts, or a run cancelled earlier would stop this one
    // too.
    m_cancelled = false;
    m_pdfPath = pdfPath;
    m_progress->setRange(0, job.last - job.first + 1);
    m_progress->setValue(0);
    showStatus(tr("Ключ записывается…"));
    m_write->setEnabled(false);
    m_first->setEnabled(false);
    m_last->setEnabled(false);
    m_cancel->setEnabled(true);
    // The write button has just been disabled, so the focus goes to the one that can act now.
    m_cancel->setFocus();
    // The thread reports back through queued calls, which Qt drops once the
    // dialog is gone; the dialog waits for the thread before it goes.
    m_worker.reset(QThread::create([this, writer, job] {
        // This runs on the worker thread, which must not touch widgets; everything for the window
        // goes through invokeMethod. An empty string from the writer means success, otherwise it
        // is the reason to show.
        const QString failure = writer(
                job,
                [this](int done) {
                    // Only every 16th count is reported, to spare the event queue. For 100
                    // variants the last report is 96, and finish() fills the bar to the end.
                    if (done % 16 == 0)
                        QMetaObject::invokeMethod(
                                this, [this, done] { progressed(done); }, Qt::QueuedConnection);
                },
                m_cancelled);
        QMetaObject::invokeMethod(
                this,
                [this, failure] {
                    // reject() may have stopped the worker and finished already while this call
                    // was queued; the null pointer then keeps finish() from running twice.
                    if (m_worker)
                        finish(failure);
                },
                Qt::QueuedConnection);
    }));
    // QThread::create() does not start the thread, so m_worker is already set when the first
    // report arrives.
    m_worker->start();
}

void AnswerKeyDialog::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setAccessibleDescription(text);
    m_status->show();
}

void AnswerKeyDialog::progressed(int done)
{
    // A report still queued after reject() has ended the run finds no worker and is dropped.
    if (m_worker)
        m_progress->setValue(std::min(done, m_progress->maximum()));
}

// Ends a run on the window's thread, whether it was written, failed or was cancelled. The thread
// is joined first, since its last queued call can arrive a moment before its function has
// returned; only then are the controls released for another run.
void AnswerKeyDialog::finish(const QString &failure)
{
    stopWorker();
    const bool cancelled = m_cancelled;
    // Cancelling outweighs the writer's answer: with the flag set the run counts as not written,
    // even when the failure text is empty.
    const bool written = !cancelled && failure.isEmpty();
    m_write->setEnabled(true);
    m_first->setEnabled(true);
    m_last->setEnabled(true);
    m_cancel->setEnabled(false);
    m_write->setFocus();
    if (written) {
        m_progress->setValue(m_progress->maximum());
        const QFileInfo pdf(m_pdfPath);
        const QFileInfo csv(answerKeyCsvPath(m_pdfPath));
        const QString folder = QDir::toNativeSeparators(pdf.absolutePath());
        // One arg() call with all three strings replaces the marks in a single pass, so a file
        // name that itself contains "%2" stays intact.
        const QString said =
                tr("Ключ записан: %1 и %2 в папке %3.").arg(pdf.fileName(), csv.fileName(), folder);
        showStatus(said);
        // The signal goes out before the question, so its receivers do not wait for the user's
        // answer.
        emit finished(written);
        if (askYesNo(this, said + QLatin1Char('\n') + tr("Открыть эту папку?")))
            QDesktopServices::openUrl(QUrl::fromLocalFile(pdf.absolutePath()));
        return;
    }
    if (cancelled)
        showStatus(tr("Прервано: файлы не записаны."));
    else
        showStatus(failure);
    emit finished(written);
}

// Leaving while the key is written stops it first: no file is left behind.
void AnswerKeyDialog::reject()
{
    if (m_worker) {
        // Raised before the wait to make it short, and before finish(), which would otherwise take
        // the empty failure text for success and announce the files as written.
        m_cancelled = true;
        stopWorker();
        finish(QString());
    }
    QDialog::reject();
}
