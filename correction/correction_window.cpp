// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/correction_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "correction/window_lines.h"
#include "correction/word_strip.h"
#include "frame/qt_text.h"
#include "frame/practice_box.h"
#include "frame/windows.h"
#include "model/generator_entry.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

// Shows how a received word is corrected, by the Berlekamp–Massey table or by coset leaders, and
// lets a student enter the steps in practice. The session owns the CorrectionWalk; the buttons and
// entries here only call the session, and its correctionChanged signal brings control back to
// showCorrection, which redraws the parts from the walk. In practice askStage puts the question,
// checkEntry or revealEntry answers it, and the walk's "shown" flags hold back what is still to be
// entered. The fold of the field's table is kept here, in m_fieldOpen, and not in the walk.
constexpr int kRowHeight = 20;
// The rows of the longest table of the catalogue, t = 3: μ = −1/2 … 3.
constexpr int kMostRows = 5;
// The rows of the field's table shown at a time; it scrolls for the others.
constexpr int kFieldRows = 20;

// The way the textbooks print a negative number.
QString signedNumber(int value)
{
    // Uses the true minus sign U+2212, as the table's captions do, where QString::number would
    // give a hyphen. A row with 2μ = −1 and l = 0 has the difference −1, which is split into the
    // sign and 1; zero and positive values go through unchanged.
    return value < 0 ? QStringLiteral("−%1").arg(-value) : QString::number(value);
}

