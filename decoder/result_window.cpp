// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/result_window.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/lab_record.h"
#include "model/practice_score.h"
#include "model/undetectable_error.h"
#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The client size at each showing: onShown returns to it, and explainUndetectedError grows the
// height from it. The explanation label starts at y = 273, just under this area, so it takes no
// room from the designed controls.
const QSize kDesignedSize(420, 273);
// Kept free left and right of the explanation, which makes its width 420 - 2 * 8 = 404, and once
// more below it when the window grows.
constexpr int kExplanationMargin = 8;

} // namespace

// Lays out the controls and commands once, with the value panels and the verdict still empty.
// onShown fills them from the session's exercise at each showing, so nothing here may depend on a
// particular word or code.
ResultWindow::ResultWindow(Windows &windows)
    : Form(tr("Результат"), kDesignedSize, FormBorder::SingleNoButtons), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm12"));

    makeStaticText(this, "StaticText1", { 0, 8, 361, 17 }, StaticText::Border::Sunken,
                   tr(" Кратность исправляемой ошибки :"));
    m_correctedValue = makePanel(this, "Panel1", { 376, 8, 40, 17 });
    makeStaticText(this, "StaticText2", { 0, 32, 361, 17 }, StaticText::Border::Sunken,
                   tr(" Кратность ошибки в канале связи :"));
    m_channelValue = makePanel(this, "Panel2", { 376, 32, 40, 17 });
    makeStaticText(this, "StaticText4", { 0, 56, 361, 17 }, StaticText::Border::Sunken,
                   tr(" Кратность обнаруживаемой ошибки :"));
    m_detectedValue = makePanel(this, "Panel3", { 376, 56, 40, 17 });
    auto *sentCaption = makeLabel(this, "Label2", { 0, 88, 420, 13 },
                                  tr("Посланная избыточная последовательность"));
    sentCaption->setAlignment(Qt::AlignCenter);
    m_sentWord = makePanel(this, "Panel4", { 0, 104, 420, 17 });
    auto *receivedCaption = makeLabel(this, "Label3", { 0, 136, 420, 13 },
                                      tr("Принятая избыточная последовательность"));
    receivedCaption->setAlignment(Qt::AlignCenter);
    m_receivedWord = makePanel(this, "Panel5", { 0, 152, 420, 17 });
    auto *verdictCaption = makeStaticText(this, "StaticText3", { 0, 181, 420, 17 },
                                          StaticText::Border::Sunken, tr("Результат "));
    verdictCaption->setAlignment(Qt::AlignCenter);
    setBold(verdictCaption);
    m_verdict = makeLabel(this, "Label1", { 0, 202, 420, 30 });
    m_verdict->setAlignment(Qt::AlignCenter);
    // Read before any verdict is shown. onShown paints one verdict red and needs this colour to
    // undo that for the others.
    m_defaultVerdictColour = m_verdict->fontColour();
    auto *finishButton = makeButton(this, "Button1", { 30, 240, 150, 25 }, tr("Завершить работу"),
                                    tr("Завершение работы программы"));
    auto *returnButton = makeButton(this, "Button2", { 240, 240, 150, 25 }, tr("Вернуться"),
                                    tr("Возврат к работе схемы декодера"));

    connect(finishButton, &QPushButton::clicked, this, &ResultWindow::finishExercise);
    connect(returnButton, &QPushButton::clicked, this, &ResultWindow::returnToDecoder);
    // Escape leaves like "Вернуться", which ends nothing.
    bindKey(Qt::Key_Escape, returnButton);
    // Beyond the verdict: how the code would correct the word.
    offerWindow(windows, *this, WindowRole::Correction, QStringLiteral("CorrectionAction"),
                tr("Исправление ошибок"), QKeySequence(Qt::CTRL | Qt::Key_D), nullptr,
                [&windows] { windows.session().beginCorrection(); });
    // The circuit that corrects the same word, stepped as the others.
    offerWindow(windows, *this, WindowRole::Meggitt, QStringLiteral("MeggittAction"),
                tr("Декодер Меггитта"), QKeySequence(Qt::CTRL | Qt::Key_M), nullptr,
                [&windows] { windows.session().beginMeggitt(); });
    // What the bare values mean, for assistive technology.
    setValueName(m_correctedValue, tr("Кратность исправляемой ошибки"));
    setValueName(m_channelValue, tr("Кратность ошибки в канале связи"));
    setValueName(m_detectedValue, tr("Кратность обнаруживаемой ошибки"));
    setValueName(m_sentWord, tr("Посланная последовательность"));
    setValueName(m_receivedWord, tr("Принятая последовательность"));
    addLabRecordCommands(*this, m_windows);

    // Below the designed area, so the window looks as designed until asked.
    m_explanation = makeLabel(this, "Explanation",
                              { kExplanationMargin, kDesignedSize.height(),
                                kDesignedSize.width() - 2 * kExplanationMargin, 0 });
    // The width is fixed, so a long text has to wrap. explainUndetectedError then asks the label
    // what height the wrapped text takes.
    m_explanation->setWordWrap(true);
    m_explanation->hide();
    // Takes effect only when onShown has composed an explanation, and is disabled otherwise.
    m_explainCommand =
            addCommand(tr("Почему ошибка не обнаружена"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_explainCommand, &QAction::triggered, this, &ResultWindow::explainUndetectedError);
    offerWindow(windows, *this, WindowRole::CodeProperties, QStringLiteral("PropertiesAction"),
                tr("Свойства кода…"), QKeySequence(Qt::CTRL | Qt::Key_K));
    m_scoreCommand = addCommand(tr("Итоги самопроверки"), QKeySequence(Qt::CTRL | Qt::Key_I));
    m_scoreCommand->setObjectName(QStringLiteral("PracticeScoreAction"));
    connect(m_scoreCommand, &QAction::triggered, this, &ResultWindow::showPracticeScore);
    // Offered where the student practised in this exercise, or practises now.
    const auto offerScore = [this] {
        // A tally that differs from an empty StepTally keeps the command enabled after practice
        // mode is switched off, so the student can still look at the score.
        const ExerciseSession &session = m_windows.session();
        m_scoreCommand->setEnabled(session.practiceMode() || session.score().total() != StepTally{});
    };
    connect(&windows.session(), &ExerciseSession::scoreChanged, this, offerScore);
    connect(&windows.session(), &ExerciseSession::practiceModeChanged, this, offerScore);
    // The two signals report later changes only, so the state at construction is set by a direct
    // call.
    offerScore();
}

