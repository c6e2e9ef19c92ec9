// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/protocol_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include "model/lab_record.h"
#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "frame/practice_box.h"
#include "frame/window_offers.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

constexpr QSize kClientSize{ 640, 480 };
// Where a screen has no room beside the circuit window for the whole of it:
// the tables scroll, the buttons go in two rows.
constexpr QSize kSmallestClientSize{ 300, 360 };
constexpr int kMargin = 8;
constexpr int kButtonHeight = 25;
constexpr int kNarrowButtons = 100; // a button narrower than this takes a second row
constexpr int kMeetingHeight = 44;
constexpr int kNarrowMeetingHeight = 72; // five lines where three took the width
constexpr int kNarrowChoices = 540; // narrower, the choice of writing goes under its caption
constexpr QSize kBitsChoice{ 100, 20 };
constexpr QSize kTermsChoice{ 127, 20 };

const QColor kCurrentRow{ 255, 244, 170 };
const QColor kMeetingCell{ 190, 235, 190 };

QString termOf(int power)
{
    return qtText(powerTerm(power));
}

// The clocks of the run that are done, and whether a symbol waits at the
// input for the next one.
struct RunPoint
{
    int clocks = 0;
    bool pending = false;
};

RunPoint runPoint(const std::vector<HalfStepRecord> &history)
{
    RunPoint point;
    for (const HalfStepRecord &record : history) {
        point.pending = record.kind == HalfStepRecord::Kind::Input;
        if (!point.pending)
            point.clocks = record.clock;
    }
    return point;
}

// The stages in the order the division writes them, highest power first.
ProtocolWindow::Circuit circuitOf(WindowRole role)
{
    return role == WindowRole::OddEncoder || role == WindowRole::EvenEncoder
            ? ProtocolWindow::Circuit::Encoder
            : ProtocolWindow::Circuit::Decoder;
}

QString stagesHighestFirst(int stages)
{
    if (stages == 1)
        return ProtocolWindow::tr("ячейка 0");
    return ProtocolWindow::tr("от ячейки %1 к ячейке 0").arg(stages - 1);
}

} // namespace

ProtocolWindow::ProtocolWindow(Windows &windows, WindowRole circuitRole, Form &circuitWindow)
    : Form(circuitOf(circuitRole) == Circuit::Encoder ? tr("Протокол работы кодера")
                                                      : tr("Протокол работы декодера"),
           kClientSize, FormBorder::Single),
      m_windows(windows),
      m_circuitWindow(circuitWindow),
      m_circuit(circuitOf(circuitRole))
{
    setObjectName(circuitWindow.objectName() + QStringLiteral("Protocol"));
    // It follows its circuit window out.
    m_circuitWindow.installEventFilter(this);
    m_clockCaption = makeLabel(this, QStringLiteral("ClockCaption"), {},
                               tr("Такты схемы: ячейки пронумерованы слева направо, "
                                  "как на схеме"));
    m_clockTable = new QTableWidget(this);
    m_clockTable->setObjectName(QStringLiteral("ClockTable"));
    m_clockTable->setAccessibleName(tr("Таблица тактов"));
    m_clockTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_clockTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_clockTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_clockTable->verticalHeader()->hide();
    m_clockTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_clockTable->horizontalHeader()->setMinimumSectionSize(18);

    m_divisionCaption = makeLabel(this, QStringLiteral("DivisionCaption"), {});
    m_bits = new QRadioButton(tr("&Символы"), this);
    m_bits->setObjectName(QStringLiteral("DigitsChoice"));
    m_bits->setChecked(true);
    m_terms = new QRadioButton(tr("&Многочлены"), this);
    m_terms->setObjectName(QStringLiteral("TermsChoice"));
    m_bits->setToolTip(tr("Деление записано двоичными символами"));
    m_terms->setToolTip(tr("Деление записано членами многочленов"));

    m_divisionTable = new QTableWidget(this);
    m_divisionTable->setObjectName(QStringLiteral("DivisionTable"));
    m_divisionTable->setAccessibleName(tr("Деление многочленов"));
    m_divisionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_divisionTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_divisionTable->verticalHeader()->hide();
    m_divisionTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_divisionTable->horizontalHeader()->setMinimumSectionSize(14);
    m_divisionTable->horizontalHeader()->setToolTip(tr("Степень x, которой соответствует столбец"));

    m_practice = new PracticeBox(this, QStringLiteral("DivisionPractice"));
    m_practice->setVisible(m_windows.session().practiceMode());
    connect(m_practice, &PracticeBox::checkRequested, this, &ProtocolWindow::checkStep);
    connect(m_practice, &PracticeBox::revealRequested, this, &ProtocolWindow::revealStep);
    connect(&m_windows.session(), &ExerciseSession::practiceModeChanged, this,
            &ProtocolWindow::practiceModeChanged);

    m_meeting = makeLabel(this, QStringLiteral("Meeting"), {});
    m_meeting->setWordWrap(true);
    m_meeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_saveCsv = makeButton(this, QStringLiteral("SaveCsv"), {}, tr("Сохранить &CSV"),
                           tr("Сохранить протокол всей работы таблицей CSV"));
    m_savePdf = makeButton(this, QStringLiteral("SavePdf"), {}, tr("Сохранить &PDF"),
                           tr("Сохранить протокол всей работы документом PDF"));
    m_print = makeButton(this, QStringLiteral("Print"), {}, tr("П&ечать"),
                         tr("Напечатать протокол всей работы"));
    m_close = makeButton(this, QStringLiteral("Close"), {}, tr("&Закрыть"), tr("Закрыть протокол"));
    layOut(kClientSize);
    bindKey(Qt::Key_Escape, m_close);

    connect(m_bits, &QRadioButton::toggled, this, [this] { showDivision(); });
    connect(m_saveCsv, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::SaveCsv, this); });
    connect(m_savePdf, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::SavePdf, this); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::Print, this); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The same keys as in the result window, and the commands in the menu of
    // the right mouse button.
    addLabRecordCommands(*this, m_windows);
}