// Makes an item that can be selected but not edited. The spoken text is stored under the
// accessible role, so that a screen reader gets a whole phrase where the eye sees a bare symbol.
// The item has no owner until the caller hands it to setItem, which takes it over.
QTableWidgetItem *cell(const QString &shown, const QString &spoken)
{
    auto *item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

// Starts with no rows; showRows and fillFieldTable set the count later. The vertical header is
// hidden, yet its section size still rules the height of the rows, so its settings matter.
QTableWidget *makeTable(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Rows must keep exactly kRowHeight, because tableHeight multiplies by it; rows that resized
    // themselves would make the computed height wrong.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrows walk the cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    return table;
}

// The height that shows the header and `rows` rows without scrolling.
int tableHeight(const QTableWidget *table, int rows)
{
    // The frame is counted twice, for the top and the bottom edge. For five rows the sum is the
    // header's height + 5 · 20 = 100 pixels + both edges.
    return table->horizontalHeader()->sizeHint().height() + rows * kRowHeight + 2 * table->frameWidth();
}

// Positions count from 1, as the window prints them: "1011" against "1001" gives {3}. Only the
// length common to both is compared, so an empty word on either side gives an empty list, and
// symbols past the end of the shorter word are not reported.
std::vector<int> differingPositions(const std::string &a, const std::string &b)
{
    std::vector<int> positions;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

// Puts into words why the decoder gave up. The l of the table's last row serves as the degree of
// σ(x), so the table must have at least one row, even when the reason turns out to be None.
QString reasonText(const CorrectionRun &run, int t)
{
    const int found = run.table.back().length;
    switch (run.reason) {
    case UncorrectableReason::DegreeAboveT:
        return CorrectionWindow::tr(
                       "Степень σ(x) равна %1, больше t = %2: ошибок больше, чем код исправляет")
                .arg(found)
                .arg(t);
    case UncorrectableReason::FewerRootsThanDegree:
        return CorrectionWindow::tr(
                       "Корней у σ(x) меньше, чем её степень %1: позиции ошибок не найти")
                .arg(found);
    case UncorrectableReason::ParityDisagrees:
        // With l = 0 there is no count of found errors to quote, so the text speaks of the zero
        // syndromes instead.
        if (found == 0)
            return CorrectionWindow::tr(
                    "Синдромы равны нулю, но проверка на чётность не выполняется");
        // A pattern of up to t errors would have been located exactly and would agree with the
        // parity check. A disagreement therefore means at least t + 1 errors: for t = 2 the text
        // says no fewer than 3.
        return CorrectionWindow::tr(
                       "Найдено ошибок: %1, а проверка на чётность говорит, что их не меньше %2")
                .arg(found)
                .arg(t + 1);
    case UncorrectableReason::None:
        break;
    }
    return {};
}

} // namespace

// Builds the widgets of both methods once; later calls only fill, show and hide them. The closing
// showCorrection needs everything made before it, including the field's column and the default
// colour, so new widgets that the show methods touch belong above that call.
CorrectionWindow::CorrectionWindow(Windows &windows)
    : Form(tr("Исправление ошибок"), QSize(600, 461), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("CorrectionWindow"));
    auto *columns = new QHBoxLayout(this);
    // The window is as large as what it shows: wider with the field's table.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    auto *main = new QVBoxLayout;
    // The main column comes first in the horizontal layout, so the field's table, added to it near
    // the end, folds out to the right.
    columns->addLayout(main);

    auto *top = new QHBoxLayout;
    main->addLayout(top);
    m_codeLine = makeTextLine(this, "CodeLine");
    top->addWidget(m_codeLine, 1);
    // Made without a caption: the text depends on the field's degree and on whether the table is
    // folded out, and showFieldTable sets it.
    m_fieldButton = makeButton(this, QStringLiteral("FieldButton"), {}, QString(),
                               tr("Степени α и их двоичная форма"));
    top->addWidget(m_fieldButton);

    auto *words = new QFormLayout;
    words->setLabelAlignment(Qt::AlignLeft);
    words->setVerticalSpacing(3);
    main->addLayout(words);
    m_sentWord = makeWordStrip(this, "SentWord", tr("Посланная последовательность"));
    words->addRow(makeTextLine(this, "SentCaption", tr("Посланная последовательность")), m_sentWord);
    m_receivedWord = makeWordStrip(this, "ReceivedWord", tr("Принятая последовательность"));
    words->addRow(makeTextLine(this, "ReceivedCaption", tr("Принятая последовательность")),
                  m_receivedWord);
    m_correctedWord = makeWordStrip(this, "CorrectedWord", tr("Исправленная последовательность"));
    words->addRow(makeTextLine(this, "CorrectedCaption", tr("Исправленная последовательность")),
                  m_correctedWord);

    m_syndromes = makeTextLine(this, "Syndromes");
    main->addWidget(m_syndromes);
    m_tableCaption = makeTextLine(this, "TableCaption");
    setBold(m_tableCaption);
    main->addWidget(m_tableCaption);
    // The order of these headers is the order of the column numbers 0 to 4 that showRows fills;
    // change both together.
    m_table = makeTable(this, QStringLiteral("BerlekampMasseyTable"),
                        { QStringLiteral("μ"), QStringLiteral("σ^(μ)(x)"), QStringLiteral("d_μ"),
                          QStringLiteral("l_μ"), QStringLiteral("2μ − l_μ") });
    m_table->setAccessibleName(tr("Таблица алгоритма Берлекэмпа – Месси"));
    QHeaderView *header = m_table->horizontalHeader();
    // The call without an index sets the mode of every column, so it has to come before the one
    // that lets column 1 stretch. In the opposite order σ^(μ)(x) would lose its stretch and stay
    // at a fixed width.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setColumnWidth(0, 44);
    m_table->setColumnWidth(2, 76);
    m_table->setColumnWidth(3, 50);
    m_table->setColumnWidth(4, 80);
    // The height is reserved for five rows from the start, so the window doesn't grow as the rows
    // appear one by one.
    m_table->setFixedHeight(tableHeight(m_table, kMostRows));
    main->addWidget(m_table);

    auto *leader = new QFormLayout;
    main->addLayout(leader);
    // The coset leader's line and the note below it take the place of the table and its buttons;
    // showMethod shows one group or the other.
    m_leaderCaption = makeTextLine(this, "LeaderCaption", tr("Лидер смежного класса e(x)"));
    m_leaderWord = makeWordStrip(this, "LeaderWord", tr("Лидер смежного класса"));
    leader->addRow(m_leaderCaption, m_leaderWord);
    m_cosetNote = makeTextLine(this, "CosetNote");
    m_cosetNote->setWordWrap(true);
    m_cosetNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->addWidget(m_cosetNote);

    // The three buttons sit in a widget of their own, so that showMethod can hide them, with their
    // spacing, in one call. The margins are cleared to keep them in line with the table above.
    m_tableButtons = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_tableButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_stepButton = makeButton(m_tableButtons, QStringLiteral("StepButton"), {}, tr("&Шаг"),
                              tr("Следующая строка таблицы"));
    m_allButton = makeButton(m_tableButtons, QStringLiteral("AllStepsButton"), {}, tr("&Все шаги"),
                             tr("Вся таблица сразу"));
    m_restartButton = makeButton(m_tableButtons, QStringLiteral("RestartButton"), {},
                                 tr("С&начала"), tr("Таблица с первых строк"));
    for (QPushButton *button : { m_stepButton, m_allButton, m_restartButton }) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    main->addWidget(m_tableButtons);

    m_locator = makeTextLine(this, "Locator");
    m_roots = makeTextLine(this, "Roots");
    m_positions = makeTextLine(this, "ErrorPositions");
    for (Label *line : { m_locator, m_roots, m_positions })
        main->addWidget(line);
    main->addSpacing(6);
    m_outcome = makeTextLine(this, "Outcome");
    m_outcome->setAlignment(Qt::AlignCenter);
    setBold(m_outcome);
    m_detail = makeTextLine(this, "OutcomeDetail");
    m_detail->setAlignment(Qt::AlignCenter);
    main->addWidget(m_outcome);
    main->addWidget(m_detail);
    // Taken before the first setOutcome, which could already have coloured the label; this is the
    // colour that setOutcome goes back to after a red verdict.
    m_defaultColour = m_outcome->fontColour();
    m_practice = new PracticeBox(this, QStringLiteral("CorrectionPractice"));
    // Room for a verdict of two lines, so the window stays still as they come.
    m_practice->setMinimumHeight(PracticeBox::kHeight);
    main->addWidget(m_practice);
    main->addStretch(1);

    // Centred under the rest. Not a QDialogButtonBox: on xcb it makes its
    // buttons taller than the window's others, and the window would differ
    // from platform to platform.
    auto *closing = new QHBoxLayout;
    m_closeButton =
            makeButton(this, QStringLiteral("CloseButton"), {}, tr("&Закрыть"), tr("Закрыть окно"));
    m_closeButton->setMinimumWidth(150);
    closing->addStretch(1);
    closing->addWidget(m_closeButton);
    closing->addStretch(1);
    main->addLayout(closing);

    // A widget and not just a layout, since folding the table means hiding its caption and the
    // table together.
    m_fieldColumn = new QWidget(this);
    auto *field = new QVBoxLayout(m_fieldColumn);
    field->setContentsMargins(0, 0, 0, 0);
    m_fieldCaption = makeTextLine(m_fieldColumn, "FieldCaption");
    field->addWidget(m_fieldCaption);
    m_fieldTable = makeTable(m_fieldColumn, QStringLiteral("FieldTable"),
                             { QStringLiteral("α^i"), tr("Двоичная форма") });
    m_fieldTable->setColumnWidth(0, 56);
    m_fieldTable->horizontalHeader()->setStretchLastSection(true);
    // Column 0, the second header's text with 12 pixels to spare, the scroll bar and both edges of
    // the frame. The scroll bar's width is counted in so that it doesn't cover the binary forms
    // when the rows don't all fit.
    m_fieldTable->setMinimumWidth(
            56 + m_fieldTable->fontMetrics().horizontalAdvance(tr("Двоичная форма")) + 12
            + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * m_fieldTable->frameWidth());
    // As tall as the window's own part.
    m_fieldTable->setMinimumHeight(tableHeight(m_fieldTable, kFieldRows / 4));
    // Ignored makes the layout disregard the table's own preferred height: it takes what the main
    // column leaves it, but no less than the 20 / 4 = 5 rows set as the minimum. Otherwise folding
    // the table out could make the window taller.
    m_fieldTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    field->addWidget(m_fieldTable, 1);
    columns->addWidget(m_fieldColumn);
    m_fieldColumn->hide();

    // These handlers draw nothing themselves. What the window shows is read back from the session,
    // so a change made elsewhere in the session reaches it by the same path.
    connect(m_stepButton, &QPushButton::clicked, this,
            [this] { m_windows.session().stepCorrection(); });
    connect(m_allButton, &QPushButton::clicked, this,
            [this] { m_windows.session().showAllCorrectionSteps(); });
    connect(m_restartButton, &QPushButton::clicked, this,
            [this] { m_windows.session().restartCorrection(); });
    connect(m_fieldButton, &QPushButton::clicked, this, &CorrectionWindow::toggleFieldTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, m_closeButton);
    connect(m_practice, &PracticeBox::checkRequested, this, &CorrectionWindow::checkEntry);
    connect(m_practice, &PracticeBox::revealRequested, this, &CorrectionWindow::revealEntry);
    const ExerciseSession *session = &windows.session();
    connect(session, &ExerciseSession::correctionChanged, this, &CorrectionWindow::showCorrection);
    // A change of the mode alone only shows or hides the box here; what the box asks is set by
    // askStage, when a walk is shown.
    connect(session, &ExerciseSession::practiceModeChanged, this, &CorrectionWindow::showPracticeBox);
    // Brings the window into line with the session at once, as no signal may come before it is
    // first opened.
    showCorrection();
}