// Creates the empty dialog on the first request. The dialog is a child of this window and is kept
// for later requests, and showPracticeScore refills its table each time. Closing it through the
// button only hides it.
void ResultWindow::buildScoreDialog()
{
    m_scoreDialog = new QDialog(this);
    m_scoreDialog->setObjectName(QStringLiteral("PracticeScoreDialog"));
    m_scoreDialog->setWindowTitle(tr("Итоги самопроверки"));
    // The dialog is opened with show(), which returns at once, so the modality set here is what
    // holds back input to the other windows.
    m_scoreDialog->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(m_scoreDialog);
    m_scoreTime = new QLabel(m_scoreDialog);
    m_scoreTime->setObjectName(QStringLiteral("PracticeTime"));
    layout->addWidget(m_scoreTime);
    m_scoreTable = new QTableWidget(m_scoreDialog);
    m_scoreTable->setObjectName(QStringLiteral("PracticeScoreTable"));
    m_scoreTable->setAccessibleName(tr("Итоги самопроверки"));
    m_scoreTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scoreTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_scoreTable->verticalHeader()->hide();
    // Scroll bars can be off because showPracticeScore fixes the table's size to the sum of its
    // columns and rows.
    m_scoreTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scoreTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scoreTable);
    auto *close = makeButton(m_scoreDialog, QStringLiteral("CloseButton"), {}, tr("Закрыть"));
    close->setDefault(true);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, m_scoreDialog, &QDialog::accept);
}