bool ProtocolWindow::showsTerms() const
{
    return m_terms->isChecked();
}

void ProtocolWindow::showRun(const std::vector<HalfStepRecord> &history, const LongDivision &division)
{
    m_history = history;
    m_division = division;
    const RunPoint point = runPoint(history);
    const int lastDivisionClock =
            m_division.steps.empty() ? m_division.loadClocks : m_division.steps.back().clock;
    m_divisionClocks = std::min(point.clocks, lastDivisionClock);

    m_divisionCaption->setText(m_circuit == Circuit::Encoder
                                       ? tr("Деление x^%1·i(x) на g(x)").arg(m_division.nk())
                                       : tr("Деление r(x) на g(x)"));
    m_divisionCaption->setToolTip(
            QStringLiteral("g(x) = %1").arg(qtText(polynomialTerms(m_division.divisor))));
    showClockTable(clockTable(history));
    showDivision();
    showMeeting();
    if (m_windows.session().practiceMode())
        askNextStep();
}

void ProtocolWindow::showClockTable(const std::vector<ClockRow> &rows)
{
    const bool encoder = m_circuit == Circuit::Encoder;
    const int stages = m_division.nk();
    const std::vector<std::string> headings = clockTableHeadings(encoder, stages, recordWording());
    const int firstStage = clockTableFirstStage(encoder);

    // Rows only grow during a run: the rows already shown stay, but for the
    // last one, which a clock completes. Anything else is a new run.
    const bool continues = m_clockTable->columnCount() == static_cast<int>(headings.size())
            && m_rows.size() <= rows.size()
            && std::equal(m_rows.begin(), m_rows.end() - (m_rows.empty() ? 0 : 1), rows.begin());
    if (!continues) {
        m_clockTable->clear();
        m_clockTable->setRowCount(0);
        m_clockTable->setColumnCount(static_cast<int>(headings.size()));
        const QFontMetrics metrics(m_clockTable->font());
        for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
            const bool stage = c >= firstStage && c < firstStage + stages;
            auto *heading =
                    new QTableWidgetItem(stage ? QString::number(c - firstStage)
                                               : qtText(headings[static_cast<std::size_t>(c)]));
            heading->setToolTip(qtText(headings[static_cast<std::size_t>(c)]));
            heading->setData(Qt::AccessibleTextRole, qtText(headings[static_cast<std::size_t>(c)]));
            m_clockTable->setHorizontalHeaderItem(c, heading);
            // As wide as the widest text the column will hold, once for the
            // run: measuring every cell at every press would cost more than
            // the rest of the press.
            const QString widest = encoder && c == 3 ? tr("обратная связь") : QStringLiteral("000");
            m_clockTable->setColumnWidth(c,
                                         std::max(metrics.horizontalAdvance(heading->text()),
                                                  metrics.horizontalAdvance(widest))
                                                 + 12);
        }
        m_rows.clear();
    }
    const int from = m_rows.empty() ? 0 : static_cast<int>(m_rows.size()) - 1;
    m_clockTable->setRowCount(static_cast<int>(rows.size()));
    const int last = static_cast<int>(rows.size()) - 1;
    for (int line = from; line <= last; ++line)
        fillClockRow(line, rows[static_cast<std::size_t>(line)], line == last, headings);
    // The row that was current before is plain again.
    if (from > 0 && from - 1 < last)
        fillClockRow(from - 1, rows[static_cast<std::size_t>(from - 1)], false, headings);
    m_rows = rows;
    if (!rows.empty()) {
        // Current for the keyboard, but not selected: the selection's colour
        // would hide the colour of the current clock.
        m_clockTable->setCurrentCell(static_cast<int>(rows.size()) - 1, 0,
                                     QItemSelectionModel::NoUpdate);
        m_clockTable->scrollToItem(m_clockTable->item(static_cast<int>(rows.size()) - 1, 0));
    }
}