// The one entry for redrawing, run by the constructor and by each correctionChanged, also while
// the window is hidden. The session's walk is read anew on each call and may be null.
void CorrectionWindow::showCorrection()
{
    const CorrectionWalk *walk = m_windows.session().correction();
    if (!walk) {
        // The exercise it showed is over.
        if (isVisible())
            hide();
        // An empty walk goes through the same path as a real one, so the words and results of the
        // finished exercise are replaced. The methods that ask the session for its walk, such as
        // showPracticeBox and showFieldTable, find null there and handle that themselves.
        showWalk(CorrectionWalk(Exercise{}, std::nullopt, false));
        return;
    }
    showWalk(*walk);
}

// Redraws everything from one walk. The received word is set here without marks;
// showCosetCorrection and showConclusion set it again with the error positions marked once those
// may be seen.
void CorrectionWindow::showWalk(const CorrectionWalk &walk)
{
    showMethod(walk.method());
    showCode(walk);
    showPracticeBox();
    m_sentWord->setWord(QString::fromStdString(walk.sent()));
    m_receivedWord->setWord(QString::fromStdString(walk.received()));
    // Coset leaders have no rows to step through and no entries to ask, so the table, the
    // conclusion and askStage are passed over.
    if (walk.method() == CorrectionWalk::Method::CosetLeaders) {
        showCosetCorrection(walk);
        return;
    }
    showSyndromes(walk);
    showRows(walk);
    // An unfinished table must clear the conclusion too: after a restart the old locator, roots
    // and verdict would otherwise stay below the new first rows.
    if (walk.tableComplete())
        showConclusion(walk);
    else
        clearConclusion(walk);
    askStage(walk);
}

void CorrectionWindow::showCode(const CorrectionWalk &walk)
{
    const CodeState &code = walk.code();
    if (walk.method() == CorrectionWalk::Method::CosetLeaders) {
        m_codeLine->setText(
                tr("Код: n = %1, k = %2, проверочных n − k = %3").arg(code.n).arg(code.k).arg(code.nk));
    } else if (const BchDecoder *decoder = walk.decoder()) {
        // The last placeholder takes either the remark on the extra root 1 or an empty string, so
        // one translated sentence serves both kinds of code.
        m_codeLine->setText(
                tr("Код: n = %1, k = %2, t = %3%4")
                        .arg(code.n)
                        .arg(code.k)
                        .arg(decoder->t())
                        .arg(decoder->extraRoot() ? tr(", с дополнительным корнем 1") : QString()));
    } else {
        m_codeLine->setText(tr("Код не задан"));
    }
    // Without a decoder there is no field to list. The call after this also renews the button's
    // caption, which names the field's degree.
    m_fieldButton->setEnabled(walk.decoder() != nullptr);
    showFieldTable();
}

// The controls of the Berlekamp–Massey table, or those of the coset leaders.
void CorrectionWindow::showMethod(CorrectionWalk::Method method)
{
    const bool cosetMode = method == CorrectionWalk::Method::CosetLeaders;
    // The element type is spelled out because the members are pointers to different widget
    // classes, from which a braced list could not deduce a common type.
    for (QWidget *table : std::initializer_list<QWidget *>{ m_table, m_tableButtons, m_fieldButton,
                                                            m_locator, m_roots })
        table->setVisible(!cosetMode);
    for (QWidget *leaders :
         std::initializer_list<QWidget *>{ m_leaderCaption, m_leaderWord, m_cosetNote })
        leaders->setVisible(cosetMode);
    m_tableCaption->setText(cosetMode ? tr("Декодирование по таблице лидеров смежных классов")
                                      : tr("Алгоритм Берлекэмпа – Месси"));
    // The step button is hidden in coset mode and could not take the focus, so the first focus
    // then goes to the closing button.
    setFirstFocus(cosetMode ? static_cast<QWidget *>(m_closeButton) : m_stepButton);
}