// Fills the score table afresh from the session, then measures it and fits the dialog round it.
// The order matters: texts first, then column widths, then row heights, then the table's fixed
// size, and last the dialog's own size, as each step measures the result of the one before.
void ResultWindow::showPracticeScore()
{
    if (!m_scoreDialog)
        buildScoreDialog();
    const PracticeScore &score = m_windows.session().score();
    m_scoreTime->setText(
            tr("Время выполнения: %1").arg(QString::fromStdString(elapsedText(score.elapsed()))));
    const std::vector<std::string> headings = practiceScoreHeadings(recordWording());
    const std::vector<std::vector<std::string>> rows = practiceScoreRows(score, recordWording());
    // Drops the items and headings of the previous request but leaves the table's dimensions,
    // which the next two calls set.
    m_scoreTable->clear();
    m_scoreTable->setColumnCount(static_cast<int>(headings.size()));
    m_scoreTable->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string &heading : headings)
        labels << qtText(heading);
    // The list is used again below, where each heading is measured together with the cells of its
    // column.
    m_scoreTable->setHorizontalHeaderLabels(labels);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(qtText(rows[r][c]));
            // The first column keeps the default alignment, and the columns after it are centred.
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item, and clear() deletes it on the next request.
            m_scoreTable->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // Gives the style's own widths, which the loop below may widen but not narrow.
    m_scoreTable->resizeColumnsToContents();
    // Room for the longest text of each column beside the cell's margins,
    // whatever the style gives a short heading.
    const QFontMetrics metrics = m_scoreTable->fontMetrics();
    for (int c = 0; c < m_scoreTable->columnCount(); ++c) {
        int widest = metrics.horizontalAdvance(labels[c]);
        // Relies on each row having a text for each heading: item() returns null for a cell that
        // was never set.
        for (int r = 0; r < m_scoreTable->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(m_scoreTable->item(r, c)->text()));
        // For a widest text of 60 pixels the column needs 76: a width of 70 grows to 76, while a
        // width of 90 stays.
        m_scoreTable->setColumnWidth(c, std::max(m_scoreTable->columnWidth(c), widest + 16));
    }
    // Comes after the final column widths, because the height of a wrapped cell depends on them.
    m_scoreTable->resizeRowsToContents();
    // The whole table in view, with no scrolling.
    int width = 2 * m_scoreTable->frameWidth();
    for (int c = 0; c < m_scoreTable->columnCount(); ++c)
        width += m_scoreTable->columnWidth(c);
    // Takes the header's size hint, as its actual height may not be laid out before the dialog is
    // first shown.
    int height =
            2 * m_scoreTable->frameWidth() + m_scoreTable->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < m_scoreTable->rowCount(); ++r)
        height += m_scoreTable->rowHeight(r);
    // Must precede adjustSize(), which fits the dialog to the table's size.
    m_scoreTable->setFixedSize(width, height);
    m_scoreDialog->adjustSize();
    m_scoreDialog->move(pos() + QPoint(20, 20));
    m_scoreDialog->show();
    // Brings the dialog to the front and gives it the focus if it was already open.
    m_scoreDialog->raise();
    m_scoreDialog->activateWindow();
}

