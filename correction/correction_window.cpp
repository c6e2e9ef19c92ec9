// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/correction_window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "correction/word_strip.h"
#include "frame/background_task.h"
#include "frame/qt_text.h"
#include "frame/practice_box.h"
#include "frame/windows.h"
#include "widgets/controls.h"
#include "model/known_generators.h"
#include "widgets/label.h"

namespace {

// Up to this many check symbols the table of coset leaders (2^14 syndromes)
// is built in a millisecond or so; the largest, 2^20, takes a fifth of a
// second and is built off the user-interface thread.
constexpr int kQuickCheckSymbols = 14;

// The window's own part; the field table folds out to its right.
constexpr int kMainWidth = 600;
constexpr int kFieldWidth = 180;
constexpr int kHeight = 461;
constexpr int kRowHeight = 20;
// In practice the entry of the steps goes under the outcome.
constexpr int kPracticeTop = 428;
constexpr int kPracticeHeight = PracticeBox::kHeight + 8;

// The way the textbooks print a negative number.
QString signedNumber(int value)
{
    return value < 0 ? QStringLiteral("−%1").arg(-value) : QString::number(value);
}

QTableWidgetItem *cell(const QString &shown, const QString &spoken)
{
    auto *item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

QTableWidget *makeTable(QWidget *parent, const QString &name, QRect geometry, const QStringList &headers)
{
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setGeometry(geometry);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrows walk the cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    return table;
}

std::vector<int> differingPositions(const std::string &a, const std::string &b)
{
    std::vector<int> positions;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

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
        if (found == 0)
            return CorrectionWindow::tr(
                    "Синдромы равны нулю, но проверка на чётность не выполняется");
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

CorrectionWindow::CorrectionWindow(Windows &windows)
    : Form(tr("Исправление ошибок"), QSize(kMainWidth, kHeight), FormBorder::Single),
      m_windows(windows)
{
    setObjectName(QStringLiteral("CorrectionWindow"));

    m_codeLine = makeLabel(this, "CodeLine", { 8, 8, 420, 17 });
    m_fieldButton = makeButton(this, "FieldButton", { 442, 5, 150, 23 }, QString(),
                               tr("Степени α и их двоичная форма"));
    makeLabel(this, "SentCaption", { 8, 36, 196, 17 }, tr("Посланная последовательность"));
    m_sentWord = new WordStrip(this, tr("Посланная последовательность"));
    m_sentWord->setObjectName(QStringLiteral("SentWord"));
    m_sentWord->setGeometry(206, 36, 386, 17);
    makeLabel(this, "ReceivedCaption", { 8, 56, 196, 17 }, tr("Принятая последовательность"));
    m_receivedWord = new WordStrip(this, tr("Принятая последовательность"));
    m_receivedWord->setObjectName(QStringLiteral("ReceivedWord"));
    m_receivedWord->setGeometry(206, 56, 386, 17);
    makeLabel(this, "CorrectedCaption", { 8, 76, 196, 17 }, tr("Исправленная последовательность"));
    m_correctedWord = new WordStrip(this, tr("Исправленная последовательность"));
    m_correctedWord->setObjectName(QStringLiteral("CorrectedWord"));
    m_correctedWord->setGeometry(206, 76, 386, 17);

    m_syndromes = makeLabel(this, "Syndromes", { 8, 102, 584, 17 });
    m_tableCaption = makeLabel(this, "TableCaption", { 8, 124, 584, 17 });
    setBold(m_tableCaption);
    m_table = makeTable(this, QStringLiteral("BerlekampMasseyTable"), { 8, 144, 584, 126 },
                        { QStringLiteral("μ"), QStringLiteral("σ^(μ)(x)"), QStringLiteral("d_μ"),
                          QStringLiteral("l_μ"), QStringLiteral("2μ − l_μ") });
    m_table->setAccessibleName(tr("Таблица алгоритма Берлекэмпа – Месси"));
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setColumnWidth(0, 44);
    m_table->setColumnWidth(2, 76);
    m_table->setColumnWidth(3, 50);
    m_table->setColumnWidth(4, 80);

    m_stepButton = makeButton(this, "StepButton", { 8, 276, 110, 25 }, tr("&Шаг"),
                              tr("Следующая строка таблицы"));
    m_allButton = makeButton(this, "AllStepsButton", { 126, 276, 110, 25 }, tr("&Все шаги"),
                             tr("Вся таблица сразу"));
    m_restartButton = makeButton(this, "RestartButton", { 244, 276, 110, 25 }, tr("С&начала"),
                                 tr("Таблица с первых строк"));

    m_locator = makeLabel(this, "Locator", { 8, 310, 584, 17 });
    m_roots = makeLabel(this, "Roots", { 8, 330, 584, 17 });
    m_positions = makeLabel(this, "ErrorPositions", { 8, 350, 584, 17 });
    m_outcome = makeLabel(this, "Outcome", { 8, 378, 584, 17 });
    m_outcome->setAlignment(Qt::AlignCenter);
    setBold(m_outcome);
    m_detail = makeLabel(this, "OutcomeDetail", { 8, 398, 584, 17 });
    m_detail->setAlignment(Qt::AlignCenter);
    m_defaultColour = m_outcome->fontColour();
    m_practice = new PracticeBox(this, QStringLiteral("CorrectionPractice"));
    m_practice->move(8, kPracticeTop);
    m_practice->setWidth(kMainWidth - 16);
    m_closeButton = makeButton(this, "CloseButton", { 225, 428, 150, 25 }, tr("&Закрыть"),
                               tr("Закрыть окно"));

    m_leaderCaption =
            makeLabel(this, "LeaderCaption", { 8, 148, 196, 17 }, tr("Лидер смежного класса e(x)"));
    m_leaderWord = new WordStrip(this, tr("Лидер смежного класса"));
    m_leaderWord->setObjectName(QStringLiteral("LeaderWord"));
    m_leaderWord->setGeometry(206, 148, 386, 17);
    m_cosetNote = makeLabel(this, "CosetNote", { 8, 176, 584, 120 });
    m_cosetNote->setWordWrap(true);
    m_cosetNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_work = new BackgroundTask(this);

    m_fieldCaption = makeLabel(this, "FieldCaption", { kMainWidth, 8, kFieldWidth - 8, 17 });
    m_fieldTable = makeTable(this, QStringLiteral("FieldTable"),
                             { kMainWidth, 28, kFieldWidth - 8, kHeight - 36 },
                             { QStringLiteral("α^i"), tr("Двоичная форма") });
    m_fieldTable->setColumnWidth(0, 56);
    m_fieldTable->horizontalHeader()->setStretchLastSection(true);
    m_fieldCaption->hide();
    m_fieldTable->hide();

    connect(m_stepButton, &QPushButton::clicked, this, &CorrectionWindow::step);
    connect(m_allButton, &QPushButton::clicked, this, &CorrectionWindow::showAllSteps);
    connect(m_restartButton, &QPushButton::clicked, this, &CorrectionWindow::restart);
    connect(m_fieldButton, &QPushButton::clicked, this, &CorrectionWindow::toggleFieldTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, m_closeButton);
    connect(m_practice, &PracticeBox::checkRequested, this, &CorrectionWindow::checkEntry);
    connect(m_practice, &PracticeBox::revealRequested, this, &CorrectionWindow::revealEntry);
    connect(&windows.session(), &ExerciseSession::practiceModeChanged, this, [this] {
        layOutPractice();
        if (m_run)
            restart();
    });
    layOutPractice();
    setFirstFocus(m_stepButton);
    showMode(false);

    // A new code or another received word is taken when the window is next
    // shown or brought to the front.
    const ExerciseSession *session = &windows.session();
    for (auto changed : { &ExerciseSession::codeChanged, &ExerciseSession::wordSent,
                          &ExerciseSession::decodingStarted, &ExerciseSession::errorsSet,
                          &ExerciseSession::exerciseRestarted })
        connect(session, changed, this, [this] { m_stale = true; });
}

void CorrectionWindow::onShown()
{
    takeExercise();
}

void CorrectionWindow::onActivated()
{
    takeExercise();
}

void CorrectionWindow::takeExercise()
{
    if (!m_stale)
        return;
    m_stale = false;
    const ExerciseSession &session = m_windows.session();
    const Exercise &exercise = session.exercise();
    const CodeState &code = exercise.code;
    m_code = code;
    m_sent = exercise.sent;
    m_received = exercise.received;
    m_own = session.ownCode();
    if (m_own) {
        const std::optional<CatalogueBch> bch = recogniseCatalogueBch(m_own->g, m_own->n);
        m_decoder = bch ? BchDecoder::create(bch->m, bch->t, bch->extraRoot) : std::nullopt;
    } else {
        m_decoder = BchDecoder::create(code.m, code.t, exercise.hasExtraRoot());
    }
    showMode(m_own && !m_decoder);
    layOutPractice();
    m_sentWord->setWord(QString::fromStdString(m_sent));
    m_receivedWord->setWord(QString::fromStdString(m_received));
    if (m_cosetMode) {
        // Practice asks for the steps of the Berlekamp–Massey view alone.
        m_run.reset();
        takeCosetCode();
        return;
    }
    m_run = m_decoder ? m_decoder->correct(m_received) : std::nullopt;
    m_comparison.reset();
    if (m_run && m_sent.size() == m_received.size())
        m_comparison = compareWithSent(*m_run, m_sent);

    if (m_decoder) {
        m_codeLine->setText(tr("Код: n = %1, k = %2, t = %3%4")
                                    .arg(code.n)
                                    .arg(code.k)
                                    .arg(m_decoder->t())
                                    .arg(m_decoder->extraRoot() ? tr(", с дополнительным корнем 1")
                                                                : QString()));
    } else {
        m_codeLine->setText(tr("Код не задан"));
    }
    m_fieldButton->setText(fieldButtonText());
    m_fieldButton->setEnabled(m_decoder.has_value());

    if (m_fieldOpen)
        fillFieldTable();
    restart();
}

void CorrectionWindow::showMode(bool cosetMode)
{
    m_cosetMode = cosetMode;
    if (cosetMode && m_fieldOpen)
        toggleFieldTable();
    for (QWidget *table :
         std::initializer_list<QWidget *>{ m_table, m_stepButton, m_allButton, m_restartButton,
                                           m_fieldButton, m_locator, m_roots })
        table->setVisible(!cosetMode);
    for (QWidget *leaders :
         std::initializer_list<QWidget *>{ m_leaderCaption, m_leaderWord, m_cosetNote })
        leaders->setVisible(cosetMode);
    m_tableCaption->setText(cosetMode ? tr("Декодирование по таблице лидеров смежных классов")
                                      : tr("Алгоритм Берлекэмпа – Месси"));
    setFirstFocus(cosetMode ? static_cast<QWidget *>(m_closeButton) : m_stepButton);
}

// The own code's table of coset leaders: kept from the last time, built now,
// or being built; or the reason there is none.
void CorrectionWindow::takeCosetCode()
{
    const OwnCode &own = *m_own;
    const int degree = m_code.nk;
    m_codeLine->setText(
            tr("Код: n = %1, k = %2, проверочных n − k = %3").arg(m_code.n).arg(m_code.k).arg(degree));
    m_syndromes->setText(QString());
    m_leaderWord->setWord(QString());
    m_correctedWord->setWord(QString());
    m_positions->setText(QString());
    setOutcome(QString(), QString(), false);
    if (degree > CosetDecoder::kMaxCheckSymbols || m_code.n > GeneratorEntry::kMaxCircuitLength) {
        m_work->cancel();
        m_building.reset();
        m_cosetNote->setText(
                degree > CosetDecoder::kMaxCheckSymbols
                        ? tr("Исправления нет: у кода %1 проверочных символов, а таблица лидеров "
                             "смежных классов строится не больше чем для %2 (2^%2 синдромов)")
                                  .arg(degree)
                                  .arg(CosetDecoder::kMaxCheckSymbols)
                        : tr("Исправления нет: слова длиннее %1 символов декодер не принимает")
                                  .arg(GeneratorEntry::kMaxCircuitLength));
        return;
    }
    m_cosetNote->setText(tr("Синдром s(x) — остаток от деления принятого слова r(x) на g(x). "
                            "Таблица лидеров смежных классов даёт для каждого из 2^%1 синдромов "
                            "ошибку e(x) наименьшего веса с этим синдромом; исправленное слово "
                            "r(x) + e(x).")
                                 .arg(degree));
    if (m_coset && m_cosetOf == own) {
        showCosetCorrection();
        return;
    }
    if (degree <= kQuickCheckSymbols) {
        m_work->cancel();
        m_building.reset();
        if (std::optional<CosetDecoder> decoder = CosetDecoder::create(own.g, own.n)) {
            m_coset = std::make_shared<const CosetDecoder>(std::move(*decoder));
            m_cosetOf = own;
        }
        showCosetCorrection();
        return;
    }
    m_syndromes->setText(tr("Таблица лидеров смежных классов строится…"));
    if (m_building == own && m_work->isRunning())
        return;
    m_building = own;
    m_work->start([this, own]() -> BackgroundTask::Delivery {
        std::optional<CosetDecoder> decoder = CosetDecoder::create(own.g, own.n);
        std::shared_ptr<const CosetDecoder> built =
                decoder ? std::make_shared<const CosetDecoder>(std::move(*decoder)) : nullptr;
        return [this, own, built] {
            m_building.reset();
            m_coset = built;
            m_cosetOf = own;
            if (m_cosetMode && m_own == own)
                showCosetCorrection();
        };
    });
}

void CorrectionWindow::showCosetCorrection()
{
    const std::optional<CosetDecoder::TextCorrection> correction =
            m_coset ? m_coset->correct(m_received) : std::nullopt;
    if (!correction) {
        m_syndromes->setText(tr("Нет принятой последовательности этого кода"));
        return;
    }
    const QString syndrome = QString::fromStdString(correction->syndrome);
    m_syndromes->setText(tr("Синдром s(x) = r(x) mod g(x) = %1").arg(syndrome));
    std::vector<int> flips;
    QStringList places;
    for (std::size_t i = 0; i < correction->leader.size(); ++i)
        if (correction->leader[i] == '1') {
            const int position = static_cast<int>(i) + 1;
            flips.push_back(position);
            places << QStringLiteral("%1 (x^%2)").arg(position).arg(m_code.n - position);
        }
    const QString leader = QString::fromStdString(correction->leader);
    m_leaderWord->setWord(leader, flips);
    m_receivedWord->setWord(QString::fromStdString(m_received), flips);
    m_correctedWord->setWord(QString::fromStdString(correction->corrected),
                             differingPositions(correction->corrected, m_sent));
    m_positions->setText(flips.empty() ? tr("Синдром равен нулю: лидер его класса — нулевое слово")
                                       : tr("Ошибки в позициях (степенях x): ")
                                         + places.join(QStringLiteral(", ")));

    const bool sentKnown = m_sent.size() == m_received.size();
    const int differences = static_cast<int>(differingPositions(correction->corrected, m_sent).size());
    if (!sentKnown) {
        setOutcome(flips.empty() ? tr("Ошибки не было") : tr("Ошибки исправлены"),
                   flips.empty() ? tr("Синдром равен нулю") : QString(), false);
    } else if (m_received == m_sent) {
        setOutcome(tr("Ошибки не было"), tr("Синдром равен нулю"), false);
    } else if (differences == 0) {
        setOutcome(tr("Все ошибки исправлены"),
                   tr("Исправленная последовательность совпадает с посланной"), false);
    } else if (flips.empty()) {
        setOutcome(tr("ОШИБКА НЕ ОБНАРУЖЕНА !"),
                   tr("Принято другое кодовое слово, отличий от посланного: %1").arg(differences),
                   true);
    } else {
        setOutcome(tr("ИСПРАВЛЕНО НЕВЕРНО !"),
                   tr("Ошибок больше, чем код исправляет: получено другое кодовое слово, "
                      "отличий от посланного: %1")
                           .arg(differences),
                   true);
    }
}

void CorrectionWindow::setOutcome(const QString &outcome, const QString &detail, bool wrong)
{
    m_outcome->setText(outcome);
    m_detail->setText(detail);
    const QColor colour = wrong ? QColor(Qt::red) : m_defaultColour;
    m_outcome->setFontColour(colour);
    m_detail->setFontColour(colour);
}

bool CorrectionWindow::practising() const
{
    return m_windows.session().practiceMode() && m_run.has_value();
}

// The syndromes, but for a student still to enter them.
void CorrectionWindow::showSyndromes()
{
    if (!m_run) {
        m_syndromes->setText(tr("Нет принятой последовательности этого кода"));
        return;
    }
    if (practising() && m_stage == PracticeStage::Syndromes) {
        m_syndromes->setText(tr("Синдромы: введите их ниже"));
        return;
    }
    QStringList syndromes;
    for (std::size_t j = 0; j < m_run->syndromes.size(); ++j)
        syndromes << QStringLiteral("S%1 = %2")
                             .arg(j + 1)
                             .arg(qtText(formatElement(m_decoder->field(), m_run->syndromes[j])));
    if (m_decoder->extraRoot())
        syndromes << QStringLiteral("r(1) = %1").arg(m_run->parity);
    m_syndromes->setText(tr("Синдромы: ") + syndromes.join(QStringLiteral(", ")));
}

// The entry of practice under the outcome, the window as much taller.
void CorrectionWindow::layOutPractice()
{
    const bool practice = m_windows.session().practiceMode() && !m_cosetMode;
    const int height = kHeight + (practice ? kPracticeHeight : 0);
    m_practice->setVisible(practice);
    m_closeButton->move(225, practice ? kPracticeTop + kPracticeHeight : kPracticeTop);
    m_fieldTable->resize(kFieldWidth - 8, height - 36);
    setClientSize(QSize(kMainWidth + (m_fieldOpen ? kFieldWidth : 0), height));
}

// The field's name, and which way the button folds the table.
QString CorrectionWindow::fieldButtonText() const
{
    const QString field =
            m_decoder ? tr("&Поле GF(2^%1)").arg(m_decoder->field().degree()) : tr("&Поле");
    return field + (m_fieldOpen ? QStringLiteral(" <<") : QStringLiteral(" >>"));
}

void CorrectionWindow::showRows(int count)
{
    m_rowsShown = m_run ? std::min<int>(count, static_cast<int>(m_run->table.size())) : 0;
    m_table->setRowCount(m_rowsShown);
    for (int row = 0; row < m_rowsShown; ++row) {
        const BerlekampMasseyRow &line = m_run->table[row];
        const GaloisField &field = m_decoder->field();
        const QString mu = qtText(formatMu(line.twiceMu));
        const QString sigma = qtText(formatPolynomial(field, line.sigma));
        const QString d =
                line.discrepancy ? qtText(formatElement(field, *line.discrepancy)) : QString();
        const QString l = QString::number(line.length);
        const QString slack = signedNumber(line.twiceMuMinusLength());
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
    const bool complete = m_run && m_rowsShown == static_cast<int>(m_run->table.size());
    // In practice each row is entered; "Сначала" begins the entries again.
    const bool practice = practising();
    m_stepButton->setEnabled(m_run && !complete && !practice);
    m_allButton->setEnabled(m_run && !complete && !practice);
    m_restartButton->setEnabled(
            m_run && (practice ? m_stage != PracticeStage::Syndromes : m_rowsShown > 2));
    if (complete)
        showConclusion();
    else
        clearConclusion();
}

void CorrectionWindow::step()
{
    showRows(m_rowsShown + 1);
}

void CorrectionWindow::showAllSteps()
{
    showRows(m_run ? static_cast<int>(m_run->table.size()) : 0);
}

// The two rows every table starts from: μ = −1/2 and μ = 0. In practice the
// entries begin again with the syndromes.
void CorrectionWindow::restart()
{
    if (practising()) {
        m_stage = PracticeStage::Syndromes;
        showSyndromes();
        showRows(0);
        askStage();
        return;
    }
    m_stage = PracticeStage::Done;
    m_practice->wait(m_windows.session().practiceMode()
                             ? tr("Нет принятой последовательности этого кода")
                             : QString());
    showSyndromes();
    showRows(2);
}

void CorrectionWindow::clearConclusion()
{
    for (Label *label : { m_locator, m_roots, m_positions, m_outcome, m_detail })
        label->setText(QString());
    m_receivedWord->setWord(QString::fromStdString(m_received));
    m_correctedWord->setWord(QString());
}

void CorrectionWindow::showConclusion()
{
    const CorrectionRun &run = *m_run;
    const GaloisField &field = m_decoder->field();
    const int n = m_decoder->length();

    m_locator->setText(tr("Многочлен локаторов ошибок σ(x) = ")
                       + qtText(formatPolynomial(field, run.locator)));
    // In practice what is still to be entered stays hidden.
    if (practising() && m_stage == PracticeStage::Roots) {
        m_roots->setText(tr("Корни σ(x): введите их ниже"));
        return;
    }
    QStringList roots;
    for (int power : run.roots)
        roots << qtText(formatElement(field, field.alphaPower(power)));
    m_roots->setText(tr("Корни σ(x) среди α^0 … α^%1: %2")
                             .arg(n - 1)
                             .arg(roots.isEmpty() ? tr("нет") : roots.join(QStringLiteral(", "))));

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
    m_receivedWord->setWord(QString::fromStdString(m_received), found);
    if (practising() && m_stage == PracticeStage::Word) {
        m_correctedWord->setWord(QString());
        return;
    }
    m_correctedWord->setWord(QString::fromStdString(run.corrected),
                             differingPositions(run.corrected, m_sent));

    QColor colour = m_defaultColour;
    const CorrectionVerdict verdict = m_comparison
            ? m_comparison->verdict
            : (run.outcome == CorrectionOutcome::Uncorrectable ? CorrectionVerdict::Detected
                                                               : CorrectionVerdict::NoErrors);
    const int differences = m_comparison ? m_comparison->differences : 0;
    switch (verdict) {
    case CorrectionVerdict::NoErrors:
        m_outcome->setText(tr("Ошибки не было"));
        m_detail->setText(tr("Все синдромы равны нулю"));
        break;
    case CorrectionVerdict::CorrectedExactly:
        m_outcome->setText(tr("Все ошибки исправлены"));
        m_detail->setText(tr("Исправленная последовательность совпадает с посланной"));
        break;
    case CorrectionVerdict::Detected:
        m_outcome->setText(tr("Ошибка обнаружена, но не может быть исправлена"));
        m_detail->setText(reasonText(run, m_decoder->t()));
        break;
    case CorrectionVerdict::WrongCodeWord:
        colour = Qt::red;
        if (run.outcome == CorrectionOutcome::Corrected) {
            m_outcome->setText(tr("ИСПРАВЛЕНО НЕВЕРНО !"));
            m_detail->setText(tr("Ошибок больше t = %1: получено другое кодовое слово, "
                                 "отличий от посланного: %2")
                                      .arg(m_decoder->t())
                                      .arg(differences));
        } else {
            m_outcome->setText(tr("ОШИБКА НЕ ОБНАРУЖЕНА !"));
            m_detail->setText(
                    tr("Принято другое кодовое слово, отличий от посланного: %1").arg(differences));
        }
        break;
    }
    m_outcome->setFontColour(colour);
    m_detail->setFontColour(colour);
}

void CorrectionWindow::toggleFieldTable()
{
    m_fieldOpen = !m_fieldOpen;
    if (m_fieldOpen)
        fillFieldTable();
    m_fieldCaption->setVisible(m_fieldOpen);
    m_fieldTable->setVisible(m_fieldOpen);
    m_fieldButton->setText(fieldButtonText());
    layOutPractice();
}

void CorrectionWindow::fillFieldTable()
{
    if (!m_decoder || m_fieldShown == m_decoder->field().degree())
        return;
    const GaloisField &field = m_decoder->field();
    m_fieldShown = field.degree();
    m_fieldCaption->setText(QStringLiteral("m1(x) = ") + qtText(field.primitivePolynomial()));
    m_fieldTable->setRowCount(field.order());
    for (int power = 0; power < field.order(); ++power) {
        const QString alpha = QStringLiteral("α^%1").arg(power);
        const QString binary = qtText(field.binaryForm(field.alphaPower(power)));
        m_fieldTable->setItem(power, 0, cell(alpha, alpha));
        m_fieldTable->setItem(power, 1, cell(binary, alpha + QStringLiteral(" = ") + binary));
    }
}

StepKind CorrectionWindow::stageKind() const
{
    switch (m_stage) {
    case PracticeStage::Syndromes:
        return StepKind::Syndromes;
    case PracticeStage::Table:
        return StepKind::BerlekampMassey;
    case PracticeStage::Roots:
        return StepKind::Roots;
    case PracticeStage::Word:
    case PracticeStage::Done:
        break;
    }
    return StepKind::CorrectedWord;
}

void CorrectionWindow::askStage()
{
    const int n = m_decoder->length();
    switch (m_stage) {
    case PracticeStage::Syndromes:
        m_practice->ask(tr("Синдромы S1 … S%1 через запятую (α^5, a^5 или двоичная форма):")
                                .arg(m_run->syndromes.size()),
                        { { QStringLiteral("PracticeSyndromes"), tr("S:"),
                            tr("Синдромы S1 … S%1 через запятую").arg(m_run->syndromes.size()), 0 } });
        break;
    case PracticeStage::Table: {
        const BerlekampMasseyRow &row = m_run->table[static_cast<std::size_t>(m_rowsShown)];
        const QString mu = qtText(formatMu(row.twiceMu));
        std::vector<PracticeBox::Field> fields = { { QStringLiteral("PracticeSigma"),
                                                     QStringLiteral("σ(x) ="),
                                                     tr("σ(x) строки μ = %1").arg(mu), 0 } };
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
    case PracticeStage::Roots:
        m_practice->ask(
                tr("Корни σ(x) среди α^0 … α^%1 через запятую (пусто, если их нет):").arg(n - 1),
                { { QStringLiteral("PracticeRoots"), tr("Корни:"), tr("Корни σ(x) через запятую"), 0 } });
        break;
    case PracticeStage::Word:
        m_practice->ask(tr("Исправленная последовательность (символов: %1):").arg(n),
                        { { QStringLiteral("PracticeWord"), QString(),
                            tr("Исправленная последовательность (символов: %1)").arg(n), 0 } });
        break;
    case PracticeStage::Done:
        m_practice->wait(tr("Все шаги исправления введены."));
        return;
    }
    m_practice->lineEdit(0)->setFocus();
}

void CorrectionWindow::stepDone()
{
    switch (m_stage) {
    case PracticeStage::Syndromes:
        m_stage = PracticeStage::Table;
        showSyndromes();
        showRows(2);
        if (m_rowsShown == static_cast<int>(m_run->table.size()))
            m_stage = PracticeStage::Roots;
        break;
    case PracticeStage::Table:
        if (m_rowsShown + 1 == static_cast<int>(m_run->table.size()))
            m_stage = PracticeStage::Roots;
        showRows(m_rowsShown + 1);
        break;
    case PracticeStage::Roots:
        // An uncorrectable word has no corrected word to enter.
        m_stage = m_run->corrected.empty() ? PracticeStage::Done : PracticeStage::Word;
        showConclusion();
        break;
    case PracticeStage::Word:
        m_stage = PracticeStage::Done;
        showConclusion();
        break;
    case PracticeStage::Done:
        return;
    }
    showRows(m_rowsShown);
    askStage();
}

void CorrectionWindow::checkEntry()
{
    if (!practising())
        return;
    switch (m_stage) {
    case PracticeStage::Syndromes:
        checkSyndromes();
        break;
    case PracticeStage::Table:
        checkTableRow();
        break;
    case PracticeStage::Roots:
        checkRoots();
        break;
    case PracticeStage::Word:
        checkWord();
        break;
    case PracticeStage::Done:
        break;
    }
}

void CorrectionWindow::showMalformed(int field, const QString &what, const EntryProblem &problem)
{
    m_practice->showMalformed(
            field,
            what.isEmpty() ? PracticeBox::problemText(problem)
                           : QStringLiteral("%1: %2").arg(what, PracticeBox::problemText(problem)));
}

void CorrectionWindow::showWrong(const QString &marked, const QStringList &spoken,
                                 const std::vector<int> &fields)
{
    m_windows.session().recordCheck(stageKind(), CheckVerdict::Wrong);
    m_practice->showWrong(marked, spoken.join(tr("; ")), fields);
}

// Said under the next step's entry once a step was right.
static QString rightMessage()
{
    return CorrectionWindow::tr("Введите следующий шаг.");
}

void CorrectionWindow::checkSyndromes()
{
    const std::string text = m_practice->text(0).toStdString();
    const std::vector<EntryPiece> pieces = splitEntries(text);
    const int count = static_cast<int>(m_run->syndromes.size());
    if (static_cast<int>(pieces.size()) > count) {
        m_practice->showMalformed(
                0, tr("синдромов должно быть %1, введено %2").arg(count).arg(pieces.size()));
        return;
    }
    std::vector<std::string_view> entries;
    for (const EntryPiece &piece : pieces)
        entries.push_back(piece.text);
    const CheckResult result = ::checkSyndromes(entries, m_run->syndromes, m_decoder->field());
    if (result.verdict == CheckVerdict::Malformed) {
        EntryProblem problem = *result.problem;
        if (result.malformedPart < static_cast<int>(pieces.size()))
            problem.position += pieces[static_cast<std::size_t>(result.malformedPart)].offset;
        showMalformed(0, QStringLiteral("S%1").arg(result.malformedPart + 1), problem);
        return;
    }
    if (result.right()) {
        m_windows.session().recordCheck(StepKind::Syndromes, CheckVerdict::Right);
        stepDone();
        m_practice->tellRight(rightMessage());
        return;
    }
    QStringList marked;
    QStringList wrong;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const QString typed = QString::fromUtf8(pieces[j].text.data(),
                                                static_cast<qsizetype>(pieces[j].text.size()))
                                      .trimmed();
        const bool isWrong =
                std::find(result.wrongParts.begin(), result.wrongParts.end(), static_cast<int>(j))
                != result.wrongParts.end();
        marked << QStringLiteral("S%1 = %2")
                          .arg(j + 1)
                          .arg(isWrong ? PracticeBox::markWrong(typed) : typed.toHtmlEscaped());
        if (isWrong)
            wrong << QStringLiteral("S%1").arg(j + 1);
    }
    showWrong(marked.join(QStringLiteral(", ")),
              { tr("неверны %1").arg(wrong.join(QStringLiteral(", "))) }, { 0 });
}

void CorrectionWindow::checkTableRow()
{
    const BerlekampMasseyRow &row = m_run->table[static_cast<std::size_t>(m_rowsShown)];
    const bool asksD = row.discrepancy.has_value();
    const int lengthField = asksD ? 2 : 1;
    const std::string sigma = m_practice->text(0).toStdString();
    const std::string d = asksD ? m_practice->text(1).toStdString() : std::string();
    const std::string l = m_practice->text(lengthField).toStdString();
    const CheckResult result = checkBerlekampMasseyRow(sigma, d, l, row, m_decoder->field());
    if (result.verdict == CheckVerdict::Malformed) {
        const int part = result.malformedPart;
        const int field = part == kBmSigma ? 0 : part == kBmDiscrepancy ? 1 : lengthField;
        showMalformed(field,
                      part == kBmSigma                 ? QStringLiteral("σ(x)")
                              : part == kBmDiscrepancy ? QStringLiteral("d")
                                                       : QStringLiteral("l"),
                      *result.problem);
        return;
    }
    if (result.right()) {
        m_windows.session().recordCheck(StepKind::BerlekampMassey, CheckVerdict::Right);
        stepDone();
        m_practice->tellRight(rightMessage());
        return;
    }
    const auto wrongPart = [&result](int part) {
        return std::find(result.wrongParts.begin(), result.wrongParts.end(), part)
                != result.wrongParts.end();
    };
    const auto echo = [](const QString &typed, bool wrong) {
        return wrong ? PracticeBox::markWrong(typed.trimmed()) : typed.trimmed().toHtmlEscaped();
    };
    QStringList marked;
    QStringList spoken;
    std::vector<int> fields;
    QStringList terms;
    for (int power : result.wrongTerms)
        terms << (power == 0           ? QStringLiteral("1")
                          : power == 1 ? QStringLiteral("x")
                                       : QStringLiteral("x^%1").arg(power));
    marked << QStringLiteral("σ(x) = ") + echo(m_practice->text(0), wrongPart(kBmSigma));
    if (wrongPart(kBmSigma)) {
        spoken << tr("в σ(x) неверны члены при %1").arg(terms.join(QStringLiteral(", ")));
        marked.back() += tr(" (члены при %1)").arg(terms.join(QStringLiteral(", ")));
        fields.push_back(0);
    }
    if (asksD) {
        marked << QStringLiteral("d = ") + echo(m_practice->text(1), wrongPart(kBmDiscrepancy));
        if (wrongPart(kBmDiscrepancy)) {
            spoken << tr("d неверно");
            fields.push_back(1);
        }
    }
    marked << QStringLiteral("l = ") + echo(m_practice->text(lengthField), wrongPart(kBmLength));
    if (wrongPart(kBmLength)) {
        spoken << tr("l неверно");
        fields.push_back(lengthField);
    }
    showWrong(marked.join(QStringLiteral("; ")), spoken, fields);
}

void CorrectionWindow::checkRoots()
{
    const GaloisField &field = m_decoder->field();
    std::vector<GfElement> expected;
    for (int power : m_run->roots)
        expected.push_back(field.alphaPower(power));
    const std::string text = m_practice->text(0).toStdString();
    const CheckResult result = ::checkRoots(text, expected, field);
    if (result.verdict == CheckVerdict::Malformed) {
        showMalformed(0, tr("корень %1").arg(result.malformedPart + 1), *result.problem);
        return;
    }
    if (result.right()) {
        m_windows.session().recordCheck(StepKind::Roots, CheckVerdict::Right);
        stepDone();
        m_practice->tellRight(rightMessage());
        return;
    }
    const std::vector<EntryPiece> pieces = splitEntries(text);
    QStringList marked;
    QStringList notRoots;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QString typed = QString::fromUtf8(pieces[i].text.data(),
                                                static_cast<qsizetype>(pieces[i].text.size()))
                                      .trimmed();
        const bool wrong =
                std::find(result.wrongParts.begin(), result.wrongParts.end(), static_cast<int>(i))
                != result.wrongParts.end();
        marked << (wrong ? PracticeBox::markWrong(typed) : typed.toHtmlEscaped());
        if (wrong)
            notRoots << typed;
    }
    QStringList spoken;
    if (!notRoots.isEmpty())
        spoken << tr("не корни или повторены: %1").arg(notRoots.join(QStringLiteral(", ")));
    if (result.missing > 0) {
        spoken << tr("не хватает корней: %1").arg(result.missing);
        marked << PracticeBox::markWrong(tr("не хватает: %1").arg(result.missing));
    }
    showWrong(marked.join(QStringLiteral(", ")), spoken, { 0 });
}

void CorrectionWindow::checkWord()
{
    const QString typed = m_practice->text(0);
    const CheckResult result = checkCorrectedWord(typed.toStdString(), m_run->corrected);
    if (result.verdict == CheckVerdict::Malformed) {
        showMalformed(0, QString(), *result.problem);
        return;
    }
    if (result.right()) {
        m_windows.session().recordCheck(StepKind::CorrectedWord, CheckVerdict::Right);
        stepDone();
        m_practice->tellRight(rightMessage());
        return;
    }
    // The word as typed, its wrong symbols marked there and in the strip.
    const QString word = QString(typed).remove(QLatin1Char(' '));
    QString marked;
    QStringList places;
    std::vector<int> positions;
    for (int i = 0; i < word.size(); ++i) {
        const bool wrong = std::find(result.wrongParts.begin(), result.wrongParts.end(), i)
                != result.wrongParts.end();
        marked += wrong ? PracticeBox::markWrong(word.mid(i, 1)) : word.mid(i, 1);
        if (wrong) {
            places << QString::number(i + 1);
            positions.push_back(i + 1);
        }
    }
    m_correctedWord->setWord(word, positions);
    showWrong(marked,
              { tr("неверны символы в позициях %1").arg(places.join(QStringLiteral(", "))) }, { 0 });
}

void CorrectionWindow::revealEntry()
{
    if (!practising() || m_stage == PracticeStage::Done)
        return;
    const GaloisField &field = m_decoder->field();
    QString answer;
    switch (m_stage) {
    case PracticeStage::Syndromes: {
        QStringList syndromes;
        for (std::size_t j = 0; j < m_run->syndromes.size(); ++j)
            syndromes << QStringLiteral("S%1 = %2")
                                 .arg(j + 1)
                                 .arg(qtText(formatElement(field, m_run->syndromes[j])));
        answer = syndromes.join(QStringLiteral(", "));
        break;
    }
    case PracticeStage::Table: {
        const BerlekampMasseyRow &row = m_run->table[static_cast<std::size_t>(m_rowsShown)];
        answer = QStringLiteral("σ(x) = ") + qtText(formatPolynomial(field, row.sigma));
        if (row.discrepancy)
            answer += QStringLiteral(", d = ") + qtText(formatElement(field, *row.discrepancy));
        answer += QStringLiteral(", l = %1").arg(row.length);
        break;
    }
    case PracticeStage::Roots: {
        QStringList roots;
        for (int power : m_run->roots)
            roots << qtText(formatElement(field, field.alphaPower(power)));
        answer = roots.isEmpty() ? tr("корней нет") : roots.join(QStringLiteral(", "));
        break;
    }
    case PracticeStage::Word:
        answer = qtText(m_run->corrected);
        break;
    case PracticeStage::Done:
        return;
    }
    m_windows.session().recordReveal(stageKind());
    stepDone();
    m_practice->tellRevealed(answer);
}