void ProtocolWindow::fillClockRow(int line, const ClockRow &row, bool current,
                                  const std::vector<std::string> &headings)
{
    const bool encoder = m_circuit == Circuit::Encoder;
    const std::vector<std::string> cells = clockTableCells(row, encoder, recordWording());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        const QString text = qtText(cells[static_cast<std::size_t>(c)]);
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::AccessibleTextRole,
                      tr("Такт %1, %2: %3")
                              .arg(row.clock)
                              .arg(qtText(headings[static_cast<std::size_t>(c)]).toLower(),
                                   text.isEmpty() ? tr("нет") : text));
        if (current)
            item->setBackground(kCurrentRow);
        m_clockTable->setItem(line, c, item);
    }
}

QString ProtocolWindow::divisionCellText(char digit, int power) const
{
    if (!showsTerms())
        return QString(QLatin1Char(digit));
    return digit == '1' ? termOf(power) : QString();
}

QString ProtocolWindow::divisionLabel(const DivisionLine &line) const
{
    using Role = DivisionLine::Role;
    switch (line.role) {
    case Role::Dividend:
        return m_circuit == Circuit::Encoder ? tr("Делимое") : QStringLiteral("r(x)");
    case Role::Quotient:
        return tr("Частное");
    case Role::Window:
        return tr("Шаг %1").arg(line.step + 1);
    case Role::Subtracted: {
        if (line.digits.find('1') == std::string::npos)
            return QStringLiteral("− 0");
        const int shift = m_division.powerOfColumn(line.firstColumn + m_division.nk());
        return shift == 0 ? QStringLiteral("− g(x)") : QStringLiteral("− %1·g(x)").arg(termOf(shift));
    }
    case Role::Remainder:
        return tr("Остаток %1").arg(line.step + 1);
    }
    return {};
}