// Refreshes everything from the current exercise, since the same window serves one run after
// another. It also undoes what the previous showing may have left: the red verdict, the
// explanation and the taller window.
void ResultWindow::onShown()
{
    const Exercise &exercise = m_windows.session().exercise();
    const DecodingResult result = decodingResult(exercise);

    m_detectedValue->setText(QString::number(result.detectable));
    m_sentWord->setText(QString::fromStdString(exercise.sent));
    m_receivedWord->setText(QString::fromStdString(exercise.received));
    m_correctedValue->setText(QString::number(result.corrected));
    m_channelValue->setText(QString::number(result.channelErrors));

    // The lab record writes the same words.
    m_verdict->setText(recordText(labText(result.verdict)));
    // The label keeps its colour between showings, so both cases set it.
    m_verdict->setFontColour(result.verdict == Verdict::NotAllDetected ? QColor(Qt::red)
                                                                       : m_defaultVerdictColour);

    // An error the remainder does not see is a code word: e(x) = q(x) g(x).
    m_explanationText.clear();
    // The error pattern pairs the two words symbol by symbol, so they must be equally long.
    // Otherwise the text stays empty and the command is disabled.
    if (result.verdict == Verdict::NotAllDetected && exercise.sent.size() == exercise.received.size()) {
        // With g(x) = x^3 + x + 1 and n - k = 3, the error x^5 + x^3 + x^2 equals x^2·g(x). The
        // quotient is then x^2 and the shift is 2, a burst of length 4. Its two inner symbols
        // allow four patterns, of which g(x) is one, hence the missed share 2^-2.
        const BitString error = errorPattern(exercise.sent, exercise.received);
        if (const auto q = UndetectableError::quotient(error, exercise.code.g))
            m_explanationText = tr("Ошибка не обнаружена, потому что она сама — кодовое слово: "
                                   "e(x) = q(x)·g(x), где q(x) = %1, g(x) = %2.")
                                        .arg(qtText(polynomialTerms(*q)),
                                             qtText(polynomialTerms(exercise.code.g)));
        // The shortest burst a cyclic code can miss: every burst of up to
        // n - k symbols leaves a remainder, as g(x) divides none of them.
        if (const auto shift = UndetectableError::generatorShift(error, exercise.code.g))
            m_explanationText += QLatin1Char(' ')
                    + tr("Это пакет ошибок длины n − k + 1 = %1, сам порождающий многочлен, "
                         "сдвинутый на %2: e(x) = x^%2·g(x). Пакеты длины до n − k = %3 код "
                         "обнаруживает всегда, а из пакетов длины n − k + 1 не замечает долю "
                         "2^−(n − k − 1).")
                              .arg(exercise.code.nk + 1)
                              .arg(*shift)
                              .arg(exercise.code.nk);
    }
    // An empty text also removes the tooltip of an earlier verdict.
    m_verdict->setToolTip(m_explanationText);
    m_explainCommand->setEnabled(!m_explanationText.isEmpty());
    m_explanation->hide();
    // Shrinks the window back if the explanation had extended it.
    setClientSize(kDesignedSize);
}

// Unfolds the text that onShown composed. Sizes are computed from the designed size, not the
// current one, so asking twice does not make the window grow twice.
void ResultWindow::explainUndetectedError()
{
    if (m_explanationText.isEmpty())
        return;
    m_explanation->setText(m_explanationText);
    // At the label's unchanged width of 404 pixels. A text 60 pixels high gives a client height of
    // 273 + 60 + 8 = 341.
    const int height = m_explanation->heightForWidth(m_explanation->width());
    m_explanation->resize(m_explanation->width(), height);
    m_explanation->show();
    setClientSize(QSize(kDesignedSize.width(), kDesignedSize.height() + height + kExplanationMargin));
}

// Leaves the decoder stage: the decoder windows are hidden, the main window opens, and this window
// closes last.
void ResultWindow::finishExercise()
{
    // Tries both parities without asking which one is in use. builtWindow may give null, and that
    // parity is then skipped.
    for (Parity parity : { Parity::Odd, Parity::Even })
        if (Form *decoder = m_windows.builtWindow(Windows::decoderRole(parity)))
            decoder->hide();
    m_windows.mainWindow().open(this);
    close();
}

// Hides rather than closes, because onClosed leads to the main window, while here the student goes
// back to the decoder.
void ResultWindow::returnToDecoder()
{
    hide();
}

// Closing by a route other than finishExercise leads to the main window as well.
void ResultWindow::onClosed()
{
    m_windows.mainWindow().open(this);
}