// The own code's correction by its table of coset leaders, or why there is none yet.
void CorrectionWindow::showCosetCorrection(const CorrectionWalk &walk)
{
    const int degree = walk.code().nk;
    // Everything is emptied first, because each return below leaves the remaining lines as they
    // are; without this the results of an earlier word would stand beside the new note.
    m_syndromes->setText(QString());
    m_leaderWord->setWord(QString());
    m_correctedWord->setWord(QString());
    m_positions->setText(QString());
    setOutcome(QString(), QString(), false);
    switch (walk.cosetTable()) {
    case CorrectionWalk::CosetTable::TooManyCheckSymbols:
        // One argument fills both places marked %2, so the limit and the exponent in 2^%2 can't
        // drift apart.
        m_cosetNote->setText(
                tr("Исправления нет: у кода %1 проверочных символов, а таблица лидеров "
                   "смежных классов строится не больше чем для %2 (2^%2 синдромов)")
                        .arg(degree)
                        .arg(CosetDecoder::kMaxCheckSymbols));
        return;
    case CorrectionWalk::CosetTable::TooLong:
        m_cosetNote->setText(tr("Исправления нет: слова длиннее %1 символов декодер не принимает")
                                     .arg(GeneratorEntry::kMaxCircuitLength));
        return;
    // These two states share the explanation that follows; only Ready goes on to read a
    // correction.
    case CorrectionWalk::CosetTable::Building:
    case CorrectionWalk::CosetTable::Ready:
        break;
    }
    m_cosetNote->setText(tr("Синдром s(x) — остаток от деления принятого слова r(x) на g(x). "
                            "Таблица лидеров смежных классов даёт для каждого из 2^%1 синдромов "
                            "ошибку e(x) наименьшего веса с этим синдромом; исправленное слово "
                            "r(x) + e(x).")
                                 .arg(degree));
    if (walk.cosetTable() == CorrectionWalk::CosetTable::Building) {
        m_syndromes->setText(tr("Таблица лидеров смежных классов строится…"));
        return;
    }
    const std::optional<CosetDecoder::TextCorrection> &correction = walk.cosetCorrection();
    // The table is ready, but there may be no received word to look up in it.
    if (!correction) {
        m_syndromes->setText(tr("Нет принятой последовательности этого кода"));
        return;
    }
    const QString syndrome = QString::fromStdString(correction->syndrome);
    m_syndromes->setText(tr("Синдром s(x) = r(x) mod g(x) = %1").arg(syndrome));
    std::vector<int> flips;
    QStringList places;
    // Symbol i of the leader stands at position i + 1 and belongs to the power n − (i + 1), the
    // highest power coming first. With n = 7, a '1' at i = 2 is listed as "3 (x^4)".
    for (std::size_t i = 0; i < correction->leader.size(); ++i)
        if (correction->leader[i] == '1') {
            const int position = static_cast<int>(i) + 1;
            flips.push_back(position);
            places << QStringLiteral("%1 (x^%2)").arg(position).arg(walk.code().n - position);
        }
    const QString leader = QString::fromStdString(correction->leader);
    // The two lists of positions mean different things: flips are the symbols the decoder changed,
    // marked in the leader and in the received word; differences are the symbols where the result
    // still departs from the sent word, marked in the corrected one.
    const std::vector<int> differences = differingPositions(correction->corrected, walk.sent());
    m_leaderWord->setWord(leader, flips);
    m_receivedWord->setWord(QString::fromStdString(walk.received()), flips);
    m_correctedWord->setWord(QString::fromStdString(correction->corrected), differences);
    m_positions->setText(flips.empty() ? tr("Синдром равен нулю: лидер его класса — нулевое слово")
                                       : tr("Ошибки в позициях (степенях x): ")
                                         + places.join(QStringLiteral(", ")));

    const int differing = static_cast<int>(differences.size());
    // With no sent word to compare with, the verdict rests on the syndrome alone, so neither of
    // the red outcomes can be given.
    if (!walk.sentKnown()) {
        setOutcome(flips.empty() ? tr("Ошибки не было") : tr("Ошибки исправлены"),
                   flips.empty() ? tr("Синдром равен нулю") : QString(), false);
    } else if (walk.received() == walk.sent()) {
        setOutcome(tr("Ошибки не было"), tr("Синдром равен нулю"), false);
    } else if (differing == 0) {
        // Here the received word differed from the sent one and the corrected one doesn't, so the
        // leader was exactly the error that happened.
        setOutcome(tr("Все ошибки исправлены"),
                   tr("Исправленная последовательность совпадает с посланной"), false);
    } else if (flips.empty()) {
        // The words differ although the leader is zero: the error was itself a code word, left the
        // syndrome at zero and so went unnoticed.
        setOutcome(tr("ОШИБКА НЕ ОБНАРУЖЕНА !"),
                   tr("Принято другое кодовое слово, отличий от посланного: %1").arg(differing), true);
    } else {
        // The error that happened shares its syndrome with the leader but isn't the leader. Adding
        // the leader still gives a code word, only not the one that was sent.
        setOutcome(tr("ИСПРАВЛЕНО НЕВЕРНО !"),
                   tr("Ошибок больше, чем код исправляет: получено другое кодовое слово, "
                      "отличий от посланного: %1")
                           .arg(differing),
                   true);
    }
}

// Both lines are coloured on each call, also for a good outcome, so red from an earlier word
// doesn't stay. Empty texts with `wrong` false serve as the reset.
void CorrectionWindow::setOutcome(const QString &outcome, const QString &detail, bool wrong)
{
    m_outcome->setText(outcome);
    m_detail->setText(detail);
    const QColor colour = wrong ? QColor(Qt::red) : m_defaultColour;
    m_outcome->setFontColour(colour);
    m_detail->setFontColour(colour);
}

// The syndromes, but for a student still to enter them.
void CorrectionWindow::showSyndromes(const CorrectionWalk &walk)
{
    const CorrectionRun *run = walk.run();
    if (!run) {
        m_syndromes->setText(tr("Нет принятой последовательности этого кода"));
        return;
    }
    // In practice the syndromes are the first thing asked, so the line must not give them away
    // before they are entered.
    if (!walk.syndromesShown()) {
        m_syndromes->setText(tr("Синдромы: введите их ниже"));
        return;
    }
    const GaloisField &field = walk.decoder()->field();
    QStringList syndromes;
    // The vector counts from 0 and the textbook index from 1: element 0 is printed as S1.
    for (std::size_t j = 0; j < run->syndromes.size(); ++j)
        syndromes << QStringLiteral("S%1 = %2")
                             .arg(j + 1)
                             .arg(qtText(formatElement(field, run->syndromes[j])));
    // The value at the root 1 is checked only by codes with the extra root, so it is listed only
    // for them, after the numbered syndromes.
    if (walk.decoder()->extraRoot())
        syndromes << QStringLiteral("r(1) = %1").arg(run->parity);
    m_syndromes->setText(tr("Синдромы: ") + syndromes.join(QStringLiteral(", ")));
}

// The entry of practice under the outcome, where the word is corrected by the table.
void CorrectionWindow::showPracticeBox()
{
    // Asks the session and not a walk passed in, because the signal of a changed mode calls this
    // too. With no walk at all the box follows the practice mode alone.
    const CorrectionWalk *walk = m_windows.session().correction();
    m_practice->setVisible(m_windows.session().practiceMode()
                           && (!walk || walk->method() == CorrectionWalk::Method::BerlekampMassey));
}