void ProtocolWindow::fillDivisionLine(int row, const DivisionLine &line)
{
    const QString label = divisionLabel(line);
    auto *head = new QTableWidgetItem(label);
    head->setData(Qt::AccessibleTextRole, label);
    m_divisionTable->setItem(row, 0, head);
    bool anyTerm = false;
    for (int d = 0; d < static_cast<int>(line.digits.size()); ++d) {
        const int column = line.firstColumn + d;
        const int power = m_division.powerOfColumn(column);
        const char digitChar = line.digits[static_cast<std::size_t>(d)];
        QString text = divisionCellText(digitChar, power);
        anyTerm = anyTerm || !text.isEmpty();
        // A zero remainder in terms is written as 0 in its last place.
        if (showsTerms() && !anyTerm && d + 1 == static_cast<int>(line.digits.size())
            && line.role == DivisionLine::Role::Remainder)
            text = QStringLiteral("0");
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1, %2: %3").arg(label, termOf(power), QChar(digitChar)));
        m_divisionTable->setItem(row, column + 1, item);
    }
}

void ProtocolWindow::markDivisionRow(int row, int columns, const QBrush &brush)
{
    for (int c = 0; c < columns; ++c)
        if (QTableWidgetItem *item = m_divisionTable->item(row, c))
            item->setBackground(brush);
}

void ProtocolWindow::showDivision()
{
    const std::vector<DivisionLine> lines = divisionLines(m_division, m_divisionClocks);
    const int columns = static_cast<int>(m_division.dividend.size()) + 1;
    const DivisionStep *current = m_division.stepAtClock(m_divisionClocks);
    const int currentStep = current ? current->column : -1;
    const int loaded = !current && m_divisionClocks <= m_division.loadClocks ? m_divisionClocks : 0;

    // During a run the division only grows: the lines shown stay, the new
    // ones are added and the quotient written anew. Another division, the
    // other way of writing it, or a run begun again is written from the start.
    const bool rebuild = m_divisionTable->columnCount() != columns
            || m_shownDividend != m_division.dividend || m_shownDivisor != m_division.divisor
            || m_shownInTerms != showsTerms() || static_cast<int>(lines.size()) < m_divisionRows;
    if (rebuild) {
        m_divisionTable->clear();
        m_divisionTable->setRowCount(0);
        m_divisionTable->setColumnCount(columns);
        m_divisionTable->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
        const QFontMetrics metrics(m_divisionTable->font());
        const int lastPower = static_cast<int>(m_division.dividend.size()) - 1;
        const int cellWidth = metrics.horizontalAdvance(showsTerms() ? termOf(std::max(lastPower, 2))
                                                                     : QString::number(lastPower))
                + 8;
        for (int c = 1; c < columns; ++c) {
            const int power = m_division.powerOfColumn(c - 1);
            auto *heading = new QTableWidgetItem(QString::number(power));
            heading->setData(Qt::AccessibleTextRole, termOf(power));
            m_divisionTable->setHorizontalHeaderItem(c, heading);
            m_divisionTable->setColumnWidth(c, cellWidth);
        }
        // As wide as its widest label, in whatever language it is written.
        const int lastStep = std::max(1, static_cast<int>(m_division.steps.size()));
        int labelWidth = 0;
        for (const QString &label :
             { QStringLiteral("− %1·g(x)").arg(termOf(lastPower)), tr("Делимое"), tr("Частное"),
               tr("Шаг %1").arg(lastStep), tr("Остаток %1").arg(lastStep) })
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        m_divisionTable->setColumnWidth(0, labelWidth + 12);
        m_shownDividend = m_division.dividend;
        m_shownDivisor = m_division.divisor;
        m_shownInTerms = showsTerms();
        m_divisionRows = 0;
        m_markedStep = -1;
        m_markedLoad = 0;
    }

    m_divisionTable->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r)
        if (r >= m_divisionRows || lines[static_cast<std::size_t>(r)].role == DivisionLine::Role::Quotient)
            fillDivisionLine(r, lines[static_cast<std::size_t>(r)]);
    m_divisionRows = static_cast<int>(lines.size());

    // The step of the current clock is marked, its remainder, which the
    // register holds, in the colour of the meeting; while the register only
    // takes in digits, the digits it holds.
    const auto stepRow = [](int step) { return 2 + 3 * step; };
    if (m_markedStep >= 0 && m_markedStep != currentStep && stepRow(m_markedStep) + 2 < m_divisionRows)
        for (int r = 0; r < 3; ++r)
            markDivisionRow(stepRow(m_markedStep) + r, columns, QBrush());
    if (currentStep >= 0) {
        markDivisionRow(stepRow(currentStep), columns, kCurrentRow);
        markDivisionRow(stepRow(currentStep) + 1, columns, kCurrentRow);
        markDivisionRow(stepRow(currentStep) + 2, columns, kMeetingCell);
    }
    m_markedStep = currentStep;
    if (m_markedLoad != loaded) {
        for (int c = 1; c <= std::max(m_markedLoad, loaded); ++c)
            if (QTableWidgetItem *item = m_divisionTable->item(0, c))
                item->setBackground(c <= loaded ? QBrush(kMeetingCell) : QBrush());
        m_markedLoad = loaded;
    }

    if (current) {
        // Scrolling needs the new rows laid out, which Qt would leave for later.
        m_divisionTable->doItemsLayout();
        m_divisionTable->scrollToItem(m_divisionTable->item(stepRow(currentStep) + 2, 0),
                                      QAbstractItemView::PositionAtCenter);
    }
}