// The field's name, and which way the button folds the table.
QString CorrectionWindow::fieldButtonText() const
{
    const CorrectionWalk *walk = m_windows.session().correction();
    const BchDecoder *decoder = walk ? walk->decoder() : nullptr;
    const QString field = decoder ? tr("&Поле GF(2^%1)").arg(decoder->field().degree()) : tr("&Поле");
    // isVisibleTo asks whether the column would show if the window did. isVisible would be false
    // for a window not yet open, as in the constructor's first call, and the arrows would then
    // point the wrong way.
    return field + (m_fieldColumn->isVisibleTo(this) ? QStringLiteral(" <<") : QStringLiteral(" >>"));
}

// Writes the shown rows afresh each time. The run may be null when no rows are shown, so it is
// dereferenced only inside the loop.
void CorrectionWindow::showRows(const CorrectionWalk &walk)
{
    const CorrectionRun *run = walk.run();
    const int shown = walk.rowsShown();
    // Shrinking the count deletes the rows beyond it, which is how a restart clears the table; in
    // the rows that stay, setItem deletes the old item and keeps the new one.
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const BerlekampMasseyRow &line = run->table[static_cast<std::size_t>(row)];
        const GaloisField &field = walk.decoder()->field();
        // μ is held doubled so that the first row, μ = −1/2, is the whole number −1; formatMu
        // turns it back into the printed form.
        const QString mu = qtText(formatMu(line.twiceMu));
        const QString sigma = qtText(formatPolynomial(field, line.sigma));
        // A row may carry no discrepancy. The text is then empty, and the cell shows a dash and
        // says aloud that d isn't needed.
        const QString d =
                line.discrepancy ? qtText(formatElement(field, *line.discrepancy)) : QString();
        const QString l = QString::number(line.length);
        const QString slack = signedNumber(line.twiceMuMinusLength());
        // Each cell's spoken text begins with its μ, so that someone moving by the arrows hears
        // which row they are in.
        const QString where = QStringLiteral("μ = ") + mu;
        m_table->setItem(row, 0, cell(mu, where));
        m_table->setItem(row, 1, cell(sigma, where + QStringLiteral(", σ(x) = ") + sigma));
        m_table->setItem(
                row, 2,
                cell(d.isEmpty() ? QStringLiteral("—") : d,
                     where + (d.isEmpty() ? tr(", d не нужно") : QStringLiteral(", d = ") + d)));
        m_table->setItem(row, 3, cell(l, where + QStringLiteral(", l = ") + l));
        m_table->setItem(row, 4, cell(slack, where + QStringLiteral(", 2μ − l = ") + slack));
    }
    // In practice each row is entered; "Сначала" begins the entries again.
    m_stepButton->setEnabled(walk.canStep());
    m_allButton->setEnabled(walk.canStep());
    m_restartButton->setEnabled(walk.canRestart());
}

// Takes back all that showConclusion writes, including the marks in the received word. It serves
// an unfinished table, and showConclusion itself as its first step.
void CorrectionWindow::clearConclusion(const CorrectionWalk &walk)
{
    for (Label *label : { m_locator, m_roots, m_positions })
        label->setText(QString());
    setOutcome(QString(), QString(), false);
    m_receivedWord->setWord(QString::fromStdString(walk.received()));
    m_correctedWord->setWord(QString());
}

// Call it only when the table is complete: the run and the decoder are dereferenced without a
// check. The conclusion is then written in the order a student enters it, and the roots, the
// positions and the word each have a flag of the walk that can end the method early.
void CorrectionWindow::showConclusion(const CorrectionWalk &walk)
{
    const CorrectionRun &run = *walk.run();
    const BchDecoder &decoder = *walk.decoder();
    const GaloisField &field = decoder.field();
    const int n = decoder.length();
    // Cleared before any early return, so that a step still to be entered shows no result left
    // from an earlier word.
    clearConclusion(walk);

    m_locator->setText(tr("Многочлен локаторов ошибок σ(x) = ")
                       + qtText(formatPolynomial(field, run.locator)));
    // In practice what is still to be entered stays hidden.
    if (!walk.rootsShown()) {
        m_roots->setText(tr("Корни σ(x): введите их ниже"));
        return;
    }
    QStringList roots;
    // Roots are kept as exponents: 5 stands for α^5, which alphaPower turns into the field's
    // element for printing.
    for (int power : run.roots)
        roots << qtText(formatElement(field, field.alphaPower(power)));
    m_roots->setText(tr("Корни σ(x) среди α^0 … α^%1: %2")
                             .arg(n - 1)
                             .arg(roots.isEmpty() ? tr("нет") : roots.join(QStringLiteral(", "))));

    // This return comes before the received word is marked further down; the marks would show the
    // very positions being asked for.
    if (!walk.positionsShown()) {
        m_positions->setText(tr("Позиции ошибок: введите их ниже"));
        return;
    }
    std::vector<int> found;
    QStringList places;
    for (const ErrorLocation &error : run.errors) {
        found.push_back(error.position);
        places << QStringLiteral("%1 (x^%2)").arg(error.position).arg(error.power);
    }
    switch (run.outcome) {
    case CorrectionOutcome::NoError:
        m_positions->setText(tr("Ошибок не найдено"));
        break;
    case CorrectionOutcome::Corrected:
        m_positions->setText(tr("Ошибки в позициях (степенях x): ") + places.join(QStringLiteral(", ")));
        break;
    case CorrectionOutcome::Uncorrectable:
        m_positions->setText(tr("Позиции ошибок не определены"));
        break;
    }
    // Only now may the received word carry its marks. When no errors were located the list is
    // empty and the word stays plain.
    m_receivedWord->setWord(QString::fromStdString(walk.received()), found);
    if (!walk.correctedWordShown())
        return;
    // Marks the symbols that still differ from the sent word, not those the decoder changed.
    m_correctedWord->setWord(QString::fromStdString(run.corrected),
                             differingPositions(run.corrected, walk.sent()));

    const CorrectionComparison *comparison = walk.comparison();
    const CorrectionVerdict verdict = comparison
            ? comparison->verdict
            : (run.outcome == CorrectionOutcome::Uncorrectable ? CorrectionVerdict::Detected
                                                               : CorrectionVerdict::NoErrors);
    const int differences = comparison ? comparison->differences : 0;
    switch (verdict) {
    case CorrectionVerdict::NoErrors:
        setOutcome(tr("Ошибки не было"), tr("Все синдромы равны нулю"), false);
        break;
    case CorrectionVerdict::CorrectedExactly:
        setOutcome(tr("Все ошибки исправлены"),
                   tr("Исправленная последовательность совпадает с посланной"), false);
        break;
    case CorrectionVerdict::Detected:
        // The detail names the decoder's reason. Red is kept for the two cases below, where the
        // result passes for a code word but isn't the one sent.
        setOutcome(tr("Ошибка обнаружена, но не может быть исправлена"),
                   reasonText(run, decoder.t()), false);
        break;
    case CorrectionVerdict::WrongCodeWord:
        // The same verdict covers two stories. Either the decoder changed symbols and reached
        // another code word, or it found nothing to change because the received word already was
        // another one.
        if (run.outcome == CorrectionOutcome::Corrected)
            setOutcome(tr("ИСПРАВЛЕНО НЕВЕРНО !"),
                       tr("Ошибок больше t = %1: получено другое кодовое слово, "
                          "отличий от посланного: %2")
                               .arg(decoder.t())
                               .arg(differences),
                       true);
        else
            setOutcome(tr("ОШИБКА НЕ ОБНАРУЖЕНА !"),
                       tr("Принято другое кодовое слово, отличий от посланного: %1").arg(differences),
                       true);
        break;
    }
}

// Flips only the student's wish; whether the table can be shown is decided in showFieldTable.
void CorrectionWindow::toggleFieldTable()
{
    m_fieldOpen = !m_fieldOpen;
    showFieldTable();
}

// Folded out as the student left it, where the walk has a field.
void CorrectionWindow::showFieldTable()
{
    const CorrectionWalk *walk = m_windows.session().correction();
    // m_fieldOpen isn't altered when there is no field, so the table folds out again by itself
    // once a walk with a decoder comes.
    const bool shown = m_fieldOpen && walk && walk->decoder();
    if (shown)
        fillFieldTable();
    m_fieldColumn->setVisible(shown);
    // Must follow setVisible, because the caption's arrows are chosen from the column's
    // visibility.
    m_fieldButton->setText(fieldButtonText());
}

void CorrectionWindow::fillFieldTable()
{
    const CorrectionWalk *walk = m_windows.session().correction();
    const BchDecoder *decoder = walk ? walk->decoder() : nullptr;
    // Each field has an order of its own: a table of as many rows shows it.
    if (!decoder || m_fieldTable->rowCount() == decoder->field().order())
        return;
    const GaloisField &field = decoder->field();
    m_fieldCaption->setText(QStringLiteral("m1(x) = ") + qtText(field.primitivePolynomial()));
    // The row count also serves as the record of which field the table holds: the test above
    // compares it with the next field's order and skips the filling when they agree. Nothing else
    // should change it.
    m_fieldTable->setRowCount(field.order());
    // Row and exponent are the same number, from α^0 in row 0 to α^(order − 1) in the last.
    for (int power = 0; power < field.order(); ++power) {
        const QString alpha = QStringLiteral("α^%1").arg(power);
        const QString binary = qtText(field.binaryForm(field.alphaPower(power)));
        m_fieldTable->setItem(power, 0, cell(alpha, alpha));
        m_fieldTable->setItem(power, 1, cell(binary, alpha + QStringLiteral(" = ") + binary));
    }
}

void CorrectionWindow::askStage(const CorrectionWalk &walk)
{
    // With practice on, the box says why it asks nothing; with practice off it gets an empty text.
    if (!walk.practising()) {
        m_practice->wait(m_windows.session().practiceMode()
                                 ? tr("Нет принятой последовательности этого кода")
                                 : QString());
        return;
    }
    // A walk that is practising is taken to have both a run and a decoder; neither pointer is
    // checked from here on.
    const CorrectionRun &run = *walk.run();
    const int n = walk.decoder()->length();
    switch (walk.stage()) {
    case CorrectionWalk::Stage::Syndromes:
        m_practice->ask(tr("Синдромы S1 … S%1 через запятую (α^5, a^5 или двоичная форма):")
                                .arg(run.syndromes.size()),
                        { { QStringLiteral("PracticeSyndromes"), tr("S:"),
                            tr("Синдромы S1 … S%1 через запятую").arg(run.syndromes.size()), 0 } });
        break;
    case CorrectionWalk::Stage::Table: {
        const BerlekampMasseyRow &row = *walk.askedRow();
        const QString mu = qtText(formatMu(row.twiceMu));
        std::vector<PracticeBox::Field> fields = { { QStringLiteral("PracticeSigma"),
                                                     QStringLiteral("σ(x) ="),
                                                     tr("σ(x) строки μ = %1").arg(mu), 0 } };
        // The row's d is asked only where the row has one. The field for l is therefore number 2
        // in such rows and number 1 in the others, and showMalformed and showWrong count on
        // exactly this order.
        if (row.discrepancy)
            fields.push_back({ QStringLiteral("PracticeDiscrepancy"), QStringLiteral("d ="),
                               tr("d строки μ = %1").arg(mu), 70 });
        fields.push_back({ QStringLiteral("PracticeLength"), QStringLiteral("l ="),
                           tr("l строки μ = %1").arg(mu), 32 });
        m_practice->ask(row.discrepancy ? tr("Строка μ = %1: σ^(μ)(x), d_μ и l_μ").arg(mu)
                                        : tr("Последняя строка μ = %1: σ^(μ)(x) и l_μ").arg(mu),
                        fields);
        break;
    }
    case CorrectionWalk::Stage::Roots:
        m_practice->ask(
                tr("Корни σ(x) среди α^0 … α^%1 через запятую (пусто, если их нет):").arg(n - 1),
                { { QStringLiteral("PracticeRoots"), tr("Корни:"), tr("Корни σ(x) через запятую"), 0 } });
        break;
    case CorrectionWalk::Stage::Positions:
        // For n = 15 the prompt offers the numbers 1 … 15 or powers of x up to x^14, the two ways
        // in which the window itself lists a position.
        m_practice->ask(
                tr("Позиции ошибок через запятую: номера 1 … %1 или степени x (x^%2):").arg(n).arg(n - 1),
                { { QStringLiteral("PracticePositions"), tr("Позиции:"),
                    tr("Позиции ошибок через запятую, номерами или степенями x"), 0 } });
        break;
    case CorrectionWalk::Stage::Word:
        m_practice->ask(tr("Исправленная последовательность (символов: %1):").arg(n),
                        { { QStringLiteral("PracticeWord"), QString(),
                            tr("Исправленная последовательность (символов: %1)").arg(n), 0 } });
        break;
    case CorrectionWalk::Stage::Done:
        m_practice->wait(tr("Все шаги исправления введены."));
        // Returns and doesn't break, since after the last step there is no entry line to give the
        // focus to.
        return;
    }
    // The walk is also shown while the window is hidden, from the constructor for one; the focus
    // is moved only when the student can see the entry.
    if (isVisible())
        m_practice->lineEdit(0)->setFocus();
}