void ProtocolWindow::showMeeting()
{
    const RunPoint point = runPoint(m_history);
    const int stages = m_division.nk();
    const bool encoder = m_circuit == Circuit::Encoder;
    QString text;
    const int lastClock =
            m_division.steps.empty() ? m_division.loadClocks : m_division.steps.back().clock;
    if (const DivisionStep *step = m_division.stepAtClock(point.clocks)) {
        text = tr("Такт %1 — шаг %2 деления: цифра частного %3, остаток %4 равен "
                  "содержимому ячеек после такта, прочитанных %5.")
                       .arg(point.clocks)
                       .arg(step->column + 1)
                       .arg(step->quotientDigit)
                       .arg(qtText(step->remainder), stagesHighestFirst(stages));
        if (point.clocks == lastClock)
            text += encoder ? tr(" Это проверочные символы.")
                            : tr(" Это остаток от деления r(x) на g(x).");
    } else if (point.clocks > 0 && point.clocks <= m_division.loadClocks) {
        text = tr("Такт %1: в ячейки вошли первые символы r(x) (%2 из %3); деление "
                  "начнётся с такта %4.")
                       .arg(point.clocks)
                       .arg(point.clocks)
                       .arg(stages)
                       .arg(stages + 1);
    } else if (point.clocks > lastClock) {
        text = tr("Деление закончено: остаток %1 выталкивается в линию, старшим "
                  "символом вперёд (такт %2).")
                       .arg(qtText(m_division.remainder))
                       .arg(point.clocks);
    } else {
        text = tr("Схема ещё не сделала ни одного такта.");
    }
    if (point.pending)
        text += tr(" Символ на входе войдёт в схему на такте %1.").arg(point.clocks + 1);
    m_meeting->setText(text);
}