// Gathers the entries, has the session check them and shows the verdict. The texts are read before
// the check, because a right entry moves the walk on and the box is then set up for the next step.
void CorrectionWindow::checkEntry()
{
    std::vector<std::string> fields;
    for (int i = 0; i < m_practice->fieldCount(); ++i)
        fields.push_back(m_practice->text(i).toStdString());
    // The walk as it was asked, for the marks of a wrong entry.
    const CorrectionWalk *walk = m_windows.session().correction();
    if (!walk)
        return;
    // A copy and not the pointer: the check can change the session's walk, and the marks must be
    // made for the stage that was answered, not for the one that follows.
    const CorrectionWalk asked = *walk;
    const std::optional<CheckResult> result = m_windows.session().checkCorrectionStep(fields);
    if (!result)
        return;
    switch (result->verdict) {
    case CheckVerdict::Right: {
        // Fetched again after the check, and tested, as the earlier pointer need not describe the
        // walk any longer.
        const CorrectionWalk *now = m_windows.session().correction();
        // Said under the next step's entry; nothing is asked after the last.
        m_practice->tellRight(now && now->stage() != CorrectionWalk::Stage::Done
                                      ? tr("Введите следующий шаг.")
                                      : QString());
        break;
    }
    case CheckVerdict::Wrong:
        showWrong(asked, *result);
        break;
    case CheckVerdict::Malformed:
        showMalformed(asked, *result);
        break;
    }
}

// Tells which part of an entry could not be read, and why. `walk` is the copy made before the
// check, so its stage is the one the text was typed for.
void CorrectionWindow::showMalformed(const CorrectionWalk &walk, const CheckResult &result)
{
    if (!result.problem)
        return;
    const int part = result.malformedPart;
    int field = 0;
    QString what;
    switch (walk.stage()) {
    case CorrectionWalk::Stage::Syndromes: {
        const int count = static_cast<int>(walk.run()->syndromes.size());
        // A part at or past the count names no syndrome, so the fault lies in the number of
        // entries. With 4 expected, part 4 brings up the two counts, while part 1 is reported as
        // S2.
        if (part >= count) {
            m_practice->showMalformed(
                    0,
                    tr("синдромов должно быть %1, введено %2")
                            .arg(count)
                            .arg(splitEntries(m_practice->text(0).toStdString()).size()));
            return;
        }
        what = QStringLiteral("S%1").arg(part + 1);
        break;
    }
    case CorrectionWalk::Stage::Table: {
        const bool asksD = walk.askedRow()->discrepancy.has_value();
        // Turns the part into the number of its input line: σ(x) is 0, d is 1, and l is 2 beside a
        // d or 1 without one.
        field = part == kBmSigma ? 0 : part == kBmDiscrepancy ? 1 : (asksD ? 2 : 1);
        what = part == kBmSigma          ? QStringLiteral("σ(x)")
                : part == kBmDiscrepancy ? QStringLiteral("d")
                                         : QStringLiteral("l");
        break;
    }
    case CorrectionWalk::Stage::Roots:
        what = tr("корень %1").arg(part + 1);
        break;
    case CorrectionWalk::Stage::Positions:
        what = tr("позиция %1").arg(part + 1);
        break;
    // `what` stays empty for the word, and the problem is then shown without a name in front.
    case CorrectionWalk::Stage::Word:
    case CorrectionWalk::Stage::Done:
        break;
    }
    const QString problem = PracticeBox::problemText(*result.problem);
    m_practice->showMalformed(field,
                              what.isEmpty() ? problem : QStringLiteral("%1: %2").arg(what, problem));
}

void CorrectionWindow::showWrong(const CorrectionWalk &walk, const CheckResult &result)
{
    QString marked;
    QStringList spoken;
    std::vector<int> fields{ 0 };
    switch (walk.stage()) {
    case CorrectionWalk::Stage::Syndromes: {
        QStringList echoed;
        QStringList wrong;
        int j = 0;
        for (const PracticeBox::Piece &piece : PracticeBox::markPieces(m_practice->text(0), result)) {
            // j goes up before it is used, so the first piece is S1, and the test below names the
            // same syndrome.
            echoed << QStringLiteral("S%1 = %2").arg(++j).arg(piece.echoed);
            if (piece.wrong)
                wrong << QStringLiteral("S%1").arg(j);
        }
        marked = echoed.join(QStringLiteral(", "));
        spoken << tr("неверны %1").arg(wrong.join(QStringLiteral(", ")));
        break;
    }
    case CorrectionWalk::Stage::Table: {
        const bool asksD = walk.askedRow()->discrepancy.has_value();
        const int lengthField = asksD ? 2 : 1;
        QStringList terms;
        // Names the terms of σ(x) by their powers: 0, 1 and 3 become "1", "x" and "x^3".
        for (int power : result.wrongTerms)
            terms << (power == 0           ? QStringLiteral("1")
                              : power == 1 ? QStringLiteral("x")
                                           : QStringLiteral("x^%1").arg(power));
        QStringList echoed;
        fields.clear();
        echoed << QStringLiteral("σ(x) = ")
                        + PracticeBox::echo(m_practice->text(0), result.partWrong(kBmSigma));
        if (result.partWrong(kBmSigma)) {
            spoken << tr("в σ(x) неверны члены при %1").arg(terms.join(QStringLiteral(", ")));
            // back() is still the σ(x) entry at this point; the remark has to be appended before d
            // and l join the list.
            echoed.back() += tr(" (члены при %1)").arg(terms.join(QStringLiteral(", ")));
            fields.push_back(0);
        }
        if (asksD) {
            echoed << QStringLiteral("d = ")
                            + PracticeBox::echo(m_practice->text(1), result.partWrong(kBmDiscrepancy));
            if (result.partWrong(kBmDiscrepancy)) {
                spoken << tr("d неверно");
                fields.push_back(1);
            }
        }
        echoed << QStringLiteral("l = ")
                        + PracticeBox::echo(m_practice->text(lengthField), result.partWrong(kBmLength));
        if (result.partWrong(kBmLength)) {
            spoken << tr("l неверно");
            fields.push_back(lengthField);
        }
        marked = echoed.join(QStringLiteral("; "));
        break;
    }
    case CorrectionWalk::Stage::Roots: {
        QStringList echoed;
        QStringList notRoots;
        for (const PracticeBox::Piece &piece : PracticeBox::markPieces(m_practice->text(0), result)) {
            echoed << piece.echoed;
            if (piece.wrong)
                notRoots << piece.typed;
        }
        if (!notRoots.isEmpty())
            spoken << tr("не корни или повторены: %1").arg(notRoots.join(QStringLiteral(", ")));
        // Roots left out have no typed piece to mark, so their number is added as a marked piece
        // of its own. An entry can have both wrong and missing roots, and then both are told.
        if (result.missing > 0) {
            spoken << tr("не хватает корней: %1").arg(result.missing);
            echoed << PracticeBox::markWrong(tr("не хватает: %1").arg(result.missing));
        }
        marked = echoed.join(QStringLiteral(", "));
        break;
    }
    case CorrectionWalk::Stage::Positions: {
        QStringList echoed;
        QStringList notErrors;
        for (const PracticeBox::Piece &piece : PracticeBox::markPieces(m_practice->text(0), result)) {
            echoed << piece.echoed;
            if (piece.wrong)
                notErrors << piece.typed;
        }
        if (!notErrors.isEmpty())
            spoken << tr("там нет ошибки или повторены: %1").arg(notErrors.join(QStringLiteral(", ")));
        // As with the roots, omitted positions are told by number only, which doesn't disclose
        // where they are.
        if (result.missing > 0) {
            spoken << tr("не хватает позиций: %1").arg(result.missing);
            echoed << PracticeBox::markWrong(tr("не хватает: %1").arg(result.missing));
        }
        marked = echoed.join(QStringLiteral(", "));
        break;
    }
    case CorrectionWalk::Stage::Word: {
        // The word as typed, its wrong symbols marked there and in the strip.
        const QString word = m_practice->text(0).remove(QLatin1Char(' '));
        QStringList places;
        std::vector<int> positions;
        for (int i = 0; i < word.size(); ++i) {
            const bool wrong = result.partWrong(i);
            marked += wrong ? PracticeBox::markWrong(word.mid(i, 1)) : word.mid(i, 1);
            if (wrong) {
                places << QString::number(i + 1);
                positions.push_back(i + 1);
            }
        }
        // The strip shows the student's own word for now, with the wrong symbols marked by
        // positions from 1. The next showWalk puts the walk's word back.
        m_correctedWord->setWord(word, positions);
        spoken << tr("неверны символы в позициях %1").arg(places.join(QStringLiteral(", ")));
        break;
    }
    case CorrectionWalk::Stage::Done:
        return;
    }
    m_practice->showWrong(marked, spoken.join(tr("; ")), fields);
}

// The answer of the step asked, as the window would show it.
QString CorrectionWindow::answerOf(const CorrectionWalk &walk) const
{
    // Both pointers are dereferenced unchecked, so the walk must be practising; revealEntry makes
    // sure of that before it calls.
    const GaloisField &field = walk.decoder()->field();
    const CorrectionRun &run = *walk.run();
    switch (walk.stage()) {
    case CorrectionWalk::Stage::Syndromes: {
        QStringList syndromes;
        for (std::size_t j = 0; j < run.syndromes.size(); ++j)
            syndromes << QStringLiteral("S%1 = %2")
                                 .arg(j + 1)
                                 .arg(qtText(formatElement(field, run.syndromes[j])));
        return syndromes.join(QStringLiteral(", "));
    }
    case CorrectionWalk::Stage::Table: {
        const BerlekampMasseyRow &row = *walk.askedRow();
        QString answer = QStringLiteral("σ(x) = ") + qtText(formatPolynomial(field, row.sigma));
        // Left out for a row without a discrepancy, where the box had no line for d either.
        if (row.discrepancy)
            answer += QStringLiteral(", d = ") + qtText(formatElement(field, *row.discrepancy));
        return answer + QStringLiteral(", l = %1").arg(row.length);
    }
    case CorrectionWalk::Stage::Roots: {
        QStringList roots;
        for (int power : run.roots)
            roots << qtText(formatElement(field, field.alphaPower(power)));
        // σ(x) may have no roots in the range, and an empty entry is then the right one; the
        // answer says so in words instead of showing nothing.
        return roots.isEmpty() ? tr("корней нет") : roots.join(QStringLiteral(", "));
    }
    case CorrectionWalk::Stage::Positions: {
        QStringList places;
        for (const ErrorLocation &error : run.errors)
            places << QStringLiteral("%1 (x^%2)").arg(error.position).arg(error.power);
        return places.join(QStringLiteral(", "));
    }
    case CorrectionWalk::Stage::Word:
        return qtText(run.corrected);
    case CorrectionWalk::Stage::Done:
        break;
    }
    return {};
}

// Gives the answer of the current step and lets the session go past it. A press with no walk,
// outside practice or after the last step does nothing.
void CorrectionWindow::revealEntry()
{
    const CorrectionWalk *walk = m_windows.session().correction();
    if (!walk || !walk->practising() || walk->stage() == CorrectionWalk::Stage::Done)
        return;
    // The answer is worked out before the session is told, because revealing moves the walk on and
    // its stage would then be the next one. It is shown last, after the box may have been set up
    // for the new question.
    const QString answer = answerOf(*walk);
    m_windows.session().revealCorrectionStep();
    m_practice->tellRevealed(answer);
}