void ProtocolWindow::layOut(QSize client)
{
    setClientSize(client);
    m_client = client;
    // In practice the entry of the next step takes its room from the tables.
    const bool practice = m_windows.session().practiceMode();
    const int practiceHeight = practice ? PracticeBox::kHeight + 6 : 0;
    const int width = client.width() - 2 * kMargin;
    const bool narrow = (width - 3 * kMargin) / 4 < kNarrowButtons;
    // Beside the division's caption where they leave it room, else under it.
    const bool choicesBeside = width >= kNarrowChoices;
    const int meetingHeight = narrow ? kNarrowMeetingHeight : kMeetingHeight;
    const int buttonRows = narrow ? 2 : 1;
    const int buttonsHeight = buttonRows * kButtonHeight + (buttonRows - 1) * 4;
    const int captionHeight = choicesBeside ? 20 : 40;
    // The two tables share what the captions, the text below and the buttons
    // leave; at the designed size 170 pixels each.
    // The clock table's caption takes a second line where one is too short.
    m_clockCaption->setWordWrap(true);
    const int clockTop =
            m_clockCaption->fontMetrics().horizontalAdvance(m_clockCaption->text()) > width ? 38 : 24;
    const int tableHeight = (client.height() - clockTop - 8 - captionHeight - 6 - meetingHeight - 6
                             - buttonsHeight - 7 - practiceHeight)
            / 2;

    m_clockCaption->setGeometry(kMargin, 6, width, clockTop - 8);
    m_clockTable->setGeometry(kMargin, clockTop, width, tableHeight);
    const int divisionTop = clockTop + tableHeight + 8;
    const QPoint terms = choicesBeside
            ? QPoint(client.width() - kMargin - kTermsChoice.width(), divisionTop - 2)
            : QPoint(kMargin + kBitsChoice.width() + 5, divisionTop + 18);
    const QPoint bits(terms.x() - kBitsChoice.width() - 5, terms.y());
    m_terms->setGeometry(QRect(terms, kTermsChoice));
    m_bits->setGeometry(QRect(bits, kBitsChoice));
    m_divisionCaption->setGeometry(kMargin, divisionTop,
                                   choicesBeside ? bits.x() - 2 * kMargin - 4 : width, 16);
    m_divisionTable->setGeometry(kMargin, divisionTop + captionHeight, width, tableHeight);
    m_practice->setVisible(practice);
    m_practice->move(kMargin, divisionTop + captionHeight + tableHeight + 6);
    m_practice->setWidth(width);
    const int meetingTop = divisionTop + captionHeight + tableHeight + 6 + practiceHeight;
    m_meeting->setGeometry(kMargin, meetingTop, width, meetingHeight);

    const int perRow = narrow ? 2 : 4;
    const int buttonWidth = (width - (perRow - 1) * kMargin) / perRow;
    QPushButton *const buttons[] = { m_saveCsv, m_savePdf, m_print, m_close };
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(kMargin + (i % perRow) * (buttonWidth + kMargin),
                                meetingTop + meetingHeight + 6 + (i / perRow) * (kButtonHeight + 4),
                                buttonWidth, kButtonHeight);
}

void ProtocolWindow::placeBeside(const QWidget &circuitWindow)
{
    // At the designed size first, so that a window made smaller on one screen
    // grows again where there is room.
    layOut(kClientSize);
    const QRect placed = placeBesideOwner(m_windows, *this, circuitWindow, kSmallestClientSize);
    if (placed.size() != kClientSize)
        layOut(placed.size());
    move(placed.topLeft());
}

void ProtocolWindow::onShown()
{
    placeBeside(m_circuitWindow);
    showCurrentRun();
}

void ProtocolWindow::refresh()
{
    if (isVisible())
        showCurrentRun();
}

void ProtocolWindow::showCurrentRun()
{
    if (!m_runSource)
        return;
    const CircuitRun run = m_runSource();
    showRun(*run.history, run.division);
}

bool ProtocolWindow::eventFilter(QObject *watched, QEvent *event)
{
    // "Повторить" hides the circuit window and shows it again at once: only a
    // window still hidden once that is done has gone.
    if (watched == &m_circuitWindow && event->type() == QEvent::Hide && !event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (!m_circuitWindow.isVisible())
                hide();
        });
    return Form::eventFilter(watched, event);
}

void ProtocolWindow::practiceModeChanged()
{
    layOut(m_client);
    m_askedClock = -1;
    if (m_windows.session().practiceMode() && isVisible())
        askNextStep();
}

void ProtocolWindow::askNextStep()
{
    const int next = runPoint(m_history).clocks + 1;
    const DivisionStep *step = m_division.stepAtClock(next);
    // A step of a new run at the same clock is another step.
    if (step && next == m_askedClock && step->remainder == m_asked.remainder
        && step->quotientDigit == m_asked.quotientDigit)
        return;
    leaveAskedStep();
    if (!step) {
        m_askedClock = -1;
        const bool loading = next <= m_division.loadClocks;
        m_practice->wait(loading ? tr("Такт %1 только вносит символ в ячейки; деление начнётся "
                                      "с такта %2.")
                                           .arg(next)
                                           .arg(m_division.loadClocks + 1)
                                 : tr("Деление закончено: шагов для проверки больше нет."));
        return;
    }
    m_askedClock = next;
    m_asked = { step->remainder, step->quotientDigit };
    m_askedOver = false;
    m_askedTried = false;
    const int nk = m_division.nk();
    m_practice->ask(tr("Шаг %1 деления (такт %2): каким будет остаток (цифр: %3, старшая степень "
                       "первой) и цифра частного?")
                            .arg(step->column + 1)
                            .arg(next)
                            .arg(nk),
                    { { QStringLiteral("PracticeRemainder"), tr("Остаток:"),
                        tr("Остаток шага %1 (цифр: %2)").arg(step->column + 1).arg(nk), 0 },
                      { QStringLiteral("PracticeQuotient"), tr("Цифра частного:"),
                        tr("Цифра частного шага %1").arg(step->column + 1), 28 } });
}

void ProtocolWindow::leaveAskedStep()
{
    if (m_askedClock < 0 || m_askedOver)
        return;
    // A score begun afresh since (a new exercise) has no wrong try of it.
    if (m_askedTried && m_windows.session().score().stepMissed(StepKind::Division))
        m_windows.session().recordReveal(StepKind::Division);
    m_askedOver = true;
}

void ProtocolWindow::checkStep()
{
    if (m_askedClock < 0 || m_askedOver)
        return;
    const QByteArray remainder = m_practice->text(0).toUtf8();
    const QByteArray quotient = m_practice->text(1).toUtf8();
    const CheckResult result =
            checkDivisionStep(remainder.toStdString(), quotient.toStdString(), m_asked);
    const int nk = m_division.nk();
    switch (result.verdict) {
    case CheckVerdict::Malformed:
        m_practice->showMalformed(result.malformedPart == divisionQuotientPart(nk) ? 1 : 0,
                                  (result.malformedPart == divisionQuotientPart(nk)
                                           ? tr("цифра частного: %1")
                                           : tr("остаток: %1"))
                                          .arg(PracticeBox::problemText(*result.problem)));
        return;
    case CheckVerdict::Right:
        m_windows.session().recordCheck(StepKind::Division, CheckVerdict::Right);
        m_askedOver = true;
        m_practice->showRight(tr("Строка появится в делении с тактом %1 схемы.").arg(m_askedClock));
        return;
    case CheckVerdict::Wrong:
        break;
    }
    m_windows.session().recordCheck(StepKind::Division, CheckVerdict::Wrong);
    m_askedTried = true;
    // The entry as typed, spaces left out, its wrong digits marked.
    const QString typed = QString::fromUtf8(remainder).remove(QLatin1Char(' '));
    QString marked;
    QStringList wrongPowers;
    bool quotientWrong = false;
    std::vector<int> fields;
    for (int part : result.wrongParts) {
        if (part == divisionQuotientPart(nk))
            quotientWrong = true;
        else
            wrongPowers << termOf(nk - 1 - part);
    }
    for (int i = 0; i < typed.size(); ++i) {
        const bool wrong = std::find(result.wrongParts.begin(), result.wrongParts.end(), i)
                != result.wrongParts.end();
        marked += wrong ? PracticeBox::markWrong(typed.mid(i, 1)) : typed.mid(i, 1).toHtmlEscaped();
    }
    const QString typedQuotient = QString::fromUtf8(quotient).trimmed();
    marked = tr("остаток %1, цифра частного %2")
                     .arg(marked,
                          quotientWrong ? PracticeBox::markWrong(typedQuotient)
                                        : typedQuotient.toHtmlEscaped());
    QStringList spoken;
    if (!wrongPowers.isEmpty()) {
        spoken << tr("в остатке цифры при %1").arg(wrongPowers.join(QStringLiteral(", ")));
        fields.push_back(0);
    }
    if (quotientWrong) {
        spoken << tr("цифра частного");
        fields.push_back(1);
    }
    m_practice->showWrong(marked, spoken.join(tr("; ")), fields);
}

void ProtocolWindow::revealStep()
{
    if (m_askedClock < 0 || m_askedOver)
        return;
    m_windows.session().recordReveal(StepKind::Division);
    m_askedOver = true;
    m_practice->showRevealed(
            tr("остаток %1, цифра частного %2").arg(qtText(m_asked.remainder)).arg(m_asked.quotientDigit));
}
